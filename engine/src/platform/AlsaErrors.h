// ALSA's own error printing, which SDL's audio start would otherwise trigger line by line.
#pragma once

namespace engine {

// Sends ALSA library errors nowhere for the rest of the process, so that a machine without a sound
// device gets the audio engine's one line instead of ALSA's many. Nothing happens where ALSA is absent.
void silenceAlsaErrors();

}  // namespace engine
