// Stands in for the world's quest script while a level runs from its data alone: the
// heroes start where the level file puts them, and items already owned stay hidden.
#pragma once

#include "engine/core/Component.h"
#include "level/ILevelTasks.h"
#include "level/data/LevelData.h"

class LevelDataTasks : public engine::Component, public ILevelTasks {
public:
    explicit LevelDataTasks(const LevelData& data);

    int worldNum() const override { return _world; }
    TaskHeroDatasChanges GetHeroStartedChanges() override { return _start; }
    void Init(LevelContoller& controller) override { _controller = &controller; }
    void InitItemObjects(int worldNum) override;

private:
    int _world;
    TaskHeroDatasChanges _start{HeroTypes::Hero1};
    LevelContoller* _controller = nullptr;
};
