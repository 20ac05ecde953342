#pragma once
// A tween made of tweens and callbacks on one timeline. Steps are kept in the order
// they were added, since Append and Join depend on what came before; the timeline is
// laid out from them whenever it is asked for and frozen when the sequence starts.
#include <memory>
#include <vector>

#include "engine/tween/tween_core.hpp"

namespace engine::tween::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Each throws std::logic_error once the sequence can no longer change, and
    // std::invalid_argument for a tween that cannot join it.
    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Insert(double atTime, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(double atTime, Callback callback);

    void Release() override;

private:
    enum class Placement { Append, Join, Insert, Interval };

    struct Step {
        Placement placement;
        double at = 0;  // Insert: the time; Interval: the length
        std::shared_ptr<TweenCore> tween{};
        Callback callback{};
        double start = 0;  // where the layout put it
        bool fired = false;
    };

    void Begin() override;
    void Apply(double eased) override;
    double LoopDuration() override;
    void RewindContent() override;
    void KillContent(bool notify) override;

    void CheckOpen() const;
    void Adopt(Placement placement, double at, const std::shared_ptr<TweenCore>& tween);
    void Layout();
    void Visit(Step& step, bool forward);

    std::vector<Step> _steps;
    double _duration = 0;  // one loop, valid after Layout
    double _time = 0;      // timeline time last shown
    bool _frozen = false;
};

}  // namespace engine::tween::detail
