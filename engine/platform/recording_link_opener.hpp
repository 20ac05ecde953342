#pragma once
// Opens nothing; remembers each link it was allowed to open, for headless runs and tests.
#include <string>
#include <vector>

#include "engine/platform/link_opener.hpp"

namespace engine::platform {

class RecordingLinkOpener final : public LinkOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    bool OpenAllowed(const std::string& url) override {
        _opened.push_back(url);
        return true;
    }

    std::vector<std::string> _opened;
};

}  // namespace engine::platform
