/*
 * Looks up the hero's street piece on each physics step and reveals it in TownMapRecord, while a
 * separate countdown calls Flush. Revealing and flushing are kept apart, so running along a street
 * does not flush on each step.
 */
#include "level/TownExplorerLogic.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/HeroMan.h"
#include "level/ILevelActions.h"
#include "state/TownMapRecord.h"

bool TownExplorerLogic::IsExplored(std::size_t piece) const {
    return piece < Streets.Pieces().size() &&
           TownMapRecord::Explored().count(Streets.Pieces()[piece].Key()) > 0;
}

void TownExplorerLogic::FixedUpdate() {
    const HeroMan* hero = Level != nullptr ? Level->Hero() : nullptr;
    if (hero == nullptr || hero->InAir()) {
        return;
    }
    const glm::vec3 at = hero->transform().position();
    if (const std::optional<std::size_t> piece = Streets.PieceAt({at.x, at.z})) {
        TownMapRecord::Reveal(Streets.Pieces()[*piece].Key());
    }
}

void TownExplorerLogic::Update() {
    // The countdown starts at zero, so the first Update flushes at once.
    _untilKeep -= engine::Time::unscaledDeltaTime();
    if (_untilKeep <= 0.0f) {
        _untilKeep = kKeepInterval;
        TownMapRecord::Flush();
    }
}

void TownExplorerLogic::OnDestroy() {
    TownMapRecord::Flush();
}
