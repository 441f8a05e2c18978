#pragma once

#include <AL/al.h>

#include <cstddef>
#include <memory>

#include "platform/ck/CkPcm.h"

// One decoded bank sound in an OpenAL buffer. Sounds share it with their
// bank, so a bank may go while its sounds still play.
class CkBuffer {
public:
    // Null when the kit is not started or OpenAL refuses the samples.
    static std::shared_ptr<CkBuffer> Create(const CkPcm& pcm);
    ~CkBuffer();
    CkBuffer(const CkBuffer&) = delete;
    CkBuffer& operator=(const CkBuffer&) = delete;

    ALuint GetName() const { return name_; }
    size_t GetFrames() const { return frames_; }
    int GetRate() const { return rate_; }

    // Deletes the OpenAL buffer at once: the kit is closing.
    void Release();

private:
    CkBuffer(ALuint name, size_t frames, int rate);

    ALuint name_;
    size_t frames_;
    int rate_;
};
