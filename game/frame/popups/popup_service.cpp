#include "game/frame/popups/popup_service.hpp"

#include <algorithm>

namespace popups {

PopupService::PopupService(lifetime::IDisposer& disposer) {
    disposer.Add(_popupOpen.Subscribe([this](std::type_index type) {
        _openPopups.push_back(type);
        _anyPopupsOpen.SetValue(true);
    }));
    // A close of a type that is not open changes nothing.
    disposer.Add(_popupClosed.Subscribe([this](std::type_index type) {
        if (auto found = std::ranges::find(_openPopups, type); found != _openPopups.end()) _openPopups.erase(found);
        _anyPopupsOpen.SetValue(!_openPopups.empty());
    }));
}

}  // namespace popups
