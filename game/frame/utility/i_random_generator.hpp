#pragma once

namespace utility {

// A draw among weighted outcomes.
template <class T>
class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;
    virtual void AddOutcome(T item, double probability) = 0;
    virtual T GetRandom() = 0;
};

}  // namespace utility
