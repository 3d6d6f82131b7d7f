/*
 * Turns a level's road entries into street pieces and answers which piece holds a ground point. Of
 * groups the roads by the straight line they run on, merges the spans of each line, projects the
 * checkpoints onto them and cuts there; Add then stores the pieces and widens the bounding box.
 * PieceAt walks the stored pieces and works out the margins from their crossing flags. A piece's
 * index is its place in that list, while its Key depends on its end points alone.
 */
#include "level/TownStreets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include <glm/common.hpp>

#include "level/data/LevelData.h"

namespace {

// Closer than this (ground units) two points along a street are one.
constexpr float kSame = 0.5f;
// The streets' width on the map and for telling their middles (the roads' own width).
constexpr float kWidth = 4.0f;

// A straight line the roads run on: along z at a fixed x (alongZ) or along x at a fixed z.
using Line = std::pair<bool, float>;
using Span = std::pair<float, float>;

glm::vec2 PointOn(const Line& line, float along) {
    return line.first ? glm::vec2(line.second, along) : glm::vec2(along, line.second);
}

std::map<Line, std::vector<Span>> RoadsByLine(const LevelData& level) {
    std::map<Line, std::vector<Span>> lines;
    for (const LevelEntry* road : level.OfKind("road")) {
        const glm::vec2 a = road->Point("from");
        const glm::vec2 b = road->Point("to");
        // A road whose ends differ in x by less than kSame runs along z; any other counts as
        // running along x at its start's z, which the vec2 holds in y.
        const bool alongZ = std::abs(a.x - b.x) < kSame;
        const float from = alongZ ? a.y : a.x;
        const float to = alongZ ? b.y : b.x;
        if (std::abs(to - from) >= kSame) {
            lines[{alongZ, alongZ ? a.x : a.y}].push_back(std::minmax(from, to));
        }
    }
    return lines;
}

// Overlapping and touching spans as one.
std::vector<Span> Merged(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end());
    std::vector<Span> merged;
    for (const Span& span : spans) {
        // With the spans sorted by start, comparing with the last merged one is enough: 0 to 10
        // and 10.3 to 20 become 0 to 20. The max keeps a longer span whole when a later one ends
        // inside it.
        if (!merged.empty() && span.first <= merged.back().second + kSame) {
            merged.back().second = std::max(merged.back().second, span.second);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

// Where the checkpoints stand along `span` of `line`, in order.
std::vector<float> CrossingsOn(const Line& line, const Span& span,
                               const std::vector<glm::vec2>& checkpoints) {
    std::vector<float> at;
    for (const glm::vec2 p : checkpoints) {
        const float across = line.first ? p.x : p.y;
        const float along = line.first ? p.y : p.x;
        if (std::abs(across - line.second) < kSame && along > span.first - kSame &&
            along < span.second + kSame) {
            // A checkpoint less than kSame past an end is pulled back onto it, so it counts as the
            // crossing at that end.
            at.push_back(std::clamp(along, span.first, span.second));
        }
    }
    std::sort(at.begin(), at.end());
    at.erase(
        std::unique(at.begin(), at.end(), [](float a, float b) { return std::abs(a - b) < kSame; }),
        at.end());
    return at;
}

std::string Number(float value) {
    char text[32];
    // %g drops trailing zeros, so 12.50 is written 12.5, and keeps six significant digits.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

std::string TownStreets::Piece::Key() const {
    return Number(from.x) + "," + Number(from.y) + ":" + Number(to.x) + "," + Number(to.y);
}

TownStreets TownStreets::Of(const LevelData& level) {
    std::vector<glm::vec2> checkpoints;
    for (const LevelEntry* checkpoint : level.OfKind("checkpoint")) {
        checkpoints.push_back(checkpoint->at);
    }
    TownStreets streets;
    for (const auto& [line, spans] : RoadsByLine(level)) {
        for (const Span& span : Merged(spans)) {
            const std::vector<float> crossings = CrossingsOn(line, span, checkpoints);
            const auto isCrossing = [&crossings](float along) {
                return std::any_of(crossings.begin(), crossings.end(),
                                   [along](float c) { return std::abs(c - along) < kSame; });
            };
            // Cuts start at the span's own end and take a crossing when it lies at least kSame
            // further on. A span 0 to 30 with crossings at 2, 15 and 30 gives cuts 0, 2, 15, 30.
            std::vector<float> cuts{span.first};
            for (float c : crossings) {
                if (c - cuts.back() >= kSame) {
                    cuts.push_back(c);
                }
            }
            if (span.second - cuts.back() >= kSame) {
                cuts.push_back(span.second);
            }
            // A short end past the last crossing (a dead end's last step) joins its piece: a
            // hero stops before he could run it.
            if (cuts.size() > 2 && !isCrossing(cuts.front()) && cuts[1] - cuts[0] <= kWidth) {
                // The crossing goes, not the street's end: cuts 0, 2, 15, 30 become 0, 15, 30.
                cuts.erase(cuts.begin() + 1);
            }
            // The size is tested again because the first removal may have left just the two ends.
            if (cuts.size() > 2 && !isCrossing(cuts.back()) &&
                cuts.back() - cuts[cuts.size() - 2] <= kWidth) {
                cuts.erase(cuts.end() - 2);
            }
            for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
                streets.Add({PointOn(line, cuts[k]), PointOn(line, cuts[k + 1]), kWidth,
                             isCrossing(cuts[k]), isCrossing(cuts[k + 1])});
            }
        }
    }
    return streets;
}

void TownStreets::Add(Piece piece) {
    const glm::vec2 half(piece.width * 0.5f);
    const glm::vec2 low = glm::min(piece.from, piece.to) - half;
    const glm::vec2 high = glm::max(piece.from, piece.to) + half;
    // The first piece replaces the zero box, which would otherwise stretch the bounds to the
    // origin.
    _min = _pieces.empty() ? low : glm::min(_min, low);
    _max = _pieces.empty() ? high : glm::max(_max, high);
    _pieces.push_back(std::move(piece));
}

std::optional<std::size_t> TownStreets::PieceAt(glm::vec2 ground) const {
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        const Piece& piece = _pieces[i];
        const bool alongZ = std::abs(piece.from.x - piece.to.x) < kSame;
        const float across = alongZ ? ground.x - piece.from.x : ground.y - piece.from.y;
        const float along = alongZ ? ground.y : ground.x;
        const float from = alongZ ? piece.from.y : piece.from.x;
        const float to = alongZ ? piece.to.y : piece.to.x;
        // Clear of a crossing by half a street, less on a short piece so its middle remains.
        const float margin = std::min(piece.width * 0.5f, std::abs(to - from) * 0.25f);
        // A 20 unit piece with crossings at both ends counts from 2 to 18; one of 4 units has a
        // margin of 1 and counts from 1 to 3.
        const float low = from + (piece.crossingAtFrom ? margin : 0.0f);
        const float high = to - (piece.crossingAtTo ? margin : 0.0f);
        if (std::abs(across) <= piece.width * 0.5f && along >= low && along <= high) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> TownStreets::Find(const std::string& key) const {
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        if (_pieces[i].Key() == key) {
            return i;
        }
    }
    return std::nullopt;
}
