/*
 * Keeps the progress record and converts it to and from a flat list of typed values. The
 * constructor gives the inventories and the used-up list their fixed sizes, which the saving and
 * loading code relies on. Items move through the hero slots: adding fills a free slot, and
 * removing frees it and marks the item used up. Saving mixes random and filler values among the
 * real ones, and loading steps over them by position, so the two methods must change together.
 */
#include "state/UserStateData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/helpers/MathHelpers.h"

namespace {

// 11 values up to the current hero, 2 * 7 for the placements, two filler numbers, 2 * 8 for the
// slots and 100 item flags: 11 + 14 + 2 + 16 + 100 = 143. A new saved value must be added to this
// count.
constexpr std::size_t kValueCount = 143;
// Filler text between the story values; ignored when read.
const char* const kFillerText = "чё пялишься what";

using Datas = std::vector<FileManagerData>;

// Adds in 64 bits, where the sum of two ints cannot overflow, and then clamps: 2147483647 plus 1
// stays 2147483647.
int ClampedSum(int a, long long b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void WriteHeroChanges(Datas& datas, const TaskDialogHeroChanges& changes) {
    datas.push_back(FileManagerData::OfBoolean(changes.HasChangePosition));
    datas.push_back(FileManagerData::OfBoolean(changes.CanMoveUp));
    datas.push_back(FileManagerData::OfBoolean(changes.CanMoveRight));
    datas.push_back(FileManagerData::OfBoolean(changes.CanMoveDown));
    datas.push_back(FileManagerData::OfBoolean(changes.CanMoveLeft));
    datas.push_back(FileManagerData::OfSingle(changes.Position.x));
    datas.push_back(FileManagerData::OfSingle(changes.Position.y));
}

// Takes seven values in the order WriteHeroChanges wrote them. The position in the list is passed
// by reference, so the caller goes on right behind them.
void ReadHeroChanges(const Datas& datas, std::size_t& at, TaskDialogHeroChanges& changes) {
    changes.HasChangePosition = datas[at++].As<bool>();
    changes.CanMoveUp = datas[at++].As<bool>();
    changes.CanMoveRight = datas[at++].As<bool>();
    changes.CanMoveDown = datas[at++].As<bool>();
    changes.CanMoveLeft = datas[at++].As<bool>();
    changes.Position.x = datas[at++].As<float>();
    changes.Position.y = datas[at++].As<float>();
}

void WriteSlots(Datas& datas, const std::vector<UserStateData::HeroInventoryItem>& slots) {
    for (const auto& slot : slots) {
        datas.push_back(FileManagerData::OfInt32(slot.WorldNum));
        datas.push_back(FileManagerData::OfInt32(slot.ItemIndex));
    }
}

// Fills the slots already there and adds none, so the vector must have its four slots beforehand;
// each takes two values.
void ReadSlots(const Datas& datas, std::size_t& at,
               std::vector<UserStateData::HeroInventoryItem>& slots) {
    for (auto& slot : slots) {
        slot.WorldNum = datas[at++].As<std::int32_t>();
        slot.ItemIndex = datas[at++].As<std::int32_t>();
    }
}

}  // namespace

UserStateData::UserStateData() {
    _hero1Inventory.reserve(kSlotsPerHero);
    _hero2Inventory.reserve(kSlotsPerHero);
    _world1InventoryTrash.reserve(kWorld1ItemCount);
    InitInventories();
}

UserStateData UserStateData::DefaultUser() {
    return UserStateData();
}

// Resets the items only; money and story stay as they are. The second hero starts out with item 3
// of world 1 in his first slot.
void UserStateData::InitInventories() {
    _world1InventoryTrash.assign(kWorld1ItemCount, false);
    _hero1Inventory.assign(kSlotsPerHero, HeroInventoryItem(-1, -1));
    _hero2Inventory.assign(kSlotsPerHero, HeroInventoryItem(-1, -1));
    _hero2Inventory[0] = HeroInventoryItem(1, 3);
}

std::vector<UserStateData::HeroInventoryItem>* UserStateData::GetInventory(int /*worldNum*/,
                                                                           HeroTypes heroType) {
    switch (heroType) {
        case HeroTypes::Hero1:
            return &_hero1Inventory;
        case HeroTypes::Hero2:
            return &_hero2Inventory;
    }
    // Reached when the value is neither hero, which an enum cast from a stored number can be.
    // Callers here check for it before touching the slots.
    return nullptr;
}

const std::vector<UserStateData::HeroInventoryItem>* UserStateData::GetInventory(
    int worldNum, HeroTypes heroType) const {
    return const_cast<UserStateData*>(this)->GetInventory(worldNum, heroType);
}

void UserStateData::MoneyEarn(int moneySumm) {
    TotalMoney = ClampedSum(TotalMoney, moneySumm);
}

void UserStateData::MoneySpend(int moneySumm) {
    // Widened before the sign is turned, since the lowest int has no positive counterpart. Nothing
    // stops at zero: spending 1000000 out of 980000 leaves -20000.
    TotalMoney = ClampedSum(TotalMoney, -static_cast<long long>(moneySumm));
}

// Only records that an episode is due. With storyNum 8 the game counts as completed from this
// moment.
void UserStateData::PlayStory(int storyNum) {
    InStory = true;
    StoryNum = storyNum;
}

// Drops the placements recorded for the level just left by clearing their flags; the old positions
// and exits stay in the record but no longer count as a placement.
void UserStateData::GoNextWorld() {
    HeroHasChanges = false;
    WorldNum += 1;
    HeroDatasChanges.CurrentHeroPlay = HeroTypes::Hero1;
    HeroDatasChanges.Hero1Changes.HasChangePosition = false;
    HeroDatasChanges.Hero2Changes.HasChangePosition = false;
}

bool UserStateData::HasItemInTrash(int worldNum, int inventNum) const {
    // Must come before the lookup, because indexing the vector does no range check. Valid numbers
    // are 0 to 99.
    if (worldNum != 1 || inventNum < 0 || inventNum >= kWorld1ItemCount) {
        return true;
    }
    return _world1InventoryTrash[static_cast<std::size_t>(inventNum)];
}

bool UserStateData::HasHeroInventory(int worldNum, HeroTypes heroType, int inventNum) const {
    const auto* slots = GetInventory(worldNum, heroType);
    return slots != nullptr && std::any_of(slots->begin(), slots->end(), [&](const auto& slot) {
               return slot.Holds(worldNum, inventNum);
           });
}

void UserStateData::InventoryAdd(int worldNum, HeroTypes heroType, int inventNum) {
    auto* slots = GetInventory(worldNum, heroType);
    // The check for an item already held keeps one item from filling two slots, so InventoryRemove
    // needs to free only one.
    if (slots == nullptr || HasHeroInventory(worldNum, heroType, inventNum)) {
        return;
    }
    auto free =
        std::find_if(slots->begin(), slots->end(), [](const auto& slot) { return slot.IsFree(); });
    if (free != slots->end()) {
        *free = HeroInventoryItem(worldNum, inventNum);
    }
}

void UserStateData::InventoryRemove(int worldNum, HeroTypes heroType, int inventNum) {
    auto* slots = GetInventory(worldNum, heroType);
    if (slots == nullptr) {
        return;
    }
    auto held = std::find_if(slots->begin(), slots->end(),
                             [&](const auto& slot) { return slot.Holds(worldNum, inventNum); });
    // An item the hero does not hold is not marked used up either.
    if (held == slots->end()) {
        return;
    }
    *held = HeroInventoryItem(-1, -1);
    // The slot is already free here; a number outside 0 to 99 just has no flag to set.
    if (inventNum >= 0 && inventNum < kWorld1ItemCount) {
        _world1InventoryTrash[static_cast<std::size_t>(inventNum)] = true;
    }
}

std::vector<FileManagerData> UserStateData::ConvertToSaveData() const {
    Datas datas;
    datas.reserve(kValueCount);
    // These three random values fill positions 0 to 2, which the load skips.
    datas.push_back(FileManagerData::OfInt32(MathHelpers::GetRandomNumber(10, 98)));
    datas.push_back(FileManagerData::OfSingle(MathHelpers::GetRandomNumber(1.05f, 190.0f)));
    datas.push_back(FileManagerData::OfSingle(MathHelpers::GetRandomNumber(99.999f, 1983.33f)));
    datas.push_back(FileManagerData::OfBoolean(InStory));
    datas.push_back(FileManagerData::OfInt32(StoryNum));
    datas.push_back(FileManagerData::OfString(kFillerText));
    datas.push_back(FileManagerData::OfSingle(MathHelpers::GetRandomNumber(3.33f, 83.83f)));
    datas.push_back(FileManagerData::OfBoolean(HeroHasChanges));
    datas.push_back(FileManagerData::OfInt32(TotalMoney));
    datas.push_back(FileManagerData::OfInt32(EpisodeNum));
    datas.push_back(
        FileManagerData::OfInt32(static_cast<std::int32_t>(HeroDatasChanges.CurrentHeroPlay)));
    WriteHeroChanges(datas, HeroDatasChanges.Hero1Changes);
    WriteHeroChanges(datas, HeroDatasChanges.Hero2Changes);
    datas.push_back(FileManagerData::OfSingle(MathHelpers::GetRandomNumber(7.73f, 73.87f)));
    WriteSlots(datas, _hero1Inventory);
    datas.push_back(FileManagerData::OfSingle(MathHelpers::GetRandomNumber(7.73f, 73.87f)));
    WriteSlots(datas, _hero2Inventory);
    for (const bool used : _world1InventoryTrash) {
        datas.push_back(FileManagerData::OfBoolean(used));
    }
    return datas;
}

// DebugData is set before the count is checked, so it shows that a load was tried even if the load
// fails.
void UserStateData::LoadFromSaveData(const std::vector<FileManagerData>& datas) {
    DebugData = "Loading.. ";
    RequireCount(datas, kValueCount);
    // Read into a copy so that a value of the wrong kind leaves this record whole.
    UserStateData loaded = *this;
    // Starts at InStory, behind the three random values.
    std::size_t at = 3;
    loaded.InStory = datas[at++].As<bool>();
    loaded.StoryNum = datas[at++].As<std::int32_t>();
    // Skips the filler text and the random number after it, positions 5 and 6.
    at += 2;
    loaded.HeroHasChanges = datas[at++].As<bool>();
    loaded.TotalMoney = datas[at++].As<std::int32_t>();
    loaded.EpisodeNum = datas[at++].As<std::int32_t>();
    loaded.HeroDatasChanges.CurrentHeroPlay =
        static_cast<HeroTypes>(datas[at++].As<std::int32_t>());
    ReadHeroChanges(datas, at, loaded.HeroDatasChanges.Hero1Changes);
    ReadHeroChanges(datas, at, loaded.HeroDatasChanges.Hero2Changes);
    // Skips the random number before the first hero's slots, position 25; the one before the
    // second hero's is at 34.
    ++at;
    ReadSlots(datas, at, loaded._hero1Inventory);
    ++at;
    ReadSlots(datas, at, loaded._hero2Inventory);
    for (std::size_t item = 0; item < _world1InventoryTrash.size(); ++item) {
        loaded._world1InventoryTrash[item] = datas[at++].As<bool>();
    }
    *this = std::move(loaded);
}
