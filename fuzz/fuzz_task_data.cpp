// Fuzzes the load of the save record tsk.kfd from a damaged or hostile file.
#include "FuzzRecord.h"
#include "state/TaskData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadRecord<TaskData>("tsk.kfd", 548, data, size);
    return 0;
}
