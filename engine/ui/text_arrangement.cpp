/*
 * Lays out styled runs in three passes. SplitIntoAtoms cuts and measures them as words, spaces and
 * breaks; BreakIntoLines packs the atoms into lines; ArrangeText aligns the block and each line
 * and emits the pieces. Atoms carry their runIndex throughout, so a piece can be traced back to
 * its run's style.
 */
#include "engine/ui/text_arrangement.hpp"

#include <algorithm>

namespace engine::ui {

namespace {

constexpr float KFitTolerance = 1e-3f;  // rounding must not push a fitting word down

enum class AtomKind { Word, Space, Break };

// The smallest unit that is measured. A break has no width but keeps a height, so that an empty
// line still takes up space.
struct Atom {
    AtomKind kind;
    size_t runIndex;
    std::string text;
    float width;
    float height;
};

struct Line {
    std::vector<Atom> atoms;
    float width = 0;
    float height = 0;
};

std::vector<Atom> SplitIntoAtoms(const std::vector<TextRun>& runs, const ITextLayout& layout,
                                 const TextArrangeSettings& settings) {
    std::vector<Atom> atoms;
    for (size_t i = 0; i < runs.size(); ++i) {
        const TextRun& run = runs[i];
        // Measured on empty text to get the line height that sizes breaks and icons, which have no
        // text of their own.
        const float lineHeight = layout.Measure(settings.fontId, run.fontSize, run.bold, "").y;
        if (run.IsSprite()) {
            const gfx::Sprite* sprite = settings.atlas ? settings.atlas->Get(run.spriteIndex) : nullptr;
            const float aspect = sprite && sprite->IsValid()
                                     ? static_cast<float>(sprite->rect.width) / static_cast<float>(sprite->rect.height)
                                     : 1.0f;
            atoms.push_back({AtomKind::Word, i, "", lineHeight * aspect, lineHeight});
            continue;
        }
        size_t pos = 0;
        while (pos < run.text.size()) {
            const char c = run.text[pos];
            if (c == '\n') {
                atoms.push_back({AtomKind::Break, i, "", 0, lineHeight});
                ++pos;
                continue;
            }
            const bool space = c == ' ';
            size_t end = pos;
            while (end < run.text.size() && run.text[end] != '\n' && (run.text[end] == ' ') == space) ++end;
            std::string text = run.text.substr(pos, end - pos);
            const gfx::Vec2 size = layout.Measure(settings.fontId, run.fontSize, run.bold, text);
            atoms.push_back({space ? AtomKind::Space : AtomKind::Word, i, std::move(text), size.x, size.y});
            pos = end;
        }
    }
    return atoms;
}

// Trailing spaces are cut so they don't shift centred or right-aligned lines, though the line's
// height still counts them. Leaves `line` empty for the next one.
void EndLine(std::vector<Line>& lines, Line& line) {
    while (!line.atoms.empty() && line.atoms.back().kind == AtomKind::Space) {
        line.width -= line.atoms.back().width;
        line.atoms.pop_back();
    }
    lines.push_back(std::move(line));
    line = Line{};
}

std::vector<Line> BreakIntoLines(std::vector<Atom> atoms, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    Line line;
    bool wrapped = false;  // the current line began at a wrap: its leading spaces vanish
    for (size_t i = 0; i < atoms.size();) {
        Atom& atom = atoms[i];
        if (atom.kind == AtomKind::Break) {
            line.height = std::max(line.height, atom.height);
            EndLine(lines, line);
            wrapped = false;
            ++i;
            continue;
        }
        if (atom.kind == AtomKind::Space) {
            if (!(wrapped && line.atoms.empty())) {
                line.width += atom.width;
                line.height = std::max(line.height, atom.height);
                line.atoms.push_back(std::move(atom));
            }
            ++i;
            continue;
        }
        // Consecutive word atoms are summed across runs, because a style change inside a word must
        // not become a place to break.
        size_t end = i;
        float wordWidth = 0;
        while (end < atoms.size() && atoms[end].kind == AtomKind::Word) wordWidth += atoms[end++].width;
        const bool lineHasWord = std::any_of(line.atoms.begin(), line.atoms.end(),
                                             [](const Atom& a) { return a.kind == AtomKind::Word; });
        // At maxWidth 100, a line of 70 and a word of 40 wrap. Without lineHasWord, an overlong
        // first word would push out a line with no words before it.
        if (wrap && lineHasWord && line.width + wordWidth > maxWidth + KFitTolerance) {
            EndLine(lines, line);
            wrapped = true;
        }
        for (; i < end; ++i) {
            line.width += atoms[i].width;
            line.height = std::max(line.height, atoms[i].height);
            line.atoms.push_back(std::move(atoms[i]));
        }
    }
    // Text that does not end in a break still has its last line open here; text that does adds no
    // empty line after it.
    if (!line.atoms.empty()) EndLine(lines, line);
    return lines;
}

}  // namespace

TextArrangement ArrangeText(const std::vector<TextRun>& runs, const ITextLayout& layout,
                            const TextArrangeSettings& settings) {
    const gfx::Rect& box = settings.box;
    const std::vector<Line> lines = BreakIntoLines(SplitIntoAtoms(runs, layout, settings), box.width, settings.wrap);

    TextArrangement result;
    for (const Line& line : lines) {
        result.size.x = std::max(result.size.x, line.width);
        result.size.y += line.height;
    }
    float top = box.y + AlignOffset(box.height, result.size.y, settings.alignment.vertical);
    for (const Line& line : lines) {
        float x = box.x + AlignOffset(box.width, line.width, settings.alignment.horizontal);
        const size_t lineStart = result.pieces.size();
        for (const Atom& atom : line.atoms) {
            // Atoms sit on the line's bottom: one 24 high in a line of 40 starts 16 below its top.
            const gfx::Rect rect{x, top + line.height - atom.height, atom.width, atom.height};
            // Only pieces from lineStart on can be extended, so a run that wraps gets a separate
            // piece on each line.
            PlacedRun* last = result.pieces.size() > lineStart ? &result.pieces.back() : nullptr;
            // Words and spaces of one run on one line draw as one piece.
            if (last && last->runIndex == atom.runIndex && !runs[atom.runIndex].IsSprite()) {
                last->text += atom.text;
                last->rect.width += atom.width;
            } else {
                result.pieces.push_back({atom.runIndex, atom.text, rect});
            }
            x += atom.width;
        }
        top += line.height;
    }
    return result;
}

}  // namespace engine::ui
