/*
 * Keeps two slots in GameState: the trouble waiting to be shown and the one shown last. Raise
 * fills the first, TakeUntold moves it to the second, and Resolved empties the second.
 */
#include "state/SaveNotices.h"

#include <map>

#include "state/GameState.h"
#include "state/RuvaLife.h"

namespace {

NoticesState& Notices() {
    return GameState::Current().notices;
}

}  // namespace

void SaveNotices::Raise(Trouble trouble) {
    NoticesState& notices = Notices();
    // A repeat of either slot is dropped, so a failure met at each save is shown once; a different
    // trouble takes the waiting place.
    if (notices.told != trouble && notices.untold != trouble) {
        notices.untold = trouble;
    }
}

std::optional<SaveNotices::Trouble> SaveNotices::TakeUntold() {
    NoticesState& notices = Notices();
    std::optional<Trouble> untold = notices.untold;
    if (untold) {
        notices.told = untold;
    }
    notices.untold.reset();
    return untold;
}

void SaveNotices::Resolved() {
    NoticesState& notices = Notices();
    // These two tell of a load, which a later successful write does not undo.
    if (notices.told != Trouble::Restored && notices.told != Trouble::Damaged) {
        notices.told.reset();
    }
}

std::string SaveNotices::Text(Trouble trouble) {
    static const std::map<Trouble, const char*> kKeys = {
        {Trouble::Restored, "saving.restored"},   {Trouble::Damaged, "saving.damaged"},
        {Trouble::Full, "saving.full"},           {Trouble::ReadOnly, "saving.read_only"},
        {Trouble::Failed, "saving.failed"},       {Trouble::Newer, "saving.newer"},
        {Trouble::Elsewhere, "saving.elsewhere"}, {Trouble::Imported, "saving.imported"},
    };
    return RuvaLife::Text(kKeys.at(trouble));
}
