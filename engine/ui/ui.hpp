#pragma once
// The widgets views are built from, in one include. Every widget is a scene
// component: plain data a renderer reads plus the behaviour that belongs to it,
// and nothing that draws or touches a window.
//
// - World drawing: SpriteRenderer (sorting layer and order, mask interaction),
//   SortingGroup, SpriteMask, LineRenderer, ParticleSystem (a seeded CPU simulation).
// - Screen drawing: Image (filled bars and dials), Text (rich text parsed into runs,
//   laid out through ITextLayout, links found by LinkAt).
// - Pointer: Button and Toggle (click = press and release on it while
//   interactable), ScrollRect (vertical, dragged and scrolled to a child);
//   the input system calls them through IPointerHandler.
// - Layout: VerticalLayoutGroup and HorizontalLayoutGroup place children at the
//   sizes their LayoutElement prefers.
// - Motion: Animator (clips defined in code, triggers, booleans, events, scaled or
//   unscaled time) and SkeletonAnimation (named animations on tracks).
// - SetAlpha for renderers, images, texts and material colours.
// Widgets update in their node's Update(scaledDelta, unscaledDelta); tests advance
// time by hand.
#include "engine/ui/alpha.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/line_renderer.hpp"
#include "engine/ui/particle_system.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/skeleton_animation.hpp"
#include "engine/ui/sorting_group.hpp"
#include "engine/ui/sprite_mask.hpp"
#include "engine/ui/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/vertical_layout_group.hpp"
