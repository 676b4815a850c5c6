// A sound as the audio sources play it: its name, length and format, and the file it comes from.
// Loaded from the resources by path ("Sound/Click/ClickBtn" -> assets/Sound/Click/ClickBtn.wav);
// the front end's back end decodes the samples from File(), headless runs need only the length.
// Only PCM WAV files are read. Each Load reads the file again: whoever keeps the clip keeps it
// loaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioClip {
public:
    // Null when the path has no audio file (silently) or the file is not a PCM WAV (a warning).
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // The format of WAV bytes; null when they are not a PCM WAV.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::filesystem::path file,
                                                    std::string_view bytes);
    // A clip with no file (tests, sounds made at run time).
    static std::shared_ptr<const AudioClip> Create(std::string name, float lengthSeconds,
                                                   int32_t frequency = 22050, int32_t channels = 1);

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    // Seconds.
    float Length() const { return _length; }
    int32_t Frequency() const { return _frequency; }
    int32_t Channels() const { return _channels; }
    int64_t Samples() const { return _samples; }

private:
    AudioClip() = default;

    std::string _name;
    std::filesystem::path _file;
    float _length = 0.0f;
    int32_t _frequency = 0;
    int32_t _channels = 0;
    int64_t _samples = 0;
};

}  // namespace platform
