// Fuzzes the load of the save record beq.kfd from a damaged or hostile file.
#include "FuzzRecord.h"
#include "state/RuvaBigQuests.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadRecord<RuvaBigQuests>("beq.kfd", 414, data, size);
    return 0;
}
