// Writers of the two sound file formats the application plays: RIFF PCM and MP3 through LAME.
#include <lame/lame.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "FileWrite.h"
#include "sounds/Synth.h"

namespace assetgen::sound {

namespace {
// Encodes a sample buffer as a WAV or an MP3 file. Both writers convert to 16-bit samples first,
// build the whole file in memory and pass it to writeFileAtomic as their last step, so an encoder
// error throws before that call. The small helpers append integers low byte first whatever the
// machine's own order, as RIFF requires.
void put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
// The low half goes first: 0x12345678 is appended as 78 56 34 12.
void put32(std::string& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xffff));
    put16(out, static_cast<uint16_t>(v >> 16));
}
}  // namespace

void writeWav(const std::filesystem::path& path, const Buffer& buffer) {
    const std::vector<int16_t> pcm = toPcm16(buffer);
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    const auto channels = static_cast<uint16_t>(buffer.channels);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // This size counts what follows the field itself: 4 bytes of "WAVE", 24 of the format chunk
    // and the 8-byte data header, then the samples. The field has 32 bits, which limits the length
    // of a sound.
    put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, kSampleRate);
    // Bytes per second, then bytes per frame: with 2 bytes a sample, a stereo frame takes 4 and a
    // mono frame 2.
    put32(out, kSampleRate * channels * 2u);
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (int16_t s : pcm) put16(out, static_cast<uint16_t>(s));
    writeFileAtomic(path, out);
}

void writeMp3(const std::filesystem::path& path, const Buffer& buffer, int kbps) {
    // The deleter closes the encoder on every way out, the throws below included.
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    if (!lame) throw std::runtime_error("SOUND: cannot start the MP3 encoder");
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), buffer.channels);
    lame_set_mode(lame.get(), buffer.channels == 2 ? JOINT_STEREO : MONO);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 5);
    // With the tag on, LAME would begin the stream with a frame meant to be filled in after
    // encoding, which nothing here does.
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("SOUND: the MP3 encoder refused its settings");

    std::vector<int16_t> pcm = toPcm16(buffer);
    const int frames = static_cast<int>(buffer.frames());
    // LAME's worst case is 1.25 times the frames plus 7200 bytes, and the second 7200 leaves room
    // for the flush. For 44100 frames that is 69525 bytes.
    std::vector<unsigned char> mp3(static_cast<std::size_t>(1.25 * frames + 7200 * 2));
    // The count is in frames, not single samples, so stereo data holds twice as many values. The
    // mono call has no right channel to pass.
    int written = buffer.channels == 2
                      ? lame_encode_buffer_interleaved(lame.get(), pcm.data(), frames, mp3.data(),
                                                       static_cast<int>(mp3.size()))
                      : lame_encode_buffer(lame.get(), pcm.data(), nullptr, frames, mp3.data(),
                                           static_cast<int>(mp3.size()));
    if (written < 0) throw std::runtime_error("SOUND: MP3 encoding failed (" + std::to_string(written) + ")");
    // The encoder holds back its last samples until it is flushed, so the end of the sound would
    // be lost without this. The output goes behind the bytes already written, into the space that
    // remains.
    const int flushed =
        lame_encode_flush(lame.get(), mp3.data() + written, static_cast<int>(mp3.size()) - written);
    if (flushed < 0) throw std::runtime_error("SOUND: MP3 flush failed (" + std::to_string(flushed) + ")");
    written += flushed;

    writeFileAtomic(path, std::string(mp3.begin(), mp3.begin() + written));
}

}  // namespace assetgen::sound
