// Values handed to this run from outside (command line, environment); nothing of it is stored.
#pragma once

#include <string>

// Given to LunadexApplication, which hands each value to the part that uses it at launch.
struct RunSettings {
    // The policy server address to ask instead of the build settings' development and
    // production addresses (--policy-url, else LUNADEX_POLICY_URL); empty: the build settings decide.
    std::string policyUrl;
};
