#include "state/SaveNotices.h"

#include "state/RuvaLife.h"
#include "state/SaveTransfer.h"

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
    switch (trouble) {
        case Trouble::Restored:
            return RuvaLife::GetString(
                "The last save was damaged, so the one before it was loaded.",
                "Последнее сохранение повреждено, поэтому загружено предыдущее.");
        case Trouble::Damaged:
            return RuvaLife::GetString(
                "A save file was damaged and could not be read. A copy of it is kept.",
                "Файл сохранения повреждён и не прочитан. Его копия сохранена.");
        case Trouble::Full:
            return RuvaLife::GetString(
                "Progress can't be saved: the disk is full. It is kept and saved once there "
                "is room.",
                "Прогресс не сохраняется: диск заполнен. Игра сохранит его, когда появится "
                "место.");
        case Trouble::ReadOnly:
            return RuvaLife::GetString(
                "Progress can't be saved: the save folder is read-only. It is kept and saved "
                "once it can be.",
                "Прогресс не сохраняется: папка сохранений только для чтения. Игра сохранит "
                "его, когда сможет.");
        case Trouble::Failed:
            return RuvaLife::GetString(
                "Progress can't be saved right now. It is kept and saved at the next chance.",
                "Прогресс сейчас не сохраняется. Игра сохранит его при первой возможности.");
        case Trouble::Newer:
            return RuvaLife::GetString(
                "These saves are from a newer version of the game. Playing here won't change "
                "them.",
                "Эти сохранения сделаны более новой версией игры. Игра здесь их не изменит.");
        case Trouble::Elsewhere:
            return RuvaLife::GetString(
                "The game is already open in another window or tab. Progress made here is not "
                "saved.",
                "Игра уже открыта в другом окне или вкладке. Прогресс здесь не сохраняется.");
        case Trouble::Imported:
            return SaveTransfer::Text(SaveTransfer::Outcome::Imported, {});
    }
    return {};
}

void SaveNotices::Reset() {
    _untold.reset();
    _told.reset();
}
