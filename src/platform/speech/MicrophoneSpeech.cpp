/*
 * Records from the default microphone through SDL and hands the samples to the worker, whose
 * thread does the recognising. Start ends the earlier recording, checks the permission, brings up
 * SDL audio, opens the device and only then lets sound flow. A step that fails posts an error for
 * Poll to return. The SDL callback holds a bare pointer to the worker, so the device must close
 * before the worker goes.
 */
#include "platform/speech/MicrophoneSpeech.h"

#include "platform/speech/Resample.h"

#include <SDL.h>

#include <utility>

namespace mibble::platform {

using engine::RecognitionError;
using engine::RecognitionMessageKind;

namespace {

void Captured(void* worker, Uint8* bytes, int length)
{
    // SDL gives the length in bytes: a full buffer of 512 floats arrives as 2048. Feed copies the
    // samples, as SDL reuses its buffer after the callback returns.
    std::span samples(reinterpret_cast<const float*>(bytes), static_cast<std::size_t>(length) / sizeof(float));
    static_cast<SpeechWorker*>(worker)->Feed(samples);
}

} // namespace

MicrophoneSpeech::MicrophoneSpeech(std::filesystem::path modelFolder, std::function<bool()> permitted)
    : _worker(std::move(modelFolder)), _permitted(std::move(permitted))
{
}

MicrophoneSpeech::~MicrophoneSpeech() { Close(); }

void MicrophoneSpeech::Start(std::string expectedWord, std::vector<std::string> vocabulary)
{
    // This comes before the permission check, so a refused Start still ends the earlier recording.
    Close();
    _worker.Stop();
    if (!_permitted()) {
        _worker.PostError(RecognitionError::InsufficientPermissions, "the microphone is not permitted");
        return;
    }
    // Sound input is up only while listening: its device watcher would otherwise wake the app all the time.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _worker.PostError(RecognitionError::Audio, SDL_GetError());
        return;
    }
    _audioReady = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSpeechRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = Captured;
    wanted.userdata = &_worker;
    SDL_AudioSpec got{};
    // SDL converts to what we asked for, so the callback always sees 16 kHz mono floats.
    _device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, &got, 0);
    if (_device == 0) {
        // The error text is read before Close, whose own SDL calls could replace it.
        _worker.PostError(RecognitionError::Audio, SDL_GetError());
        Close();
        return;
    }
    // The device opens paused. The worker starts a new generation first, so that the first samples
    // already carry its number.
    _worker.Start(std::move(expectedWord), std::move(vocabulary));
    SDL_PauseAudioDevice(_device, SDL_FALSE);
    _worker.Post({RecognitionMessageKind::ReadyForSpeech, "ready for speech"});
}

void MicrophoneSpeech::Stop()
{
    Close();
    _worker.Stop();
}

void MicrophoneSpeech::Rest()
{
    Stop();
    _worker.Rest();
}

void MicrophoneSpeech::Close()
{
    // Zero is never a valid device id, and the flag is cleared as it is read, so a second Close
    // does nothing and each successful init is paired with one quit.
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
    _device = 0;
    if (std::exchange(_audioReady, false))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace mibble::platform
