#pragma once
// The JSON form of the save file. Writing gives every key of every record in
// declaration order, compact, floats always with a decimal point and dates in
// their round-trip text. Reading replaces whatever the record constructors made with
// what the file holds: a missing or null key keeps the new-game value, unknown keys
// are ignored, lists are read back exactly. Then the board is made whole (five rows
// of five cells; the initial board when the record stores no cell at all), a
// minimum element level below 1 reads as 1, and the slot machine gets exactly three
// column positions, each on one of the reel's six symbols (0 otherwise). A value of
// the wrong type, an enumeration or integer out of its range, a board level that is
// negative or above the highest element level, a minimum element level whose
// refills (it and two above) would lie above that, or a malformed date throws
// SavegameFormatError naming the key.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/time/time_span.hpp"
#include "game/frame/savegame/savegame.hpp"

namespace savegame {

class SavegameFormatError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SavegameSerializer final {
public:
    SavegameSerializer() = delete;

    // `localOffset` is the device's offset from UTC, for local date-times.
    static nlohmann::ordered_json ToJson(const Savegame& savegame, engine::time::TimeSpan localOffset);
    static std::string ToText(const Savegame& savegame, engine::time::TimeSpan localOffset);
    // `maxElementLevel`: the highest element level the game can make.
    static Savegame FromJson(const nlohmann::ordered_json& document, engine::time::TimeSpan localOffset,
                             int maxElementLevel);
};

}  // namespace savegame
