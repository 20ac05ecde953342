#pragma once
// The chapter-complete panel: the map picture and the name of the chapter the player
// enters, and a Next button. Shown, it grows in while its sparkles fade in; "Close"
// plays its closing animation (the sparkles fade out over a second), whose end is
// pushed on CloseAnimationFinishedCallback.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace complete_chapter {

class CompleteChapterView final : public engine::scene::Component {
public:
    static constexpr int KSortingOrder = 620;
    static constexpr float KOpenTime = 1;
    static constexpr float KCloseTime = 1;
    static constexpr float KParticlesAlpha = 0.5f;

    struct Parts {
        engine::scene::Canvas& canvas;
        engine::ui::Animator& animator;
        engine::ui::Button& nextButton;
        engine::ui::Image& nextChapterImage;
        engine::ui::Text& nextChapterName;
    };

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    explicit CompleteChapterView(Parts parts) : _parts(parts) {}

    engine::ui::Button& NextButton() { return _parts.nextButton; }
    engine::scene::Canvas& Canvas() { return _parts.canvas; }
    // Shown, it plays its opening, the sparkles fading in.
    void SetVisible(bool visible);
    void SetNextChapterSprite(const engine::gfx::Sprite& sprite) { _parts.nextChapterImage.sprite = sprite; }
    void SetNextChapterName(std::string name) { _parts.nextChapterName.SetText(std::move(name)); }
    void Close();
    engine::rx::Observable<engine::rx::Unit> CloseAnimationFinishedCallback() const {
        return _closeAnimationFinished.AsObservable();
    }

    void OnDestroy() override;

private:
    Parts _parts;
    engine::rx::Subject<engine::rx::Unit> _closeAnimationFinished;
    engine::rx::Disposable _animatorEvents;
};

}  // namespace complete_chapter
