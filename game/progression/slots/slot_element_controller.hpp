#pragma once
// One symbol on one reel: shows the symbol's picture (the board element of the
// minimum element level for upgrades), its blurred twin while the reel spins, only
// while the symbol is on the reels, at its place on the strip as the column turns.
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/gameplay/core/i_slot_model.hpp"
#include "game/gameplay/core/i_upgrade_model.hpp"
#include "game/gameplay/elements/element_sprites.hpp"
#include "game/progression/slots/i_slots_config.hpp"
#include "game/progression/slots/slot_element_view.hpp"

namespace slots {

class SlotElementController final {
public:
    struct Services {
        ISlotModel& slotModel;
        const ISlotsConfig& slotsConfig;
        upgrades::IUpgradeModel& upgradeModel;
        elements::ElementSprites& elementSprites;
        engine::assets::ArtKit& art;
    };

    // The symbol's view is made under the column's anchor and lives with it.
    SlotElementController(SlotColumn slotColumn, SlotElementType elementType, engine::scene::Node& columnAnchor,
                          Services services, lifetime::IDisposer& disposer);
    SlotElementController(const SlotElementController&) = delete;
    SlotElementController& operator=(const SlotElementController&) = delete;

private:
    void UpdateSprite();
    void UpdatePosition();

    SlotColumn _slotColumn;
    SlotElementType _elementType;
    Services _services;
    std::weak_ptr<SlotElementView> _view;
};

}  // namespace slots
