#pragma once
// Position, scale and rotation of a node relative to its parent, and the same in
// world space through the parent chain (2D affine; z simply adds up). A node with
// a RectTransform keeps its local x/y in the rect's anchoredPosition, so moving
// the transform moves the rect and the other way round.
#include "engine/gfx/math.hpp"
#include "engine/scene/affine2d.hpp"

namespace engine::scene {

class Node;
class RectTransform;

class Transform final {
public:
    explicit Transform(Node& node) : _node(node) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    gfx::Vec3 LocalPosition() const;
    void SetLocalPosition(gfx::Vec3 position);
    gfx::Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(gfx::Vec3 scale) { _localScale = scale; }
    // Degrees about z, counter-clockwise.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }

    gfx::Vec3 Position() const;
    // Leaves the position unchanged when a parent's scale is zero (no inverse).
    void SetPosition(gfx::Vec3 position);
    // The product of the scales up the chain (rotation is not folded in).
    gfx::Vec3 Scale() const;
    // An axis whose parent scale is zero keeps its local scale.
    void SetScale(gfx::Vec3 scale);
    float Rotation() const;
    void SetRotation(float degrees);

    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;
    gfx::Vec3 TransformPoint(gfx::Vec3 local) const;
    gfx::Vec3 InverseTransformPoint(gfx::Vec3 world) const;

private:
    friend class Node;

    // The z of Position(), without the matrices of the chain.
    float WorldZ() const;

    Node& _node;
    gfx::Vec3 _localPosition;
    gfx::Vec3 _localScale{1, 1, 1};
    float _localRotation = 0;
    RectTransform* _rect = nullptr;
};

}  // namespace engine::scene
