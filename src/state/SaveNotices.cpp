#include "state/SaveNotices.h"

#include <map>

#include "state/RuvaLife.h"

void SaveNotices::Raise(Trouble trouble) {
    if (_told != trouble && _untold != trouble) {
        _untold = trouble;
    }
}

std::optional<SaveNotices::Trouble> SaveNotices::TakeUntold() {
    std::optional<Trouble> untold = _untold;
    if (untold) {
        _told = untold;
    }
    _untold.reset();
    return untold;
}

void SaveNotices::Resolved() {
    if (_told != Trouble::Restored && _told != Trouble::Damaged) {
        _told.reset();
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

void SaveNotices::Reset() {
    _untold.reset();
    _told.reset();
}
