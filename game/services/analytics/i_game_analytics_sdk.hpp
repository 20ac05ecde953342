#pragma once
// Behind this interface of ours stands an outside SDK; there is a desktop stand-in
// and a recording double for tests. Completions arrive on the main thread.

namespace analytics {

// The game-analytics SDK: only started, it hears nothing from the game.
class IGameAnalyticsSdk {
public:
    virtual ~IGameAnalyticsSdk() = default;
    virtual void Start() = 0;
};

}  // namespace analytics
