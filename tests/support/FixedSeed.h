// The seed every scripted run of the binary in the tests passes with --seed: the random generator's own
// default seed, which the scripts' waits and the rate question's draw were written against.
#pragma once

namespace testing_support {

inline constexpr const char* kFixedSeed = "5489";

}  // namespace testing_support
