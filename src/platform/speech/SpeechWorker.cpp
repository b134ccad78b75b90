/*
 * Runs recognition on one thread fed by a queue of jobs: begin, audio and unload. Start, Rest and
 * Feed queue work, Run takes it in order with the lock released, and results wait in a message
 * list until Poll. Each Start, Stop and Rest raises the generation number, and audio carries the
 * number current when it was fed, so stale sound is recognised by comparing numbers and the queue
 * need not be searched.
 */
#include "platform/speech/SpeechWorker.h"

#include "platform/speech/EnergyGate.h"
#include "platform/speech/WordDecoder.h"

#include <fmt/format.h>
#include <malloc.h>
#include <memory>
#include <utility>

namespace mibble::platform {

using engine::RecognitionError;
using engine::RecognitionMessage;
using engine::RecognitionMessageKind;

// The thread may run at once, so _thread has to stay the last member: the mutex, queue and flags
// must exist before Run uses them.
SpeechWorker::SpeechWorker(std::filesystem::path modelFolder)
    : _thread([this, modelFolder] { Run(modelFolder); })
{
}

SpeechWorker::~SpeechWorker()
{
    {
        // Run checks this flag before taking a job, so the job in hand finishes and those still
        // queued are dropped.
        std::lock_guard lock(_mutex);
        _quitting = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SpeechWorker::Start(std::string expectedWord, std::vector<std::string> vocabulary)
{
    std::lock_guard lock(_mutex);
    _jobs.push_back(Begin{++_generation, std::move(expectedWord), std::move(vocabulary)});
    _changed.notify_all();
}

void SpeechWorker::Stop()
{
    // If Start made this 1, it is now 2: queued audio marked 1 no longer matches the current
    // number, and audio fed from now on, marked 2, does not match the 1 being heard.
    ++_generation;
}

void SpeechWorker::Rest()
{
    std::lock_guard lock(_mutex);
    ++_generation;
    _jobs.push_back(Unload{});
    _changed.notify_all();
}

void SpeechWorker::Feed(std::span<const float> samples)
{
    std::lock_guard lock(_mutex);
    _jobs.push_back(Audio{_generation, {samples.begin(), samples.end()}});
    _changed.notify_all();
}

void SpeechWorker::Settle()
{
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, because the last job may have been taken but not finished. Run
    // signals on the same condition variable, which is why every notification wakes all waiters.
    _changed.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void SpeechWorker::Post(RecognitionMessage message)
{
    std::lock_guard lock(_mutex);
    _messages.push_back(std::move(message));
}

std::vector<RecognitionMessage> SpeechWorker::Poll()
{
    std::lock_guard lock(_mutex);
    return std::exchange(_messages, {});
}

void SpeechWorker::PostError(RecognitionError code, const std::string& why)
{
    Post({RecognitionMessageKind::ErrorMessage, why});
    Post({RecognitionMessageKind::Error, std::to_string(static_cast<int>(code))});
}

void SpeechWorker::Run(std::filesystem::path modelFolder)
{
    // The model is some 20 MB: it loads when listened for, not while the app starts, and goes when told to rest.
    std::unique_ptr<WordDecoder> decoder;
    std::string modelError;
    bool loaded = false;
    EnergyGate gate;
    std::uint64_t listening = 0; // the generation being heard; 0 for none

    std::unique_lock lock(_mutex);
    for (;;) {
        _busy = false;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _quitting || !_jobs.empty(); });
        if (_quitting)
            return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        // Jobs run unlocked: Post takes this same mutex, and a long decode would otherwise hold up
        // Feed and Poll.
        lock.unlock();

        try {
            if (auto* begin = std::get_if<Begin>(&job)) {
                listening = 0;
                gate.Reset();
                // A failed load counts as loaded too, so later Starts repeat the error without
                // another try until an Unload clears the flag.
                if (!std::exchange(loaded, true)) {
                    try {
                        decoder = std::make_unique<WordDecoder>(modelFolder);
                    } catch (const std::exception& error) {
                        modelError = error.what();
                    }
                }
                if (!decoder) {
                    PostError(RecognitionError::Client, fmt::format("no speech model: {}", modelError));
                } else {
                    decoder->Expect(begin->expected, begin->vocabulary);
                    listening = begin->generation;
                }
            } else if (std::holds_alternative<Unload>(job)) {
                listening = 0;
                decoder.reset();
                loaded = false;
                // The model was made on this thread, in its own part of the heap: give the pages back, or each
                // load after the first takes fresh ones.
                malloc_trim(0);
            } else if (auto& audio = std::get<Audio>(job); audio.generation == listening && listening == _generation) {
                // The decoder exists here once a Begin has succeeded, since listening takes its
                // number only after Expect returns.
                for (auto& utterance : gate.Feed(audio.samples)) {
                    auto heard = decoder->Judge(utterance);
                    // A word heard after Stop belongs to nobody.
                    if (heard && listening == _generation)
                        Post({RecognitionMessageKind::PartialResults, *heard});
                }
            }
        } catch (const UnknownWordError& error) {
            // Expect threw before listening was set, so the audio that follows is ignored until
            // another Start.
            PostError(RecognitionError::Client, error.what());
        } catch (const std::exception& error) {
            // Listening ends here so that the following audio does not raise the same error again
            // and again.
            listening = 0;
            PostError(RecognitionError::Client, error.what());
        }
        lock.lock();
    }
}

} // namespace mibble::platform
