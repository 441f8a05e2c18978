#pragma once

#include <memory>

#include "platform/ck/CkBuffer.h"
#include "platform/ck/CkSound.h"

// A sound of a bank: its one buffer queued once per pass.
class CkBankSound : public CkSound {
public:
    // Null when OpenAL has no source left.
    static CkBankSound* Create(std::shared_ptr<CkBuffer> buffer);

private:
    explicit CkBankSound(std::shared_ptr<CkBuffer> buffer) : buffer_(std::move(buffer)) {}

    void Restart() override { started_ = false; }
    bool QueueNext(ALuint source) override;
    void Recycle(ALuint) override {}
    bool HasMore() const override { return !started_ || loopsLeft_ != 0; }
    int Lookahead() const override;
    void ReleaseData() override { buffer_.reset(); }

    std::shared_ptr<CkBuffer> buffer_;
    bool started_ = false;
};
