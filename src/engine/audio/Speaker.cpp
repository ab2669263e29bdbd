#include "engine/audio/Speaker.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace velmora {

struct MixerChannel {
    ALuint source = 0;
    // While it plays a streamed sound: what it is, and what is still to be queued of it.
    SoundPtr stream;
    std::unique_ptr<SoundReader> reader;
    std::size_t next = 0;  // frames
    bool loops = false;
    std::vector<ALuint> buffers;  // made when it first streams
    std::vector<ALuint> idle;     // those of them that are not queued
};

// An open OpenAL device, with a fixed set of channels and a buffer for each sound that has been played.
class Speaker::Mixer {
public:
    // Takes the device over. Null when there is none, or it can't be used.
    static std::unique_ptr<Mixer> On(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes)) return std::make_unique<Mixer>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        constexpr int kChannels = 32;
        alcMakeContextCurrent(context_);
        for (int i = 0; i < kChannels; ++i) {
            ALuint& source = channels_.emplace_back(std::make_shared<MixerChannel>())->source;
            alGenSources(1, &source);
            alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo goes left to left and right to right
        }
    }

    ~Mixer() {
        for (const auto& channel : channels_) {
            alDeleteSources(1, &channel->source);
            alDeleteBuffers(static_cast<ALsizei>(channel->buffers.size()), channel->buffers.data());
        }
        for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    ALCdevice* Device() const { return device_; }

    std::shared_ptr<MixerChannel> FreeChannel() const {
        for (const auto& channel : channels_) {
            if (channel.use_count() > 1) continue;
            ALint state = 0;
            alGetSourcei(channel->source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) return channel;
        }
        return nullptr;
    }

    // The game has a few dozen sounds, so they stay for as long as the device does. A streamed one has none.
    ALuint BufferOf(const SoundPtr& sound) {
        const auto [entry, isNew] = buffers_.try_emplace(sound);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, sound->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                         sound->samples.data(), static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)),
                         sound->sampleRate);
        }
        return entry->second;
    }

    // Queues the start of a streamed sound on the channel, from that frame on: enough for a few frames at once, and
    // the rest of what is kept ahead over the next frames, so that a sound's start makes no frame late.
    void Stream(MixerChannel& channel, const SoundPtr& sound, std::size_t from, bool loops) {
        alSourcei(channel.source, AL_BUFFER, 0);
        alSourcei(channel.source, AL_LOOPING, AL_FALSE);
        if (channel.buffers.empty()) {
            channel.buffers.resize(kQueued);
            alGenBuffers(kQueued, channel.buffers.data());
        }
        channel.idle = channel.buffers;
        channel.stream = sound;
        channel.reader = sound->stream(from);
        channel.next = from;
        channel.loops = loops;
        for (int i = 0; i < kQueuedAtStart; ++i) {
            if (!fillIdle(channel)) break;
        }
    }

    // Keeps every stream that is playing a little ahead of the card: each frame, what it has played is made again
    // from what follows, and one more buffer is filled until all are queued. A stream that ran dry while the game
    // stood still is started again.
    void Feed() {
        for (const auto& channel : channels_) {
            if (!channel->reader) continue;
            ALint played = 0;
            alGetSourcei(channel->source, AL_BUFFERS_PROCESSED, &played);
            int refills = 1;  // one more than was played, until all are queued
            for (; played > 0; --played, ++refills) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(channel->source, 1, &buffer);
                channel->idle.push_back(buffer);
            }
            for (int i = 0; i < refills; ++i) {
                if (!fillIdle(*channel)) break;
            }
            ALint state = 0;
            ALint queued = 0;
            alGetSourcei(channel->source, AL_SOURCE_STATE, &state);
            alGetSourcei(channel->source, AL_BUFFERS_QUEUED, &queued);
            if (state == AL_STOPPED && queued > 0 && channel->reader) alSourcePlay(channel->source);
        }
    }

private:
    static constexpr int kQueued = 6;
    static constexpr int kQueuedAtStart = 2;
    static constexpr std::size_t kChunkFrames = 4096;  // 0.56 s ahead at 44.1 kHz, made 93 ms at a time

    // Queues the stream's next chunk in an idle buffer. False when none is idle, or the stream has ended.
    static bool fillIdle(MixerChannel& channel) {
        if (channel.idle.empty() || !channel.reader || !fill(channel, channel.idle.back())) return false;
        channel.idle.pop_back();
        return true;
    }

    // Queues the stream's next chunk in `buffer`, wrapping round when it loops. False when it has ended.
    static bool fill(MixerChannel& channel, ALuint buffer) {
        const Sound& sound = *channel.stream;
        if (channel.next >= sound.Frames() && channel.loops) {
            channel.reader = sound.stream(0);
            channel.next = 0;
        }
        const std::size_t frames = std::min(kChunkFrames, sound.Frames() - std::min(channel.next, sound.Frames()));
        if (frames == 0) {
            channel.reader = nullptr;
            channel.stream = nullptr;
            return false;
        }
        std::vector<std::int16_t> samples(frames * sound.channels);
        channel.reader->Read(samples);
        channel.next += frames;
        alBufferData(buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sound.sampleRate);
        alSourceQueueBuffers(channel.source, 1, &buffer);
        return true;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<std::shared_ptr<MixerChannel>> channels_;
    std::map<SoundPtr, ALuint> buffers_;
};

Voice& Voice::operator=(Voice&& other) noexcept {
    if (this != &other) {
        stop();
        channel_ = std::move(other.channel_);
    }
    return *this;
}

void Voice::SetLevels(float volume, float pitch) {
    if (!channel_) return;
    alSourcef(channel_->source, AL_GAIN, volume);
    alSourcef(channel_->source, AL_PITCH, pitch);
}

void Voice::stop() {
    if (!channel_) return;
    alSourceStop(channel_->source);
    channel_->reader = nullptr;
    channel_->stream = nullptr;
}

Speaker& Speaker::Current() {
    return Launch::Current().Service<Speaker>();
}

Speaker::Speaker() = default;
Speaker::~Speaker() = default;

void Speaker::OpenSoundCard() {
    mixer_ = Mixer::On(alcOpenDevice(nullptr), nullptr);
    if (!mixer_) return Log::Info("no sound device: playing in silence");

    FrameLoop::Current().appPaused.Add(
        this, [this](bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(mixer_->Device()); });
    FrameLoop::Current().present.Add(this, [this] { mixer_->Feed(); });
}

void Speaker::OpenRecorder() {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,  //
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,  //
                                 ALC_FREQUENCY,
                                 recording_.sampleRate,  //
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    mixer_ = Mixer::On(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!mixer_) throw std::runtime_error("cannot mix sound into memory");
    FrameLoop::Current().present.Add(this, &Speaker::recordFrame);
}

void Speaker::recordFrame() {
    mixer_->Feed();
    framesOwed_ += static_cast<double>(Time::Delta()) * recording_.sampleRate;
    const auto frames = static_cast<ALCsizei>(framesOwed_);
    framesOwed_ -= frames;
    if (frames == 0) return;

    const std::size_t filled = recording_.samples.size();
    recording_.samples.resize(filled + static_cast<std::size_t>(frames) * recording_.channels);
    alcRenderSamplesSOFT(mixer_->Device(), &recording_.samples[filled], frames);
}

Mix Speaker::TakeRecording() {
    return {recording_.sampleRate, recording_.channels, std::exchange(recording_.samples, {})};
}

Voice Speaker::Start(const SoundPtr& sound, const VoiceOptions& options) {
    Voice voice;
    if (sound->Frames() == 0) return voice;
    if (mixer_) voice.channel_ = mixer_->FreeChannel();
    if (!voice.channel_) return voice;

    MixerChannel& channel = *voice.channel_;
    if (sound->IsStreamed()) {
        const auto from = static_cast<std::size_t>(std::max(options.from, 0.0) * sound->sampleRate);
        mixer_->Stream(channel, sound, std::min(from, sound->Frames() - 1), options.loops);
    } else {
        channel.reader = nullptr;
        channel.stream = nullptr;
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(mixer_->BufferOf(sound)));
        alSourcei(channel.source, AL_LOOPING, options.loops);
        alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(options.from));
    }
    const ALuint source = channel.source;
    voice.SetLevels(options.volume, options.pitch);
    alSourcePlay(source);
    return voice;
}

}  // namespace velmora
