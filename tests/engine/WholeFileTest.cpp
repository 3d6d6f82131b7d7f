/*
 * Exercises engine::WholeFile on real files in a scratch folder that is created before each test
 * and deleted after it. Content goes out through Write and comes back through Read and ReadText,
 * which report failure as an empty optional, so an empty file and an unreadable one stay distinct.
 */
#include "engine/core/WholeFile.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // Ids get reused, so leftovers are cleared first.
        dir = fs::temp_directory_path() / ("ruva-wholefile-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(WholeFileTest, WritesAndReadsEveryByteBack) {
    // Zero bytes, a CR LF pair and bytes past 0x7F must come back unchanged, and larger than
    // one read chunk.
    std::string bytes("a\0b\r\n\xff\x80", 7);
    bytes += std::string(40000, '\x01') + "end";
    ASSERT_TRUE(engine::WholeFile::Write(dir / "f.bin", bytes));
    EXPECT_EQ(engine::WholeFile::ReadText(dir / "f.bin"), bytes);
    const auto raw = engine::WholeFile::Read(dir / "f.bin");
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(std::string(raw->begin(), raw->end()), bytes);
}

TEST_F(WholeFileTest, WriteReplacesALongerFile) {
    ASSERT_TRUE(engine::WholeFile::Write(dir / "f.txt", "a long first text"));
    ASSERT_TRUE(engine::WholeFile::Write(dir / "f.txt", "short"));
    EXPECT_EQ(engine::WholeFile::ReadText(dir / "f.txt"), "short");
}

TEST_F(WholeFileTest, EmptyFileIsReadAsNoBytesNotAsAFailure) {
    ASSERT_TRUE(engine::WholeFile::Write(dir / "empty", ""));
    // Comparing the optional with "" fails on an empty optional as well as on stray bytes.
    EXPECT_EQ(engine::WholeFile::ReadText(dir / "empty"), "");
}

TEST_F(WholeFileTest, WhatCannotBeReadOrWrittenIsRefused) {
    EXPECT_FALSE(engine::WholeFile::Read(dir / "missing").has_value());
    EXPECT_FALSE(engine::WholeFile::ReadText(dir).has_value()) << "a folder is not a file";
    // Write does not create missing parent folders.
    EXPECT_FALSE(engine::WholeFile::Write(dir / "no-such-folder" / "f", "x"));
    EXPECT_FALSE(engine::WholeFile::Write(dir, "x"));
}

}  // namespace
