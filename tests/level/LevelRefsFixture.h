// Test support for levels made by hand: fills a level controller's required scene references
// with empty containers and a camera rig, as the level's builder would.
#pragma once

namespace engine {
class Scene;
}
class LevelContoller;

namespace leveltest {

// Creates the empty containers and the camera rig in `scene` and hands them to `controller`;
// call before the controller starts.
void FillRequiredRefs(engine::Scene& scene, LevelContoller& controller);

}  // namespace leveltest
