#include "platform/ck/CkDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/PlatformLog.h"
#include "platform/QuietOutput.h"
#include "platform/ck/CkBuffer.h"
#include "platform/ck/CkSound.h"
#include "platform/ck/CkWaveFile.h"

namespace {

// Mixed in slices short enough that streams are fed between them.
constexpr int64_t kSliceFrames = 512;
// A clock that jumps further than this (a stopped process) loses the rest.
constexpr int64_t kMaxGapFrames = 10 * CkDevice::kRate;

CkDevice* s_device = nullptr;

template <class T>
void Erase(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

CkDevice* CkDevice::Instance()
{
    return s_device;
}

bool CkDevice::Open(const CkConfig& config)
{
    if (s_device)
        return true;
    static const bool closesAtExit = std::atexit(CloseOutputAtExit) == 0;
    (void)closesAtExit;
    s_device = new CkDevice();
    if (!s_device->Start(config)) {
        Close();
        return false;
    }
    return true;
}

void CkDevice::Close()
{
    delete s_device;
    s_device = nullptr;
}

bool CkDevice::Start(const CkConfig& config)
{
    clock_ = config.clock ? config.clock : CkConfig(nullptr).clock;
    // Without a device OpenAL Soft need not probe the sound servers: their
    // libraries, loaded and left behind at exit, only cost start-up time.
    // A driver list the user set stays.
    if (config.noDevice)
        setenv("ALSOFT_DRIVERS", "null", 0);
    if (!config.noDevice && config.waveOutput.empty()) {
        if (StartCard())
            return true;
        PlatformLog("Ck: no sound device; the sound is off\n");
    }
    return StartLoopback(config);
}

bool CkDevice::StartCard()
{
    // A machine without a sound card makes the sound libraries print a
    // screen of their probing errors; the one line below says it all.
    const QuietOutput quiet(STDERR_FILENO);
    device_ = alcOpenDevice(nullptr);
    if (!device_)
        return false;
    context_ = alcCreateContext(device_, nullptr);
    if (context_ && alcMakeContextCurrent(context_))
        return true;
    if (context_)
        alcDestroyContext(context_);
    alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
    return false;
}

bool CkDevice::StartLoopback(const CkConfig& config)
{
    device_ = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device_ || !alcIsRenderFormatSupportedSOFT(device_, kRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        PlatformLog("Ck: OpenAL Soft gives no loopback device\n");
        return false;
    }
    // Float output is not dithered, so silence stays exactly silent.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,            kRate,           0};
    context_ = alcCreateContext(device_, attributes);
    if (!context_ || !alcMakeContextCurrent(context_))
        return false;
    if (!config.waveOutput.empty()) {
        wave_.reset(new CkWaveFile(kChannels, kRate));
        if (!wave_->Open(config.waveOutput)) {
            PlatformLog("Ck: cannot write %s\n", config.waveOutput.c_str());
            return false;
        }
    }
    mix_.resize(static_cast<size_t>(kSliceFrames * kChannels));
    pcm_.resize(mix_.size());
    mixed_ = ClockFrame();
    mixing_ = true;
    return true;
}

CkDevice::~CkDevice()
{
    if (mixing_ && !suspended_)
        MixTo(ClockFrame());
    // Sources hold the buffers: the sounds let go first.
    for (CkSound* sound : sounds_)
        sound->Release();
    for (CkBuffer* buffer : buffers_)
        buffer->Release();
    CloseOutput();
}

void CkDevice::CloseOutput()
{
    mixing_ = false;
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_)
        alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
}

void CkDevice::CloseOutputAtExit()
{
    if (s_device)
        s_device->CloseOutput();
}

void CkDevice::Update()
{
    if (suspended_)
        return;
    if (mixing_)
        MixTo(ClockFrame());
    ServiceAll();
}

void CkDevice::Suspend()
{
    if (suspended_)
        return;
    Update();
    suspended_ = true;
    if (!mixing_ && device_)
        alcDevicePauseSOFT(device_);
}

void CkDevice::Resume()
{
    if (!suspended_)
        return;
    suspended_ = false;
    if (mixing_)
        Skip(ClockFrame());
    else if (device_)
        alcDeviceResumeSOFT(device_);
}

int64_t CkDevice::ClockFrame() const
{
    return static_cast<int64_t>(std::llround(clock_() * kRate));
}

void CkDevice::MixTo(int64_t frame)
{
    if (frame - mixed_ > kMaxGapFrames)
        mixed_ = frame - kMaxGapFrames;
    while (mixed_ < frame) {
        const int64_t n = std::min(frame - mixed_, kSliceFrames);
        ServiceAll();
        alcRenderSamplesSOFT(device_, mix_.data(), static_cast<ALCsizei>(n));
        if (wave_)
            WriteMix(static_cast<size_t>(n));
        mixed_ += n;
    }
}

void CkDevice::WriteMix(size_t frames)
{
    const size_t count = frames * kChannels;
    for (size_t i = 0; i < count; ++i)
        pcm_[i] = static_cast<int16_t>(std::lround(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f));
    wave_->Write(pcm_.data(), frames);
}

// Time that passed while output was suspended: silence in the file, and the
// sounds do not move on.
void CkDevice::Skip(int64_t frame)
{
    const int64_t gap = std::min(frame - mixed_, kMaxGapFrames);
    if (wave_ && gap > 0)
        wave_->Write(nullptr, static_cast<size_t>(gap));
    mixed_ = std::max(mixed_, frame);
}

void CkDevice::ServiceAll()
{
    for (CkSound* sound : sounds_)
        sound->Service();
}

void CkDevice::Add(CkSound* sound)
{
    sounds_.push_back(sound);
}

void CkDevice::Remove(CkSound* sound)
{
    Erase(sounds_, sound);
}

void CkDevice::Add(CkBuffer* buffer)
{
    buffers_.push_back(buffer);
}

void CkDevice::Remove(CkBuffer* buffer)
{
    Erase(buffers_, buffer);
}
