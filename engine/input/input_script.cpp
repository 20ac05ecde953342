/*
 * Turns script text into actions sorted by frame and hands out those of one frame. Parsing cuts
 * the text into lines, strips comments and gives each remaining line to a parser that throws at
 * the first thing it cannot accept, so a script is returned only when the whole text parsed. The
 * sort after parsing is what lets the lookup by frame use a binary search.
 */
#include "engine/input/input_script.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/text_file.hpp"
#include "engine/text/parse_number.hpp"
#include "engine/text/quoted.hpp"

namespace engine::input {

namespace {

using text::ParseNumber;
using text::Quoted;

// The views point into `line`, so they hold only while its text lives. '\r' counts as a blank,
// which keeps a CRLF ending out of the last word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return words;
        const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

[[noreturn]] void Fail(int line, const std::string& message) {
    throw InputScriptError("input script line " + std::to_string(line) + ": " + message);
}

std::optional<ScriptActionKind> PointerKind(std::string_view verb) {
    if (verb == "tap") return ScriptActionKind::Tap;
    if (verb == "down") return ScriptActionKind::Down;
    if (verb == "move") return ScriptActionKind::Move;
    if (verb == "up") return ScriptActionKind::Up;
    return std::nullopt;
}

std::optional<ScriptActionKind> WindowKind(std::string_view verb) {
    if (verb == "minimize") return ScriptActionKind::Minimize;
    if (verb == "restore") return ScriptActionKind::Restore;
    if (verb == "quit") return ScriptActionKind::Quit;
    return std::nullopt;
}

// `text` must hold at least one word, since words[0] is read unchecked; Parse skips blank lines
// first.
ScriptAction ParseLine(std::string_view text, int line) {
    const auto words = Words(text);
    ScriptAction action;
    action.line = line;
    const auto frame = ParseNumber<int64_t>(words[0]);
    if (!frame || *frame < 0) Fail(line, "the frame " + Quoted(words[0]) + " is not a frame number");
    action.frame = *frame;
    if (words.size() < 2) Fail(line, "an action is missing after the frame");
    const std::string_view verb = words[1];
    const std::span<const std::string_view> arguments(words.begin() + 2, words.end());

    if (auto kind = PointerKind(verb)) {
        action.kind = *kind;
        if (arguments.size() == 1) {
            action.node = std::string(arguments[0]);
            return action;
        }
        // One argument is a node even when it looks like a number: "tap 5" seeks a node named 5,
        // "tap 5 8" presses (5, 8). Any other count, or a point that is not finite, ends in the
        // Fail below.
        if (arguments.size() == 2) {
            const auto x = ParseNumber<float>(arguments[0]);
            const auto y = ParseNumber<float>(arguments[1]);
            if (x && y && std::isfinite(*x) && std::isfinite(*y)) {
                action.point = {*x, *y};
                return action;
            }
        }
        Fail(line, Quoted(verb) + " needs a node name or a point \"x y\"");
    }
    if (verb == "key") {
        if (arguments.size() != 1 || arguments[0] != "back") Fail(line, "the only key is \"key back\"");
        action.kind = ScriptActionKind::Back;
        return action;
    }
    if (verb == "debug") {
        if (arguments.empty()) Fail(line, "\"debug\" needs a command after it");
        action.kind = ScriptActionKind::Debug;
        // Runs of blanks collapse: "debug a   b" gives the command "a b".
        for (const auto word : arguments) action.command += (action.command.empty() ? "" : " ") + std::string(word);
        return action;
    }
    if (auto kind = WindowKind(verb)) {
        if (!arguments.empty()) Fail(line, Quoted(verb) + " takes nothing after it");
        action.kind = *kind;
        return action;
    }
    Fail(line, "unknown action " + Quoted(verb));
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    int line = 0;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view content = text.substr(at, end - at);
        // Steps past the newline, or past the end of the text after the last line, which ends the
        // loop. Text that ends in a newline yields one more, empty line, skipped below.
        at = end + 1;
        ++line;
        content = content.substr(0, content.find('#'));
        if (Words(content).empty()) continue;
        script._actions.push_back(ParseLine(content, line));
    }
    // ActionsAt needs this order. The sort is stable so that a down written before an up on the
    // same frame still plays first.
    std::stable_sort(script._actions.begin(), script._actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
    std::string text;
    try {
        text = platform::ReadTextFileOrThrow(path);
    } catch (const std::runtime_error& error) {
        throw InputScriptError(error.what());
    }
    try {
        return Parse(text);
    } catch (const InputScriptError& error) {
        // Parse knows line numbers but not the file, so the path is added here.
        throw InputScriptError(path.string() + ": " + error.what());
    }
}

// The span is empty for a frame without actions and points into `_actions`, so it must not outlive
// the script.
std::span<const ScriptAction> InputScript::ActionsAt(int64_t frame) const {
    auto byFrame = [](const ScriptAction& action) { return action.frame; };
    auto [first, last] = std::ranges::equal_range(_actions, frame, {}, byFrame);
    return {first, last};
}

}  // namespace engine::input
