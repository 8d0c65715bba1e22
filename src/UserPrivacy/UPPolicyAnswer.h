// What one answer body of the policy server tells the consent flow, read without touching the flow.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct UPPolicyAnswer {
    // The longest policy text taken from the server or the cache. Real texts
    // are a few kilobytes; a longer one is treated as a bad answer, so the
    // shipped or cached text shows instead.
    static constexpr size_t kMaxPolicyTextBytes = size_t{1} << 20;

    enum class Outcome {
        // Not usable (no JSON object, "success" not true, a newer version with no text or with a text over
        // kMaxPolicyTextBytes, a version that is not an integer): the flow falls back as if the server never
        // answered.
        TimeOut,
        // "accepted" false: consent does not apply to this device.
        NotRequired,
        // Usable: the flow goes on with what the fields below say.
        LoadEnded,
    };

    Outcome outcome = Outcome::TimeOut;
    // LoadEnded: "accepted" was present (and true); the country state becomes true.
    bool accepted = false;
    // LoadEnded: the server holds a newer policy than the flow; its version and its text (never empty).
    bool newPolicy = false;
    int version = 0;
    std::string policyText;

    // Reads `body` for a flow that holds the policy version `heldVersion`.
    static UPPolicyAnswer read(std::string_view body, int heldVersion);
};
