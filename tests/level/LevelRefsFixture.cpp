/*
 * Gives a hand-made level seven new scene objects, six of them bare and the camera with its
 * component, and stores their addresses in the controller, so no level file is needed.
 */
#include "level/LevelRefsFixture.h"

#include "engine/core/Scene.h"
#include "level/LevelCameraLogic.h"
#include "level/LevelContoller.h"

namespace leveltest {

void FillRequiredRefs(engine::Scene& scene, LevelContoller& controller) {
    controller.TasksContainer = &scene.CreateObject("Tasks");
    controller.SignContainer = &scene.CreateObject("Signs");
    controller.HeroChangerContainer = &scene.CreateObject("HeroChangers");
    controller.SpriteRounds = &scene.CreateObject("Roads");
    controller.TreeObjs = &scene.CreateObject("Trees");
    controller.BuildsObjs = &scene.CreateObject("Builds");
    controller.CameraLogic = &scene.CreateObject("LevelCamera").AddComponent<LevelCameraLogic>();
}

}  // namespace leveltest
