/*
 * Adds the wallpaper pools to the album fixture and records received items, for the slot and chest
 * tests to build on. Tests call StartCatalogue, or derive a fixture that does, before they touch
 * either pool.
 */
#pragma once
// The wallpaper catalogue over the album's state, with the received-item messages recorded.
#include <optional>
#include <vector>

#include "game/collection/wallpapers/wallpaper_chapter_model_pool.hpp"
#include "game/collection/wallpapers/wallpaper_model_pool.hpp"
#include "game/gameplay/core/item_received_event.hpp"
#include "tests/game/collection/album/album_fixture.hpp"

namespace wallpapers::testing {

constexpr int KChapters = 3;

struct CatalogueFixture : album::testing::AlbumFixture {
    // Start comes first because the model, collection and slots are dereferenced here, and the
    // wallpaper pool is initialized before the chapter pool is built on it. Both pools get the
    // same chapter count.
    void StartCatalogue() {
        Start();
        pool.emplace(KChapters, highestUnlockedLevel, *model, true, disposer);
        pool->Initialize();
        chapters.emplace(KChapters, WallpaperChapterModel::Services{*collection, *slots, *pool, savegameService,
                                                                    broker, disposer});
        disposer.Add(broker.Receive<rewards::ItemReceivedEvent>().Subscribe(
            [this](const rewards::ItemReceivedEvent& event) { received.push_back(event); }));
    }
    void CollectChapter(int chapter) {
        for (auto* wallpaper : pool->GetChapterModels(chapter)) wallpaper->AddWallpaper();
    }

    std::optional<WallpaperModelPool> pool;
    std::optional<WallpaperChapterModelPool> chapters;
    std::vector<rewards::ItemReceivedEvent> received;
};

}  // namespace wallpapers::testing
