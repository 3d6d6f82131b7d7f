// Figures of a long random-play run: at each call, the process's resident memory, its heap
// in use and the mean wall time of the frames since the last call, printed as one line.
#pragma once

#include <chrono>
#include <iosfwd>

class MonkeySoak {
public:
    explicit MonkeySoak(std::ostream& out);

    // One line for the run having played `frames` frames in all.
    void Note(long frames);

    // The resident memory of this process in KiB; 0 where it cannot be read.
    static long ResidentKiB();
    // The heap bytes in use in KiB (0 where the C library does not say): unlike the resident
    // memory it does not count freed blocks the allocator keeps.
    static long HeapKiB();

private:
    std::ostream& _out;
    std::chrono::steady_clock::time_point _since;
    long _framesSince = 0;
};
