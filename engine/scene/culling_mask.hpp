#pragma once
// The sorting layers whose world renderers a camera draws, by name. A renderer
// inside a sorting group counts as in the outermost group's layer, the layer it
// is drawn at; a name the scene's layer list lacks stands for "Default", as it
// does in sorting. Canvases drawn through a camera ignore its mask.
#include <string>
#include <utility>
#include <vector>

namespace engine::scene {

class CullingMask final {
public:
    static CullingMask Everything() { return CullingMask(true, {}); }
    static CullingMask Nothing() { return CullingMask(false, {}); }
    static CullingMask Only(std::vector<std::string> layers) { return CullingMask(false, std::move(layers)); }

    bool IsEverything() const { return _everything; }
    // The layers drawn when not everything.
    const std::vector<std::string>& Layers() const { return _layers; }

private:
    CullingMask(bool everything, std::vector<std::string> layers) : _everything(everything), _layers(std::move(layers)) {}

    bool _everything;
    std::vector<std::string> _layers;
};

}  // namespace engine::scene
