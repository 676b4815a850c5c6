/*
 * Plays each voice on an SDL_mixer channel while `_timing`, the silent back end, keeps its id,
 * position and state. Start, Stop and the per-voice setters go to `_timing` first and then touch
 * the channel, if there is one. Voice and channel point at each other, `v.channel` one way and
 * `_channelOwner` the other, because the mixer hands a finished channel to the next sound;
 * OwnsChannel checks both sides before a channel is changed. Decoded samples stay in `_chunks`
 * until the back end is destroyed, so the raw pointers in the voices remain valid.
 */
#include "platform/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"

namespace platform::sdl {
namespace {

constexpr int kChannels = 32;

}  // namespace

std::unique_ptr<MixerAudioBackend::Device> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("audio: no sound device (") + Mix_GetError() + "); playing silently");
        // Balances the SDL_InitSubSystem above, since no Device will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&backend->_frequency, &format, &channels);
    // The device's real format counts, not the requested one: 16 bits in stereo give 2 x 2 = 4
    // bytes. Sound needs this to turn seconds into a byte offset.
    backend->_bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    Mix_AllocateChannels(kChannels);
    // An owner of 0 marks a channel that no voice holds.
    backend->_channelOwner.assign(kChannels, 0);
    Audio::SetBackend(std::move(backend));
    return std::unique_ptr<Device>(new Device());
}

MixerAudioBackend::Device::~Device() {
    // The mixer back end goes first (it frees its samples), then the device.
    Audio::SetBackend(std::make_unique<NullAudioBackend>());
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioBackend::~MixerAudioBackend() {
    // The mixer reads straight from the chunks and views, so every channel has to stop before
    // either is freed.
    Mix_HaltChannel(-1);
    for (auto& [id, v] : _voices) v.view.reset();
    for (auto& [file, chunk] : _chunks) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
}

Mix_Chunk* MixerAudioBackend::ChunkOf(const AudioClip& clip) {
    if (clip.File().empty()) return nullptr;
    std::string key = clip.File().string();
    auto it = _chunks.find(key);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (chunk == nullptr) Log::Warning("audio: cannot decode " + key + ": " + Mix_GetError());
    // A failed load is stored as nullptr too, so an unreadable file is tried and logged once.
    _chunks.emplace(key, chunk);
    return chunk;
}

// Both factors are clamped before they are multiplied: a volume of 0.5 under a master of 0.5 gives
// 0.25 x 128 = 32.
int MixerAudioBackend::MixerVolume(float volume) const {
    float v = std::clamp(volume, 0.0f, 1.0f) * std::clamp(_master, 0.0f, 1.0f);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// Mix_Playing also counts a paused channel as playing, which is what lets SetPaused find the
// channel again to resume it.
bool MixerAudioBackend::OwnsChannel(uint64_t id, const Voice& v) const {
    return v.channel >= 0 && v.channel < static_cast<int>(_channelOwner.size()) &&
           _channelOwner[static_cast<size_t>(v.channel)] == id && Mix_Playing(v.channel) != 0;
}

bool MixerAudioBackend::IsAudible(uint64_t voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && OwnsChannel(voice, it->second);
}

void MixerAudioBackend::Silence(Voice& v) {
    if (v.channel >= 0) {
        if (_channelOwner[static_cast<size_t>(v.channel)] != 0) Mix_HaltChannel(v.channel);
        _channelOwner[static_cast<size_t>(v.channel)] = 0;
    }
    v.channel = -1;
    v.view.reset();
}

// The position is cut to whole frames before it is scaled to bytes, so playback cannot begin in
// the middle of a sample. At 44100 Hz and 4 bytes a frame, 0.5 s becomes 22050 frames, or byte
// 88200.
void MixerAudioBackend::Sound(uint64_t id, Voice& v, float position) {
    Silence(v);
    if (v.chunk == nullptr) return;
    // Looping voices loop over the whole clip; a start position only moves the first pass.
    Uint32 offset = static_cast<Uint32>(std::max(0.0f, position) * static_cast<float>(_frequency)) *
                    static_cast<Uint32>(_bytesPerFrame);
    // A start beyond the end leaves a one-shot silent, while a looping voice plays the whole chunk
    // instead.
    if (offset >= v.chunk->alen && !v.loop) return;
    Mix_Chunk* play = v.chunk;
    if (offset > 0 && offset < v.chunk->alen) {
        v.view = std::make_unique<Mix_Chunk>();
        // The view borrows the cached chunk's samples; 0 tells the mixer that it does not own the
        // buffer.
        v.view->allocated = 0;
        v.view->abuf = v.chunk->abuf + offset;
        v.view->alen = v.chunk->alen - offset;
        v.view->volume = v.chunk->volume;
        play = v.view.get();
    }
    int channel = Mix_PlayChannel(-1, play, v.loop && play == v.chunk ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(_channelOwner.size())) return;  // no free channel
    // A channel keeps the volume of its previous sound, so it is set anew for each voice.
    Mix_Volume(channel, MixerVolume(v.volume));
    _channelOwner[static_cast<size_t>(channel)] = id;
    v.channel = channel;
}

uint64_t MixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, double startTime,
                                  float position, bool loop, float volume) {
    uint64_t id = _timing.Start(clip, startTime, position, loop, volume);
    Voice& v = _voices[id];
    v.clip = clip;
    v.loop = loop;
    v.volume = volume;
    v.chunk = clip ? ChunkOf(*clip) : nullptr;
    Sound(id, v, position);
    return id;
}

void MixerAudioBackend::Stop(uint64_t voice) {
    _timing.Stop(voice);
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    // If the sound has ended, its channel may already carry another voice, which must not be
    // halted.
    if (OwnsChannel(voice, it->second)) Silence(it->second);
    _voices.erase(it);
}

void MixerAudioBackend::SetPaused(uint64_t voice, bool paused) {
    _timing.SetPaused(voice, paused);
    auto it = _voices.find(voice);
    if (it == _voices.end() || !OwnsChannel(voice, it->second)) return;
    if (paused) {
        Mix_Pause(it->second.channel);
    } else {
        Mix_Resume(it->second.channel);
    }
}

void MixerAudioBackend::SetVolume(uint64_t voice, float volume) {
    _timing.SetVolume(voice, volume);
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    // Kept even while the voice is silent, because Sound and SetMasterVolume read it later.
    it->second.volume = volume;
    if (OwnsChannel(voice, it->second)) Mix_Volume(it->second.channel, MixerVolume(volume));
}

void MixerAudioBackend::SetLoop(uint64_t voice, bool loop) {
    _timing.SetLoop(voice, loop);
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.loop == loop) return;
    it->second.loop = loop;
    // The mixer fixes looping when a sound starts: sound it again from where it is.
    if (_timing.IsPlaying(voice)) Sound(voice, it->second, _timing.Position(voice));
}

void MixerAudioBackend::Seek(uint64_t voice, float position) {
    _timing.Seek(voice, position);
    auto it = _voices.find(voice);
    if (it != _voices.end() && _timing.IsPlaying(voice)) Sound(voice, it->second, position);
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    _master = volume;
    for (auto& [id, v] : _voices) {
        if (OwnsChannel(id, v)) Mix_Volume(v.channel, MixerVolume(v.volume));
    }
}

}  // namespace platform::sdl
