// The shared random generator: seeded streams repeat, ranges hold their bounds.
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

using engine::Random;

std::vector<double> drawMixed(uint64_t seed) {
    // Seeding restarts the one shared generator, so earlier draws by other tests do not matter.
    Random::seed(seed);
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
        // The two kinds of draw alternate, so the comparison also covers how they share one
        // stream. Integers in this range are exact as doubles.
        values.push_back(Random::uniform01());
        values.push_back(Random::integer(-1000, 1000));
    }
    return values;
}

TEST(Random, theSameSeedRepeatsTheSameStreamAndAnotherSeedDoesNot) {
    const auto first = drawMixed(42);
    EXPECT_EQ(drawMixed(42), first);
    EXPECT_NE(drawMixed(43), first);
}

TEST(Random, integerIncludesBothBoundsAndNothingOutside) {
    Random::seed(1);
    struct Range {
        int low, high;
    };
    for (const Range range : {Range{3, 5}, Range{-2, 1}, Range{0, 1}}) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) {
            const int value = Random::integer(range.low, range.high);
            ASSERT_GE(value, range.low);
            ASSERT_LE(value, range.high);
            seen.insert(value);
        }
        // Every value was within the bounds, so the right number of distinct ones means that each
        // was drawn: 3 to 5 needs 5 - 3 + 1 = 3.
        EXPECT_EQ(seen.size(), static_cast<size_t>(range.high - range.low + 1))
            << range.low << ".." << range.high;
    }
    EXPECT_EQ(Random::integer(7, 7), 7);
    // The span INT_MAX - INT_MIN does not fit in an int. Any int is a valid result, so there is
    // nothing to compare.
    const int wide = Random::integer(INT_MIN, INT_MAX);  // the widest span must not overflow
    (void)wide;
}

TEST(Random, uniform01StaysInTheHalfOpenUnitInterval) {
    Random::seed(5);
    // Each starts at the opposite end, so the first draw replaces both.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float value = Random::uniform01();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Of 20000 even draws about 200 fall in each outer hundredth, so this catches a generator that
    // covers only part of the interval.
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}

}  // namespace
