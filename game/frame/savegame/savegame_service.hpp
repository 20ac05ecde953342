#pragma once
// Loads "savegame.json" from the data folder when it is made (migrating older
// versions, or starting a new game when there is no usable file) and writes the
// whole root on request, when the app goes to the background or quits, and when the
// game context ends. A file that cannot be used is kept aside as
// "savegame.json.broken" before the new game replaces it; when it cannot be kept,
// it is left where it is and this run's new game is not saved over it. A save that
// fails is logged and leaves the root in memory as it was.
//
// Saves are written at once by default. The game writes them once a frame
// instead: the saves asked for during a frame (each emitting the pre-save stream
// as it is asked) are written once, at the next tick, from a copy of the root that
// a writer thread turns into text and puts on disk, one write at a time. Going to
// the background, quitting, loading or resetting a game and the context's end
// still write before they return, after any write under way.
#include <memory>
#include <string>

#include "engine/di/initializable.hpp"
#include "engine/di/tickable.hpp"
#include "engine/loop/worker_pool.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/frame/savegame/savegame_file.hpp"

namespace savegame {

enum class SaveWriting { AtOnce, OncePerFrame };

class SavegameService final : public ISavegameService,
                              public engine::di::IInitializable,
                              public engine::di::ITickable,
                              public engine::rx::IDisposable {
public:
    static constexpr const char* KFileName = "savegame.json";

    // `appPaused` emits true when the app goes to the background and false when it
    // returns; `appQuit` emits once when the app quits. `maxElementLevel` is the
    // highest element level a file may hold (see SavegameSerializer::FromJson).
    SavegameService(const std::string& dataFolder, const engine::time::IDeviceClock& clock,
                    engine::rx::Observable<bool> appPaused, engine::rx::Observable<engine::rx::Unit> appQuit,
                    int maxElementLevel, SaveWriting writing = SaveWriting::AtOnce);
    SavegameService(const SavegameService&) = delete;
    SavegameService& operator=(const SavegameService&) = delete;
    // Writes the save still due (see WriteDue).
    ~SavegameService() override;

    const std::string& SavegamePath() const { return _file.Path(); }

    Savegame& GetSavegame() override { return *_savegame; }
    std::shared_ptr<Savegame> SharedSavegame() const override { return _savegame; }
    engine::rx::Observable<Savegame*> PreSaveCallback() const override { return _preSaveCallback->AsObservable(); }
    void Save(bool ignoreCallback) override;
    void ResetSavegame() override;
    bool LoadSavegame(const std::string& jsonString) override;

    void Initialize() override;
    // Writes the save asked for since the last tick, unless a write is under way.
    void Tick() override;
    // Writes the save still due, or waits for the write under way: what was asked
    // for is then on disk.
    void WriteDue();
    // Saves, then ends the pre-save stream and the lifecycle subscription.
    void Dispose() override;

private:
    // The game a text holds, or what is wrong with it.
    struct ReadResult {
        std::shared_ptr<Savegame> savegame;
        const char* errorPrefix = nullptr;
        std::string error;
    };
    ReadResult Read(const std::string& text) const;
    // Emits the pre-save stream unless told not to, then writes before returning.
    void SaveNow(bool ignoreCallback);
    void WriteNow();
    void WriteOnWriter();
    void Load();
    // Logs `prefix` with the error, keeps a copy of the file and starts a new game.
    void ReplaceUnusableFile(const char* prefix, const std::string& error);
    void CreateNewGame();

    SavegameFile _file;
    const engine::time::IDeviceClock& _clock;
    int _maxElementLevel;
    // Set when an unusable file could not be kept aside: it stays as it is, and only
    // the player's own reset or load may replace it.
    bool _leaveFileAlone = false;
    engine::rx::Observable<bool> _appPaused;
    engine::rx::Observable<engine::rx::Unit> _appQuit;
    std::shared_ptr<Savegame> _savegame;
    std::shared_ptr<engine::rx::Subject<Savegame*>> _preSaveCallback;
    engine::rx::CompositeDisposable _disposable;
    SaveWriting _writeMode;
    bool _due = false;  // a save was asked for and is not written yet
    bool _writeUnderWay = false;
    std::unique_ptr<engine::loop::WorkerPool> _writer;  // once a frame: one thread
};

}  // namespace savegame
