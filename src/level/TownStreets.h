// The town's streets cut into pieces between neighbouring checkpoints, so the town map can
// show just the pieces a hero has run along: a piece counts as run once the hero stands in
// its middle part, clear of the crossings at its ends, so a side street he only passed at a
// crossing stays unrun.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

class LevelData;

class TownStreets {
public:
    struct Piece {
        // Ground points [x, z]; the piece runs along x or along z.
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        float width = 4.0f;
        // Whether each end is a crossing (a checkpoint), which leaves a margin unrun there.
        bool crossingAtFrom = false;
        bool crossingAtTo = false;
        // Names the piece by its ends, so a kept map still fits a level edited elsewhere.
        std::string Key() const;
    };

    // The road pieces of `level` merged where they overlap and cut at every checkpoint on them.
    static TownStreets Of(const LevelData& level);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    // The piece whose middle part holds the ground point, if any.
    std::optional<std::size_t> PieceAt(glm::vec2 ground) const;
    // The index of the piece named `key`, if any.
    std::optional<std::size_t> Find(const std::string& key) const;
    // The corners of the box holding every piece with its width.
    glm::vec2 Min() const { return _min; }
    glm::vec2 Max() const { return _max; }

private:
    void Add(Piece piece);

    std::vector<Piece> _pieces;
    glm::vec2 _min{0.0f};
    glm::vec2 _max{0.0f};
};
