#pragma once
// Shader parameters by name: floats and colours. Renderers and images share one
// Material through std::shared_ptr, so a change shows on every user; Instance()
// makes a private copy for per-object changes. Names map to stable integer ids
// (PropertyToId) for code that sets the same property often.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/color.hpp"

namespace engine::scene {

class Material final {
public:
    static constexpr std::string_view KMainColor = "_Color";

    explicit Material(std::string name = {});

    // The same name always gives the same id, for the whole run.
    static int PropertyToId(std::string_view name);

    const std::string& Name() const { return _name; }

    bool HasFloat(int id) const { return _floats.contains(id); }
    bool HasFloat(std::string_view name) const { return HasFloat(PropertyToId(name)); }
    // 0 for a property never set.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
    void SetFloat(int id, float value) { _floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }

    bool HasColor(int id) const { return _colors.contains(id); }
    bool HasColor(std::string_view name) const { return HasColor(PropertyToId(name)); }
    // White for a property never set.
    gfx::Color GetColor(int id) const;
    gfx::Color GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }
    void SetColor(int id, gfx::Color value) { _colors[id] = value; }
    void SetColor(std::string_view name, gfx::Color value) { SetColor(PropertyToId(name), value); }

    gfx::Color MainColor() const { return GetColor(KMainColor); }
    void SetMainColor(gfx::Color value) { SetColor(KMainColor, value); }

    // An independent copy named "<name> (Instance)".
    std::shared_ptr<Material> Instance() const;

private:
    std::string _name;
    std::map<int, float> _floats;
    std::map<int, gfx::Color> _colors;
};

}  // namespace engine::scene
