#pragma once
#include <string>
#include <string_view>

namespace engine::platform {

// The system clipboard's text.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace engine::platform
