// The registry of level-entry kinds holds together: the game can build every kind the loader
// accepts, references name declared kinds, and the builder refuses an entry it cannot build
// before it makes anything.
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/level/LevelBuilder.h"
#include "engine/EventLog.h"
#include "engine/core/Scene.h"
#include "level/data/LevelData.h"
#include "level/data/LevelKinds.h"
#include "state/RuvaLife.h"

namespace {

// Checks the fields of a kind and, by calling itself, the fields nested in its lists. It ends
// where a field has nothing nested.
void ExpectRefsDeclared(const std::string& kind, const std::vector<LevelField>& fields) {
    for (const LevelField& field : fields) {
        // A reference may allow several kinds, parted by "|": "a|b" is looked up as "a" and then
        // "b". A field without a reference yields no target and passes.
        std::stringstream targets(field.ref);
        std::string target;
        while (std::getline(targets, target, '|')) {
            EXPECT_NE(LevelKinds::Find(target), nullptr)
                << kind << " field " << field.name << " names " << target;
        }
        ExpectRefsDeclared(kind, field.nested);
    }
}

TEST(LevelKindsTest, EveryKindIsDeclaredOnceAndTheGameCanBuildIt) {
    std::set<std::string> names;
    for (const LevelKind& kind : LevelKinds::All()) {
        // The insertion reports false when the name is already in the set.
        EXPECT_TRUE(names.insert(kind.name).second) << kind.name << " is declared twice";
        EXPECT_TRUE(LevelBuilder::Builds(kind.name)) << kind.name;
        ExpectRefsDeclared(kind.name, kind.fields);
    }
    // Guards against a Builds that simply says yes to every name.
    EXPECT_FALSE(LevelBuilder::Builds("teleporter"));
}

TEST(LevelKindsTest, TheBuilderRefusesAKindItCannotBuildBeforeMakingAnything) {
    enginetest::World world;
    auto loaded = LevelData::Load(std::string(RUVA_FIXTURES) + "/level/corridors.json");
    ASSERT_TRUE(loaded) << loaded.error;
    // The entry is added after loading because the loader itself refuses an unknown kind. Its
    // index is the size before the push, which is its own place in the list.
    LevelEntry odd;
    odd.index = static_cast<int>(loaded.data->entries.size());
    odd.kind = "teleporter";
    odd.id = "tp";
    loaded.data->entries.push_back(odd);
    try {
        LevelBuilder::Build(world.scene(), *loaded.data);
        // Reached only if Build returns normally.
        ADD_FAILURE() << "an unbuildable kind was built";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("\"teleporter\""), std::string::npos)
            << error.what();
    }
    // The odd entry is last, behind entries that can be built, so a builder that checked each one
    // only on reaching it would already have left objects in the scene.
    EXPECT_EQ(world.scene().Find("LevelController"), nullptr);
}

}  // namespace
