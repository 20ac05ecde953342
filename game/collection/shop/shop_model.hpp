/*
 * Derives the shop's single flag from the Organize booster's tutorial progress, so nothing in this
 * class sets it directly.
 */
#pragma once
#include "engine/rx/reactive_property.hpp"
#include "game/gameplay/core/i_shop_model.hpp"
#include "game/gameplay/tutorial/i_tutorial_model.hpp"

namespace shop {

// The shop unlocks with the Organize booster.
class ShopModel final : public IShopModel {
public:
    explicit ShopModel(tutorial::ITutorialModel& tutorialModel)
        : _shopUnlocked(engine::rx::Select(tutorialModel.OrganizeBoosterTutorial(), [](tutorial::TutorialProgressType type) {
              // Any progress other than Locked counts, so the shop is already open before that
              // tutorial is finished.
              return type != tutorial::TutorialProgressType::Locked;
          })) {}

    const engine::rx::IReadOnlyReactiveProperty<bool>& ShopUnlocked() const override { return _shopUnlocked; }

private:
    engine::rx::ReadOnlyReactiveProperty<bool> _shopUnlocked;
};

}  // namespace shop
