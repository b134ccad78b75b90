/*
 * Plays clips through OpenAL, on the default speaker or on a loopback device that renders into a
 * sink. Decode moves a clip's samples into a device buffer, and a voice owns one source and
 * attaches such a buffer to it. The back end, its voices and the clips on the device share one
 * Device, which closes when the last of them goes. Voice calls make the shared context current,
 * while loading sets a context for its own thread only. The voice list and upload map have no
 * lock, so voices belong on one thread.
 */
#include "platform/audio/OpenAlAudio.h"

#include "engine/core/Log.h"
#include "platform/audio/NullAudio.h"
#include "platform/audio/SoundDecoder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace mibble::platform {

using engine::Looping;
using engine::MixerGroup;
using engine::SoundBuffer;

// One device and its context. Voices share it, so it outlives whichever of them and the back end goes last.
struct OpenAlAudio::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    int loopbackRate = 0; // 0 for a speaker
    // Frames rendered so far by a loopback device; Advance compares it with the clock.
    std::int64_t renderedFrames = 0;
    Sink sink;
    std::array<float, engine::kMixerGroupCount> groupGains{1.f, 1.f, 1.f};
    // Not owned: a voice adds itself when built and removes itself when destroyed.
    std::vector<class OpenAlVoice*> voices;
    struct Upload {
        ALuint id = 0;
        int users = 0;
    };
    // Clips whose samples stayed in memory, keyed by address, with a count of the voices using
    // each. A voice holds its clip until after Drop, so an address can't be reused while it is
    // listed.
    std::map<const SoundBuffer*, Upload> uploads;

    ~Device()
    {
        // A context should not be current when it is destroyed, and the device can close only once
        // its context is gone. The context is null here if MakeContext failed.
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }
    // Two back ends may live at once (two apps in one test), so each call makes its own context current.
    void Use() const
    {
        if (alcGetCurrentContext() != context)
            alcMakeContextCurrent(context);
    }
    ALuint Acquire(const SoundBuffer& buffer);
    void Drop(const SoundBuffer& buffer);
};

namespace {

// Calls into the device from any thread, whatever context the app's thread has made current.
class OnThisThread {
public:
    // Saves the thread's own context, null if it had none. Restoring null makes the thread follow
    // the process-wide context again.
    explicit OnThisThread(ALCcontext* context) : _previous(alcGetThreadContext()) { alcSetThreadContext(context); }
    ~OnThisThread() { alcSetThreadContext(_previous); }
    OnThisThread(const OnThisThread&) = delete;
    OnThisThread& operator=(const OnThisThread&) = delete;

private:
    ALCcontext* _previous;
};

// A clip whose samples live in the device's buffer only: the device copies them anyway, and a second copy of every
// clip (a whole music track among them) would sit unused in ours.
struct DeviceSound final : SoundBuffer {
    // Keeps the device open as long as the clip exists, so the destructor still has a context to
    // delete the buffer in.
    std::shared_ptr<OpenAlAudio::Device> device;
    ALuint id = 0;
    std::size_t frames = 0;

    std::size_t Frames() const override { return frames; }
    ~DeviceSound() override
    {
        // The last reference may go on any thread, so the clip's own context is set just for the
        // delete. A voice holds a reference while the buffer is attached, so this can't run under
        // it.
        OnThisThread use(device->context);
        alDeleteBuffers(1, &id);
    }
};

std::shared_ptr<SoundBuffer> HandOver(std::shared_ptr<OpenAlAudio::Device> device, std::shared_ptr<SoundBuffer> decoded)
{
    OnThisThread use(device->context);
    // Clears any earlier error, so the check below reports this upload alone.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    ALenum format = decoded->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(id, format, decoded->samples.data(), static_cast<ALsizei>(decoded->samples.size() * sizeof(std::int16_t)),
                 decoded->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // Kept here instead, and uploaded when a voice takes it.
        alDeleteBuffers(1, &id);
        return decoded;
    }
    auto held = std::make_shared<DeviceSound>();
    held->name = std::move(decoded->name);
    held->sampleRate = decoded->sampleRate;
    held->channels = decoded->channels;
    // Must be taken from the decoded clip: the new one has no samples to count.
    held->frames = decoded->Frames();
    held->device = std::move(device);
    held->id = id;
    return held;
}

} // namespace

ALuint OpenAlAudio::Device::Acquire(const SoundBuffer& buffer)
{
    // Already on the device, so there is nothing to upload or count.
    if (const auto* held = dynamic_cast<const DeviceSound*>(&buffer))
        return held->id;
    {
        auto& upload = uploads[&buffer];
        // The first voice to use the clip uploads it; later ones share the same id.
        if (upload.users++ == 0) {
            alGenBuffers(1, &upload.id);
            ALenum format = buffer.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
            alBufferData(upload.id, format, buffer.samples.data(),
                         static_cast<ALsizei>(buffer.samples.size() * sizeof(std::int16_t)), buffer.sampleRate);
            if (alGetError() != AL_NO_ERROR)
                engine::Log::Warning("sound {} did not upload to the device", buffer.name);
        }
        return upload.id;
    }
}

void OpenAlAudio::Device::Drop(const SoundBuffer& buffer)
{
    auto it = uploads.find(&buffer);
    // Clips that live on the device are not in the map and end here. Others stay until their last
    // voice drops them.
    if (it == uploads.end() || --it->second.users > 0)
        return;
    alDeleteBuffers(1, &it->second.id);
    uploads.erase(it);
}

class OpenAlVoice final : public engine::IVoice {
public:
    OpenAlVoice(std::shared_ptr<OpenAlAudio::Device> device, MixerGroup group) : _device(std::move(device)), _group(group)
    {
        _device->Use();
        alGetError();
        alGenSources(1, &_source);
        // Thrown before the voice joins the list, so no half-built voice is left there.
        if (alGetError() != AL_NO_ERROR)
            throw std::runtime_error("the sound device has no voice left");
        // Every voice sits at the listener: no panning, no distance fall-off.
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(_source, AL_POSITION, 0, 0, 0);
        _device->voices.push_back(this);
        ApplyGain();
    }
    ~OpenAlVoice() override
    {
        _device->Use();
        alSourceStop(_source);
        // The buffer has to be detached before Drop, because OpenAL refuses to delete one that is
        // still attached to a source.
        alSourcei(_source, AL_BUFFER, 0);
        if (_buffer)
            _device->Drop(*_buffer);
        alDeleteSources(1, &_source);
        std::erase(_device->voices, this);
    }
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void SetBuffer(std::shared_ptr<const SoundBuffer> buffer) override
    {
        // Setting the same clip again leaves playback running.
        if (buffer == _buffer)
            return;
        _device->Use();
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);
        // _buffer still holds the old clip at this point, so Drop can find it by address.
        if (_buffer)
            _device->Drop(*_buffer);
        _buffer = std::move(buffer);
        if (_buffer)
            alSourcei(_source, AL_BUFFER, static_cast<ALint>(_device->Acquire(*_buffer)));
    }
    void SetVolume(float linear) override
    {
        _volume = linear;
        ApplyGain();
    }
    void SetLooping(Looping looping) override
    {
        _device->Use();
        alSourcei(_source, AL_LOOPING, looping == Looping::Forever ? AL_TRUE : AL_FALSE);
    }
    void Play(double offsetSeconds) override
    {
        _device->Use();
        // Stopping first lets the offset below apply to a fresh start, even if the source was
        // playing or paused. With no clip, or an offset at or past the end, the voice just stays
        // stopped.
        alSourceStop(_source);
        if (!_buffer || offsetSeconds >= _buffer->Length())
            return;
        // Seconds become frames: 0.5 s at 44100 Hz starts at frame 22050. A negative offset starts
        // at 0.
        alSourcei(_source, AL_SAMPLE_OFFSET, static_cast<ALint>(std::max(0.0, offsetSeconds) * _buffer->sampleRate));
        alSourcePlay(_source);
    }
    void Pause() override
    {
        _device->Use();
        alSourcePause(_source);
    }
    void Stop() override
    {
        _device->Use();
        alSourceStop(_source);
    }

    MixerGroup Group() const { return _group; }
    void ApplyGain()
    {
        _device->Use();
        // The source has a single gain, so both levels are multiplied: volume 0.5 in a group at
        // 0.4 plays at 0.2. This must be redone when either changes.
        alSourcef(_source, AL_GAIN, _volume * _device->groupGains[static_cast<std::size_t>(_group)]);
    }

private:
    std::shared_ptr<OpenAlAudio::Device> _device;
    MixerGroup _group;
    ALuint _source = 0;
    float _volume = 1;
    std::shared_ptr<const SoundBuffer> _buffer;
};

namespace {
std::shared_ptr<OpenAlAudio::Device> MakeContext(ALCdevice* device, const ALCint* attributes, int loopbackRate)
{
    // The device is given to its owner before the context is made, so a refused context still
    // closes it when the exception leaves.
    auto result = std::make_shared<OpenAlAudio::Device>();
    result->device = device;
    result->loopbackRate = loopbackRate;
    result->context = alcCreateContext(device, attributes);
    if (!result->context)
        throw std::runtime_error("the sound device refused a context");
    result->Use();
    // Clips are levelled by us; the listener stays where it is and nothing fades with distance.
    alDistanceModel(AL_NONE);
    return result;
}
} // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenSpeaker()
{
    // Null asks for the system's default output.
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        throw std::runtime_error("no sound device opens");
    // The limiter keeps a loud moment from clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(MakeContext(device, attributes, 0)));
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenLoopback(int sampleRate)
{
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device)
        throw std::runtime_error("the loopback sound device does not open");
    if (!alcIsRenderFormatSupportedSOFT(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        // Nothing owns the device yet, so it has to be closed by hand before the throw.
        alcCloseDevice(device);
        throw std::runtime_error("the loopback sound device cannot render stereo floats");
    }
    // No head model: what a user's configuration would add must not change the render.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(MakeContext(device, attributes, sampleRate)));
}

OpenAlAudio::OpenAlAudio(std::shared_ptr<Device> device) : _device(std::move(device)) {}

OpenAlAudio::~OpenAlAudio() = default;

std::shared_ptr<SoundBuffer> OpenAlAudio::Decode(std::span<const std::uint8_t> bytes, const std::string& name)
{
    // The result is normally a clip without samples in memory; if the upload failed, it is the
    // decoded clip itself.
    return HandOver(_device, DecodeSound(bytes, name));
}

std::unique_ptr<engine::IVoice> OpenAlAudio::CreateVoice(MixerGroup group)
{
    return std::make_unique<OpenAlVoice>(_device, group);
}

void OpenAlAudio::SetGroupGain(MixerGroup group, float linear)
{
    // Stored for voices made later, then applied to those that already exist.
    _device->groupGains[static_cast<std::size_t>(group)] = linear;
    for (auto* voice : _device->voices)
        if (voice->Group() == group)
            voice->ApplyGain();
}

// Without the pause extension a speaker goes on mixing and this call changes nothing.
void OpenAlAudio::Suspend(bool suspended)
{
    // A loopback device mixes only when asked; a speaker's mixing thread runs until it is paused.
    if (_device->loopbackRate != 0 || !alcIsExtensionPresent(_device->device, "ALC_SOFT_pause_device"))
        return;
    if (suspended)
        alcDevicePauseSOFT(_device->device);
    else
        alcDeviceResumeSOFT(_device->device);
}

void OpenAlAudio::Advance(double now)
{
    if (_device->loopbackRate == 0)
        return;
    _device->Use();
    // The target counts from time zero instead of adding up per call, so rounding does not build
    // up. At 48000 Hz a first call with now at 1 renders 46 blocks of 1024 frames and one of 896.
    // A time already rendered gives no new frames.
    auto target = static_cast<std::int64_t>(std::llround(now * _device->loopbackRate));
    constexpr std::int64_t kBlock = 1024;
    std::vector<float> block;
    while (_device->renderedFrames < target) {
        auto frames = std::min(kBlock, target - _device->renderedFrames);
        // Two floats a frame, left and right; the last block may be shorter, and the sink gets
        // exactly what was rendered.
        block.resize(static_cast<std::size_t>(frames * 2));
        alcRenderSamplesSOFT(_device->device, block.data(), static_cast<ALCsizei>(frames));
        _device->renderedFrames += frames;
        // Without a sink the block is dropped, but it is still rendered, since rendering is what
        // moves the voices forward.
        if (_device->sink)
            _device->sink(block);
    }
}

void OpenAlAudio::SetSink(Sink sink) { _device->sink = std::move(sink); }

std::unique_ptr<engine::IAudio> OpenSpeakerOrSilence()
{
    try {
        return OpenAlAudio::OpenSpeaker();
    } catch (const std::exception& e) {
        // A machine with no usable device still gets a back end, so a failed open does not stop
        // the app.
        engine::Log::Warning("{}: sounds keep time but are not heard", e.what());
        return std::make_unique<NullAudio>();
    }
}

} // namespace mibble::platform
