#include "config/ParseJson.h"

namespace QuarnConfig {

JsonNode ParseJson(std::string_view text) {
    // Comments are not JSON; content with them is refused rather than half-understood.
    return JsonNode::parse(text.data(), text.data() + text.size(), nullptr,
                           /*allow_exceptions=*/true, /*ignore_comments=*/false);
}

}  // namespace QuarnConfig
