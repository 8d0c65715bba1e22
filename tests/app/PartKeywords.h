// The keyword of every part type as resource names and stored keys spell it, written out by hand so
// that tests check the code against an independent list.
#pragma once

inline constexpr const char* kExpectedPartKeywords[20] = {"skincolor",
                                                          "hair",
                                                          "eye",
                                                          "eyebrow",
                                                          "mouse",
                                                          "topclothes",
                                                          "coat",
                                                          "botclothes",
                                                          "wholebodyclothes",
                                                          "shoes",
                                                          "blusher",
                                                          "accessory",
                                                          "wing",
                                                          "bag",
                                                          "animalclothes",
                                                          "noble",
                                                          "christmasclothes",
                                                          "accessory_corsaly",
                                                          "body",
                                                          "head"};
