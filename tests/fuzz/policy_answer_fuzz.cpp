// Feeds arbitrary bodies to the reader of the policy server's answer, for flows holding a few different
// versions, and stops on a result the flow could not use safely.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "UserPrivacy/UPPolicyAnswer.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    for (int held : {INT_MIN, -1, 0, 3, INT_MAX}) {
        const UPPolicyAnswer answer = UPPolicyAnswer::read(body, held);
        if (answer.outcome != UPPolicyAnswer::Outcome::LoadEnded) {
            check(!answer.newPolicy);
            continue;
        }
        if (answer.newPolicy) {
            // A newer policy comes with a text to show and a version above the one held.
            check(answer.version > held);
            check(!answer.policyText.empty());
            check(answer.policyText.find('\0') == std::string::npos);
        }
    }
    return 0;
}
