/*
 * Turns text into lines in three steps: split it into styled runs, measure each character into a
 * flat glyph list, then walk that list once and cut it into lines. The glyphs keep byte ranges
 * into the runs, so the runs must outlive the walk. The size queries run the same layout and take
 * the widest line or the sum of the heights.
 */
#include "platform/ui/TextGenerator.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/ui/FontMetrics.h"

namespace platform {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);
constexpr float kSlack = 1e-3f;  // widths that fit exactly must not wrap on rounding

struct Glyph {
    size_t run;
    size_t begin;  // byte range in the run's text
    size_t end;
    char32_t cp;
    float advance;
};

// Markup can add bold or italic to the label's style but cannot take either away: a Bold label
// with an italic run gives BoldAndItalic.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    bool b = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    bool i = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    if (b && i) return FontStyle::BoldAndItalic;
    if (b) return FontStyle::Bold;
    return i ? FontStyle::Italic : FontStyle::Normal;
}

int RunSize(const TextRun& run, const TextSettings& s) {
    return run.size > 0 ? run.size : s.fontSize;
}

struct Breaker {
    const std::vector<TextRun>& runs;
    const std::vector<Glyph>& glyphs;
    const TextSettings& s;
    std::vector<TextLine>& out;

    // Builds one line from the glyphs in [from, to). A new piece starts wherever the run index
    // changes, so each piece keeps its run's attributes and only its own share of the text.
    void Emit(size_t from, size_t to) const {
        const TextMeasurer& m = FontMetrics::Measurer();
        TextLine line;
        int tallest = 0;
        for (size_t i = from; i < to; ++i) {
            const Glyph& g = glyphs[i];
            const TextRun& run = runs[g.run];
            if (line.runs.empty() || i == from || glyphs[i - 1].run != g.run) {
                TextRun piece = run;
                piece.text.clear();
                line.runs.push_back(std::move(piece));
            }
            line.runs.back().text.append(run.text, g.begin, g.end - g.begin);
            line.width += g.advance;
            tallest = std::max(tallest, RunSize(run, s));
        }
        // An empty line has no glyph to take a height from, so it gets the label's font size and
        // blank lines still take up room.
        if (tallest == 0) tallest = s.fontSize;
        line.height = m.LineHeight(tallest, s.font) * s.lineSpacing;
        out.push_back(std::move(line));
    }
};

}  // namespace

// Empty text gives no lines and so no height, while a trailing line break adds an empty last line:
// "a\n" gives two lines.
std::vector<TextLine> TextGenerator::Layout(std::string_view text, const TextSettings& s) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    std::vector<TextRun> runs;
    if (s.richText) {
        runs = RichText::Parse(text, s.color);
    } else {
        runs.push_back(TextRun{std::string(text), s.color});
    }
    const TextMeasurer& m = FontMetrics::Measurer();
    std::vector<Glyph> glyphs;
    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        FontStyle style = Combine(s.style, run.bold, run.italic);
        for (size_t i = 0; i < run.text.size();) {
            // Utf8::Next moves i past the character, so [begin, i) is its byte range.
            size_t begin = i;
            char32_t cp = Utf8::Next(run.text, i);
            float advance = cp == '\n' ? 0.0f : m.Advance(cp, RunSize(run, s), style, s.font);
            glyphs.push_back({r, begin, i, cp, advance});
        }
    }

    Breaker breaker{runs, glyphs, s, lines};
    size_t start = 0;
    float width = 0.0f;
    // The latest place to break: the line ends before candEnd and the next starts at candNext. At
    // a space they differ by one, which drops the space; at a full-width character they are equal,
    // so nothing is lost.
    size_t candEnd = kNone;
    size_t candNext = kNone;
    auto rescan = [&](size_t from, size_t to) {
        candEnd = candNext = kNone;
        width = 0.0f;
        for (size_t j = from; j < to; ++j) {
            width += glyphs[j].advance;
            if (glyphs[j].cp == ' ') {
                candEnd = j;
                candNext = j + 1;
            } else if (Utf8::IsFullWidth(glyphs[j].cp)) {
                candEnd = candNext = j + 1;
            }
        }
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.cp == '\n') {
            breaker.Emit(start, i);
            start = i + 1;
            rescan(start, start);
            continue;
        }
        bool wide = Utf8::IsFullWidth(g.cp);
        // A line may also break before a full-width character, even one that follows narrow text.
        if (wide && i > start) {
            candEnd = candNext = i;
        }
        // The test i > start keeps at least one glyph on each wrapped line, so a width smaller
        // than a character cannot stall the walk. Example with advances of 10 and a width of 40:
        // in "ab cde" the d would reach 50, so "ab" is emitted, the space is dropped and c is
        // carried over to the next line.
        if (s.wrap && i > start && width + g.advance > s.width + kSlack) {
            // A space that does not fit becomes the break itself and appears on neither line.
            if (g.cp == ' ') {
                breaker.Emit(start, i);
                start = i + 1;
                rescan(start, start);
                continue;
            }
            size_t end = i;
            size_t next = i;
            if (candNext != kNone && candNext > start) {
                end = candEnd;
                next = candNext;
            }
            breaker.Emit(start, end);
            start = next;
            // Glyphs between the break and i were already counted on the old line; their width and
            // break places are worked out again for the new one.
            rescan(start, i);
        }
        width += g.advance;
        if (g.cp == ' ') {
            candEnd = i;
            candNext = i + 1;
        } else if (wide) {
            candEnd = candNext = i + 1;
        }
    }
    breaker.Emit(start, glyphs.size());
    return lines;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& s) {
    TextSettings unwrapped = s;
    unwrapped.wrap = false;
    float width = 0.0f;
    for (const TextLine& line : Layout(text, unwrapped)) width = std::max(width, line.width);
    return width;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& s) {
    float height = 0.0f;
    for (const TextLine& line : Layout(text, s)) height += line.height;
    return height;
}

// The width ignores wrapping while the height follows the caller's settings, so a wrapped text can
// report one long line's width with several lines' height.
Vector2 TextGenerator::PreferredSize(std::string_view text, const TextSettings& s) {
    return {PreferredWidth(text, s), PreferredHeight(text, s)};
}

}  // namespace platform
