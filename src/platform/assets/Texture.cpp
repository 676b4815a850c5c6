/*
 * Makes texture objects that carry a size and either a file, pixels or neither; no image is
 * decoded here. Load finds the PNG through Resources, reads just its header and caches the result
 * by path. The other makers work from what the caller hands over and leave the cache alone, so
 * each call gives a new object.
 */
#include "platform/assets/Texture.h"

#include <fstream>

#include "platform/assets/AssetCache.h"
#include "platform/assets/PngInfo.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"

namespace platform {

std::shared_ptr<const Texture> Texture::Load(std::string_view path) {
    if (auto cached = AssetCache::Find<Texture>(path)) return cached;
    auto file = Resources::Locate(path, ResourceKind::Texture);
    if (!file) return nullptr;
    // Opening is not checked here: a failed open reads zero bytes, and the empty header goes on to
    // the size check.
    std::ifstream in(*file, std::ios::binary);
    std::string header(PngInfo::kHeaderBytes, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    // Cuts the buffer to the bytes really read, so a short file is judged by its own content and
    // not by the zero padding.
    header.resize(static_cast<size_t>(in.gcount()));
    auto size = PngInfo::ReadSize(header);
    if (!size) {
        Log::Warning("texture '" + std::string(path) + "' is not a readable PNG");
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture());
    texture->_path = std::string(path);
    texture->_file = *file;
    texture->_width = size->width;
    texture->_height = size->height;
    // Only success is stored; after a failure the next Load looks at the file again.
    AssetCache::Store<Texture>(path, texture);
    return texture;
}

// Negative sides become 0, so a size of -5 by 20 is kept as 0 by 20.
std::shared_ptr<const Texture> Texture::Create(std::string name, int32_t width, int32_t height) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->_path = std::move(name);
    texture->_width = width < 0 ? 0 : width;
    texture->_height = height < 0 ? 0 : height;
    return texture;
}

std::shared_ptr<const Texture> Texture::CreateRgba(std::string name, int32_t width, int32_t height,
                                                   std::vector<uint8_t> rgba) {
    // The signs are tested first because a negative side would turn into a huge size_t. The casts
    // precede the multiplication to keep it out of int32_t, where 32768 x 32768 x 4 would
    // overflow. A 2 x 3 image needs exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Warning("texture '" + name + "': the pixels do not match its size");
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture());
    texture->_path = std::move(name);
    texture->_width = width;
    texture->_height = height;
    texture->_pixels = std::move(rgba);
    return texture;
}

// Failure is not logged, so reporting it is up to the caller. The bytes serve only to read the
// size and are not kept; the file path is stored without being opened.
std::shared_ptr<const Texture> Texture::FromPng(std::string name, std::filesystem::path file,
                                                std::string_view bytes) {
    auto size = PngInfo::ReadSize(bytes);
    if (!size) return nullptr;
    std::shared_ptr<Texture> texture(new Texture());
    texture->_path = std::move(name);
    texture->_file = std::move(file);
    texture->_width = size->width;
    texture->_height = size->height;
    return texture;
}

}  // namespace platform
