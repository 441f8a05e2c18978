#pragma once

#include "platform/ck/CkAsset.h"
#include "platform/ck/CkError.h"

class CkBank;

// One playable sound on its own OpenAL source: a sound of a bank, or a
// stream decoded a chunk at a time. Made stopped; released by destroy().
// The volume, speed and loop count read back exactly as they were set.
// OpenAL names are plain unsigned ints here, so game code that holds sounds
// never sees OpenAL's headers.
class CkSound {
public:
    // The bank's sound of that name; null when there is no bank, the bank
    // has no such sound, or no source is left.
    static CkSound* newBankSound(CkBank* bank, const char* name);
    // An Ogg Vorbis stream, whatever its file is named; null with the reason
    // in error (when given) when it cannot be played.
    static CkSound* newStreamSound(const char* path, CkPathType pathType = kCkPathType_Asset, int offset = 0,
                                   int length = 0, const char* extension = nullptr, CkError* error = nullptr);

    CkSound(const CkSound&) = delete;
    CkSound& operator=(const CkSound&) = delete;

    // Starts from the beginning, also when it plays already.
    void play();
    void stop();
    // True from play() until the sound has ended or was stopped, and all the
    // while the kit is suspended.
    bool isPlaying() const;

    void setVolume(float volume);
    float getVolume() const { return volume_; }
    // 1 is the recorded speed; the pitch follows it.
    void setSpeed(float speed);
    float getSpeed() const { return speed_; }
    // Repeats after the current pass: -1 without end, 0 none, n that many
    // more times. Set while playing, it counts from the pass that plays.
    void setLoopCount(int count);
    int getLoopCount() const { return loopCount_; }

    void destroy();

    // The kit's own: feed the source and notice the end; let go of OpenAL
    // when the kit closes.
    void Service();
    void Release();

protected:
    CkSound() = default;
    virtual ~CkSound();

    // Makes the source and joins the kit; false when OpenAL has none left.
    bool Attach();

    // The sound's data, one OpenAL buffer at a time.
    virtual void Restart() = 0;
    // Queues the next buffer on the source; false when nothing is left.
    virtual bool QueueNext(unsigned int source) = 0;
    virtual void Recycle(unsigned int buffer) = 0;
    // Whether data or repeats are left to queue.
    virtual bool HasMore() const = 0;
    // How many buffers are kept queued ahead.
    virtual int Lookahead() const = 0;
    virtual void ReleaseData() = 0;

    // Repeats still to queue; -1 without end.
    int loopsLeft_ = 0;

private:
    void Feed();
    void Drain();

    unsigned int source_ = 0;
    float volume_ = 1.0f;
    float speed_ = 1.0f;
    int loopCount_ = 0;
    bool playing_ = false;
};
