#pragma once

#include <AL/al.h>

#include <cstdint>
#include <vector>

#include "platform/ck/CkSound.h"
#include "platform/ck/CkVorbisDecoder.h"

// An Ogg Vorbis stream: the file's bytes stay in memory and are decoded a
// chunk at a time into a few buffers that the updates refill.
class CkStreamSound : public CkSound {
public:
    // Null with the reason in error when the bytes are no Ogg Vorbis stream
    // or OpenAL has no source left.
    static CkStreamSound* Create(std::vector<unsigned char> bytes, CkError& error);

private:
    static constexpr int kBuffers = 4;

    CkStreamSound() = default;
    ~CkStreamSound() override;

    bool Open(std::vector<unsigned char> bytes, std::string& error);
    void Restart() override;
    bool QueueNext(ALuint source) override;
    void Recycle(ALuint buffer) override { free_.push_back(buffer); }
    bool HasMore() const override { return !empty_ && (!atEnd_ || loopsLeft_ != 0); }
    int Lookahead() const override { return kBuffers; }
    void ReleaseData() override;
    size_t Decode();

    std::vector<unsigned char> bytes_;
    CkVorbisDecoder decoder_;
    ALuint buffers_[kBuffers] = {};
    std::vector<ALuint> free_;
    std::vector<int16_t> chunk_;
    bool atEnd_ = false;
    bool empty_ = false;  // a pass from the start gave nothing
};
