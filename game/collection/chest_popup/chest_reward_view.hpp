#pragma once
// One reward card of the chest popup: a wallpaper ("wallpaperView" with its
// "previewImage", "nameText" and "liveLabel"), a booster ("boosterGameObject" with
// "boosterImage") or spins ("spinsGameObject" with "spinsAmountText"), the reward's
// "rewardName" below and the "newTag" of a wallpaper the player did not own.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/core/item_type.hpp"

namespace chest_popup {

class ChestRewardView final : public engine::scene::Component {
public:
    struct Parts {
        engine::scene::RectTransform& transform;
        engine::scene::Node& wallpaperView;
        engine::ui::Image& previewImage;
        engine::ui::Text& wallpaperName;
        engine::scene::Node& liveLabel;
        engine::scene::Node& boosterGameObject;
        engine::scene::Node& spinsGameObject;
        engine::ui::Image& boosterImage;
        engine::ui::Text& rewardName;
        engine::ui::Text& spinsAmountText;
        engine::scene::Node& newTag;
    };

    // A hidden card "rewardView_<index>".
    static ChestRewardView& Create(engine::scene::Node& parent, engine::assets::ArtKit& art, int index);

    explicit ChestRewardView(Parts parts) : _parts(parts) {}

    const Parts& GetParts() const { return _parts; }
    engine::scene::RectTransform& Transform() const { return _parts.transform; }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    // Shows the wallpaper, booster or spins group alone.
    void SetRewardType(rewards::ItemType itemType);
    void SetWallpaper(std::string name, engine::gfx::Sprite preview, bool live);
    void SetBoosterSprite(engine::gfx::Sprite sprite) { _parts.boosterImage.sprite = sprite; }
    void SetRewardName(std::string name) { _parts.rewardName.SetText(std::move(name)); }
    void SetSpinsAmount(std::string amount) { _parts.spinsAmountText.SetText(std::move(amount)); }
    void SetNewTagVisible(bool visible) { _parts.newTag.SetActive(visible); }

private:
    Parts _parts;
};

}  // namespace chest_popup
