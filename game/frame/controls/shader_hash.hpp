#pragma once
#include "engine/scene/material.hpp"

namespace controls {

// Material property ids looked up once: the particle fades of the result panels
// and the scrolling of the live wallpaper set them every frame.
struct ShaderHash final {
    ShaderHash() = delete;

    static inline const int TintColor = engine::scene::Material::PropertyToId("_TintColor");
    static inline const int OffsetX = engine::scene::Material::PropertyToId("_OffsetX");
    static inline const int OffsetY = engine::scene::Material::PropertyToId("_OffsetY");
};

}  // namespace controls
