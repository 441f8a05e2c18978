/*
 * Uploads decoded samples into an OpenAL buffer and registers the owning object with the device,
 * which knows it by raw pointer until the destructor removes it.
 */
#include "platform/ck/CkBuffer.h"

#include "platform/ck/CkDevice.h"

std::shared_ptr<CkBuffer> CkBuffer::Create(const CkPcm& pcm)
{
    CkDevice* device = CkDevice::Instance();
    if (!device || pcm.samples.empty())
        return nullptr;
    // Clears any older error, which the check below would otherwise blame on alGenBuffers.
    alGetError();
    ALuint name = 0;
    alGenBuffers(1, &name);
    if (alGetError() != AL_NO_ERROR)
        return nullptr;
    const ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(name, format, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)),
                 pcm.rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &name);
        return nullptr;
    }
    std::shared_ptr<CkBuffer> buffer(new CkBuffer(name, pcm.Frames(), pcm.rate));
    device->Add(buffer.get());
    return buffer;
}

CkBuffer::CkBuffer(ALuint name, size_t frames, int rate) : name_(name), frames_(frames), rate_(rate) {}

CkBuffer::~CkBuffer()
{
    if (CkDevice* device = CkDevice::Instance())
        device->Remove(this);
    Release();
}

void CkBuffer::Release()
{
    if (name_ != 0)
        alDeleteBuffers(1, &name_);
    // Zero marks the buffer as gone, so the destructor's Release does nothing after the device has
    // already called it.
    name_ = 0;
}
