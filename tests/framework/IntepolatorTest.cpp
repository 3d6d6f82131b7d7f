/*
 * Tests the Catmull-Rom path generator: single points from CatmullRom first, then whole paths from
 * NewCatmullRom. A path is a lazy sequence that computes points while it is iterated and refers to
 * the caller's node list instead of copying it, so the list must outlive the path and later
 * changes to it are seen. An open path ends at its last node; a looped one runs on without end, so
 * the tests bound how much they take from it.
 */
#include "framework/maths/Intepolator.h"

#include <ranges>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using glm::vec3;

// A path keeps a reference to its nodes, so it may be built from a named list only.
template <typename List>
concept PathFrom = requires(List&& list) {
    Intepolator::NewCatmullRom(std::forward<List>(list), 1, false);
};
static_assert(PathFrom<std::vector<vec3>&>);
// A plain List is forwarded as a temporary, which would be destroyed while the path still refers
// to it. The call must not compile at all.
static_assert(!PathFrom<std::vector<vec3>>);
static_assert(std::ranges::input_range<Intepolator::Sequence<vec3>>);

// The limit lets this also be used on looped paths, which would otherwise fill memory without end.
std::vector<vec3> Take(const Intepolator::Sequence<vec3>& path, std::size_t limit = 1000) {
    std::vector<vec3> points;
    for (vec3 p : path | std::views::take(limit)) {
        points.push_back(p);
    }
    return points;
}

void ExpectNear(const vec3& actual, const vec3& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST(IntepolatorTest, SegmentPointsMatchHandComputedValues) {
    struct Case {
        vec3 previous, start, end, next;
        float elapsed, duration;
        vec3 expected;
    };
    // The curve runs from start to end; previous and next only bend it. In the third case, a
    // quarter of the way along, y gets 0.2265625 from end and -0.0234375 from next, together
    // 0.203125, while the evenly spaced x stays linear at 1.25. The last two cases show that
    // elapsed 0 and elapsed = duration give start and end exactly, whatever the neighbours are.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 1, 2, {1.5f, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, 1, 2, {1.5f, 0.5f, 0}},
        {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, 1, 4, {1.25f, 0.203125f, 0}},
        {{5, 5, 5}, {-1, 2, 7}, {4, 4, 4}, {9, 0, 1}, 0, 3, {-1, 2, 7}},
        {{5, 5, 5}, {-1, 2, 7}, {4, 4, 4}, {9, 0, 1}, 3, 3, {4, 4, 4}},
    };
    for (const Case& c : cases) {
        ExpectNear(
            Intepolator::CatmullRom(c.previous, c.start, c.end, c.next, c.elapsed, c.duration),
            c.expected);
    }
}

TEST(IntepolatorTest, OpenPathHasTheExpectedCountAndPassesThroughEveryNode) {
    const std::vector<vec3> nodes = {{0, 0, 0}, {4, 1, 0}, {5, 6, 2}, {-3, 2, 1}, {0, 0, 9}};
    for (int slices : {0, 1, 3, 7}) {
        // Slices are the extra points between two nodes, so a segment adds slices + 1 points, its
        // end node included. Five nodes with 3 slices give 1 + 4 * 4 = 17 points, and node k sits
        // at index 4k.
        const std::size_t perSegment = static_cast<std::size_t>(slices) + 1;
        for (std::size_t n = 2; n <= nodes.size(); ++n) {
            // Needs a name of its own because the path refers to it while Take runs.
            const std::vector<vec3> some(nodes.begin(), nodes.begin() + static_cast<long>(n));
            const std::vector<vec3> points = Take(Intepolator::NewCatmullRom(some, slices, false));
            // Has to stop the test on failure, since the loop below indexes up to the last
            // expected point.
            ASSERT_EQ(points.size(), 1 + (n - 1) * perSegment) << n << " nodes, " << slices;
            for (std::size_t k = 0; k < n; ++k) {
                ExpectNear(points[k * perSegment], some[k], "node on the path");
            }
        }
    }
}

TEST(IntepolatorTest, TwoNodesWithoutSlicesAreJustTheNodes) {
    const std::vector<vec3> nodes = {{1, 2, 3}, {4, 5, 6}};
    const std::vector<vec3> points = Take(Intepolator::NewCatmullRom(nodes, 0, false));
    ASSERT_EQ(points.size(), 2u);
    ExpectNear(points[0], nodes[0]);
    ExpectNear(points[1], nodes[1]);
}

TEST(IntepolatorTest, ThreeNodesThreeSlices) {
    const std::vector<vec3> nodes = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}};
    const std::vector<vec3> points = Take(Intepolator::NewCatmullRom(nodes, 3, false));
    ASSERT_EQ(points.size(), 9u);
    ExpectNear(points[4], nodes[1], "point 5");
    ExpectNear(points[8], nodes[2], "point 9");
    // The open ends repeat the end node in place of the missing neighbour.
    ExpectNear(points[1], Intepolator::CatmullRom(nodes[0], nodes[0], nodes[1], nodes[2], 1, 4));
    // Index 7 is step 3 of 4 in the second segment, which starts at index 4.
    ExpectNear(points[7], Intepolator::CatmullRom(nodes[0], nodes[1], nodes[2], nodes[2], 3, 4));
}

TEST(IntepolatorTest, FewerThanTwoNodesGiveNoPoints) {
    const std::vector<vec3> none;
    const std::vector<vec3> one = {{1, 1, 1}};
    EXPECT_TRUE(Take(Intepolator::NewCatmullRom(none, 3, false)).empty());
    EXPECT_TRUE(Take(Intepolator::NewCatmullRom(one, 3, false)).empty());
    // With a single node a loop has no segment to run along, so it must end at once instead of
    // repeating forever.
    EXPECT_TRUE(Take(Intepolator::NewCatmullRom(one, 3, true)).empty());
}

TEST(IntepolatorTest, LoopClosesThePathAndRunsOn) {
    const std::vector<vec3> nodes = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}};
    // 13 points are the first node plus two laps of three segments with two points each.
    const std::vector<vec3> points = Take(Intepolator::NewCatmullRom(nodes, 1, true), 13);
    ASSERT_EQ(points.size(), 13u);
    // first node, then two points per segment: 0-1, 1-2, 2-0, 0-1, 1-2, 2-0 ...
    ExpectNear(points[2], nodes[1]);
    ExpectNear(points[4], nodes[2]);
    ExpectNear(points[6], nodes[0]);
    ExpectNear(points[5], Intepolator::CatmullRom(nodes[1], nodes[2], nodes[0], nodes[1], 1, 2),
               "closing segment wraps its neighbours");
    ExpectNear(points[1], Intepolator::CatmullRom(nodes[2], nodes[0], nodes[1], nodes[2], 1, 2),
               "first segment's previous is the last node");
    // Starts at 7 because the lap closes at index 6, which was compared with the first node above.
    for (std::size_t i = 7; i < points.size(); ++i) {
        ExpectNear(points[i], points[i - 6], "second lap");
    }
}

TEST(IntepolatorTest, NegativeSlicesStillGiveTheNodesAndNeverHang) {
    const std::vector<vec3> nodes = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // Negative counts act like 0 slices, leaving just the three nodes.
    EXPECT_EQ(Take(Intepolator::NewCatmullRom(nodes, -5, false)).size(), 3u);
    // With -1, slices + 1 would be zero steps per segment and a loop could never advance. The
    // fourth point being node 0 again shows that it does.
    const std::vector<vec3> looped = Take(Intepolator::NewCatmullRom(nodes, -1, true), 4);
    ASSERT_EQ(looped.size(), 4u);
    ExpectNear(looped[3], nodes[0]);
}

TEST(IntepolatorTest, EachEnumerationStartsOverAndIsIndependent) {
    const std::vector<vec3> nodes = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}};
    const auto path = Intepolator::NewCatmullRom(nodes, 2, false);
    const std::vector<vec3> first = Take(path);
    auto a = path.begin();
    ++a;
    ++a;
    auto b = path.begin();
    ExpectNear(*b, first[0]);
    // Read only after b was created and read, so a position shared between the iterators would
    // show here.
    ExpectNear(*a, first[2]);
    EXPECT_EQ(Take(path).size(), first.size());
}

// A node that needs converting: the path reads it through the function given.
struct Waypoint {
    float height;
    int cell;
};

TEST(IntepolatorTest, ConvertsNodesWhenThePointsAreTaken) {
    std::vector<Waypoint> nodes = {{0.0f, 0}, {1.0f, 2}, {0.5f, 4}};
    int conversions = 0;
    const auto path = Intepolator::NewCatmullRom(
        nodes,
        [&conversions](const Waypoint& w) {
            ++conversions;
            return vec3(static_cast<float>(w.cell), w.height, 0);
        },
        1, false);
    EXPECT_EQ(conversions, 0);
    nodes[2].height = 7.0f;  // read late: the change shows
    std::vector<vec3> points;
    for (vec3 p : path) {
        points.push_back(p);
    }
    ASSERT_EQ(points.size(), 5u);
    // With 1 slice a node comes every second point: index 2 is node 1 with cell 2 and height 1.
    ExpectNear(points[2], {2, 1, 0});
    ExpectNear(points[4], {4, 7, 0});
    // The first point converts one node. Each of the other four points converts the four nodes it
    // is computed from, which gives 17; results are not cached between points.
    EXPECT_EQ(conversions, 1 + 4 * 4);
}

TEST(IntepolatorTest, EndsRatherThanReadingPastAListThatShrank) {
    std::vector<vec3> nodes = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const auto path = Intepolator::NewCatmullRom(nodes, 1, true);
    int taken = 0;
    // The path loops, so without the cap of 100 a missed change would keep this running forever.
    for (auto it = path.begin(); it != path.end() && taken < 100; ++it, ++taken) {
        if (taken == 3) {
            // Happens while the fourth point is current. The next ++it finds fewer nodes than
            // before and turns into the end, and taken still goes up to 4.
            nodes.pop_back();
        }
    }
    EXPECT_EQ(taken, 4);  // the four points before the change
}

}  // namespace
