// Breaking a text into the lines a label draws: at line separators, and at a width.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Font.h"

namespace engine {

// The lines of `utf8` in `font`. A line ends at '\n' ("\r\n" counts once), at U+2028
// (line separator) and at U+2029 (paragraph separator). With `maxWidth` > 0, lines
// are also wrapped so that none is wider than `maxWidth`: after spaces (Latin and
// Korean words stay whole), between two characters of which one is kana, a Han
// ideograph or other full-width text (never before closing punctuation or small
// kana, never after opening brackets), and between any two characters of a word
// (a Korean run without spaces, a long Latin word) only when that word alone is too
// wide for a line. A wrapped line loses its trailing spaces and holds at least one character.
// An empty text has no lines; an empty paragraph is an empty line.
// Measures each line a few times, so a text of any length lays out in time linear in it.
std::vector<TextLine> layoutLines(const std::string& utf8, const Font& font, int maxWidth);

// Byte length of the shortest run of whole clusters from the start of `line` that
// covers `width` pixels (the whole line when it is narrower): what shows of a line
// drawn into a picture `width` pixels wide. 0 for a width of 0 or less.
size_t coveringPrefix(const std::string& line, const Font& font, int width);

}  // namespace engine
