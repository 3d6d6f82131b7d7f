// One fixed step of the contact world: one moving body among N static triggers spread over
// a town-sized grid. The cost should follow the body, not N. A whole frame holding one fixed
// step (every phase of the scene) is measured beside it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/core/Rigidbody.h"
#include "engine/core/Scene.h"
#include "engine/core/SphereCollider.h"

namespace {

void BuildTown(engine::Scene& scene, benchmark::State& state) {
    const int triggers = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(triggers)));
    for (int i = 0; i < triggers; ++i) {
        auto& o = scene.CreateObject("trigger");
        o.transform().SetPosition(
            {static_cast<float>(i % side) * 2.0f, 0.0f, static_cast<float>(i / side) * 2.0f});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {0.5f, 0.5f, 0.5f};
    }
    state.counters["triggers"] = triggers;
}

template <bool WholeScene>
void FixedStep(benchmark::State& state) {
    engine::Scene scene("bench", 0);
    BuildTown(scene, state);
    auto& hero = scene.CreateObject("hero");
    hero.AddComponent<engine::Rigidbody>();
    hero.AddComponent<engine::SphereCollider>().radius = 0.4f;
    float x = 0.0f;
    for (auto _ : state) {
        // The body runs along the first street, touching a trigger every few steps.
        x = std::fmod(x + 0.24f, 20.0f);
        hero.transform().SetPosition({x, 0.0f, 0.0f});
        if constexpr (WholeScene) {
            scene.RunFixedStep();
            scene.RunUpdate();
            scene.RunLateUpdate();
            scene.RunGui();
        } else {
            scene.physics().Step();
        }
    }
}

void ContactStep(benchmark::State& state) {
    FixedStep<false>(state);
}
void FrameWithOneStep(benchmark::State& state) {
    FixedStep<true>(state);
}

}  // namespace

BENCHMARK(ContactStep)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(FrameWithOneStep)->Arg(100)->Arg(1000)->Arg(10000);
