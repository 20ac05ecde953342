#include "game/gameplay/gameplay_scene/background_view.hpp"

#include <gtest/gtest.h>

#include "engine/gfx/bitmap.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/screen.hpp"
#include "engine/ui/sprite_renderer.hpp"

namespace gameplay_scene {
namespace {

// A picture of 10.8 x 19.2 units behind a camera that shows 10.8 x 19.2 on a 9:16
// screen: it covers the view at scale 1, and covers it again once the camera has
// been fitted to a taller or a wider screen.
TEST(BackgroundViewTest, ThePictureCoversWhatTheCameraShowsAfterEveryFit) {
    engine::scene::Screen screen(1080, 1920);
    auto cameraNode = engine::scene::Node::Create("GameCameraView");
    auto& camera = cameraNode->AddComponent<engine::scene::Camera>();
    camera.orthographicSize = 9.6f;
    auto root = BackgroundView::Create(camera);
    auto& view = *root->GetComponent<BackgroundView>();
    view.SetBackgroundSprite(engine::gfx::Sprite::FromBitmap(std::make_shared<engine::gfx::Bitmap>(1080, 1920), "bg"));
    auto scale = [&] { return root->Find("backgroundImage")->GetTransform().LocalScale().x; };
    EXPECT_FLOAT_EQ(scale(), 1);

    screen.Resize(1080, 2400);  // the camera fitted to it shows a quarter more height
    camera.orthographicSize = 12;
    view.Update(0, 0);
    EXPECT_FLOAT_EQ(scale(), 1.25f);

    screen.Resize(1440, 1920);  // a wider screen at the authored height: more width
    camera.orthographicSize = 9.6f;
    view.Update(0, 0);
    EXPECT_NEAR(scale(), 1440.0f / 1080, 1e-5);
}

}  // namespace
}  // namespace gameplay_scene
