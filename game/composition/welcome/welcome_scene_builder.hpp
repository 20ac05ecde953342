#pragma once
// Builds the welcome scene (scene 2) in code: the canvas root "WelcomeScreenView"
// with "background", "titleText" and "playButton"; a tap on
// "WelcomeScreenView/playButton" starts the game.
#include "engine/di/context.hpp"
#include "engine/scene/node.hpp"

namespace welcome {

// The scene's content under `root` and its bindings in `context`, a child of the
// game context that the caller starts.
void InstallWelcomeScene(engine::di::Context& context, engine::scene::Node& root);

}  // namespace welcome
