#pragma once
#include <memory>

#include "engine/assets/art_kit.hpp"

namespace test_support {

// One art kit for all the views a test process builds, so each picture is drawn once.
inline std::shared_ptr<engine::assets::ArtKit> SharedArtKit() {
    static auto kit = std::make_shared<engine::assets::ArtKit>();
    return kit;
}

}  // namespace test_support
