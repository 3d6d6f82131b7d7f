// The format description lists exactly the kinds the loader accepts: its kinds table is the
// one written from the registry, so a kind, field or default added or changed in one place
// and not the other fails here, with the table to paste.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "level/data/LevelFormatDoc.h"

namespace {

constexpr const char* kBegin = "<!-- kinds: written from LevelKinds by LevelFormatDoc -->\n";
constexpr const char* kEnd = "<!-- end of kinds -->";

TEST(LevelFormatDocTest, TheDescribedKindsAreTheRegisteredOnes) {
    std::ifstream in(std::string(RUVA_SOURCES) + "/level/data/LevelFormat.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const std::size_t begin = doc.find(kBegin);
    const std::size_t end = doc.find(kEnd);
    ASSERT_NE(begin, std::string::npos) << "LevelFormat.md lacks " << kBegin;
    ASSERT_NE(end, std::string::npos) << "LevelFormat.md lacks " << kEnd;
    const std::size_t from = begin + std::string(kBegin).size();
    EXPECT_EQ(doc.substr(from, end - from), LevelFormatDoc::KindsTable())
        << "put this between the markers of LevelFormat.md:\n"
        << LevelFormatDoc::KindsTable();
}

TEST(LevelFormatDocTest, AFieldShowsWhatTheLoaderHoldsItTo) {
    using F = LevelField;
    using T = LevelField::Type;
    LevelKind kind;
    kind.name = "lantern";
    kind.fields = {F::Req("at", T::Point),
                   F::Opt("colour", T::Text).Choice({"red", "green", "blue"}).Default("red"),
                   F::Opt("post", T::Text).Ref("checkpoint"),
                   F::Opt("dir", T::ExitDirection).NeededWith("post").Note("the way it shines"),
                   F::List("wicks", 2, {F::Req("size", T::Point).Default({1, 2})})};
    kind.note = "lit at night";
    EXPECT_EQ(LevelFormatDoc::Row(kind),
              "| `lantern` | **`at`** *point*, `colour` *text* `red`, `green` or `blue` (default "
              "`red`), `post` *text* naming a `checkpoint`, `dir` *exit direction* (the way it "
              "shines) (needed with `post`), `wicks` *list*: up to 2 of {**`size`** *point* "
              "(default `[1, 2]`)}; lit at night |");
}

}  // namespace
