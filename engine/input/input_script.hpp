#pragma once
// A replay of input, one action a line, each at a frame:
//   <frame> tap <node>|<x> <y>     press and release at once (a node: its centre)
//   <frame> down|move|up <node>|<x> <y>
//   <frame> key back
//   <frame> minimize | restore | quit
//   <frame> debug <words>            a command for a debug build's tools (AppEvents)
// `#` starts a comment; blank lines are ignored. Points are reference pixels of the
// portrait screen, origin top-left. A node is a name or a path of names joined by
// "/" that matches the end of a node's path. Loading checks every line and throws
// InputScriptError naming the first bad line.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/math.hpp"

namespace engine::input {

enum class ScriptActionKind { Tap, Down, Move, Up, Back, Minimize, Restore, Quit, Debug };

struct ScriptAction {
    int64_t frame = 0;
    ScriptActionKind kind = ScriptActionKind::Tap;
    std::string node;  // the pointer's target; empty: `point` is the target
    gfx::Vec2 point;
    int line = 0;  // where it was written, for messages
    std::string command;  // a debug line's words, one space apart
    friend bool operator==(const ScriptAction&, const ScriptAction&) = default;
};

class InputScriptError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputScript final {
public:
    InputScript() = default;
    static InputScript Parse(std::string_view text);
    static InputScript Load(const std::filesystem::path& path);

    // All actions ordered by frame, lines of one frame in the order written.
    const std::vector<ScriptAction>& Actions() const { return _actions; }
    // The actions of one frame.
    std::span<const ScriptAction> ActionsAt(int64_t frame) const;

private:
    std::vector<ScriptAction> _actions;
};

}  // namespace engine::input
