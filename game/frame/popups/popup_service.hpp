/*
 * Tracks open popups in a list fed by the service's own two subjects, and derives one observable
 * flag from it.
 */
#pragma once
#include <typeindex>
#include <vector>

#include "game/frame/lifetime/disposer.hpp"
#include "game/frame/popups/i_popup_service.hpp"

namespace popups {

class PopupService final : public IPopupService {
public:
    explicit PopupService(lifetime::IDisposer& disposer);

    engine::rx::Subject<std::type_index>& PopupOpen() override { return _popupOpen; }
    engine::rx::Subject<std::type_index>& PopupClosed() override { return _popupClosed; }
    const engine::rx::IReadOnlyReactiveProperty<bool>& AnyPopupsOpen() const override { return _anyPopupsOpen; }

private:
    engine::rx::Subject<std::type_index> _popupOpen;
    engine::rx::Subject<std::type_index> _popupClosed;
    // Holds duplicates: after two opens and one close of the same type, one entry remains and the
    // flag stays true.
    std::vector<std::type_index> _openPopups;
    engine::rx::ReactiveProperty<bool> _anyPopupsOpen{false};
};

}  // namespace popups
