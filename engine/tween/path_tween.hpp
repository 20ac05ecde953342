#pragma once
// Along a Catmull-Rom curve through the value found at the start and then each
// point in turn (relative: points are offsets from the start). The curve is
// measured when the tween starts so it is flown at an even speed; eased progress
// beyond [0, 1] carries on along the curve's end pieces.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/tween/property_tween.hpp"

namespace engine::tween::detail {

template <class T>
class PathTween final : public PropertyTween<T> {
public:
    // Straight pieces measured per curve segment.
    static constexpr int KResolution = 10;

    PathTween(typename PropertyTween<T>::Getter getter, typename PropertyTween<T>::Setter setter,
              std::vector<T> points, double duration)
        : PropertyTween<T>(std::move(getter), std::move(setter), duration), _targets(std::move(points)) {}

private:
    void Capture(const T& start) override {
        _points.clear();
        _points.push_back(start);
        for (const T& target : _targets) _points.push_back(this->IsRelative() ? start + target : target);
        _lengths.assign(1, 0.0);
        for (size_t segment = 0; segment + 1 < _points.size(); ++segment) {
            T previous = _points[segment];
            for (int i = 1; i <= KResolution; ++i) {
                const T next = PointAt(segment, static_cast<float>(i) / KResolution);
                _lengths.push_back(_lengths.back() + (next - previous).Length());
                previous = next;
            }
        }
    }

    T ValueAt(double eased) const override {
        const size_t segments = _points.size() - 1;
        const double total = _lengths.back();
        if (segments == 0) return _points.front();
        if (eased >= 1) return eased == 1 ? _points.back() : PointAt(segments - 1, Extend(segments - 1, eased - 1) + 1);
        if (eased <= 0) return eased == 0 ? _points.front() : PointAt(0, Extend(0, eased));
        if (total <= 0) return _points.front();
        // Find the measured piece holding this distance and go the rest of the way in it.
        const double distance = eased * total;
        const auto upper = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
        const auto piece = static_cast<size_t>(std::clamp<std::ptrdiff_t>(upper - _lengths.begin() - 1, 0,
                                                                          std::ssize(_lengths) - 2));
        const double pieceLength = _lengths[piece + 1] - _lengths[piece];
        const double within = pieceLength > 0 ? (distance - _lengths[piece]) / pieceLength : 0;
        const size_t segment = piece / KResolution;
        const double u = (static_cast<double>(piece % KResolution) + within) / KResolution;
        return PointAt(segment, static_cast<float>(u));
    }

    // The curve parameter reached by going `overshoot` of the whole path past an end
    // of `segment`.
    float Extend(size_t segment, double overshoot) const {
        const double length = _lengths[(segment + 1) * KResolution] - _lengths[segment * KResolution];
        return length > 0 ? static_cast<float>(overshoot * _lengths.back() / length) : 0.0f;
    }

    // The curve between points `segment` and `segment + 1`, at u in [0, 1]; the end
    // points stand in for the missing neighbours.
    T PointAt(size_t segment, float u) const {
        const size_t last = _points.size() - 1;
        const T& p0 = _points[segment == 0 ? 0 : segment - 1];
        const T& p1 = _points[segment];
        const T& p2 = _points[segment + 1];
        const T& p3 = _points[std::min(segment + 2, last)];
        const float u2 = u * u;
        const float u3 = u2 * u;
        return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
               0.5f;
    }

    std::vector<T> _targets;
    std::vector<T> _points;
    std::vector<double> _lengths;  // path length at the end of each measured piece
};

}  // namespace engine::tween::detail
