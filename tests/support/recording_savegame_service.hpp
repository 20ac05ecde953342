#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/subject.hpp"
#include "game/frame/savegame/i_savegame_service.hpp"

namespace test_support {

// Serves a save file the test owns and keeps a copy of it at each save, after the
// pre-save callback has run, so a test sees what each save wrote; nothing reaches
// the disk.
class RecordingSavegameService final : public savegame::ISavegameService {
public:
    explicit RecordingSavegameService(std::shared_ptr<savegame::Savegame> root) : _root(std::move(root)) {}
    savegame::Savegame& GetSavegame() override { return *_root; }
    std::shared_ptr<savegame::Savegame> SharedSavegame() const override { return _root; }
    engine::rx::Observable<savegame::Savegame*> PreSaveCallback() const override { return _preSave.AsObservable(); }
    void Save(bool ignoreCallback) override {
        if (!ignoreCallback) _preSave.OnNext(_root.get());
        saves.push_back(*_root);
    }
    void ResetSavegame() override {}
    bool LoadSavegame(const std::string&) override { return false; }

    int SaveCount() const { return static_cast<int>(saves.size()); }

    std::vector<savegame::Savegame> saves;

private:
    std::shared_ptr<savegame::Savegame> _root;
    engine::rx::Subject<savegame::Savegame*> _preSave;
};

}  // namespace test_support
