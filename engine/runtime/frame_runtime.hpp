#pragma once
// One running game's frame: the loop, the tweens, the scenes and the asset loader,
// owned together and wired into the loop's phases in the one order the game runs:
//
//   Input → FixedUpdate → Tick → streams → Update → Tweens → LateUpdate → Render
//                                          │        └ tweens (scaled, unscaled)
//                                          └ the art kit's finished paintings, the
//                                            finished asset loads, then the scenes
//                                            (a pending load, components, released nodes)
//
// The executable adds its input and render work to the loop; headless tests use the
// same runtime, so they run the frames the game ships.
#include <memory>

#include "engine/assets/art_kit.hpp"
#include "engine/assets/asset_loader.hpp"
#include "engine/loop/frame_loop.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine::runtime {

class FrameRuntime final {
public:
    explicit FrameRuntime(loop::FrameLoopSettings settings = {});
    FrameRuntime(const FrameRuntime&) = delete;
    FrameRuntime& operator=(const FrameRuntime&) = delete;

    loop::FrameLoop& Loop() { return _loop; }
    tween::TweenManager& Tweens() { return _tweens; }
    scene::SceneManager& Scenes() { return _scenes; }
    assets::AssetLoader& Assets() { return _assets; }

    // The provider of the loader's pictures; its finished paintings reach their
    // sprites each frame before the loads complete.
    void UseArtKit(std::shared_ptr<assets::ArtKit> artKit);

private:
    loop::FrameLoop _loop;
    tween::TweenManager _tweens;
    scene::SceneManager _scenes;
    assets::AssetLoader _assets;
    std::shared_ptr<assets::ArtKit> _artKit;
    rx::CompositeDisposable _phases;  // declared last: leaves the loop first
};

}  // namespace engine::runtime
