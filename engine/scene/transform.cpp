/*
 * Converts positions, scales and rotations between a node's local space and the world by recursing
 * through the parents on each call, with nothing cached. The x/y plane goes through Affine2D
 * matrices while z is summed separately. On a node with a RectTransform, local x/y come from the
 * layout and writes go back into anchoredPosition.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"

namespace engine::scene {

namespace {

const Transform* ParentTransform(const Node& node) {
    return node.Parent() ? &node.Parent()->GetTransform() : nullptr;
}

}  // namespace

gfx::Vec3 Transform::LocalPosition() const {
    if (!_rect) return _localPosition;
    const gfx::Vec2 pivot = _rect->PivotInParent();
    return {pivot.x, pivot.y, _localPosition.z};
}

void Transform::SetLocalPosition(gfx::Vec3 position) {
    // Only the difference is added, because anchoredPosition is measured from the anchors and not
    // from the parent's origin. With the pivot at x 40 and anchoredPosition 10, moving to 100
    // gives 10 + 60 = 70.
    if (_rect) _rect->anchoredPosition = _rect->anchoredPosition + (position.XY() - LocalPosition().XY());
    _localPosition = position;
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::Trs(LocalPosition().XY(), _localRotation, _localScale.XY());
}

Affine2D Transform::WorldMatrix() const {
    const Transform* parent = ParentTransform(_node);
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

gfx::Vec3 Transform::Position() const {
    const Transform* parent = ParentTransform(_node);
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(gfx::Vec3 position) {
    const Transform* parent = ParentTransform(_node);
    if (!parent) {
        SetLocalPosition(position);
        return;
    }
    const Affine2D world = parent->WorldMatrix();
    // A parent scaled to zero has no inverse, so the node stays where it is; InverseTransformPoint
    // would otherwise supply x/y of zero and move it.
    if (!world.IsInvertible()) return;
    SetLocalPosition(parent->InverseTransformPoint(position));
}

gfx::Vec3 Transform::Scale() const {
    const Transform* parent = ParentTransform(_node);
    return parent ? parent->Scale() * _localScale : _localScale;
}

void Transform::SetScale(gfx::Vec3 scale) {
    const Transform* parent = ParentTransform(_node);
    if (!parent) {
        _localScale = scale;
        return;
    }
    const gfx::Vec3 above = parent->Scale();
    // No local value can produce the wanted scale under a zero parent axis, so that axis keeps its
    // current one. Wanting 3 under a parent scale of 2 stores 1.5.
    auto axis = [](float wanted, float parentAxis, float current) { return parentAxis == 0 ? current : wanted / parentAxis; };
    _localScale = {axis(scale.x, above.x, _localScale.x), axis(scale.y, above.y, _localScale.y),
                   axis(scale.z, above.z, _localScale.z)};
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform(_node);
    return parent ? parent->Rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = ParentTransform(_node);
    // Rotations add up along the chain, so the parent's total is taken off: 90 wanted under a
    // parent at 30 stores 60.
    _localRotation = parent ? degrees - parent->Rotation() : degrees;
}

float Transform::WorldZ() const {
    const Transform* parent = ParentTransform(_node);
    // Depth is a plain sum of local z values; scale and rotation in the chain do not affect it.
    return parent ? parent->WorldZ() + _localPosition.z : _localPosition.z;
}

gfx::Vec3 Transform::TransformPoint(gfx::Vec3 local) const {
    const gfx::Vec2 xy = WorldMatrix().Apply(local.XY());
    return {xy.x, xy.y, WorldZ() + local.z};
}

gfx::Vec3 Transform::InverseTransformPoint(gfx::Vec3 world) const {
    const Affine2D matrix = WorldMatrix();
    const gfx::Vec2 xy = matrix.IsInvertible() ? matrix.Inverse().Apply(world.XY()) : gfx::Vec2{};
    return {xy.x, xy.y, world.z - WorldZ()};
}

}  // namespace engine::scene
