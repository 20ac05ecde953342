/*
 * Hooks asset, scene and tween updates into the frame loop as two phase callbacks, whose handles
 * stay in _phases.
 */
#include "engine/runtime/frame_runtime.hpp"

#include "engine/assets/art_kit_provider.hpp"

namespace engine::runtime {

using loop::FramePhase;

FrameRuntime::FrameRuntime(loop::FrameLoopSettings settings) : _loop(settings) {
    _phases.Add(_loop.Add(FramePhase::Update, [this] {
        const auto& time = _loop.Time();
        if (_artKit) _artKit->Update();
        _assets.Update();
        _scenes.Update(static_cast<float>(time.DeltaTime()), static_cast<float>(time.UnscaledDeltaTime()));
    }));
    _phases.Add(_loop.Add(FramePhase::Tweens,
                          [this] { _tweens.Update(_loop.Time().DeltaTime(), _loop.Time().UnscaledDeltaTime()); }));
}

void FrameRuntime::UseArtKit(std::shared_ptr<assets::ArtKit> artKit) {
    // Copied before the move below, which empties the parameter; while _artKit is null the Update
    // phase skips it.
    _artKit = artKit;
    assets::RegisterArtKit(_assets, std::move(artKit));
}

}  // namespace engine::runtime
