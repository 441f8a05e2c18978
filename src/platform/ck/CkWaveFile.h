#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// A 16-bit PCM WAVE file written as the mix is made. The header's sizes are
// brought up to date after every write, so the file is whole even when the
// program ends without closing it.
class CkWaveFile {
public:
    CkWaveFile(int channels, int rate) : channels_(channels), rate_(rate) {}
    ~CkWaveFile();
    CkWaveFile(const CkWaveFile&) = delete;
    CkWaveFile& operator=(const CkWaveFile&) = delete;

    bool Open(const std::string& path);
    // Appends frames of interleaved samples; null writes silence.
    void Write(const int16_t* samples, size_t frames);
    void Close();

private:
    bool WriteHeader();

    int channels_;
    int rate_;
    std::FILE* file_ = nullptr;
    uint32_t dataBytes_ = 0;
};
