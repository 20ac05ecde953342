/*
 * Fades a sprite, image, text or material by reading its current colour, swapping in the new alpha
 * and writing the result back. The material overloads funnel into the one taking a property id: a
 * name is resolved to its id first, and the form without a property passes the main colour's id.
 */
#pragma once
// Alpha setters: each keeps the colour's red, green and blue and writes the alpha.
#include <string_view>

#include "engine/scene/material.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

inline void SetAlpha(SpriteRenderer& renderer, float alpha) { renderer.color = renderer.color.WithAlpha(alpha); }
inline void SetAlpha(Image& image, float alpha) { image.color = image.color.WithAlpha(alpha); }
inline void SetAlpha(Text& text, float alpha) { text.color = text.color.WithAlpha(alpha); }
inline void SetAlpha(scene::Material& material, int propertyId, float alpha) {
    material.SetColor(propertyId, material.GetColor(propertyId).WithAlpha(alpha));
}
inline void SetAlpha(scene::Material& material, std::string_view property, float alpha) {
    SetAlpha(material, scene::Material::PropertyToId(property), alpha);
}
// The main colour.
inline void SetAlpha(scene::Material& material, float alpha) {
    SetAlpha(material, scene::Material::KMainColor, alpha);
}

}  // namespace engine::ui
