#pragma once
// The SDL clipboard; needs SDL's video subsystem running.
#include "engine/platform/i_clipboard.hpp"

namespace engine::platform {

class SdlClipboard final : public IClipboard {
public:
    std::string GetText() const override;
    void SetText(std::string_view text) override;
};

}  // namespace engine::platform
