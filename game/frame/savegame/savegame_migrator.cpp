/*
 * Raises a parsed save document to the current version before the serializer reads it. Migrate
 * looks at "Version", runs the one step for it and looks again, so a step has only to know the
 * version directly before its own. Steps that keep nothing return a freshly serialized new game,
 * which already carries the current version and ends the loop.
 */
#include "game/frame/savegame/savegame_migrator.hpp"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/platform/json_text.hpp"
#include "engine/time/round_trip_text.hpp"
#include "engine/platform/json_integer.hpp"
#include "game/frame/savegame/savegame_factory.hpp"
#include "game/frame/savegame/savegame_serializer.hpp"

namespace savegame {

namespace {

// Versions from here up pass through unchanged, later ones than 4 included.
constexpr int KCurrentFrom = 4;

int VersionOf(const SavegameMigrator::Document& document) {
    const auto found = document.find("Version");
    if (found == document.end()) throw std::runtime_error("Savegame has no \"Version\"");
    const auto version = engine::platform::IntegerIn(*found, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!version) throw std::runtime_error("Savegame \"Version\" is not an int: " + engine::platform::JsonExcerpt(*found));
    return static_cast<int>(*version);
}

// Goes through the serializer, so the result has the same keys and date format as a saved file.
SavegameMigrator::Document NewGameDocument(const engine::time::IDeviceClock& clock) {
    return SavegameSerializer::ToJson(SavegameFactory::Create(clock), clock.LocalOffset());
}

}  // namespace

// Version 1 becomes a new game of version 4 in one step. Version 2 goes to 3 and then through the
// step to 4, which also returns a new game. Versions 0 and below throw. The loop ends because the
// factory stamps 4: were its version left at 3, case 3 would repeat forever.
SavegameMigrator::Document SavegameMigrator::Migrate(Document document, const engine::time::IDeviceClock& clock) {
    for (;;) {
        const int version = VersionOf(document);
        if (version >= KCurrentFrom) return document;
        switch (version) {
            case 3:
                document = MigrateToVersion4(std::move(document), clock);
                break;
            case 2:
                document = MigrateToVersion3(std::move(document), clock);
                break;
            case 1:
                document = MigrateToVersion2(std::move(document), clock);
                break;
            default:
                throw std::runtime_error("Savegame version " + std::to_string(version) + " cannot be migrated");
        }
    }
}

SavegameMigrator::Document SavegameMigrator::MigrateToVersion2(Document, const engine::time::IDeviceClock& clock) {
    return NewGameDocument(clock);
}

SavegameMigrator::Document SavegameMigrator::MigrateToVersion3(Document document,
                                                               const engine::time::IDeviceClock& clock) {
    const auto slots = document.find("Slots");
    if (slots == document.end() || !slots->is_object())
        throw std::runtime_error("Savegame of version 2 has no \"Slots\" object");
    // Version 2 must not know these keys yet; finding one, even null, means the version number
    // does not fit the content, and the document is refused before anything is changed.
    for (const char* key : {"OfflineSpins", "SpinTimerStartTime"})
        if (slots->contains(key)) throw std::runtime_error(std::string("\"Slots\" already holds \"") + key + "\"");
    // "Version" must already be present, as Migrate has checked: ordered_json keeps its members in
    // a vector, so adding a key here could move them and leave `slots` dangling.
    document["Version"] = 3;
    (*slots)["OfflineSpins"] = 0;
    (*slots)["SpinTimerStartTime"] =
        engine::time::FormatRoundTrip(SavegameFactory::InitialSpinTimerStart(clock), clock.LocalOffset());
    return document;
}

SavegameMigrator::Document SavegameMigrator::MigrateToVersion4(Document, const engine::time::IDeviceClock& clock) {
    return NewGameDocument(clock);
}

}  // namespace savegame
