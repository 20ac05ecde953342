#pragma once
// Builders for views made in code: nodes named after the view fields they fill,
// with art-kit pictures. Positions and sizes are in reference canvas units
// (1080x1920 on a 9:16 screen, y up, from the parent's centre). Every canvas root
// fits the screen's shape: its scaler matches the height, raised on screens
// taller than 9:16, so a taller screen shows more height at the same width and a
// wider one more width at the same height.
#include <memory>
#include <string>

#include "engine/assets/art_kit.hpp"
#include "engine/gfx/color.hpp"
#include "engine/gfx/math.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace views {

// A root of its own on a screen-overlay canvas drawn at `sortingOrder`.
std::shared_ptr<engine::scene::Node> CreateCanvasRoot(std::string name, int sortingOrder);

struct SafeAreaCanvas {
    std::shared_ptr<engine::scene::Node> root;
    // "safeArea", filling the canvas but kept clear of the notch and the home bar.
    engine::scene::RectTransform& content;
};
// The same, with the content a player must reach kept in the screen's safe area
// at the top, the bottom or both.
SafeAreaCanvas CreateSafeAreaCanvasRoot(std::string name, int sortingOrder, bool adjustTop, bool adjustBottom);

// Draws a canvas root made by CreateCanvasRoot through `camera`, in the world at
// `worldPosition`, covering exactly what the camera shows on the screen as it is
// now, so it moves with the world when the camera looks elsewhere.
void ShowThroughCamera(engine::scene::Node& canvasRoot, engine::scene::Camera& camera,
                       engine::gfx::Vec3 worldPosition);

engine::scene::RectTransform& AddRect(engine::scene::Node& parent, std::string name, engine::gfx::Vec2 position,
                                      engine::gfx::Vec2 size);
// A child filling its parent.
engine::scene::RectTransform& AddStretched(engine::scene::Node& parent, std::string name);
// Places `rect` from a point of its parent's rectangle instead of its centre, in
// fractions from the lower left ({0.5, 1}: the middle of the top edge), so it
// keeps its distance from that edge whatever the screen's height.
void AnchorAt(engine::scene::RectTransform& rect, engine::gfx::Vec2 anchor);

engine::ui::Image& AddImage(engine::scene::Node& node, engine::assets::ArtKit& art, const std::string& spriteId,
                            engine::gfx::Color color = engine::gfx::Color::White());
engine::ui::Text& AddText(engine::scene::Node& parent, std::string name, std::string text, float fontSize,
                          engine::gfx::Vec2 position, engine::gfx::Vec2 size);
// A text centred in its box.
engine::ui::Text& AddCentredText(engine::scene::Node& parent, std::string name, std::string text, float fontSize,
                                 engine::gfx::Vec2 position, engine::gfx::Vec2 size, engine::gfx::Color color);
// A picture kept in its proportions inside its box, not taking taps.
engine::ui::Image& AddPicture(engine::scene::Node& parent, std::string name, engine::gfx::Vec2 position,
                              engine::gfx::Vec2 size);
// A button picture with a label child "label".
engine::ui::Button& AddButton(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                              const std::string& spriteId, std::string label, engine::gfx::Vec2 position,
                              engine::gfx::Vec2 size);
// A green round button showing the picture `icon` in a child "icon".
engine::ui::Button& AddIconButton(engine::scene::Node& parent, engine::assets::ArtKit& art, std::string name,
                                  const std::string& icon, engine::gfx::Vec2 position, engine::gfx::Vec2 size);

}  // namespace views
