// Fuzzes the load of the save record sl.kfd from a damaged or hostile file.
#include "FuzzRecord.h"
#include "state/UserStateData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadRecord<UserStateData>("sl.kfd", 268, data, size);
    return 0;
}
