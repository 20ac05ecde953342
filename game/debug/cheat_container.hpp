#pragma once
// A set of cheat options that belongs to one context and leaves the debug panel
// when that context ends. A container whose values change from code announces the
// option's name, so the panel refreshes that field alone.
#include <string>
#include <vector>

#include "engine/rx/observable.hpp"
#include "engine/rx/subject.hpp"
#include "game/debug/cheat_option.hpp"

namespace cheats {

class CheatContainer {
public:
    virtual ~CheatContainer() = default;
    virtual std::vector<CheatOption> Options() = 0;
    engine::rx::Observable<std::string> PropertyChanged() const { return _propertyChanged.AsObservable(); }

protected:
    void Announce(const std::string& optionName) { _propertyChanged.OnNext(optionName); }

private:
    engine::rx::Subject<std::string> _propertyChanged;
};

}  // namespace cheats
