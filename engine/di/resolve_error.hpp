#pragma once
// Raised when a context cannot give out what was asked: a type with no binding, a
// circular dependency, a binding that produced nothing.
#include <stdexcept>
#include <string>

namespace engine::di {

class ResolveError final : public std::runtime_error {
public:
    explicit ResolveError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::di
