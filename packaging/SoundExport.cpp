// ruva_sounds: writes every sound the game plays as a 16-bit mono WAV file into a folder,
// one per clip name, so that their pictures can be drawn (scripts/sound-sheets.sh).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "art/SoundSynth.h"

namespace {

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

bool WriteWav(const std::filesystem::path& file, const engine::SoundData& sound) {
    std::ofstream out(file, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    out.write("RIFF", 4);
    Put(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, bytes, 4);
    for (float s : sound.samples) {
        const auto value = static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

// A clip name as a file name: "sfx:click" becomes "sfx-click".
std::string FileName(std::string clip) {
    std::replace(clip.begin(), clip.end(), ':', '-');
    return clip + ".wav";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ruva_sounds DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = !ec;
    for (const std::string& clip : art::SoundSynth::GameClips()) {
        ok = ok && WriteWav(dir / FileName(clip), art::SoundSynth::Make(clip));
    }
    if (!ok) {
        std::fprintf(stderr, "ruva_sounds: cannot write into %s\n", dir.string().c_str());
    }
    return ok ? 0 : 1;
}
