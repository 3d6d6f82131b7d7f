// One file that carries a whole save set, to keep a copy or to move the game to another
// device: a heading, each file's name and bytes, and a checksum over all of it, so that a
// cut or damaged copy is refused before anything is replaced.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class SaveBundle {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Files = std::map<std::string, Bytes>;

    // The name the game offers the file under.
    static inline const std::string kFileName = "ruvalife-saves.ruvasave";

    static Bytes Pack(const Files& files);
    // The files, or nothing when the bytes are not a whole bundle of plain file names.
    static std::optional<Files> Unpack(const Bytes& bytes);
};
