// Fuzzes the load of the save record gld.kfd from a damaged or hostile file.
#include "FuzzRecord.h"
#include "state/RuvaLifeGlobalData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadRecord<RuvaLifeGlobalData>("gld.kfd", 26, data, size);
    return 0;
}
