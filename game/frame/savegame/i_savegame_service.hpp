#pragma once
#include <memory>
#include <string>

#include "engine/rx/observable.hpp"
#include "game/frame/savegame/savegame.hpp"

namespace savegame {

// The save-file store: the shared root record and the operations that write it.
class ISavegameService {
public:
    virtual ~ISavegameService() = default;
    virtual Savegame& GetSavegame() = 0;
    // The current root as a shared object, for binding into the game context. A
    // holder keeps the root it got even after ResetSavegame or LoadSavegame.
    virtual std::shared_ptr<Savegame> SharedSavegame() const = 0;
    // Emits the root just before every save that does not ignore callbacks.
    virtual engine::rx::Observable<Savegame*> PreSaveCallback() const = 0;
    virtual void Save(bool ignoreCallback) = 0;
    virtual void ResetSavegame() = 0;
    // Replaces the root and the file with the game `jsonString` holds, when it is one
    // (an older version is migrated); otherwise logs why and changes nothing.
    // Returns whether it loaded.
    virtual bool LoadSavegame(const std::string& jsonString) = 0;
};

}  // namespace savegame
