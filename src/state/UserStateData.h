// The player's progress ("sl.kfd"): where the story stands, the money, what each hero
// carries, which items of world 1 are used up, and hero placements for the next level start.
#pragma once

#include <string>
#include <vector>

#include "framework/file_system/FileManagedClass.h"
#include "state/HeroTypes.h"
#include "state/TaskHeroDatasChanges.h"

class UserStateData : public FileManagedClass {
public:
    using HeroTypes = ::HeroTypes;

    // One inventory slot: an item named by its world and its number there.
    struct HeroInventoryItem {
        HeroInventoryItem(int worldNum, int itemIndex) : WorldNum(worldNum), ItemIndex(itemIndex) {}
        // A freed slot holds (-1, -1); any slot with both numbers negative is free.
        bool IsFree() const { return WorldNum < 0 && ItemIndex < 0; }
        bool Holds(int worldNum, int itemIndex) const {
            return WorldNum == worldNum && ItemIndex == itemIndex;
        }

        int WorldNum;
        int ItemIndex;
    };

    // Fixed shape for the record's whole life, so its file can be read with its own layout.
    static constexpr int kSlotsPerHero = 4;
    static constexpr int kWorld1ItemCount = 100;

    UserStateData();
    static UserStateData DefaultUser();

    void InitInventories();
    // The hero's slots themselves (all worlds share them); nullptr for an unknown hero type.
    std::vector<HeroInventoryItem>* GetInventory(int worldNum, HeroTypes heroType);
    const std::vector<HeroInventoryItem>* GetInventory(int worldNum, HeroTypes heroType) const;

    // Unbounded either way except that the sum stops at the limits of an int.
    void MoneyEarn(int moneySumm);
    void MoneySpend(int moneySumm);
    void PlayStory(int storyNum);
    bool IsGameCompleted() const { return StoryNum > 7; }
    void GoNextWorld();

    // Every item of another world, and any number world 1 has no item for, counts as used up.
    bool HasItemInTrash(int worldNum, int inventNum) const;
    bool HasHeroInventory(int worldNum, HeroTypes heroType, int inventNum) const;
    // Into the first free slot; nothing when the hero already has it or carries four items.
    void InventoryAdd(int worldNum, HeroTypes heroType, int inventNum);
    // Frees the item's slot and marks item inventNum of world 1 used up.
    void InventoryRemove(int worldNum, HeroTypes heroType, int inventNum);

    std::vector<FileManagerData> ConvertToSaveData() const override;
    void LoadFromSaveData(const std::vector<FileManagerData>& datas) override;

    // Current world; not saved, so every load leaves 1.
    int WorldNum = 1;
    // A story episode is due before the next level.
    bool InStory = true;
    // The episode due or shown last; above 7 the game is completed.
    int StoryNum = 1;
    int EpisodeNum = 1;
    // HeroDatasChanges holds placements to replay at the next level start.
    bool HeroHasChanges = false;
    TaskHeroDatasChanges HeroDatasChanges{HeroTypes::Hero1};
    int TotalMoney = 980000;
    // Diagnostics only: "Loading.. " once a load has begun.
    std::string DebugData = "NOT LOADED";

private:
    std::vector<HeroInventoryItem> _hero1Inventory;
    std::vector<HeroInventoryItem> _hero2Inventory;
    std::vector<bool> _world1InventoryTrash;
};
