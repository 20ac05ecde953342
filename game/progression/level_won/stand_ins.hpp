#pragma once
// What the level-won panel works with while the features it announces do not exist
// yet: no album (no wallpaper is announced) and no chapter-complete panel (the next
// level starts at once).
#include <optional>

#include "engine/di/initializable.hpp"
#include "engine/rx/message_broker.hpp"
#include "game/frame/lifetime/disposer.hpp"
#include "game/progression/complete_chapter/complete_chapter_event.hpp"
#include "game/progression/level_won/i_wallpaper_unlocks.hpp"

namespace level_won {

class NoAlbum final : public IWallpaperUnlocks {
public:
    bool AlbumAvailable() const override { return false; }
    std::string SimpleWallpaperName(int) const override { return {}; }
    engine::gfx::Sprite SimpleWallpaperPreview(int) const override { return {}; }
    std::string LiveWallpaperName(int) const override { return {}; }
    engine::gfx::Sprite LiveWallpaperPreview(int) const override { return {}; }
    void SelectWallpapersTab() override {}
};

// Hands a completed chapter straight back, as the chapter-complete panel would
// after closing.
class NoChapterCompletePanel final : public engine::di::IInitializable {
public:
    NoChapterCompletePanel(engine::rx::MessageBroker& messageBroker, lifetime::IDisposer& disposer)
        : _messageBroker(messageBroker), _disposer(disposer) {}

    void Initialize() override {
        _disposer.Add(_messageBroker.Receive<complete_chapter::CompleteChapterEvent>().Subscribe(
            [](const complete_chapter::CompleteChapterEvent& event) {
                if (event.OnComplete) event.OnComplete();
            }));
    }

private:
    engine::rx::MessageBroker& _messageBroker;
    lifetime::IDisposer& _disposer;
};

}  // namespace level_won
