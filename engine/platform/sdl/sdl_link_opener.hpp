#pragma once
// Hands allowed links to SDL_OpenURL, which starts the platform's handler directly,
// never through a shell.
#include "engine/platform/link_opener.hpp"

namespace engine::platform {

class SdlLinkOpener final : public LinkOpener {
private:
    bool OpenAllowed(const std::string& url) override;
};

}  // namespace engine::platform
