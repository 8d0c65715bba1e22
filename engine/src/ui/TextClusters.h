// Characters that belong to the one before them on screen: combining marks, joiners, emoji modifiers.
#pragma once

#include <cstddef>
#include <string>

namespace engine::text {

// True for a code point drawn together with the character before it: combining
// marks (accents, kana voicing marks), conjoining Hangul vowels and finals,
// variation selectors, zero-width joiners, emoji skin-tone modifiers and tags.
// A line never breaks before one of these.
bool extendsCluster(char32_t c);

// The byte offset just past the cluster that starts at `offset`: one character with
// every character that extends it, the character after a zero-width joiner (an emoji
// sequence) and the second of a pair of regional indicators (a flag).
size_t clusterEnd(const std::string& text, size_t offset);

}  // namespace engine::text
