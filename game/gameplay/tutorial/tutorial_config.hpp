/*
 * Stores the tutorials' texts by value and serves them through ITutorialConfig as const
 * references. An instance comes from Load, from Parse or straight from a filled TutorialTexts, and
 * no method changes the texts afterwards. Callers may hold a returned reference for as long as the
 * config itself lives, but not longer.
 */
#pragma once
// The tutorials' texts, "tutorial.json": every text the mascot says, by field.
#include <filesystem>
#include <string>

#include "game/gameplay/tutorial/i_tutorial_config.hpp"

namespace tutorial {

// A plain aggregate that Parse fills in declaration order, so a field added, removed or moved here
// needs the same change in that list.
struct TutorialTexts {
    std::string connectHorizontalText;
    std::string connectDiagonalText;
    std::string connectFinishedText;
    // This text and the three booster texts after it have no accessor of their own; they are
    // reached through GetBoosterTutorialText.
    std::string shopTutorialText;
    std::string organizeBoosterTutorialText;
    std::string evolveBoosterTutorialText;
    std::string combineBoosterTutorialText;
    std::string wallpaperTutorialText;
    std::string wallpaperTutorialInstall;
    std::string wallpaperTutorialChest;
    std::string upgradeUnlockedTutorialText;
    std::string upgradeReadyTutorialText;
    std::string slotsTutorialText;
    std::string spinTutorialText;
    std::string questsTutorialText;
};

class TutorialConfig final : public ITutorialConfig {
public:
    // Serves both as the name Load appends to the content folder and as the default name in Parse.
    static constexpr const char* KFile = "tutorial.json";

    // Taken by value and moved, so a caller that passes a temporary pays for no copy of the
    // fifteen strings. Nothing is checked here.
    explicit TutorialConfig(TutorialTexts texts) : _texts(std::move(texts)) {}

    // Read from the content folder; a missing or bad file throws a configs::ConfigError
    // naming the file and the field.
    static TutorialConfig Load(const std::filesystem::path& contentFolder);
    // Works on text already in memory; `file` is not opened and only tells the config nodes which
    // name the text goes by.
    static TutorialConfig Parse(const std::string& text, const std::string& file = KFile);

    const std::string& ConnectHorizontalText() const override { return _texts.connectHorizontalText; }
    const std::string& ConnectDiagonalText() const override { return _texts.connectDiagonalText; }
    const std::string& ConnectFinishedText() const override { return _texts.connectFinishedText; }
    const std::string& WallpaperTutorialText() const override { return _texts.wallpaperTutorialText; }
    const std::string& UpgradeUnlockedTutorialText() const override { return _texts.upgradeUnlockedTutorialText; }
    const std::string& UpgradeReadyTutorialText() const override { return _texts.upgradeReadyTutorialText; }
    const std::string& SlotsTutorialText() const override { return _texts.slotsTutorialText; }
    const std::string& SpinTutorialText() const override { return _texts.spinTutorialText; }
    const std::string& QuestsTutorialText() const override { return _texts.questsTutorialText; }
    const std::string& WallpaperTutorialInstall() const override { return _texts.wallpaperTutorialInstall; }
    const std::string& WallpaperTutorialChest() const override { return _texts.wallpaperTutorialChest; }
    // Chooses by booster and, for Organize, by step: Organize with shopTutorial true gives
    // shopTutorialText, with false organizeBoosterTutorialText.
    const std::string& GetBoosterTutorialText(boosters::BoosterType boosterType, bool shopTutorial) const override;

private:
    TutorialTexts _texts;
    // Returned for boosters without a text, which is why it has to live as long as the config.
    std::string _none;
};

}  // namespace tutorial
