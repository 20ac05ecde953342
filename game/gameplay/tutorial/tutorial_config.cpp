/*
 * Turns the tutorial JSON into a TutorialConfig: Load reads the file, Parse picks out each text by
 * its key, and the lookup by booster chooses among the stored texts.
 */
#include "game/gameplay/tutorial/tutorial_config.hpp"

#include "game/frame/configs/config_node.hpp"

namespace tutorial {

TutorialConfig TutorialConfig::Load(const std::filesystem::path& contentFolder) {
    // No file name is passed on, so Parse falls back to KFile and its errors carry that bare name,
    // not the full path.
    return Parse(configs::ConfigNode::ReadFile(contentFolder / KFile));
}

TutorialConfig TutorialConfig::Parse(const std::string& text, const std::string& file) {
    const auto json = configs::ConfigNode::ParseRoot(text, file);
    const configs::ConfigNode root(json, file, "");
    // The texts are matched to the fields of TutorialTexts by position. All are strings, so two
    // keys in the wrong order would still compile and show the wrong text.
    return TutorialConfig(TutorialTexts{
        root.String("connectHorizontalText"), root.String("connectDiagonalText"), root.String("connectFinishedText"),
        root.String("shopTutorialText"), root.String("organizeBoosterTutorialText"),
        root.String("evolveBoosterTutorialText"), root.String("combineBoosterTutorialText"),
        root.String("wallpaperTutorialText"), root.String("wallpaperTutorialInstall"),
        root.String("wallpaperTutorialChest"), root.String("upgradeUnlockedTutorialText"),
        root.String("upgradeReadyTutorialText"), root.String("slotsTutorialText"), root.String("spinTutorialText"),
        root.String("questsTutorialText")});
}

// The shopTutorial flag matters for Organize alone; the other boosters ignore it.
const std::string& TutorialConfig::GetBoosterTutorialText(boosters::BoosterType boosterType, bool shopTutorial) const {
    switch (boosterType) {
        case boosters::BoosterType::Combine: return _texts.combineBoosterTutorialText;
        case boosters::BoosterType::Evolve: return _texts.evolveBoosterTutorialText;
        case boosters::BoosterType::Organize:
            return shopTutorial ? _texts.shopTutorialText : _texts.organizeBoosterTutorialText;
        // The result is a reference, so a member is returned here; a temporary string would
        // dangle.
        default: return _none;
    }
}

}  // namespace tutorial
