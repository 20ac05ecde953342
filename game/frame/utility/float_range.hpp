#pragma once

namespace utility {

// A half-open range [MinValue, MaxValue); a value that is not a number is never inside.
struct FloatRange final {
    FloatRange(double minValue, double maxValue) : MinValue(minValue), MaxValue(maxValue) {}

    bool Contains(double value) const { return MinValue <= value && value < MaxValue; }

    double MinValue;
    double MaxValue;
};

}  // namespace utility
