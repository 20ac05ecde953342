#pragma once
// One tier page of the album's Collection tab: "lockedGameObject" (a lock and a hint)
// or "unlockedGameObject" with the tier's "photo", "name", "description", five
// "elementIcon_<i>", the "claimButton" with its "tutorialArrow", and "claimedText".
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace album {

class AlbumItemView final : public engine::scene::Component {
public:
    static constexpr int KElementIcons = 5;
    static constexpr float KWidth = 940;
    static constexpr float KHeight = 1180;

    struct Parts {
        engine::scene::Node& lockedGameObject;
        engine::scene::Node& unlockedGameObject;
        engine::ui::Image& photo;
        std::vector<engine::ui::Image*> elementIcons;
        engine::ui::Text& name;
        engine::ui::Text& description;
        engine::ui::Button& claimButton;
        engine::scene::Node& claimedText;
        engine::scene::Node& tutorialArrow;
    };

    // A page "AlbumItemView_<tier>".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, int tier);

    explicit AlbumItemView(Parts parts) : _parts(std::move(parts)) {}

    const Parts& GetParts() const { return _parts; }
    engine::ui::Button& ClaimButton() const { return _parts.claimButton; }
    void SetLocked(bool locked);
    void SetName(std::string name) { _parts.name.SetText(std::move(name)); }
    void SetDescription(std::string description) { _parts.description.SetText(std::move(description)); }
    void SetPhoto(engine::gfx::Sprite sprite) { _parts.photo.sprite = sprite; }
    void SetElementIcon(int index, engine::gfx::Sprite sprite);
    void SetTutorialArrowVisible(bool visible) { _parts.tutorialArrow.SetActive(visible); }
    // The claimed text in place of the claim button, or the reverse.
    void SetClaimedVisible(bool claimed);

private:
    Parts _parts;
};

}  // namespace album
