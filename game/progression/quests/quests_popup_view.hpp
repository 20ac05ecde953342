/*
 * Declares the popup's view, which hands its rows to the controller in slot order.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/popups/abstract_popup_view.hpp"
#include "game/progression/quests/quest_element_view.hpp"

namespace quests {

// The quests popup: one row per quest slot, "QuestElementView_0" to "_2".
class QuestsPopupView final : public popups::AbstractPopupView {
public:
    static constexpr int KSortingOrder = 600;
    // Matches the pool's three active quests; a quest beyond the last row would get no controller
    // and not be shown.
    static constexpr int KRows = 3;

    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    const std::vector<QuestElementView*>& QuestViews() const { return _questViews; }

private:
    // Plain pointers to components on the row nodes, usable only while those nodes live.
    std::vector<QuestElementView*> _questViews;
};

}  // namespace quests
