#pragma once
// The parts every animated popup has, by the names AbstractPopupView finds them by.
#include <string_view>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"

namespace popups {

inline constexpr std::string_view KContentName = "Content";
inline constexpr std::string_view KRaycastBlockerName = "img_raycast_blocker";
inline constexpr std::string_view KBlurName = "img_blur";

// Under `root`: the blur "img_blur", the dimmer and blocker "img_raycast_blocker"
// and the panel "Content" of `contentSize`, which it returns.
engine::scene::RectTransform& AddPopupFrame(engine::scene::Node& root, engine::assets::ArtKit& art,
                                            engine::gfx::Vec2 contentSize);

}  // namespace popups
