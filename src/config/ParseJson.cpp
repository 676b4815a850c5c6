#include "config/ParseJson.h"

#include "platform/base/JsonValueText.h"

namespace QuarnConfig {

JsonNode ParseJson(std::string_view text) {
    // Comments are not JSON; content with them is refused rather than half-understood.
    return JsonNode::parse(text.data(), text.data() + text.size(), nullptr,
                           /*allow_exceptions=*/true, /*ignore_comments=*/false);
}

std::string ParseErrorText(const std::exception& error) {
    constexpr std::string_view kQuote = "; last read: '";
    const std::string_view what = error.what();
    const std::size_t start = what.find(kQuote);
    if (start == std::string_view::npos)
        return std::string(what);
    const std::size_t tokenStart = start + kQuote.size();
    // The token may itself hold a quote mark, so the quote ends at the last one.
    std::size_t tokenEnd = what.rfind('\'');
    if (tokenEnd == std::string_view::npos || tokenEnd < tokenStart)
        tokenEnd = what.size();
    std::string text(what.substr(0, tokenStart));
    text += platform::JsonValueText::Cut(what.substr(tokenStart, tokenEnd - tokenStart));
    text += what.substr(tokenEnd);
    return text;
}

}  // namespace QuarnConfig
