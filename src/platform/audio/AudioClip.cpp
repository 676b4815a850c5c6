/*
 * Describes a sound without decoding it: the WAV chunks are walked for the format and the size of
 * the sample data, and the length follows from those. Load fetches the file and hands its bytes to
 * FromWav, which does the parsing and can be used alone. Create builds a clip from given figures.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <optional>

#include "platform/assets/Resources.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

// Reads the lowest byte first: 44 AC 00 00 in hex is 44100. The step through unsigned char stops
// bytes above 7F from being sign-extended. The caller must make sure that four bytes are there.
uint32_t Le32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t Le16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    auto file = Resources::Locate(path, ResourceKind::Audio);
    if (!file) return nullptr;
    auto bytes = FileSystem::ReadFile(*file);
    std::shared_ptr<const AudioClip> clip;
    if (bytes) clip = FromWav(std::string(path), *file, *bytes);
    // Also covers a file that was found but could not be read.
    if (!clip) Log::Warning("audio clip '" + std::string(path) + "' is not a PCM WAV file");
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::filesystem::path file,
                                                    std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return nullptr;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    std::optional<uint64_t> dataBytes;
    size_t at = 12;
    // Needs a whole 8-byte chunk header, which also keeps body within the bytes, so the
    // subtraction for the data size cannot wrap. The walk ends at the first data chunk, so the
    // format has to come before it.
    while (at + 8 <= bytes.size() && !dataBytes) {
        std::string_view id = bytes.substr(at, 4);
        uint64_t size = Le32(bytes, at + 4);
        size_t body = at + 8;
        // Both checks are needed: the chunk must claim the 16 bytes read here, and the file must
        // really contain them. Longer format chunks are accepted and their extra bytes skipped.
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            format = Le16(bytes, body);
            channels = Le16(bytes, body + 2);
            rate = Le32(bytes, body + 4);
            bits = Le16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // A writer that streamed may leave the size open; the file then ends the data.
            dataBytes = std::min<uint64_t>(size, bytes.size() - body);
        }
        // Chunks are padded to an even length and the size leaves out the pad byte: a chunk of 5
        // bytes is followed by the next one 6 bytes after its body. Unknown chunks are stepped
        // over in the same way.
        at = body + static_cast<size_t>(size) + (size & 1);
    }
    bool pcm = format == 1 || format == 3;  // integer or float samples
    // Besides refusing other formats, this keeps the divisions below valid: channels and rate are
    // not zero, and bits is at least 8.
    if (!haveFormat || !dataBytes || !pcm || channels == 0 || rate == 0 || bits == 0 ||
        bits % 8 != 0) {
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_file = std::move(file);
    clip->_frequency = static_cast<int32_t>(rate);
    clip->_channels = channels;
    // Counts samples per channel: 176400 bytes of 16-bit stereo, at 4 bytes a step, are 44100
    // samples, or one second at 44100 Hz. An incomplete step at the end is dropped.
    clip->_samples =
        static_cast<int64_t>(*dataBytes / (static_cast<uint64_t>(channels) * (bits / 8)));
    clip->_length = static_cast<float>(static_cast<double>(clip->_samples) / rate);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float lengthSeconds,
                                                   int32_t frequency, int32_t channels) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_frequency = frequency > 0 ? frequency : 22050;
    clip->_channels = channels > 0 ? channels : 1;
    clip->_length = lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
    // Uses the corrected length and frequency, so it must come after them: 0.5 seconds at 22050 Hz
    // gives 11025 samples.
    clip->_samples = static_cast<int64_t>(static_cast<double>(clip->_length) * clip->_frequency);
    return clip;
}

}  // namespace platform
