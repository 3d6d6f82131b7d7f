/*
 * Runs the random player's checks and turns the first one that breaks into a message. AfterFrame
 * looks at the live scene and measures how long a bad state has lasted, while CheckSaves reads the
 * files on disk back through the records that own them. Both report through Fail, which the caller
 * sees as failure(). The timers and the first object count belong to one scene and are cleared by
 * SceneChanged; the failure and the peak count last for the whole run.
 */
#include "app/monkey/MonkeyWatch.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "app/autoplay/AutoplayTapper.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Scene.h"
#include "engine/core/UiButton.h"
#include "framework/file_system/FileManager.h"
#include "framework/helpers/MathHelpers.h"
#include "state/RuvaBigQuests.h"
#include "state/RuvaLife.h"
#include "state/RuvaLifeGlobalData.h"
#include "state/TaskData.h"
#include "state/UserStateData.h"
#include "ui/level/ActionTaskDialogUI.h"

namespace {

bool AnyButtonReachable(engine::Scene& scene) {
    for (engine::UiButton* button : scene.FindObjectsOfType<engine::UiButton>()) {
        if (AutoplayTapper::Tappable(scene, *button)) {
            return true;
        }
    }
    return false;
}

using Values = std::vector<FileManagerData>;

// Encodes one value by itself, so two values can be compared by the bytes they would put in a
// file.
FileManager::Bytes Encoded(const FileManagerData& value) {
    return FileManager::GetSaveDatas({value});
}

// Whether the values read from a file are the ones the record writes. Records write random
// filler in some places: a place whose value changes between fresh writes is not compared.
bool SameAsWritten(const FileManagedClass& record, const Values& read) {
    // Writing a record may draw filler from the shared generator, so its state is put back after
    // these six writes.
    const std::mt19937 kept = MathHelpers::Rnd();
    std::vector<Values> writes;
    for (int i = 0; i < 6; ++i) {
        writes.push_back(record.ConvertToSaveData());
    }
    MathHelpers::Rnd() = kept;
    if (read.size() != writes.front().size()) {
        return false;
    }
    for (std::size_t at = 0; at < read.size(); ++at) {
        const FileManager::Bytes first = Encoded(writes.front()[at]);
        bool filler = false;
        // If a place encodes as 5, 5, 9 over the writes it is filler and any value read there
        // passes; if all six agree, the value read must match them.
        for (const Values& write : writes) {
            filler = filler || Encoded(write[at]) != first;
        }
        if (!filler && Encoded(read[at]) != first) {
            return false;
        }
    }
    return true;
}

// Empty when the file is absent, or decodes into a record whose own write would give the
// same values (and so the same bytes, filler aside).
template <class Record>
std::string SaveProblem(const std::string& name) {
    engine::DataFolder* folder = FileManager::Folder();
    // A missing file is no problem: the game may not have saved that record yet.
    if (folder == nullptr || !std::filesystem::exists(folder->PathOf(name))) {
        return {};
    }
    Record record;
    if (!FileManager::Load(name, {&record})) {
        return name + " does not decode";
    }
    const std::optional<FileManager::Bytes> bytes = folder->Read(name);
    // The second load takes the record's own values as the layout to read by and gives back plain
    // values, which can then be encoded again and compared with the raw bytes.
    const std::optional<Values> read = FileManager::Load(name, record.ConvertToSaveData());
    if (!read) {
        return name + " does not decode as values";
    }
    if (!bytes || *bytes != FileManager::GetSaveDatas(*read) || !SameAsWritten(record, *read)) {
        return name + " is not what the game writes for the record it holds";
    }
    return {};
}

}  // namespace

void MonkeyWatch::AfterFrame(engine::Scene* scene, long frame) {
    // SceneChanged leaves _scene null, so the next scene counts as new even if it lies at the old
    // address.
    if (scene != _scene) {
        SceneChanged();
        _scene = scene;
    }
    if (scene == nullptr || _failure) {
        return;
    }
    const std::size_t objects = scene->objects().size();
    _peakObjects = std::max(_peakObjects, objects);
    // Zero means not counted yet. With a first count of 500, 4500 objects still pass and 4501
    // fail.
    if (_firstObjects == 0) {
        _firstObjects = objects;
    } else if (objects > _firstObjects + kObjectGrowth) {
        Fail(frame, "the scene grew from " + std::to_string(_firstObjects) + " to " +
                        std::to_string(objects) + " objects");
    }
    const ActionTaskDialogUI* dialog = scene->FindObjectOfType<ActionTaskDialogUI>(true);
    const bool raised = dialog != nullptr && dialog->AnimCount() != 0;
    if (dialog != nullptr && dialog->AnimCount() < 0) {
        Fail(frame, "the dialog window's input counter fell below zero");
    }
    // Keeps the frame the counter was first seen raised, or -1 while it is at rest. MonkeyRun
    // calls this every 8 frames, so a counter first seen raised at frame 1000 passes at 1240 and
    // fails at 1248.
    _dialogRaisedSince = raised ? (_dialogRaisedSince < 0 ? frame : _dialogRaisedSince) : -1;
    if (raised && frame - _dialogRaisedSince > kDialogCountFrames) {
        Fail(frame, "the dialog window's input counter stayed raised");
    }
    // A loading screen counts as no way on, so a load that never ends fails too.
    const bool wayOn = !RuvaLife::GameLife().IsLoadingScreen() && AnyButtonReachable(*scene);
    _noWayOnSince = wayOn ? -1 : (_noWayOnSince < 0 ? frame : _noWayOnSince);
    if (!wayOn && frame - _noWayOnSince > kNoWayOnFrames) {
        Fail(frame, "the screen offered no way on for a minute");
    }
}

void MonkeyWatch::CheckSaves(long frame) {
    const std::vector<std::function<std::string()>> checks = {
        [] { return SaveProblem<RuvaLifeGlobalData>(RuvaLife::kGlobalFile); },
        [] { return SaveProblem<UserStateData>(RuvaLife::kUserStateFile); },
        [] { return SaveProblem<TaskData>(RuvaLife::kTasksFile); },
        [] { return SaveProblem<RuvaBigQuests>(RuvaLife::kUserQuestsFile); }};
    // All four files are checked even after a problem, but Fail keeps the first, so the list order
    // decides which one is reported.
    for (const auto& check : checks) {
        const std::string problem = check();
        if (!problem.empty()) {
            Fail(frame, problem);
        }
    }
}

void MonkeyWatch::SceneChanged() {
    _scene = nullptr;
    _firstObjects = 0;
    _dialogRaisedSince = -1;
    _noWayOnSince = -1;
}

void MonkeyWatch::Fail(long frame, const std::string& what) {
    if (!_failure) {
        _failure = "frame " + std::to_string(frame) + ": " + what;
    }
}
