/*
 * Feeds the actions of a frame to two receivers: device and debug actions go to the app events,
 * pointer actions to the router. The router and events are held by reference and must outlive the
 * player. An action plays only when its exact frame is injected, so a frame number the caller
 * jumps over loses its actions.
 */
#include "engine/input/input_script_player.hpp"

#include <spdlog/spdlog.h>

#include "engine/input/node_lookup.hpp"
#include "engine/text/quoted.hpp"

namespace engine::input {

InputScriptPlayer::InputScriptPlayer(InputScript script, PointerRouter& router, AppEvents& events,
                                     PointerRouter::RootsProvider roots, render::SortingLayers layers)
    : _script(std::move(script)), _router(router), _events(events), _roots(std::move(roots)),
      _layers(std::move(layers)) {}

void InputScriptPlayer::InjectFrame(int64_t frame) {
    for (const ScriptAction& action : _script.ActionsAt(frame)) Play(action);
}

void InputScriptPlayer::Play(const ScriptAction& action) {
    switch (action.kind) {
        case ScriptActionKind::Back: _events.PressBack(); return;
        case ScriptActionKind::Minimize: _events.Minimize(); return;
        case ScriptActionKind::Restore: _events.Restore(); return;
        case ScriptActionKind::Quit: _events.RequestQuit(); return;
        case ScriptActionKind::Debug: _events.SendDebugCommand(action.command); return;
        default: break;
    }
    gfx::Vec2 point = action.point;
    if (!action.node.empty()) {
        // The draw list is collected anew for each action, so a node shown by an earlier action of
        // the same frame can already be found.
        const auto found = FindTopmostNode(render::DrawList::Collect(_roots(), _layers), action.node);
        if (!found) {
            spdlog::warn("input script frame {} (line {}): node {} not found, action skipped", action.frame,
                         action.line, text::Quoted(action.node));
            ++_skipped;
            return;
        }
        point = found->rect.Center();
    }
    switch (action.kind) {
        case ScriptActionKind::Tap:
            // No Move comes between the two, so a tap cannot turn into a drag.
            _router.Down(point);
            _router.Up(point);
            break;
        case ScriptActionKind::Down: _router.Down(point); break;
        case ScriptActionKind::Move: _router.Move(point); break;
        case ScriptActionKind::Up: _router.Up(point); break;
        default: break;
    }
}

}  // namespace engine::input
