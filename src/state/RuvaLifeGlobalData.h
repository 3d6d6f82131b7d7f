// The global save record "gld.kfd": which layout version wrote the save files. A file of an
// older version (or none) makes the game start its save files afresh.
#pragma once

#include <vector>

#include "framework/file_system/FileManagedClass.h"

class RuvaLifeGlobalData : public FileManagedClass {
public:
    static constexpr int kCurrentFileVersion = 13;

    std::vector<FileManagerData> ConvertToSaveData() const override;
    void LoadFromSaveData(const std::vector<FileManagerData>& datas) override;

    // Version of the save layout that this build writes.
    int FileVersion = kCurrentFileVersion;
    // Version read from the global file; 0 until a file has been read.
    int FileVersionLoaded = 0;
    // Cleared by every full save; kept in the file, read by nothing else.
    bool IsNewGame = false;
};
