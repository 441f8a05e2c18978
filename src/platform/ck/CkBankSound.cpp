/*
 * Plays one shared buffer by queueing the same OpenAL name again for each pass, up to the number
 * Lookahead asks for.
 */
#include "platform/ck/CkBankSound.h"

#include <algorithm>

namespace {

// Short sounds that repeat keep about this long queued ahead.
constexpr double kAheadSeconds = 0.5;
constexpr int kMaxAhead = 64;

} // namespace

CkBankSound* CkBankSound::Create(std::shared_ptr<CkBuffer> buffer)
{
    if (!buffer || buffer->GetName() == 0)
        return nullptr;
    CkBankSound* sound = new CkBankSound(std::move(buffer));
    if (!sound->Attach()) {
        delete sound;
        return nullptr;
    }
    return sound;
}

bool CkBankSound::QueueNext(ALuint source)
{
    if (!buffer_ || buffer_->GetName() == 0 || !HasMore())
        return false;
    // The first pass is not a repeat: with loopsLeft_ at 2 the buffer is queued three times. A
    // count of -1 is left alone and so never runs out.
    if (started_ && loopsLeft_ > 0)
        --loopsLeft_;
    started_ = true;
    ALuint name = buffer_->GetName();
    alSourceQueueBuffers(source, 1, &name);
    return true;
}

int CkBankSound::Lookahead() const
{
    const double frames = static_cast<double>(std::max<size_t>(buffer_ ? buffer_->GetFrames() : 1, 1));
    const double rate = buffer_ ? buffer_->GetRate() : 1;
    // At 44100 Hz, 4410 frames give 5 + 1 = 6 passes; a one-second sound gives 1, which is raised
    // to 2.
    const int ahead = static_cast<int>(kAheadSeconds * rate / frames) + 1;
    return std::clamp(ahead, 2, kMaxAhead);
}
