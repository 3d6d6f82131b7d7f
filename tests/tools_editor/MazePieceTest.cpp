// The maze builder's pieces and the level kinds agree: each piece shows exactly one kind, and
// every kind drawn as a piece names one the builder has, so nothing is written or shown wrong.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "level/data/LevelKinds.h"
#include "tools/MazePiece.h"

TEST(MazePieceTest, EachPieceShowsOneKindAndEveryPieceKindHasItsPiece) {
    std::map<std::string, int> shown;
    for (const LevelKind& kind : LevelKinds::All()) {
        if (kind.look.shape == LevelKindLook::Shape::Piece) {
            EXPECT_NE(MazePiece::Find(kind.look.mesh), nullptr) << kind.name;
            ++shown[kind.look.mesh];
        }
    }
    for (const MazePiece& piece : MazePiece::All()) {
        EXPECT_EQ(shown[piece.name], 1) << piece.name;
    }
}
