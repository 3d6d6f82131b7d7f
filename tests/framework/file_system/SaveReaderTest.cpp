/*
 * Covers SaveReader, which hands out a file's bytes in order and never fails on a short one.
 * Requests past the end are filled with zeros and set a flag that stays set, while damage is
 * recorded separately by the caller as a text.
 */
#include "framework/file_system/SaveReader.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SaveReader, TakesBytesInOrder) {
    const Bytes bytes = {1, 2, 3, 4, 5};
    SaveReader reader(bytes);
    EXPECT_EQ(reader.Take(2), (Bytes{1, 2}));
    // Taking nothing must not move the position.
    EXPECT_EQ(reader.Take(0), Bytes{});
    EXPECT_EQ(reader.Take(3), (Bytes{3, 4, 5}));
    EXPECT_FALSE(reader.ranShort()) << "ending exactly at the last byte is not short";
    EXPECT_EQ(reader.Take(0), Bytes{});
    EXPECT_FALSE(reader.ranShort());
}

TEST(SaveReader, PastTheEndReadsZeroAndStaysShort) {
    const Bytes bytes = {7, 8, 9};
    SaveReader reader(bytes);
    EXPECT_EQ(reader.Take(2), (Bytes{7, 8}));
    // One real byte is left, so three zeros fill the request.
    EXPECT_EQ(reader.Take(4), (Bytes{9, 0, 0, 0}));
    EXPECT_TRUE(reader.ranShort());
    EXPECT_EQ(reader.Take(2), (Bytes{0, 0}));
    EXPECT_TRUE(reader.ranShort());
}

TEST(SaveReader, KeepsTheFirstReasonTheFileIsDamaged) {
    SaveReader reader(Bytes{1});
    EXPECT_FALSE(reader.damaged());
    reader.MarkDamaged("bad text byte count 5");
    // Later reasons are dropped, so the message names the cause and not its consequences.
    reader.MarkDamaged("later");
    EXPECT_TRUE(reader.damaged());
    EXPECT_EQ(reader.damage(), "bad text byte count 5");
}

TEST(SaveReader, NoBytesAtAll) {
    SaveReader reader(Bytes{});
    EXPECT_EQ(reader.Take(1), Bytes{0});
    EXPECT_TRUE(reader.ranShort());
}

}  // namespace
