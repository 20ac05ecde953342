#pragma once
#include <cstddef>
#include <string>

namespace engine::di {

// What every pool shows, whatever it holds: found by its group name through a context.
class IMemoryPool {
public:
    virtual ~IMemoryPool() = default;
    virtual const std::string& Group() const = 0;
    virtual std::size_t ActiveCount() const = 0;
    virtual std::size_t InactiveCount() const = 0;
};

}  // namespace engine::di
