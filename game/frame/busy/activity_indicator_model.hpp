/*
 * Counts the holders of the busy indicator and publishes whether there are any. After two Shows
 * and one Hide, _holders is 1 and the flag stays true; the second Hide turns it false.
 */
#pragma once
#include "game/frame/busy/i_activity_indicator_model.hpp"

namespace busy {

class ActivityIndicatorModel final : public IActivityIndicatorModel {
public:
    const engine::rx::IReadOnlyReactiveProperty<bool>& ShowCommand() const override { return _show; }
    ActivityIndicatorType Type() const override { return _type; }
    void Show(ActivityIndicatorType type) override;
    // A Hide without a holder does nothing.
    void Hide() override;

    int Holders() const { return _holders; }

private:
    engine::rx::ReactiveProperty<bool> _show{false};
    ActivityIndicatorType _type = ActivityIndicatorType::Loading;
    int _holders = 0;
};

}  // namespace busy
