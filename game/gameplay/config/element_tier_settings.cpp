/*
 * Keeps the element settings of one tier and hands them out by zero-based index, with a bounds
 * check on each lookup.
 */
#include "game/gameplay/config/element_tier_settings.hpp"

#include <stdexcept>

#include "game/gameplay/config/elements_config.hpp"

namespace configs {

// The parentheses make this a count of default entries, so indexes 0-4 are valid on a default tier
// too.
ElementTierSettings::ElementTierSettings()
    : _elementSettings(static_cast<size_t>(ElementsConfig::ElementsPerTier)) {}

ElementTierSettings::ElementTierSettings(std::string name, std::string description, std::string photo,
                                         std::vector<ElementSettings> elementSettings)
    : _name(std::move(name)),
      _description(std::move(description)),
      _photo(std::move(photo)),
      _elementSettings(std::move(elementSettings)) {}

const ElementSettings& ElementTierSettings::GetElementSettings(int elementIndex) const {
    // The limit is the actual list size, because the constructor above stores a list of any
    // length.
    if (elementIndex < 0 || static_cast<size_t>(elementIndex) >= _elementSettings.size())
        throw std::out_of_range("Tier \"" + _name + "\" has no element index " + std::to_string(elementIndex));
    return _elementSettings[static_cast<size_t>(elementIndex)];
}

// Only reports the result; the constructor does not call it, so a caller has to check its list
// beforehand.
bool ElementTierSettings::MustBeFiveElements(std::span<const ElementSettings> elementSettings) {
    return elementSettings.size() == static_cast<size_t>(ElementsConfig::ElementsPerTier);
}

}  // namespace configs
