#pragma once
// A clipboard of its own, for headless runs and tests; remembers every text set.
#include <string>
#include <vector>

#include "engine/platform/i_clipboard.hpp"

namespace engine::platform {

class RecordingClipboard final : public IClipboard {
public:
    std::string GetText() const override { return _sets.empty() ? std::string() : _sets.back(); }
    void SetText(std::string_view text) override { _sets.emplace_back(text); }

    const std::vector<std::string>& Sets() const { return _sets; }

private:
    std::vector<std::string> _sets;
};

}  // namespace engine::platform
