#pragma once

#include <cstdint>
#include <string>

// The fixed 128-byte record at the start of an effect file (".psx"): the
// emission rate, the duration and the ranges every particle draws from.
struct ParticleSystemInfo {
    static constexpr int kRecordSize = 128;
    // Blend kind that draws additively.
    static constexpr int32_t kAdditive = 4;
    // Above this an emitter could not keep up: rate / 2 particles a second.
    static constexpr int32_t kMaxRate = 20000;

    int32_t kind = 0;
    int32_t rate = 0;
    // Seconds of spawning; -1 is endless.
    float duration = 0.0f;
    float life_min = 0.0f;
    float life_max = 0.0f;
    // Radians, 0 up, counter-clockwise.
    float direction = 0.0f;
    float spread = 0.0f;
    float reserved1 = 0.0f;
    float speed_min = 0.0f;
    float speed_max = 0.0f;
    float gravity_min = 0.0f;
    float gravity_max = 0.0f;
    float radial_min = 0.0f;
    float radial_max = 0.0f;
    float reserved2 = 0.0f;
    float reserved3 = 0.0f;
    float size_start = 0.0f;
    float size_end = 0.0f;
    float size_random = 0.0f;
    float spin_start = 0.0f;
    float spin_end = 0.0f;
    float spin_random = 0.0f;
    float color_a[4] = {};
    float color_b[4] = {};
    float color_random = 0.0f;
    float alpha_random = 0.0f;

    // The record from its 128 little-endian bytes.
    static ParticleSystemInfo FromBytes(const unsigned char* bytes);
    // The record as the bytes of an effect file.
    void ToBytes(unsigned char* bytes) const;

    // Reads the record of the named effect file into info. False when the
    // file does not exist; fatal when it is shorter than the record or holds
    // values no emitter can play (a rate outside 0..kMaxRate, a value that
    // is not a finite number).
    static bool Read(const std::string& fileName, ParticleSystemInfo& info);
};
