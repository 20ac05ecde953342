#pragma once
// Brings a save file's document up to the current version, step by step until its
// "Version" is above 3. Versions 1 and 3 have nothing worth keeping and become a new
// game's document; version 2 gains the slot machine's offline-spin keys on its way.
// A document without a usable "Version" throws std::runtime_error.
#include <nlohmann/json.hpp>

#include "engine/time/i_device_clock.hpp"

namespace savegame {

class SavegameMigrator final {
public:
    using Document = nlohmann::ordered_json;

    SavegameMigrator() = delete;

    static Document Migrate(Document document, const engine::time::IDeviceClock& clock);

    static Document MigrateToVersion2(Document document, const engine::time::IDeviceClock& clock);
    static Document MigrateToVersion3(Document document, const engine::time::IDeviceClock& clock);
    static Document MigrateToVersion4(Document document, const engine::time::IDeviceClock& clock);
};

}  // namespace savegame
