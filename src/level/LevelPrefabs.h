// Resource paths of the templates the level copies into its scene.
#pragma once

struct LevelPrefabs {
    static constexpr const char* kHeroRich = "Prefabs/HeroRichPref";
    static constexpr const char* kHeroJack = "Prefabs/HeroJackPref";
    static constexpr const char* kInventItem = "Prefabs/InventItemPref";
    static constexpr const char* kWizardMagic = "Prefabs/Effects/efWizardMagicPref";
    static constexpr const char* kRollStone = "Prefabs/Traps/rollstonePref";
};
