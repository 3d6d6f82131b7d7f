/*
 * Packs the layout version and the new-game flag into a fixed list of eight values and reads them
 * back. The version read goes to FileVersionLoaded, so the next save still writes this build's own
 * FileVersion.
 */
#include "state/RuvaLifeGlobalData.h"

#include <cstdint>

namespace {
constexpr std::size_t kValueCount = 8;
}

std::vector<FileManagerData> RuvaLifeGlobalData::ConvertToSaveData() const {
    // After the version and the flag come reserved values, written as zeros.
    return {
        FileManagerData::OfInt32(FileVersion), FileManagerData::OfBoolean(IsNewGame),
        FileManagerData::OfSingle(0.0f),       FileManagerData::OfSingle(0.0f),
        FileManagerData::OfInt32(0),           FileManagerData::OfBoolean(false),
        FileManagerData::OfSingle(0.0f),       FileManagerData::OfInt32(0),
    };
}

void RuvaLifeGlobalData::LoadFromSaveData(const std::vector<FileManagerData>& datas) {
    RequireCount(datas, kValueCount);
    // Both values are read before either member is set, so one of the wrong kind cannot leave the
    // record half loaded.
    const std::int32_t version = datas[0].As<std::int32_t>();
    const bool isNewGame = datas[1].As<bool>();
    FileVersionLoaded = version;
    IsNewGame = isNewGame;
}
