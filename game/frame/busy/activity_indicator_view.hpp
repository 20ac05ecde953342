#pragma once
#include <memory>
#include <vector>

#include "engine/assets/art_kit.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "game/frame/busy/activity_indicator_type.hpp"

namespace busy {

// One look of the indicator: the object that draws it for a type.
struct ActivityIndicatorStyleMapping {
    ActivityIndicatorType type = ActivityIndicatorType::Installing;
    std::weak_ptr<engine::scene::Node> gameObject;
};

class ActivityIndicatorView final : public engine::scene::Component {
public:
    // Root "ActivityIndicatorView" over the whole screen, with the looks "loading"
    // and "installing".
    static std::shared_ptr<engine::scene::Node> Create(engine::assets::ArtKit& art);

    std::vector<ActivityIndicatorStyleMapping>& Mapping() { return _mapping; }
    // Shows exactly the looks mapped to `type`.
    void SetType(ActivityIndicatorType type);
    void SetVisible(bool visible);
    bool Visible() const;

private:
    std::vector<ActivityIndicatorStyleMapping> _mapping;
};

}  // namespace busy
