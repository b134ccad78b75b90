// A play position that moves with the frame clock while running: what a sound or a video has played of its length.
#pragma once
#include "engine/ports/Audio.h"

namespace mibble::engine {

class PlayClock {
public:
    void SetLength(double seconds);
    double Length() const { return _length; }
    // Keeps the position: what starts looping mid-way carries on from where it is.
    void SetLooping(Looping looping);
    Looping GetLooping() const { return _looping; }

    void Run();
    // Stops moving, keeping the position.
    void Halt();
    // Within the length (wrapped when looping).
    void Seek(double seconds);

    // A clip played once has reached its length.
    bool Ended() const;
    bool Moving() const { return _running && !Ended(); }
    // Within 0..length; at the length once ended.
    double Position() const;

private:
    double Raw() const;

    double _length = 0;
    Looping _looping = Looping::Once;
    bool _running = false;
    double _offset = 0;    // position when last started, sought or halted
    double _startedAt = 0; // frame time of that moment
};

} // namespace mibble::engine
