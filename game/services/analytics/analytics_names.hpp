/*
 * Keeps the text of event and parameter names in one place, so senders share one spelling; the
 * structs serve only as scopes.
 */
#pragma once

namespace analytics {

// Event names of the game's own events.
struct AnalyticsEvent {
    static constexpr const char* BoosterClicked = "BoosterClicked";
    static constexpr const char* BoosterPurchased = "BoosterPurchased";
    static constexpr const char* UpgradesOpened = "UpgradesOpened";
    static constexpr const char* AlbumOpened = "AlbumOpened";
    static constexpr const char* WallpaperPurchased = "WallpaperPurchased";
    static constexpr const char* WallpaperInstalled = "WallpaperInstalled";
};

// Keys of the values sent with an event: WallpaperInstalled, for one, carries Chapter and
// LevelIndex.
struct AnalyticsParameter {
    static constexpr const char* BoosterType = "BoosterType";
    static constexpr const char* Chapter = "Chapter";
    static constexpr const char* LevelIndex = "LevelIndex";
};

}  // namespace analytics
