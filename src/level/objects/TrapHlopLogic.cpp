/*
 * Runs a trap through three phases: a start offset, a count up to the snap, and a short deadly
 * window, after which the count begins again. Only a hero entering during that window is reported
 * as lost.
 */
#include "level/objects/TrapHlopLogic.h"

#include "engine/core/Time.h"
#include "level/LevelContoller.h"
#include "level/objects/LevelObjectHelpers.h"

void TrapHlopLogic::Start() {
    LevelObjectHelpers::EnsureController(_controller, scene());
}

void TrapHlopLogic::Update() {
    if (LevelObjectHelpers::FreezeWhilePaused(Anim, _controller)) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (_isOnStarting) {
        TimeStartOffset -= dt;
        _isOnStarting = TimeStartOffset > 0.0f;
    } else if (_hlopped) {
        _resetTimer += dt;
        if (_resetTimer >= _timeToReset) {
            _resetTimer = 0.0f;
            _hlopped = false;
        }
    } else {
        // This count stands still during the deadly window, so the full cycle is 3 + 0.7 = 3.7 s
        // with the defaults, and the first snap comes about 4 s in.
        _timer += dt;
        if (_timer >= TimeToHlop) {
            Snap();
        }
    }
}

void TrapHlopLogic::Snap() {
    _timer = 0.0f;
    _hlopped = true;
    LevelObjectHelpers::Trigger(Anim, "Fire");
    if (_controller != nullptr) {
        _controller->SoundTrapHlop();
    }
}

void TrapHlopLogic::OnTriggerEnter(engine::Collider& other) {
    if (_hlopped && _controller != nullptr && LevelObjectHelpers::HeroOf(other) != nullptr) {
        _controller->OnHeroDie(LevelContoller::kLoseTrap);
    }
}
