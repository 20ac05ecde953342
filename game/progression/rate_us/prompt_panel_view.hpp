#pragma once
// The shape of the rate and feedback panels: a question with a yes and a no
// button ("yesButton", "noButton") and the framework's close button.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"

namespace rate_us {

class PromptPanelView : public popups::AbstractPopupView {
public:
    static constexpr int KSortingOrder = 600;

    struct Texts {
        std::string title;
        std::string message;
        std::string yes;
        std::string no;
    };

    engine::ui::Button& YesButton() const { return *_yesButton.lock(); }
    engine::ui::Button& NoButton() const { return *_noButton.lock(); }

protected:
    PromptPanelView() = default;

    // Builds the panel under a root named `name` and puts a View on it.
    template <class View>
    static std::shared_ptr<engine::scene::Node> CreatePanel(engine::assets::ArtKit& art, std::string name,
                                                            const Texts& texts) {
        auto root = CreateRoot(std::move(name));
        Fill(root->template AddComponent<View>(), *root, art, texts);
        return root;
    }

private:
    static std::shared_ptr<engine::scene::Node> CreateRoot(std::string name);
    static void Fill(PromptPanelView& view, engine::scene::Node& root, engine::assets::ArtKit& art, const Texts& texts);

    std::weak_ptr<engine::ui::Button> _yesButton;
    std::weak_ptr<engine::ui::Button> _noButton;
};

// Asks whether the player likes the game.
class RateUsPanelView final : public PromptPanelView {
public:
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);
};

// Invites the player to send feedback by mail.
class GiveFeedbackPanelView final : public PromptPanelView {
public:
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);
};

}  // namespace rate_us
