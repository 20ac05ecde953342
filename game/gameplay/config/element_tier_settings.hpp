#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset_reference.hpp"
#include "game/gameplay/config/element_settings.hpp"

namespace configs {

// One tier of five element levels, with its album name, text and picture.
class ElementTierSettings final {
public:
    // An unnamed tier with five empty element entries.
    ElementTierSettings();
    ElementTierSettings(std::string name, std::string description, std::string photo,
                        std::vector<ElementSettings> elementSettings);

    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const engine::assets::AssetReference& Photo() const { return _photo; }

    // Throws std::out_of_range outside 0-4.
    const ElementSettings& GetElementSettings(int elementIndex) const;
    std::span<const ElementSettings> Elements() const { return _elementSettings; }

    static bool MustBeFiveElements(std::span<const ElementSettings> elementSettings);

private:
    std::string _name;
    std::string _description;
    engine::assets::AssetReference _photo;
    std::vector<ElementSettings> _elementSettings;
};

}  // namespace configs
