// A 2D texture: an image file under the asset root (a PNG), known here by its size. The front
// end decodes and uploads the pixels from File(); headless runs only need the size.
//
// Loaded by resource path ("UI/Skill/10001" -> assets/UI/Skill/10001.png) through the asset cache:
// one object per path for the whole run. A texture made at run time (Create) has no file; one
// made from pixels (CreateRgba: a repacked skeleton atlas) holds them in Pixels(), which the
// front end uploads instead of reading a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Texture {
public:
    // Null when the path names no readable PNG; a file that is not a PNG logs a warning.
    static std::shared_ptr<const Texture> Load(std::string_view path);
    static std::shared_ptr<const Texture> Create(std::string name, int32_t width, int32_t height);
    // 8-bit RGBA, rows top to bottom; null (and logged) unless there are width x height x 4
    // bytes.
    static std::shared_ptr<const Texture> CreateRgba(std::string name, int32_t width,
                                                     int32_t height, std::vector<uint8_t> rgba);
    // A texture of a PNG file outside the resources (the asset packages), from the file's bytes
    // already read; null when they are not a PNG. Not cached here.
    static std::shared_ptr<const Texture> FromPng(std::string name, std::filesystem::path file,
                                                  std::string_view bytes);

    const std::string& Path() const { return _path; }
    const std::filesystem::path& File() const { return _file; }
    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }
    // Empty unless made by CreateRgba.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }

private:
    Texture() = default;

    std::string _path;
    std::filesystem::path _file;
    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace platform
