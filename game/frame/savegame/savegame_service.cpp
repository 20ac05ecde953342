/*
 * Owns the running game's root record and decides when it reaches the disk. Construction loads the
 * file or starts a new game, so a record exists before the first call from outside. A save is
 * written at once or marked due and picked up by Tick, which hands a copy to a background writer.
 * Writes made on the calling thread first wait for the one under way, so an older state cannot
 * land over a newer one. A single flag stops saving while the file on disk could be neither used
 * nor moved aside.
 */
#include "game/frame/savegame/savegame_service.hpp"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/json_text.hpp"
#include "engine/platform/log.hpp"
#include "game/frame/savegame/savegame_factory.hpp"
#include "game/frame/savegame/savegame_migrator.hpp"
#include "game/frame/savegame/savegame_serializer.hpp"

namespace savegame {

namespace {
constexpr const char* KParsingError = "Error parsing Savegame. Creating a new Savegame: ";
constexpr const char* KMigratingError = "Error migrating Savegame. Creating a new Savegame: ";
// A game handed in to be loaded that cannot be used leaves the current one as it is.
constexpr const char* KLoadingError = "Error loading Savegame. Keeping the current Savegame: ";
}  // namespace

using engine::platform::Log;

// Load comes last because it already saves, and so needs the callback subject, the write mode and
// the writer in place.
SavegameService::SavegameService(const std::string& dataFolder, const engine::time::IDeviceClock& clock,
                                 engine::rx::Observable<bool> appPaused,
                                 engine::rx::Observable<engine::rx::Unit> appQuit, int maxElementLevel,
                                 SaveWriting writing)
    : _file((std::filesystem::path(dataFolder) / KFileName).string()),
      _clock(clock),
      _maxElementLevel(maxElementLevel),
      _appPaused(std::move(appPaused)),
      _appQuit(std::move(appQuit)),
      _preSaveCallback(std::make_shared<engine::rx::Subject<Savegame*>>()),
      _writeMode(writing),
      _writer(std::make_unique<engine::loop::WorkerPool>(writing == SaveWriting::OncePerFrame ? 1 : 0)) {
    _disposable.Add(engine::rx::MakeDisposable([subject = _preSaveCallback] { subject->OnCompleted(); }));
    _file.RemoveStaleTemporaries();
    Load();
}

// A finished background write hands back a callback that uses `this`, so it has to be delivered
// while the members still exist.
SavegameService::~SavegameService() { WriteDue(); }

void SavegameService::WriteDue() {
    if (_due)
        WriteNow();
    else
        _writer->Deliver(true);
}

// In the once-per-frame mode this just marks the save as due: three calls in one frame run the
// callback three times but cause one write, which holds the state at the time of Tick.
void SavegameService::Save(bool ignoreCallback) {
    if (_leaveFileAlone) return;
    if (!ignoreCallback) _preSaveCallback->OnNext(_savegame.get());
    if (_writeMode == SaveWriting::AtOnce)
        WriteNow();
    else
        _due = true;
}

void SavegameService::SaveNow(bool ignoreCallback) {
    if (_leaveFileAlone) return;
    if (!ignoreCallback) _preSaveCallback->OnNext(_savegame.get());
    WriteNow();
}

// The due mark is cleared before writing, and a failed write is logged without setting it again;
// the next attempt comes with the next save.
void SavegameService::WriteNow() {
    _writer->Deliver(true);  // the write under way lands first
    _due = false;
    try {
        _file.Write(SavegameSerializer::ToText(*_savegame, _clock.LocalOffset()));
    } catch (const std::exception& error) {
        Log::Error(std::string("Error saving Savegame: ") + error.what());
    }
}

void SavegameService::WriteOnWriter() {
    _due = false;
    _writeUnderWay = true;
    engine::loop::WorkerPool& writer = *_writer;
    // The record and the offset are copied here on the calling thread, so the game can go on
    // changing its own record while the copy is turned into text.
    writer.Post([&writer, this, file = _file, root = *_savegame, offset = _clock.LocalOffset()] {
        std::string error;
        try {
            file.Write(SavegameSerializer::ToText(root, offset));
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        // The flag and the log are handled in Deliver and not on the writer thread, so
        // `_writeUnderWay` needs no lock.
        writer.HandBack([this, error] {
            _writeUnderWay = false;
            if (!error.empty()) Log::Error("Error saving Savegame: " + error);
        });
    });
}

void SavegameService::Tick() {
    _writer->Deliver();
    // While a write is under way a new request stays due and goes out in a later Tick, so at most
    // one background write exists at a time.
    if (_due && !_writeUnderWay) WriteOnWriter();
}

// Clearing the flag comes first, since SaveNow would return early while it is set. The callback is
// skipped, so subscribers cannot put values of the old game into the new record.
void SavegameService::ResetSavegame() {
    _leaveFileAlone = false;
    _savegame = std::make_shared<Savegame>(SavegameFactory::Create(_clock));
    SaveNow(true);
}

// Reads and writes the given game before touching the current one. If either fails, the record in
// memory stays as it is and the result is false.
bool SavegameService::LoadSavegame(const std::string& jsonString) {
    ReadResult read = Read(jsonString);
    if (!read.savegame) {
        Log::Error(KLoadingError + read.error);
        return false;
    }
    _writer->Deliver(true);  // an older write under way never lands over the loaded game
    try {
        _file.Write(SavegameSerializer::ToText(*read.savegame, _clock.LocalOffset()));
    } catch (const std::exception& error) {
        Log::Error(std::string("Error writing Savegame: ") + error.what());
        return false;
    }
    _leaveFileAlone = false;
    _due = false;  // what was due belongs to the game just replaced
    _savegame = std::move(read.savegame);
    return true;
}

void SavegameService::Initialize() {
    // Only the change to paused saves, not the resume. Both triggers save immediately, because no
    // further Tick may come after them.
    auto saveTriggers = _appPaused.Where([](bool paused) { return paused; })
                            .AsUnitObservable()
                            .Merge(_appQuit.First());
    _disposable.Add(saveTriggers.Subscribe([this](engine::rx::Unit) { SaveNow(false); }));
}

void SavegameService::Dispose() {
    if (_disposable.IsDisposed()) return;
    // Saves before disposing, because disposing completes the callback subject and subscribers
    // could no longer add their state. A second call returns above without saving.
    SaveNow(false);
    _disposable.Dispose();
}

// Parses, migrates and deserializes, and turns any exception on the way into a result with a null
// savegame, the prefix of the failed stage and the message.
SavegameService::ReadResult SavegameService::Read(const std::string& text) const {
    nlohmann::ordered_json document;
    try {
        document = engine::platform::ParseJson<nlohmann::ordered_json>(text);
        if (!document.is_object())
            throw SavegameFormatError("Savegame is not a JSON object: " + engine::platform::JsonExcerpt(document));
    } catch (const std::exception& error) {
        return {nullptr, KParsingError, error.what()};
    }
    try {
        document = SavegameMigrator::Migrate(std::move(document), _clock);
    } catch (const std::exception& error) {
        return {nullptr, KMigratingError, error.what()};
    }
    try {
        return {std::make_shared<Savegame>(
                    SavegameSerializer::FromJson(document, _clock.LocalOffset(), _maxElementLevel)),
                nullptr, {}};
    } catch (const std::exception& error) {
        return {nullptr, KParsingError, error.what()};
    }
}

void SavegameService::Load() {
    if (!_file.Exists()) {
        CreateNewGame();
        return;
    }
    ReadResult read;
    try {
        read = Read(_file.Read());
    } catch (const std::exception& error) {
        read = {nullptr, KParsingError, error.what()};
    }
    if (!read.savegame) {
        ReplaceUnusableFile(read.errorPrefix, read.error);
        return;
    }
    _savegame = std::move(read.savegame);
    // Saving straight after loading puts the migrated and mended form on disk, so the next start
    // finds a current file.
    SaveNow(false);
}

void SavegameService::ReplaceUnusableFile(const char* prefix, const std::string& error) {
    Log::Error(prefix + error);
    try {
        _file.MoveAside();
    } catch (const std::exception& keepError) {
        Log::Error(std::string("Error keeping a copy of the Savegame, so it is left as it is and this game is "
                               "not saved: ") +
                   keepError.what());
        // Must be set before CreateNewGame, whose save would otherwise overwrite the file that
        // could not be moved. The new game then lives in memory until a reset or a successful
        // LoadSavegame clears the flag.
        _leaveFileAlone = true;
    }
    CreateNewGame();
}

void SavegameService::CreateNewGame() {
    _savegame = std::make_shared<Savegame>(SavegameFactory::Create(_clock));
    SaveNow(false);
}

}  // namespace savegame
