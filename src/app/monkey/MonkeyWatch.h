// What the random player checks while it plays: after each batch of frames every save file
// on disk must decode and be exactly what the game would write for the record it holds; the
// dialog window's input counter must not stay raised; the screen must offer a way on (a
// button a tap reaches, or a scene change) within a bounded time; the scene's object count
// must not grow without bound. The first broken rule is kept as the failure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {
class Scene;
}

class MonkeyWatch {
public:
    // Frames the dialog counter may stay above zero: a board animates for under a second.
    static constexpr long kDialogCountFrames = 240;
    // Frames a screen may show no reachable button while no scene change comes.
    static constexpr long kNoWayOnFrames = 60 * 60;
    // Objects a scene may gain over its first count before that counts as growing unbounded.
    static constexpr std::size_t kObjectGrowth = 4000;

    // Per frame, after it has run: the dialog counter, the way on, the object count.
    void AfterFrame(engine::Scene* scene, long frame);
    // The save files in the data folder as they are now.
    void CheckSaves(long frame);
    // Forget the scene (a new scene or a restarted program begins).
    void SceneChanged();

    const std::optional<std::string>& failure() const { return _failure; }
    std::size_t peakObjects() const { return _peakObjects; }

private:
    void Fail(long frame, const std::string& what);

    std::optional<std::string> _failure;
    const engine::Scene* _scene = nullptr;
    std::size_t _firstObjects = 0;
    std::size_t _peakObjects = 0;
    long _dialogRaisedSince = -1;
    long _noWayOnSince = -1;
};
