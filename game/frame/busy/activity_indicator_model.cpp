#include "game/frame/busy/activity_indicator_model.hpp"

namespace busy {

void ActivityIndicatorModel::Show(ActivityIndicatorType type) {
    // Set before the flag, because a subscriber to ShowCommand reads Type() while it handles the
    // change.
    _type = type;
    ++_holders;
    _show.SetValue(true);
}

void ActivityIndicatorModel::Hide() {
    if (_holders == 0) return;
    --_holders;
    _show.SetValue(_holders > 0);
}

}  // namespace busy
