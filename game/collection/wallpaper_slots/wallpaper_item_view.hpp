/*
 * Gives the slot's owner one setter per visible aspect, so that it need not know the node tree.
 * Create builds the nodes and returns the component, whose setters then write straight to the
 * referenced parts and keep no state of their own. Which parts show together is left to the
 * caller, except that the lock and its text switch as one.
 */
#pragma once
// One wallpaper's slot on the album's Wallpapers tab: the frame "slotImage", the
// "previewImage" with its "lockImage" and "liveLabel", the name group
// "nameGameObject" ("nameText"), the "unlockText", the "buttonText" of a wallpaper
// found in chests, and the install "button".
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/color.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace wallpaper_slots {

class WallpaperItemView final : public engine::scene::Component {
public:
    static constexpr float KWidth = 300;
    static constexpr float KHeight = 560;
    // An int can stand in the braced float size in Create because it is a constant that converts
    // exactly; a run-time int there would be a narrowing error.
    static constexpr int KPreviewWidth = 260;

    // References into the slot's own tree, valid while those nodes live. The three texts share one
    // type, so swapping two of them in an initializer still compiles.
    struct Parts {
        engine::ui::Button& button;
        engine::scene::Node& nameGameObject;
        engine::ui::Text& nameText;
        engine::ui::Text& buttonText;
        engine::ui::Text& unlockText;
        engine::ui::Image& slotImage;
        engine::ui::Image& previewImage;
        engine::scene::Node& lockImage;
        engine::scene::Node& liveLabel;
    };

    static WallpaperItemView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name);

    explicit WallpaperItemView(Parts parts) : _parts(parts) {}

    void SetName(std::string name) { _parts.nameText.SetText(std::move(name)); }
    void SetPreviewSprite(const engine::gfx::Sprite& sprite) { _parts.previewImage.sprite = sprite; }
    void SetLiveLabelEnabled(bool enabled) { _parts.liveLabel.SetActive(enabled); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    engine::ui::Button& Button() const { return _parts.button; }
    // Sets the separate label beside the button; the button's own caption stays "Install".
    void SetButtonText(std::string text) { _parts.buttonText.SetText(std::move(text)); }
    void SetButtonTextVisible(bool visible) { _parts.buttonText.GetNode().SetActive(visible); }
    void SetUnlockText(std::string text) { _parts.unlockText.SetText(std::move(text)); }
    void SetButtonVisible(bool visible) { _parts.button.GetNode().SetActive(visible); }
    // The text is a sibling of the lock, not its child, so hiding the lock node alone would leave
    // the text on screen.
    void SetLockVisible(bool visible) {
        _parts.lockImage.SetActive(visible);
        _parts.unlockText.GetNode().SetActive(visible);
    }
    void SetNameVisible(bool visible) { _parts.nameGameObject.SetActive(visible); }
    void SetSlotColor(engine::gfx::Color color) { _parts.slotImage.color = color; }
    void SetPreviewTint(engine::gfx::Color color) { _parts.previewImage.color = color; }
    // The const covers the references, not what they refer to: a caller can still change the
    // parts.
    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
};

}  // namespace wallpaper_slots
