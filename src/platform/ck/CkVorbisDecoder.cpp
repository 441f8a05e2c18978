/*
 * Feeds libvorbisfile from a block of memory through three callbacks and hands out interleaved
 * 16-bit samples. Open records the stream's layout, Read decodes forward from there and Rewind
 * seeks back to the start. The library gets the decoder itself as its data source, so ReadBytes,
 * Seek and Tell share one position over bytes the decoder does not own.
 */
#include "platform/ck/CkVorbisDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "platform/ck/CkPcm.h"

namespace {

// Holes (lost pages) are skipped; this many in a row end the decoding.
constexpr int kMaxHoles = 64;

} // namespace

CkVorbisDecoder::CkVorbisDecoder() : file_(new OggVorbis_File()) {}

CkVorbisDecoder::~CkVorbisDecoder()
{
    if (open_)
        ov_clear(file_.get());
}

bool CkVorbisDecoder::Open(const unsigned char* data, size_t size, std::string& error)
{
    if (open_) {
        ov_clear(file_.get());
        open_ = false;
    }
    data_ = data;
    size_ = size;
    pos_ = 0;
    failed_ = false;
    // No close callback: the bytes belong to the caller, so ov_clear has nothing to release.
    const ov_callbacks callbacks = {&CkVorbisDecoder::ReadBytes, &CkVorbisDecoder::Seek, nullptr,
                                    &CkVorbisDecoder::Tell};
    if (ov_open_callbacks(this, file_.get(), nullptr, 0, callbacks) < 0) {
        error = "not a readable Ogg Vorbis stream";
        return false;
    }
    // Set before the layout checks, so that a stream refused below is still cleared by the next
    // Open or the destructor.
    open_ = true;
    const vorbis_info* info = ov_info(file_.get(), -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        error = "the Ogg Vorbis stream is neither mono nor stereo";
        return false;
    }
    if (info->rate < kCkMinRate || info->rate > kCkMaxRate) {
        error = "the Ogg Vorbis sample rate is out of range";
        return false;
    }
    channels_ = info->channels;
    rate_ = static_cast<int>(info->rate);
    return true;
}

size_t CkVorbisDecoder::Read(int16_t* out, size_t frames)
{
    if (!open_ || channels_ == 0)
        return 0;
    const size_t frameBytes = 2 * static_cast<size_t>(channels_);
    size_t done = 0;
    int holes = 0;
    while (done < frames) {
        const size_t want = std::min<size_t>((frames - done) * frameBytes, 4096);
        int link = 0;
        // Asks for little-endian, 2-byte, signed samples. ov_read may give fewer bytes than
        // wanted, hence the loop.
        const long got = ov_read(file_.get(), reinterpret_cast<char*>(out + done * channels_),
                                 static_cast<int>(want), 0, 2, 1, &link);
        // The 64th hole in a row is not retried: got is still negative and ends the loop as a
        // failure.
        if (got == OV_HOLE && ++holes < kMaxHoles)
            continue;
        if (got < 0)
            failed_ = true;
        if (got <= 0)
            break;
        const vorbis_info* info = ov_info(file_.get(), link);
        // Frames from a link with another layout are already in out but are not counted in done.
        if (!info || info->channels != channels_ || info->rate != rate_) {
            failed_ = true;
            break;
        }
        holes = 0;
        done += static_cast<size_t>(got) / frameBytes;
    }
    return done;
}

bool CkVorbisDecoder::Rewind()
{
    return open_ && ov_pcm_seek(file_.get(), 0) == 0;
}

size_t CkVorbisDecoder::ReadBytes(void* out, size_t size, size_t count, void* self)
{
    CkVorbisDecoder& d = *static_cast<CkVorbisDecoder*>(self);
    if (size == 0)
        return 0;
    // Whole items only: with 10 bytes left and size 4, two items are copied.
    const size_t items = std::min(count, (d.size_ - d.pos_) / size);
    std::copy(d.data_ + d.pos_, d.data_ + d.pos_ + items * size, static_cast<unsigned char*>(out));
    d.pos_ += items * size;
    return items;
}

int CkVorbisDecoder::Seek(void* self, int64_t offset, int whence)
{
    CkVorbisDecoder& d = *static_cast<CkVorbisDecoder*>(self);
    int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<int64_t>(d.pos_);
    else if (whence == SEEK_END)
        base = static_cast<int64_t>(d.size_);
    const int64_t target = base + offset;
    // A target equal to the size is valid, since the library seeks to the end to learn the length.
    if (target < 0 || target > static_cast<int64_t>(d.size_))
        return -1;
    d.pos_ = static_cast<size_t>(target);
    return 0;
}

long CkVorbisDecoder::Tell(void* self)
{
    return static_cast<long>(static_cast<CkVorbisDecoder*>(self)->pos_);
}
