// Hands the player a file to keep and takes back one they choose: how a save set travels
// from one device to another. The platform plugs in the way (a file in the home folder, a
// download, a file picker); without one, files go to and come from the exchange folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileExchange {
public:
    using Bytes = std::vector<std::uint8_t>;
    struct Backend {
        // Gives the file to the player; where it went, to tell them ("" when it failed).
        std::function<std::string(const std::string& name, const Bytes& bytes)> offer;
        // Asks the player for a file; it arrives later through Deliver.
        std::function<void(const std::string& name)> request;
    };

    static void SetBackend(Backend backend);
    // The folder the default way uses (the player's home on the desktop).
    static void SetFolder(std::filesystem::path folder);
    static std::string Offer(const std::string& name, const Bytes& bytes);
    // `name` is the file the default way looks for; a picker may give any file.
    static void Request(const std::string& name);
    // Where the default way looks for `name` (empty when the platform asks the player).
    static std::string PlaceOf(const std::string& name);
    // A file the player gave (a picker's answer, a file dropped on the window).
    static void Deliver(Bytes bytes);
    // The file given since the last call, once.
    static std::optional<Bytes> TakeDelivered();
};

}  // namespace engine
