#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A whole decoded sound: interleaved signed 16-bit samples.
struct CkPcm {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// The formats the kit reads take mono or stereo at these rates.
constexpr int kCkMinRate = 1000;
constexpr int kCkMaxRate = 192000;
// A decoded sound may hold at most this many samples (about six minutes of
// stereo at 44.1 kHz), so a small file cannot claim endless memory.
constexpr size_t kCkMaxSamples = size_t(1) << 25;

// Decodes a sound by what its bytes are, whatever its name says: a RIFF WAVE
// file of PCM or an Ogg Vorbis file. False with the reason in error.
bool CkDecodeSound(const unsigned char* data, size_t size, CkPcm& pcm, std::string& error);

// Whether the bytes begin as an Ogg file does.
bool CkIsOgg(const unsigned char* data, size_t size);
