/*
 * Drives one OpenAL source through a queue of buffers that the subclass supplies in QueueNext and
 * gets back in Recycle. play empties the queue, rewinds the data and fills the queue again; from
 * then on the device calls Service, which tops it up and notices the end. Release gives up the
 * source but not the object: with source_ at zero, the volume, speed and loop count can still be
 * set and read.
 */
#include "platform/ck/CkSound.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ck/CkBank.h"
#include "platform/ck/CkBankSound.h"
#include "platform/ck/CkDevice.h"
#include "platform/ck/CkStreamSound.h"

namespace {

// The pitch OpenAL is given stays inside what it mixes well.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 16.0f;

} // namespace

CkSound::~CkSound() = default;

bool CkSound::Attach()
{
    CkDevice* device = CkDevice::Instance();
    if (!device)
        return false;
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
        source_ = 0;
        return false;
    }
    // Every sound plays at the listener: no distance or panning of our own.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    // Joins the device last, so a sound without a source is never on its list.
    device->Add(this);
    return true;
}

void CkSound::destroy()
{
    // The device holds raw pointers, so the sound must leave its list before it is deleted.
    if (CkDevice* device = CkDevice::Instance())
        device->Remove(this);
    Release();
    delete this;
}

void CkSound::Release()
{
    if (source_ == 0)
        return;
    // The buffers have to come off the source before ReleaseData, since OpenAL does not delete a
    // buffer that is still queued.
    Drain();
    alDeleteSources(1, &source_);
    source_ = 0;
    playing_ = false;
    ReleaseData();
}

void CkSound::play()
{
    if (source_ == 0)
        return;
    // Buffers left from the previous pass would be heard before the new start. The loop count and
    // Restart must also precede Feed, which already uses both.
    Drain();
    loopsLeft_ = loopCount_;
    Restart();
    Feed();
    alSourcePlay(source_);
    playing_ = true;
}

void CkSound::stop()
{
    if (source_ != 0)
        Drain();
    playing_ = false;
}

bool CkSound::isPlaying() const
{
    if (!playing_ || source_ == 0)
        return false;
    CkDevice* device = CkDevice::Instance();
    if (device && device->IsSuspended())
        return true;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A source that ran dry between updates reads as stopped; while data is left, the next Service
    // starts it again, so it still counts as playing.
    return state != AL_STOPPED || HasMore();
}

void CkSound::setVolume(float volume)
{
    volume_ = volume;
    // Only the gain is limited, not the stored value; the comparison also turns NaN into 0.
    if (source_ != 0)
        alSourcef(source_, AL_GAIN, volume > 0.0f ? volume : 0.0f);
}

void CkSound::setSpeed(float speed)
{
    speed_ = speed;
    // std::clamp would pass NaN through, hence the separate test. A speed of 0 plays at 0.01.
    if (source_ != 0)
        alSourcef(source_, AL_PITCH, std::isnan(speed) ? 1.0f : std::clamp(speed, kMinPitch, kMaxPitch));
}

void CkSound::setLoopCount(int count)
{
    loopCount_ = count;
    if (!playing_)
        return;
    loopsLeft_ = count;
    Feed();
}

void CkSound::Service()
{
    if (!playing_ || source_ == 0)
        return;
    // Feeding first gives the queue count below its meaning: zero after a refill says that nothing
    // is left to play.
    Feed();
    ALint state = AL_STOPPED;
    ALint queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (state != AL_STOPPED)
        return;
    // Stopped with data still queued: the feed came late, so it goes on.
    if (queued > 0)
        alSourcePlay(source_);
    else
        playing_ = false;
}

// Takes back the played buffers and tops the queue up.
void CkSound::Feed()
{
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Recycle(buffer);
    }
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    // QueueNext ends the loop early when the data runs out.
    while (queued < Lookahead() && QueueNext(source_))
        ++queued;
}

// Stops the source and takes every buffer back.
void CkSound::Drain()
{
    // Only processed buffers can be unqueued, and stopping the source marks all of them as
    // processed.
    alSourceStop(source_);
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    for (ALint i = 0; i < queued; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Recycle(buffer);
    }
}

CkSound* CkSound::newBankSound(CkBank* bank, const char* name)
{
    return bank ? CkBankSound::Create(bank->Find(name)) : nullptr;
}

CkSound* CkSound::newStreamSound(const char* path, CkPathType pathType, int offset, int length, const char*,
                                 CkError* error)
{
    CkError ignored;
    CkError& result = error ? *error : ignored;
    result = CkError();
    const std::string name = path ? path : "";
    std::vector<unsigned char> bytes;
    if (!CkReadAsset(path, pathType, offset, length, bytes, result))
        return nullptr;
    CkSound* sound = CkStreamSound::Create(std::move(bytes), result);
    if (!sound)
        result.message = name + ": " + result.message;
    return sound;
}
