/*
 * Reads rich-text markup with one scanner, so that parsing, stripping, counting, revealing and
 * splitting agree on what is a tag and what is a character. Walk steps through the text and asks
 * TagAt at each position; TagAt finds the brackets and ParseTag judges what lies between them.
 * Apart from TagLength, which asks TagAt directly, the public functions differ in the callbacks
 * they hand to Walk, and the ones that stop early do so by returning false from a callback.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/base/JsonValues.h"
#include "platform/base/Utf8.h"

namespace platform {
namespace {

enum class TagKind { Color, Bold, Italic, Size };

// The colour has a meaning only in an opening colour tag and the size only in an opening size tag;
// otherwise they keep MakeTag's defaults.
struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    int size = 0;
};

Tag MakeTag(TagKind kind, bool closing = false, Color color = Color(), int size = 0) {
    Tag t;
    t.kind = kind;
    t.closing = closing;
    t.color = color;
    t.size = size;
    return t;
}

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 11> kNamedColors = {{
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 0.647f, 0, 1}},
}};

// Takes the text between the brackets and matches it exactly, so case and spaces count: "B" or "b
// " is no tag and ends up shown as text.
std::optional<Tag> ParseTag(std::string_view body) {
    if (body == "b") return MakeTag(TagKind::Bold);
    if (body == "/b") return MakeTag(TagKind::Bold, true);
    if (body == "i") return MakeTag(TagKind::Italic);
    if (body == "/i") return MakeTag(TagKind::Italic, true);
    if (body == "/color") return MakeTag(TagKind::Color, true);
    if (body == "/size") return MakeTag(TagKind::Size, true);
    if (body.starts_with("color=")) {
        std::string_view value = body.substr(6);
        if (value.starts_with("#")) {
            auto c = JsonValues::ParseHexColor(value);
            if (!c) return std::nullopt;
            return MakeTag(TagKind::Color, false, *c);
        }
        for (const auto& named : kNamedColors) {
            if (named.name == value) return MakeTag(TagKind::Color, false, named.color);
        }
        return std::nullopt;
    }
    if (body.starts_with("size=")) {
        std::string_view value = body.substr(5);
        int size = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value: "12px" stops at the p and is refused, as are an
        // empty value, 0, negatives and numbers too large for an int.
        if (ec != std::errc() || end != value.data() + value.size() || size <= 0) {
            return std::nullopt;
        }
        return MakeTag(TagKind::Size, false, Color(), size);
    }
    return std::nullopt;
}

// Sets length to the whole tag with both brackets, or to 0 when there is no tag: for "<b>x" at 0,
// close is 2 and length is 3.
std::optional<Tag> TagAt(std::string_view text, size_t at, size_t& length) {
    length = 0;
    if (at >= text.size() || text[at] != '<') return std::nullopt;
    // The first '>' ends the candidate. In "<b <i>" the body is "b <i", which is no tag, so the
    // first '<' counts as a character and the walk still finds "<i>" later.
    size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    auto tag = ParseTag(text.substr(at + 1, close - at - 1));
    if (tag) length = close - at + 1;
    return tag;
}

const char* ClosingText(TagKind kind) {
    switch (kind) {
        case TagKind::Color: return "</color>";
        case TagKind::Bold: return "</b>";
        case TagKind::Italic: return "</i>";
        case TagKind::Size: return "</size>";
    }
    return "";
}

// Walks a text unit by unit: onTag(tag, source) for well-formed tags, onChar(begin, end) for
// each visible character. A callback returning false stops the walk; the result is where it
// stopped.
template <typename OnTag, typename OnChar>
size_t Walk(std::string_view text, OnTag&& onTag, OnChar&& onChar) {
    size_t i = 0;
    while (i < text.size()) {
        size_t length = 0;
        if (auto tag = TagAt(text, i, length)) {
            // Returning the tag's start rather than its end leaves a refused tag whole in the rest
            // of the text.
            if (!onTag(*tag, text.substr(i, length))) return i;
            i += length;
            continue;
        }
        size_t begin = i;
        // Next moves i past one code point, so begin and i bound a whole character even when it
        // takes several bytes.
        Utf8::Next(text, i);
        if (!onChar(begin, i)) return begin;
    }
    return i;
}

}  // namespace

size_t RichText::TagLength(std::string_view text, size_t at) {
    size_t length = 0;
    TagAt(text, at, length);
    return length;
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, bool bold,
                                     bool italic) {
    std::vector<TextRun> runs;
    // The base entry at the bottom is never popped, which keeps back() valid however many closing
    // tags the text has.
    std::vector<Color> colors{baseColor};
    std::vector<int> sizes{0};
    // Closing tags cannot go below these depths, so a label that is bold by itself stays bold
    // after a stray "</b>".
    const int baseBold = bold ? 1 : 0;
    const int baseItalic = italic ? 1 : 0;
    int boldDepth = baseBold;
    int italicDepth = baseItalic;
    auto current = [&] {
        TextRun r;
        r.color = colors.back();
        r.bold = boldDepth > 0;
        r.italic = italicDepth > 0;
        r.size = sizes.back();
        return r;
    };
    Walk(
        text,
        [&](const Tag& tag, std::string_view) {
            // Each kind has its own stack or depth, so tags may cross: in "<b><i>x</b>y</i>" the y
            // is italic and no longer bold.
            switch (tag.kind) {
                case TagKind::Color:
                    if (!tag.closing) {
                        colors.push_back(tag.color);
                    } else if (colors.size() > 1) {
                        colors.pop_back();
                    }
                    break;
                case TagKind::Size:
                    if (!tag.closing) {
                        sizes.push_back(tag.size);
                    } else if (sizes.size() > 1) {
                        sizes.pop_back();
                    }
                    break;
                case TagKind::Bold:
                    if (!tag.closing) {
                        ++boldDepth;
                    } else if (boldDepth > baseBold) {
                        --boldDepth;
                    }
                    break;
                case TagKind::Italic:
                    if (!tag.closing) {
                        ++italicDepth;
                    } else if (italicDepth > baseItalic) {
                        --italicDepth;
                    }
                    break;
            }
            return true;
        },
        [&](size_t begin, size_t end) {
            // Runs are made only when a character arrives, so tags around nothing leave no empty
            // run: "a<b></b>c" gives the single run "ac".
            TextRun style = current();
            bool sameStyle = !runs.empty() && runs.back().color == style.color &&
                             runs.back().bold == style.bold &&
                             runs.back().italic == style.italic && runs.back().size == style.size;
            if (!sameStyle) {
                runs.push_back(style);
            }
            runs.back().text.append(text.substr(begin, end - begin));
            return true;
        });
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    Walk(
        text, [](const Tag&, std::string_view) { return true; },
        [&](size_t begin, size_t end) {
            out.append(text.substr(begin, end - begin));
            return true;
        });
    return out;
}

size_t RichText::VisibleLength(std::string_view text) {
    size_t count = 0;
    Walk(
        text, [](const Tag&, std::string_view) { return true; },
        [&](size_t, size_t) {
            ++count;
            return true;
        });
    return count;
}

// Copies tags and characters until the count is reached, then closes what is open: "<b>hello</b>"
// with 2 visible gives "<b>he</b>". With 0 visible the result is empty, since even a leading tag
// is refused.
std::string RichText::Reveal(std::string_view text, size_t visible) {
    std::string out;
    std::vector<TagKind> open;
    size_t shown = 0;
    Walk(
        text,
        [&](const Tag& tag, std::string_view source) {
            // Tags right after the last shown character are not copied; the loop at the end
            // supplies the closing text for those still open.
            if (shown >= visible) return false;
            out.append(source);
            if (!tag.closing) {
                open.push_back(tag.kind);
            } else {
                // Searches from the innermost tag outwards for the same kind, so after
                // "<b><i>x</b>" only the italic is left to close. A closing tag that matches
                // nothing is copied but changes no entry.
                for (size_t k = open.size(); k-- > 0;) {
                    if (open[k] == tag.kind) {
                        open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                        break;
                    }
                }
            }
            return true;
        },
        [&](size_t begin, size_t end) {
            if (shown >= visible) return false;
            out.append(text.substr(begin, end - begin));
            ++shown;
            return true;
        });
    // Closes the innermost tag first, the reverse of the opening order.
    for (size_t k = open.size(); k-- > 0;) out += ClosingText(open[k]);
    return out;
}

// Tags after the last counted character belong to the rest: "<b>ab</b>c" with 2 visible gives
// "</b>c". The result is a view into the caller's text and must not outlive it; it is empty when
// visible exceeds the characters there are.
std::string_view RichText::RestAfter(std::string_view text, size_t visible) {
    size_t shown = 0;
    size_t stop = Walk(
        text, [&](const Tag&, std::string_view) { return shown < visible; },
        [&](size_t, size_t) {
            if (shown >= visible) return false;
            ++shown;
            return true;
        });
    return text.substr(stop);
}

}  // namespace platform
