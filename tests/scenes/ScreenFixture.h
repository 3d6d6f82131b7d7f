// Test support for the game's screens: a fresh game state on a temporary engine, the menu,
// story and map scenes made by their builders (the level is a stub that counts its loads),
// and taps and key presses injected as a player would make them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "engine/EventLog.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "state/FreshGame.h"

namespace screentest {

class ScreenTest : public ::testing::Test {
protected:
    static constexpr int kMapScene = 3;

    void SetUp() override;
    void TearDown() override;

    engine::Scene& scene() { return world.scene(); }
    int SceneIndex() { return scene().buildIndex(); }
    // Loads a scene and runs its first frame, so it has started.
    void Open(int index);
    void Frame(double seconds = 0.02);
    // Runs frames of 0.02 s for `seconds`.
    void Run(double seconds);
    // Presses and releases the pointer at the centre of the active object at `path`; false
    // when there is no such object on screen.
    bool Tap(const std::string& path);
    // Presses and releases the pointer at a point in working units (top-left origin).
    void TapAt(glm::vec2 working);
    // The centre of an object's rectangle in working units, visible or not.
    glm::vec2 CentreOf(const engine::GameObject& object) const;
    void PressBack();
    bool Visible(const std::string& path) { return scene().Find(path) != nullptr; }
    // The first component of type T in the scene, shown or hidden.
    template <class T>
    T& Get() {
        T* found = scene().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The sprite of the image at `path` (a hidden one too).
    std::string SpriteOf(const std::string& path);
    std::string TextOf(const std::string& path);
    int AnalyticsEvents() const;
    std::string DataFile(const std::string& name) const;
    // The game state made again, as the program makes it when it starts (the engine's run
    // goes on); Init reads the saves and settings afresh.
    void NewGameRun();

    enginetest::World world;
    engine::RecordingAudioBackend audio;
    std::vector<int> levelLoads;
    std::vector<std::string> openedUrls;

private:
    std::unique_ptr<gametest::FreshGame> _rerun;
};

}  // namespace screentest
