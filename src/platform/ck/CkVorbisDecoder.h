#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct OggVorbis_File;

// Decodes Ogg Vorbis held in memory, a chunk at a time, into interleaved
// 16-bit samples. Mono and stereo only; a chained stream whose later links
// change the layout ends where the change begins.
class CkVorbisDecoder {
public:
    CkVorbisDecoder();
    ~CkVorbisDecoder();
    CkVorbisDecoder(const CkVorbisDecoder&) = delete;
    CkVorbisDecoder& operator=(const CkVorbisDecoder&) = delete;

    // The bytes must outlive the decoder. False with the reason in error.
    bool Open(const unsigned char* data, size_t size, std::string& error);

    int GetChannels() const { return channels_; }
    int GetRate() const { return rate_; }

    // Decodes up to frames frames into out; 0 at the end of the data.
    size_t Read(int16_t* out, size_t frames);
    // Back to the first sample.
    bool Rewind();
    // Whether decoding stopped at damaged data rather than at the end.
    bool HasFailed() const { return failed_; }

private:
    static size_t ReadBytes(void* out, size_t size, size_t count, void* self);
    static int Seek(void* self, int64_t offset, int whence);
    static long Tell(void* self);

    const unsigned char* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    std::unique_ptr<OggVorbis_File> file_;
    bool open_ = false;
    bool failed_ = false;
    int channels_ = 0;
    int rate_ = 0;
};
