// A maze checkpoint: a trigger volume at a junction, bend, door or dead end that knows which
// of its four exits lead on and makes heroes and running enemies decide there.
#pragma once

#include "engine/core/Component.h"
#include "level/LevelCheckpointDirection.h"

class HeroMan;

class StopLogic : public engine::Component {
public:
    // An inactive checkpoint ignores every contact.
    bool IsActive = true;
    bool CanMoveUp = false;
    bool CanMoveRight = false;
    bool CanMoveDown = false;
    bool CanMoveLeft = false;

    // Sets one exit (a value outside Up..Left changes none); a runner standing inside
    // decides again at the next stay contact.
    void ChangeDirectionAccess(LevelCheckpointDirection direction, bool state);
    bool CanMoveAnyDirections() const;
    void PointActivate();
    void PointDeactivate();

    // The hero inside the trigger, if any.
    HeroMan* HeroStaying() const { return _heroStaying; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    void RunEntry(engine::Collider& other);
    void GiveExitsToStayingHero();

    bool _onUpdateAccess = false;
    HeroMan* _heroStaying = nullptr;
};
