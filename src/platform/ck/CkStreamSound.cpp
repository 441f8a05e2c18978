/*
 * Plays an Ogg Vorbis file from memory by decoding it chunk by chunk into a fixed set of OpenAL
 * buffers. free_ lists the buffers ready for filling: QueueNext takes one, fills it with what
 * Decode returns and queues it. Decode also handles the repeats, so passes join inside a chunk
 * without a gap.
 */
#include "platform/ck/CkStreamSound.h"

#include "platform/ck/CkPcm.h"

namespace {

// Each buffer holds a quarter of a second, so the queue covers a second.
constexpr double kChunkSeconds = 0.25;

} // namespace

CkStreamSound* CkStreamSound::Create(std::vector<unsigned char> bytes, CkError& error)
{
    CkStreamSound* sound = new CkStreamSound();
    if (!sound->Open(std::move(bytes), error.message)) {
        error.kind = CkError::kBroken;
        delete sound;
        return nullptr;
    }
    if (!sound->Attach()) {
        error.kind = CkError::kNoKit;
        error.message = "no sound source left";
        delete sound;
        return nullptr;
    }
    return sound;
}

bool CkStreamSound::Open(std::vector<unsigned char> bytes, std::string& error)
{
    // Moved into the member first, so that the decoder gets the address of memory this sound owns.
    bytes_ = std::move(bytes);
    if (!CkIsOgg(bytes_.data(), bytes_.size())) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    if (!decoder_.Open(bytes_.data(), bytes_.size(), error))
        return false;
    alGetError();
    alGenBuffers(kBuffers, buffers_);
    if (alGetError() != AL_NO_ERROR) {
        error = "no sound buffers left";
        // Zeros tell ReleaseData, which the destructor calls, that there is nothing to delete.
        for (ALuint& buffer : buffers_)
            buffer = 0;
        return false;
    }
    free_.assign(buffers_, buffers_ + kBuffers);
    const size_t frames = static_cast<size_t>(kChunkSeconds * decoder_.GetRate());
    // At 44100 Hz a chunk is 11025 frames, or 22050 samples in stereo.
    chunk_.resize(frames * static_cast<size_t>(decoder_.GetChannels()));
    return true;
}

CkStreamSound::~CkStreamSound()
{
    // Create deletes a failed sound without calling Release, so buffers made in Open are freed
    // here.
    ReleaseData();
}

void CkStreamSound::ReleaseData()
{
    // The names are made and deleted together, so the first one speaks for all. Zeroing them makes
    // a second call do nothing.
    if (buffers_[0] != 0)
        alDeleteBuffers(kBuffers, buffers_);
    for (ALuint& buffer : buffers_)
        buffer = 0;
    free_.clear();
}

void CkStreamSound::Restart()
{
    decoder_.Rewind();
    atEnd_ = false;
    empty_ = false;
}

bool CkStreamSound::QueueNext(ALuint source)
{
    if (free_.empty() || !HasMore())
        return false;
    // Decoding comes before a buffer is taken, so an empty result leaves free_ as it was.
    const size_t frames = Decode();
    if (frames == 0)
        return false;
    const ALuint buffer = free_.back();
    free_.pop_back();
    const ALenum format = decoder_.GetChannels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const size_t bytes = frames * static_cast<size_t>(decoder_.GetChannels()) * sizeof(int16_t);
    alBufferData(buffer, format, chunk_.data(), static_cast<ALsizei>(bytes), decoder_.GetRate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

// Fills the chunk, going round to the start while repeats are left.
size_t CkStreamSound::Decode()
{
    const size_t capacity = chunk_.size() / static_cast<size_t>(decoder_.GetChannels());
    size_t done = 0;
    bool rewound = false;
    // A short sound can go round several times in one chunk: with 5000 frames, a capacity of 11025
    // and two repeats left, the reads add 5000, 5000 and 1025, and loopsLeft_ falls to 0.
    while (done < capacity) {
        const size_t got = decoder_.Read(chunk_.data() + done * decoder_.GetChannels(), capacity - done);
        done += got;
        if (got > 0) {
            rewound = false;
            continue;
        }
        // A pass that yields nothing would go round for ever.
        if (rewound) {
            empty_ = true;
            break;
        }
        // Stays set when no repeat is left or the rewind fails; otherwise it is cleared below.
        atEnd_ = true;
        if (loopsLeft_ == 0 || !decoder_.Rewind())
            break;
        if (loopsLeft_ > 0)
            --loopsLeft_;
        atEnd_ = false;
        rewound = true;
    }
    return done;
}
