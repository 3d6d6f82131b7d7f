/*
 * Prints memory and speed figures one line at a time, so that growth or slowing shows as a trend
 * over a long run. The constructor prints the line for frame 0 and starts the clock; each Note
 * measures from the line before it and then moves the mark.
 */
#include "app/monkey/MonkeySoak.h"

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <fstream>
#include <ostream>
#include <string>

MonkeySoak::MonkeySoak(std::ostream& out) : _out(out), _since(std::chrono::steady_clock::now()) {
    _out << "soak frames 0 game-hours 0.00 rss-kib " << ResidentKiB() << " frame-us 0 heap-kib "
         << HeapKiB() << "\n";
}

void MonkeySoak::Note(long frames) {
    const auto now = std::chrono::steady_clock::now();
    const double micros = std::chrono::duration<double, std::micro>(now - _since).count();
    const long played = frames - _framesSince;
    char line[160];
    // Game hours count 60 frames a second, so 216000 frames print as 1.00. With no frames since
    // the last line the mean is 0.0, which avoids a division by zero.
    std::snprintf(line, sizeof line,
                  "soak frames %ld game-hours %.2f rss-kib %ld frame-us %.1f heap-kib %ld\n",
                  frames, frames / 60.0 / 3600.0, ResidentKiB(), played > 0 ? micros / played : 0.0,
                  HeapKiB());
    _out << line << std::flush;
    _since = now;
    _framesSince = frames;
}

long MonkeySoak::ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

long MonkeySoak::HeapKiB() {
#if defined(__GLIBC__)
    return static_cast<long>(::mallinfo2().uordblks / 1024);
#else
    return 0;
#endif
}
