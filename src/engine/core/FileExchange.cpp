/*
 * Sends files to the player and takes them back, each direction through its callback if set and
 * through a folder otherwise. Request returns nothing; the bytes arrive through Deliver in one
 * slot of the engine state, within the call itself in the folder case. TakeDelivered empties that
 * slot.
 */
#include "engine/core/FileExchange.h"

#include <string_view>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {

namespace {

FileExchangeState& State() {
    return EngineState::Current().fileExchange;
}

std::string OfferToFolder(const std::string& name, const FileExchange::Bytes& bytes) {
    const std::filesystem::path file = State().folder / name;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // An empty folder would leave a bare name, relative to the working directory, so it counts as
    // a failure.
    if (State().folder.empty() || !WholeFile::Write(file, text)) {
        Log::Error("cannot write " + file.string());
        return {};
    }
    return file.string();
}

void RequestFromFolder(const std::string& name) {
    const std::filesystem::path file = State().folder / name;
    std::optional<FileExchange::Bytes> bytes;
    if (!State().folder.empty()) {
        bytes = WholeFile::Read(file);
    }
    if (!bytes) {
        Log::Warning("no file " + file.string() + " to take");
    }
    // An empty delivery still answers, so the game can say nothing was found.
    FileExchange::Deliver(bytes.value_or(FileExchange::Bytes{}));
}

}  // namespace

void FileExchange::SetBackend(Backend backend) {
    State().backend = std::move(backend);
}

void FileExchange::SetFolder(std::filesystem::path folder) {
    State().folder = std::move(folder);
}

std::string FileExchange::Offer(const std::string& name, const Bytes& bytes) {
    const auto& offer = State().backend.offer;
    return offer ? offer(name, bytes) : OfferToFolder(name, bytes);
}

void FileExchange::Request(const std::string& name) {
    const auto& request = State().backend.request;
    request ? request(name) : RequestFromFolder(name);
}

std::string FileExchange::PlaceOf(const std::string& name) {
    // An offer callback alone changes nothing here, as requests still read the folder.
    if (State().backend.request || State().folder.empty()) {
        return {};
    }
    return (State().folder / name).string();
}

void FileExchange::Deliver(Bytes bytes) {
    // One slot, no queue: a second delivery before TakeDelivered replaces the first.
    State().delivered = std::move(bytes);
}

std::optional<FileExchange::Bytes> FileExchange::TakeDelivered() {
    std::optional<Bytes> taken = std::move(State().delivered);
    // A moved-from optional still holds a value, so without the reset the next call would report
    // another delivery.
    State().delivered.reset();
    return taken;
}

}  // namespace engine
