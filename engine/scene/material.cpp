/*
 * Stores shader parameters under integer ids that all materials share, so an id obtained once
 * works on any of them. Lookups fall back to a default and leave the maps unchanged.
 */
#include "engine/scene/material.hpp"

#include <map>

namespace engine::scene {

Material::Material(std::string name) : _name(std::move(name)) {}

int Material::PropertyToId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    if (const auto found = ids.find(name); found != ids.end()) return found->second;
    // Entries are never removed, so size plus one is always unused; the first name gets 1.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

float Material::GetFloat(int id) const {
    const auto found = _floats.find(id);
    return found == _floats.end() ? 0.0f : found->second;
}

gfx::Color Material::GetColor(int id) const {
    const auto found = _colors.find(id);
    return found == _colors.end() ? gfx::Color::White() : found->second;
}

std::shared_ptr<Material> Material::Instance() const {
    // The maps are copied by value, so later changes stay separate.
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    return copy;
}

}  // namespace engine::scene
