#pragma once
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace settings {

// Opens the settings popup; pushed by the map's and the HUD's settings buttons.
class ISettingsModel {
public:
    virtual ~ISettingsModel() = default;
    virtual engine::rx::Subject<engine::rx::Unit>& OpenSettingsCommand() = 0;
};

}  // namespace settings
