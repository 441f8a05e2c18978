#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ck/CkConfig.h"

class CkBuffer;
class CkSound;
class CkWaveFile;

// The kit's output: an OpenAL Soft context on the sound card, or on a
// loopback device that the kit mixes itself (headless runs, a WAVE file of
// the mix, or no card to be found). It keeps every live sound and sample
// so that updates reach them and closing releases them first.
class CkDevice {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    static CkDevice* Instance();
    static bool Open(const CkConfig& config);
    static void Close();

    void Update();
    void Suspend();
    void Resume();
    bool IsSuspended() const { return suspended_; }

    void Add(CkSound* sound);
    void Remove(CkSound* sound);
    void Add(CkBuffer* buffer);
    void Remove(CkBuffer* buffer);

private:
    CkDevice() = default;
    ~CkDevice();
    CkDevice(const CkDevice&) = delete;
    CkDevice& operator=(const CkDevice&) = delete;

    bool Start(const CkConfig& config);
    bool StartCard();
    bool StartLoopback(const CkConfig& config);
    int64_t ClockFrame() const;
    void MixTo(int64_t frame);
    void WriteMix(size_t frames);
    void Skip(int64_t frame);
    void ServiceAll();
    // Lets the sound library go: context and device closed, no more mixing.
    void CloseOutput();
    // A process that ends without the kit's shutdown (a fatal error) still
    // closes the device before the library's own clean-up complains of it.
    static void CloseOutputAtExit();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool mixing_ = false;  // a started loopback device: the kit mixes
    bool suspended_ = false;
    std::function<double()> clock_;
    int64_t mixed_ = 0;  // frames mixed or skipped, on the clock's scale
    std::unique_ptr<CkWaveFile> wave_;
    std::vector<float> mix_;
    std::vector<int16_t> pcm_;
    std::vector<CkSound*> sounds_;
    std::vector<CkBuffer*> buffers_;
};
