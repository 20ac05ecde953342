/*
 * Turns markup into a list of runs in a single left-to-right scan. Parser collects plain
 * characters in `_pending` and offers each bracketed piece to Apply, which reads it with ReadTag
 * and either changes the style or refuses it, leaving it as text. Open styles live on one stack
 * per kind, and Current combines their tops into the style of the next run. Pending text has to be
 * flushed before a stack changes, because it belongs to the style that was in force when it was
 * read.
 */
#include "engine/ui/rich_text.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/text/parse_number.hpp"

namespace engine::ui {

namespace {

struct Tag {
    std::string name;   // lower case, with a leading '/' for closing tags
    std::string value;  // after '=' directly behind the name, quotes removed
    std::string index;  // the `index` attribute (sprites)
};

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Reads a value at `pos`: quoted (either quote) up to its closing quote, or up to
// the next space. Returns nullopt for an unterminated quote.
std::optional<std::string> ReadValue(std::string_view body, size_t& pos) {
    // On return `pos` is just behind the closing quote, or at the space or end that stopped an
    // unquoted value, so ReadTag can go on from there.
    if (pos < body.size() && (body[pos] == '"' || body[pos] == '\'')) {
        const char quote = body[pos];
        const size_t end = body.find(quote, pos + 1);
        if (end == std::string_view::npos) return std::nullopt;
        std::string value(body.substr(pos + 1, end - pos - 1));
        pos = end + 1;
        return value;
    }
    size_t end = body.find(' ', pos);
    if (end == std::string_view::npos) end = body.size();
    std::string value(body.substr(pos, end - pos));
    pos = end;
    return value;
}

// Splits the inside of a tag, without its angle brackets. "sprite index=3" gives the name "sprite"
// and the index "3". Attributes with other keys are read and dropped, but a word with no '=' after
// it makes the whole tag invalid, and it then stays text.
std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag;
    size_t pos = 0;
    while (pos < body.size() && body[pos] != '=' && body[pos] != ' ') ++pos;
    tag.name = Lower(body.substr(0, pos));
    if (tag.name.empty()) return std::nullopt;
    if (pos < body.size() && body[pos] == '=') {
        ++pos;
        auto value = ReadValue(body, pos);
        if (!value) return std::nullopt;
        tag.value = std::move(*value);
    }
    while (pos < body.size()) {
        if (body[pos] == ' ') {
            ++pos;
            continue;
        }
        const size_t equals = body.find('=', pos);
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string key = Lower(body.substr(pos, equals - pos));
        pos = equals + 1;
        auto value = ReadValue(body, pos);
        if (!value) return std::nullopt;
        if (key == "index") tag.index = std::move(*value);
    }
    return tag;
}

std::optional<int> ParseIndex(std::string_view digits) {
    const auto index = text::ParseNumber<int>(digits);
    return index && *index >= 0 ? index : std::nullopt;
}

// Percentages refer to the base size and not to the enclosing tag, so nested ones do not multiply:
// with a base of 40, "70%" is 28 at any depth. Zero and negative sizes are refused.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    if (!value.empty() && value.back() == '%') {
        const auto percent = text::ParseNumber<float>(value.substr(0, value.size() - 1));
        if (!percent || *percent <= 0) return std::nullopt;
        return baseSize * *percent / 100.0f;
    }
    const auto size = text::ParseNumber<float>(value);
    if (!size || *size <= 0) return std::nullopt;
    return size;
}

std::optional<gfx::Color> ParseColor(std::string_view value) {
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    const auto bits = text::ParseNumber<uint32_t>(value.substr(1), 16);
    if (!bits) return std::nullopt;
    if (value.size() == 7) return gfx::Color::FromRgb(*bits);
    // Moves alpha from the lowest byte to the highest, as FromArgb takes it: #11223380 is read as
    // 0x11223380 and becomes 0x80112233.
    return gfx::Color::FromArgb((*bits >> 8) | (*bits & 0xFF) << 24);
}

// Good for one Parse call: the runs are moved out at the end, and tags left open stay on their
// stacks.
class Parser final {
public:
    explicit Parser(float baseSize) : _baseSize(baseSize) {}

    std::vector<TextRun> Parse(std::string_view markup) {
        size_t pos = 0;
        while (pos < markup.size()) {
            if (markup[pos] == '<') {
                const size_t close = markup.find('>', pos + 1);
                // When a piece is refused only its '<' becomes text and the scan resumes at the
                // next character. In "a < <b>x</b>" the first '<' is paired with the '>' of "<b>"
                // and fails, yet "<b>" is still found afterwards.
                if (close != std::string_view::npos && Apply(markup.substr(pos + 1, close - pos - 1))) {
                    pos = close + 1;
                    continue;
                }
            }
            _pending.push_back(markup[pos++]);
        }
        Flush();
        return std::move(_runs);
    }

private:
    // Applies a tag; false when it is not one we understand, so it stays text.
    bool Apply(std::string_view body) {
        const auto tag = ReadTag(body);
        if (!tag) return false;
        if (tag->name == "sprite") return ApplySprite(*tag);
        if (tag->name == "size") return Open(_sizes, ParseSize(tag->value, _baseSize));
        if (tag->name == "color") return Open(_colors, ParseColor(tag->value));
        if (tag->name == "link") return Open(_links, tag->value.empty() ? std::nullopt : std::optional(tag->value));
        if (tag->name == "b" && tag->value.empty()) return Open(_bold, std::optional(true));
        // From here on only closing tags are left, and those take no value.
        if (!tag->value.empty()) return false;
        if (tag->name == "/size") return Close(_sizes);
        if (tag->name == "/color") return Close(_colors);
        if (tag->name == "/link") return Close(_links);
        if (tag->name == "/b") return Close(_bold);
        return false;
    }

    bool ApplySprite(const Tag& tag) {
        // The short form wins when both are given: "sprite=2 index=5" shows icon 2.
        const auto index = ParseIndex(tag.value.empty() ? tag.index : tag.value);
        if (!index) return false;
        Flush();
        // An icon takes the size, colour, boldness and link in force, so one inside a link belongs
        // to that link.
        TextRun run = Current();
        run.spriteIndex = *index;
        _runs.push_back(std::move(run));
        return true;
    }

    // An empty `value` means the tag's argument did not parse; nothing is touched then, and the
    // tag stays text. Flushing after the push would make the "a" of "a<b>b" bold.
    template <class T>
    bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (!value) return false;
        Flush();
        stack.push_back(std::move(*value));
        return true;
    }

    // Pops only its own kind, so tags may overlap: in "<b><color=#FF0000>x</b>y" the y is no
    // longer bold but still red.
    template <class T>
    bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        Flush();
        stack.pop_back();
        return true;
    }

    TextRun Current() const {
        TextRun run;
        run.fontSize = _sizes.empty() ? _baseSize : _sizes.back();
        if (!_colors.empty()) run.color = _colors.back();
        run.bold = !_bold.empty();
        if (!_links.empty()) run.link = _links.back();
        return run;
    }

    void Flush() {
        if (_pending.empty()) return;
        TextRun run = Current();
        // Joins text that a tag pair split without changing its look: "a<b></b>b" ends as the
        // single run "ab". Sprite runs are never extended.
        if (!_runs.empty() && !_runs.back().IsSprite() && _runs.back().SameStyle(run)) {
            _runs.back().text += _pending;
        } else {
            run.text = std::move(_pending);
            _runs.push_back(std::move(run));
        }
        // Needed on both paths: after the append the text is still there, and after the move the
        // string's content is unspecified.
        _pending.clear();
    }

    float _baseSize;
    std::vector<TextRun> _runs;
    std::string _pending;
    std::vector<float> _sizes;
    std::vector<gfx::Color> _colors;
    // Only the depth matters: in "<b><b>x</b>y</b>" one entry is left at y, which stays bold.
    std::vector<bool> _bold;
    std::vector<std::string> _links;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, float fontSize) { return Parser(fontSize).Parse(markup); }

std::vector<TextRun> PlainTextRuns(std::string_view text, float fontSize) {
    if (text.empty()) return {};
    TextRun run;
    run.text = std::string(text);
    run.fontSize = fontSize;
    return {std::move(run)};
}

}  // namespace engine::ui
