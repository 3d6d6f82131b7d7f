/*
 * Checks where the program looks for its content: an explicitly given folder first, then the
 * installed one beside the program, then the folder compiled in. A temporary prefix imitates an
 * installation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/InstallLayout.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A prefix as the package lays it out: prefix/bin and, when asked, prefix/share/ruvalife/content.
struct Prefix {
    // Two prefixes in one process share this path, so they must not be alive together.
    fs::path root = fs::temp_directory_path() / ("ruva-prefix-" + std::to_string(::getpid()));
    explicit Prefix(bool withContent) {
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        if (withContent) {
            fs::create_directories(root / "share" / "ruvalife" / "content");
        }
    }
    ~Prefix() { fs::remove_all(root); }
};

}  // namespace

TEST(InstallLayout, ContentIsFoundBesideTheProgramBeforeTheBuildTree) {
    const Prefix installed(true);
    EXPECT_EQ(InstallLayout::ContentFolder(installed.root / "bin", "", "/tree/content"),
              installed.root / "share" / "ruvalife" / "content");
    // The given folder is returned as it stands, although the test never creates it.
    EXPECT_EQ(InstallLayout::ContentFolder(installed.root / "bin", "/mine", "/tree/content"),
              "/mine");
}

TEST(InstallLayout, ABuildTreeRunFallsBackToTheCompiledInFolder) {
    const Prefix bare(false);
    EXPECT_EQ(InstallLayout::ContentFolder(bare.root / "bin", "", "/tree/content"),
              "/tree/content");
    // An unknown program folder also leads to the compiled-in one.
    EXPECT_EQ(InstallLayout::ContentFolder("", "", "/tree/content"), "/tree/content");
    // A file where the folder should be is not a content folder.
    fs::create_directories(bare.root / "share" / "ruvalife");
    std::ofstream(bare.root / "share" / "ruvalife" / "content") << "x";
    EXPECT_EQ(InstallLayout::ContentFolder(bare.root / "bin", "", "/tree/content"),
              "/tree/content");
}

TEST(InstallLayout, TheProgramKnowsItsOwnFolder) {
    const fs::path folder = InstallLayout::ExecutableFolder();
    // Stops here on an empty path, which stands for a folder that could not be found.
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder));
}
