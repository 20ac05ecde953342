#pragma once
// One chapter's container on the Wallpapers tab: the title "chapterNameText" on its
// "ribbonImage", the chapter reward's "claimButton" ("rewardAmount") inside the
// "claimableGameObject" with its "claimableNotification", the "claimedGameObject",
// and the chapter's slots under "wallpaperItems", three to a row in sibling order.
// The welcome wallpaper's container has its one slot and no reward.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/collection/wallpaper_slots/wallpaper_item_view.hpp"

namespace wallpaper_slots {

class WallpaperChapterContainerView final : public engine::scene::Component {
public:
    struct Parts {
        engine::scene::RectTransform& transform;
        engine::ui::Text& chapterNameText;
        engine::ui::Image& ribbonImage;
        engine::ui::Button& claimButton;
        engine::ui::Text& rewardAmount;
        engine::scene::Node& claimableGameObject;
        engine::scene::Node& claimedGameObject;
        engine::scene::Node& claimableNotification;
        engine::scene::Node& slotsParent;
        std::vector<WallpaperItemView*> wallpaperItems;
    };

    // A container of its own (no parent yet) named `name` with `slots` slots; the
    // welcome container (`withReward` false) hides the reward groups.
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art, std::string name, int slots,
                                                       bool withReward);

    explicit WallpaperChapterContainerView(Parts parts) : _parts(std::move(parts)) {}

    void SetChapterName(std::string name) { _parts.chapterNameText.SetText(std::move(name)); }
    void SetRibbonSprite(const engine::gfx::Sprite& sprite) { _parts.ribbonImage.sprite = sprite; }
    void SetRewardAmount(std::string amount) { _parts.rewardAmount.SetText(std::move(amount)); }
    engine::ui::Button& ClaimButton() const { return _parts.claimButton; }
    const std::vector<WallpaperItemView*>& WallpaperItems() const { return _parts.wallpaperItems; }
    engine::scene::RectTransform& Transform() const { return _parts.transform; }
    void SetClaimed(bool claimed) {
        _parts.claimableGameObject.SetActive(!claimed);
        _parts.claimedGameObject.SetActive(claimed);
    }
    void SetClaimable(bool claimable) {
        _parts.claimableNotification.SetActive(claimable);
        _parts.claimButton.interactable = claimable;
    }
    // Places the slots three to a row in their sibling order.
    void ArrangeSlots();
    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
};

}  // namespace wallpaper_slots
