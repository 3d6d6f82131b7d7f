/*
 * Turns the level file's hero entries into the start state the level asks for, and sets up the
 * item objects in the scene. The constructor fills the start changes once and keeps no reference
 * to the level data. Init must run before InitItemObjects, which hands the stored controller to
 * each item.
 */
#include "level/data/LevelDataTasks.h"

#include "engine/core/Scene.h"
#include "level/objects/ItemLogic.h"
#include "state/RuvaLife.h"

LevelDataTasks::LevelDataTasks(const LevelData& data) : _world(data.world) {
    for (const LevelEntry* hero : data.OfKind("hero")) {
        // Any number but 2, or none at all, means Hero1; a later entry for the same hero
        // overwrites the earlier one.
        const HeroTypes type = hero->Integer("hero", 1) == 2 ? HeroTypes::Hero2 : HeroTypes::Hero1;
        TaskDialogHeroChanges& changes =
            type == HeroTypes::Hero1 ? _start.Hero1Changes : _start.Hero2Changes;
        const LevelEntry::Exits exits = hero->ExitsOf("exits");
        changes.HasChangePosition = true;
        changes.Position = hero->at;
        changes.CanMoveUp = exits.up;
        changes.CanMoveRight = exits.right;
        changes.CanMoveDown = exits.down;
        changes.CanMoveLeft = exits.left;
        if (hero->Flag("current", false)) {
            _start.CurrentHeroPlay = type;
        }
    }
}

void LevelDataTasks::InitItemObjects(int worldNum) {
    const UserStateData& user = RuvaLife::UserState();
    for (ItemLogic* item : scene().FindObjectsOfType<ItemLogic>(true)) {
        item->Init(_controller);
        const int index = item->ItemIndex;
        // Held by either hero or lying in the trash, an item counts as taken.
        if (user.HasHeroInventory(worldNum, HeroTypes::Hero1, index) ||
            user.HasHeroInventory(worldNum, HeroTypes::Hero2, index) ||
            user.HasItemInTrash(worldNum, index)) {
            item->JustHide();
        }
    }
}
