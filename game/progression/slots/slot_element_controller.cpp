/*
 * Keeps one symbol's sprite and height in step with the slot model. Changes of blur, and for
 * upgrades of the minimum element level, lead to UpdateSprite; changes of the column position or
 * the number of active symbols lead to UpdatePosition. Both read the current values from the
 * models instead of the pushed one, so it does not matter which change arrives first.
 */
#include "game/progression/slots/slot_element_controller.hpp"

#include "engine/scene/weak_handle.hpp"
#include "game/progression/slots/reel_math.hpp"
#include "game/progression/slots/slot_element_extensions.hpp"

namespace slots {

SlotElementController::SlotElementController(SlotColumn slotColumn, SlotElementType elementType,
                                             engine::scene::Node& columnAnchor, Services services,
                                             lifetime::IDisposer& disposer)
    : _slotColumn(slotColumn), _elementType(elementType), _services(services) {
    auto& view = SlotElementView::Create(columnAnchor, "SlotElementView_" + std::string(NameOf(elementType)));
    _view = engine::scene::MakeWeak(view);
    auto& model = _services.slotModel;
    disposer.Add(model.ColumnBlurred(slotColumn).Subscribe([this](bool) { UpdateSprite(); }));
    if (elementType == SlotElementType::Upgrade)
        disposer.Add(_services.upgradeModel.MinimumElementLevel().Subscribe([this](int) { UpdateSprite(); }));
    disposer.Add(model.ActiveElements().ObserveCountChanged().Subscribe([this](int) { UpdatePosition(); }));
    disposer.Add(model.ColumnPosition(slotColumn).Subscribe([this](float) { UpdatePosition(); }));
}

void SlotElementController::UpdateSprite() {
    // The subscriptions live as long as the disposer, so the view may already be gone.
    auto view = _view.lock();
    if (!view) return;
    const bool blurred = _services.slotModel.ColumnBlurred(_slotColumn).Value();
    if (_elementType == SlotElementType::Upgrade) {
        const int level = _services.upgradeModel.MinimumElementLevel().Value();
        // Without a positive level the sprite stays as it was. Upgrades use the same picture
        // blurred or not; their spin shows in the alpha alone.
        if (level > 0) view->SetSprite(_services.elementSprites.GetElementSprite(level));
    } else if (auto sprite = _services.art.Sprite(_services.slotsConfig.GetSprite(_elementType, blurred).Id())) {
        view->SetSprite(*sprite);
    }
    view->SetAlpha(_services.slotsConfig.GetMaterialAlpha(blurred));
}

void SlotElementController::UpdatePosition() {
    auto view = _view.lock();
    if (!view) return;
    const auto& active = _services.slotModel.ActiveElements();
    const int index = _services.slotModel.GetElementIndex(_elementType);
    view->SetVisible(index >= 0);
    if (index < 0) return;
    const float offset =
        SlotElementOffset(_services.slotModel.ColumnPosition(_slotColumn).Value(), index, active.Count());
    // Offsets count downwards, so with a spacing of 2 an offset of 1.5 gives a height of -3.
    view->SetLocalY(-offset * _services.slotsConfig.DistanceBetweenSlotElements());
}

}  // namespace slots
