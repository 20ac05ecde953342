#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/asset_reference.hpp"
#include "game/gameplay/core/booster_type.hpp"

namespace boosters {

// One booster's row of the catalogue.
class BoosterSettings final {
public:
    BoosterSettings(BoosterType type, uint32_t cost, std::string name, std::string description, int unlockLevel,
                    std::string sprite)
        : _type(type),
          _cost(cost),
          _name(std::move(name)),
          _description(std::move(description)),
          _unlockLevel(unlockLevel),
          _sprite(std::move(sprite)) {}

    BoosterType Type() const { return _type; }
    // Coins for one booster in the buy popup.
    uint32_t Cost() const { return _cost; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    // Starting exactly this game level unlocks the booster.
    int UnlockLevel() const { return _unlockLevel; }
    const engine::assets::AssetReference& Sprite() const { return _sprite; }

private:
    BoosterType _type;
    uint32_t _cost;
    std::string _name;
    std::string _description;
    int _unlockLevel;
    engine::assets::AssetReference _sprite;
};

}  // namespace boosters
