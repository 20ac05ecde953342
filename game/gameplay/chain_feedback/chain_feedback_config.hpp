#pragma once
// The praise after a long chain, "chain_feedback.json": rows in ascending chain
// lengths, each with the shortest chain that earns it, the coins it pays and its
// pictures (art ids), one drawn at random.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/random.hpp"

namespace chain_feedback {

class ChainFeedbackSettings final {
public:
    ChainFeedbackSettings(uint32_t coinReward, int minChainLength, std::vector<std::string> sprites)
        : _coinReward(coinReward), _minChainLength(minChainLength), _sprites(std::move(sprites)) {}

    uint32_t CoinReward() const { return _coinReward; }
    int MinChainLength() const { return _minChainLength; }
    const std::vector<std::string>& Sprites() const { return _sprites; }
    // One of the pictures, uniformly; a row always has one (the loader refuses others).
    const std::string& GetRandomSprite(engine::platform::Random& random) const;

private:
    uint32_t _coinReward;
    int _minChainLength;
    std::vector<std::string> _sprites;
};

class ChainFeedbackConfig final {
public:
    static constexpr const char* KFile = "chain_feedback.json";

    // At least one row, each with at least one picture: the loader refuses others.
    explicit ChainFeedbackConfig(std::vector<ChainFeedbackSettings> settings);

    // Read from the content folder; a missing or bad file throws a configs::ConfigError
    // naming the file and the field.
    static ChainFeedbackConfig Load(const std::filesystem::path& contentFolder);
    static ChainFeedbackConfig Parse(const std::string& text, const std::string& file = KFile);

    // The smallest minimum length of all rows.
    int MinChainLength() const { return _minChainLength; }
    // The last row, in authored order, whose minimum length the chain reaches; the
    // first row for a chain shorter than every row.
    const ChainFeedbackSettings& GetChainFeedbackSettings(int chainLength) const;
    const std::string& GetRandomSprite(int chainLength, engine::platform::Random& random) const {
        return GetChainFeedbackSettings(chainLength).GetRandomSprite(random);
    }

private:
    std::vector<ChainFeedbackSettings> _settings;
    int _minChainLength;
};

}  // namespace chain_feedback
