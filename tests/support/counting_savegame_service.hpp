#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/rx/subject.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"

namespace test_support {

// Serves a save file the test owns and counts the saves; nothing reaches the disk.
class CountingSavegameService final : public savegame::ISavegameService {
public:
    explicit CountingSavegameService(savegame::Savegame& savegame) : _savegame(savegame) {}
    savegame::Savegame& GetSavegame() override { return _savegame; }
    std::shared_ptr<savegame::Savegame> SharedSavegame() const override { return nullptr; }
    engine::rx::Observable<savegame::Savegame*> PreSaveCallback() const override { return _preSave.AsObservable(); }
    void Save(bool) override {
        ++saves;
        if (onSave) onSave();
    }
    void ResetSavegame() override {}
    bool LoadSavegame(const std::string&) override { return false; }

    int saves = 0;
    // Runs at every save, to look at what the file would hold.
    std::function<void()> onSave;

private:
    savegame::Savegame& _savegame;
    engine::rx::Subject<savegame::Savegame*> _preSave;
};

}  // namespace test_support
