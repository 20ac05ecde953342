#pragma once
#include <stdexcept>

namespace configs {

// Content that cannot be used: names the file and the field. Content ships with the
// game, so this stops start-up.
class ConfigError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace configs
