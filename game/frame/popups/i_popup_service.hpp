#pragma once
#include <typeindex>

#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"

namespace popups {

// The registry of open popups by view type, without a queue. A popup announces its
// view type on PopupOpen when it opens and on PopupClosed when it has closed; the
// same type may be open more than once.
class IPopupService {
public:
    virtual ~IPopupService() = default;
    virtual engine::rx::Subject<std::type_index>& PopupOpen() = 0;
    virtual engine::rx::Subject<std::type_index>& PopupClosed() = 0;
    virtual const engine::rx::IReadOnlyReactiveProperty<bool>& AnyPopupsOpen() const = 0;
};

}  // namespace popups
