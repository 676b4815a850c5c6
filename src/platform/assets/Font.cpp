/*
 * Builds fonts from JSON files or directly from values. Load tries the cache first, then reads and
 * checks the file: a missing family refuses the font, while a bad optional field logs a warning
 * and keeps its default.
 */
#include "platform/assets/Font.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/base/JsonValues.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

// The order must match FontStyle, because Load casts the index found here to that enum.
constexpr std::array<const char*, 4> kStyles = {"Normal", "Bold", "Italic", "BoldAndItalic"};

}  // namespace

std::shared_ptr<const Font> Font::Load(std::string_view path) {
    if (auto cached = AssetCache::Find<Font>(path)) return cached;
    auto text = Resources::Load(path, ResourceKind::Font);
    if (!text) return nullptr;
    std::string where = "font '" + std::string(path) + "'";
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so fails
    // the next check.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("family") || !doc["family"].is_string()) {
        Log::Warning(where + " needs a \"family\"");
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->_path = std::string(path);
    font->_family = doc["family"].get<std::string>();
    if (doc.contains("size")) {
        if (doc["size"].is_number_integer() && doc["size"].get<int>() > 0) {
            font->_size = doc["size"].get<int>();
        } else {
            Log::Warning(where + ": \"size\" is not a positive integer; 32 is used");
        }
    }
    if (doc.contains("style")) {
        bool found = false;
        for (size_t i = 0; i < kStyles.size(); ++i) {
            // A style that isn't a string equals none of the names and ends in the same warning.
            if (doc["style"] == kStyles[i]) {
                font->_style = static_cast<FontStyle>(i);
                found = true;
            }
        }
        if (!found) Log::Warning(where + ": unknown \"style\"; Normal is used");
    }
    if (doc.contains("outline")) {
        const auto& outline = doc["outline"];
        auto color = outline.is_object() && outline.contains("color")
                         ? JsonValues::ToColor(outline["color"])
                         : std::nullopt;
        auto width = outline.is_object() && outline.contains("width")
                         ? JsonValues::Float(outline["width"])
                         : std::nullopt;
        // Colour and width are taken together or not at all. A width of 0 is accepted, but
        // HasOutline then stays false.
        if (color && width && *width >= 0.0f) {
            font->_outlineColor = *color;
            font->_outlineWidth = *width;
        } else {
            Log::Warning(where + ": \"outline\" needs a \"color\" and a \"width\"");
        }
    }
    // Only a finished font gets here, so a refused file is read and warned about again on the next
    // Load.
    AssetCache::Store<Font>(path, font);
    return font;
}

// Fonts made here have an empty path and don't enter the cache, so each call gives a separate
// object.
std::shared_ptr<const Font> Font::Create(std::string family, int size, FontStyle style) {
    std::shared_ptr<Font> font(new Font());
    font->_family = std::move(family);
    font->_size = size > 0 ? size : 32;
    font->_style = style;
    return font;
}

}  // namespace platform
