// Cheap checks that a font or sound file is whole: decoders load a cut file without a word.
#pragma once

#include <optional>
#include <string>

namespace engine::mediacheck {

// Why the font file at `path` (TrueType, OpenType or a collection of them) is
// damaged, or nothing when its header and table directory fit in the file. A cut
// font opens and measures text but draws blank glyphs; its tables then end past
// the end of the file.
std::optional<std::string> fontDamage(const std::string& path);

// Why the sound file at `path` is damaged, or nothing when it looks whole or its
// kind is not known here: a WAV file whose chunks end past the end of the file,
// or an MP3 stream whose last frame does.
std::optional<std::string> soundDamage(const std::string& path);

}  // namespace engine::mediacheck
