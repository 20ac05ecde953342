#pragma once
// Loads "savegame.json" from the data folder when it is made (migrating older
// versions, or starting a new game when there is no usable file) and writes the
// whole root on request, when the app goes to the background or quits, and when the
// game context ends. A file that cannot be used is kept aside as
// "savegame.json.broken" before the new game replaces it; when it cannot be kept,
// it is left where it is and this run's new game is not saved over it. A save that
// fails is logged and leaves the root in memory as it was.
#include <memory>
#include <string>

#include "engine/di/initializable.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/time/i_device_clock.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"
#include "game/frame/savegame/savegame_file.hpp"

namespace savegame {

class SavegameService final : public ISavegameService,
                              public engine::di::IInitializable,
                              public engine::rx::IDisposable {
public:
    static constexpr const char* KFileName = "savegame.json";

    // `appPaused` emits true when the app goes to the background and false when it
    // returns; `appQuit` emits once when the app quits. `maxElementLevel` is the
    // highest element level a file may hold (see SavegameSerializer::FromJson).
    SavegameService(const std::string& dataFolder, const engine::time::IDeviceClock& clock,
                    engine::rx::Observable<bool> appPaused, engine::rx::Observable<engine::rx::Unit> appQuit,
                    int maxElementLevel);
    SavegameService(const SavegameService&) = delete;
    SavegameService& operator=(const SavegameService&) = delete;

    const std::string& SavegamePath() const { return _file.Path(); }

    Savegame& GetSavegame() override { return *_savegame; }
    std::shared_ptr<Savegame> SharedSavegame() const override { return _savegame; }
    engine::rx::Observable<Savegame*> PreSaveCallback() const override { return _preSaveCallback->AsObservable(); }
    void Save(bool ignoreCallback) override;
    void ResetSavegame() override;
    bool LoadSavegame(const std::string& jsonString) override;

    void Initialize() override;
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
};

}  // namespace savegame
