#pragma once
// "quests.json": the level from which quests unlock and the quest catalogue. Each
// entry has a unique id (saved quests name their entry by it), a type, an icon, a
// description with "{0}"/"{1}" for its type's values, the type's parameter (the
// shortest chain that counts, or the booster), the target and the spins it pays.
// Every type must have an entry, so any draw finds one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/random.hpp"
#include "game/gameplay/core/quest_type.hpp"

namespace quests {

struct QuestSettings {
    int Id = 0;
    QuestType Type = QuestType::ConnectXElements;
    std::string Icon;
    std::string Description;
    int TargetParam = 0;
    int TargetAmount = 0;
    uint32_t SpinRewardAmount = 1;
};

class IQuestsConfig {
public:
    virtual ~IQuestsConfig() = default;
    // A random entry of the type; throws std::out_of_range when there is none.
    virtual const QuestSettings& GetQuestSettings(QuestType type, engine::platform::Random& random) const = 0;
    virtual int UnlockLevel() const = 0;
    // The entry of the id, or null.
    virtual const QuestSettings* FindQuestSettings(int id) const = 0;
};

class QuestsConfig final : public IQuestsConfig {
public:
    static constexpr const char* KFile = "quests.json";

    static QuestsConfig Load(const std::filesystem::path& contentFolder);
    static QuestsConfig Parse(const std::string& text, const std::string& file = KFile);

    const QuestSettings& GetQuestSettings(QuestType type, engine::platform::Random& random) const override;
    int UnlockLevel() const override { return _unlockLevel; }
    const QuestSettings* FindQuestSettings(int id) const override;

private:
    int _unlockLevel = 6;
    std::vector<QuestSettings> _questList;
};

}  // namespace quests
