/*
 * Turns the bytes of a RIFF WAVE file into 16-bit samples, and builds the header that precedes
 * such samples when they are written. CkReadWav checks the signature and walks the chunks:
 * ReadFormat fills a Format, and the first data chunk goes through ConvertSamples and ends the
 * walk. Numbers are put together byte by byte in little-endian order, so neither the machine's
 * byte order nor alignment matters.
 */
#include "platform/ck/CkWav.h"

#include <cstring>

namespace {

constexpr uint16_t kFormatPcm = 1;

uint32_t Get32(const unsigned char* p)
{
    // Each byte is widened to unsigned first: a top byte of 128 or more shifted by 24 would not
    // fit an int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Get16(const unsigned char* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

void Put32(std::vector<unsigned char>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void Put16(std::vector<unsigned char>& out, uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void PutTag(std::vector<unsigned char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

bool ReadFormat(const unsigned char* p, uint32_t size, Format& format, std::string& error)
{
    // The last field read is 2 bytes at offset 14, so 16 bytes are enough; what a longer chunk
    // adds is ignored.
    if (size < 16) {
        error = "the WAVE format chunk is too short";
        return false;
    }
    format.channels = Get16(p + 2);
    format.rate = static_cast<int>(Get32(p + 4));
    format.bits = Get16(p + 14);
    // Must agree with the frame size ConvertSamples works out for itself: 16-bit stereo gives 2 *
    // 16 / 8 = 4.
    const uint16_t blockAlign = Get16(p + 12);
    if (Get16(p) != kFormatPcm)
        error = "the WAVE data is not integer PCM";
    else if (format.channels < 1 || format.channels > 2)
        error = "the WAVE file is neither mono nor stereo";
    else if (format.bits != 8 && format.bits != 16)
        error = "the WAVE samples are neither 8 nor 16 bits";
    else if (format.rate < kCkMinRate || format.rate > kCkMaxRate)
        error = "the WAVE sample rate is out of range";
    else if (blockAlign != format.channels * format.bits / 8)
        error = "the WAVE block size does not fit its format";
    else
        return true;
    return false;
}

void ConvertSamples(const unsigned char* p, uint32_t size, const Format& format, CkPcm& pcm)
{
    const size_t bytesPerSample = static_cast<size_t>(format.bits / 8);
    const size_t frameBytes = bytesPerSample * static_cast<size_t>(format.channels);
    // Dividing first drops a partial frame: 10 bytes of 16-bit stereo make 2 frames, so 4 samples.
    const size_t count = size / frameBytes * static_cast<size_t>(format.channels);
    pcm.channels = format.channels;
    pcm.rate = format.rate;
    pcm.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        if (format.bits == 8)
            pcm.samples[i] = static_cast<int16_t>((int(p[i]) - 128) * 256);
        else
            pcm.samples[i] = static_cast<int16_t>(Get16(p + 2 * i));
    }
}

} // namespace

bool CkIsWav(const unsigned char* data, size_t size)
{
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

bool CkReadWav(const unsigned char* data, size_t size, CkPcm& pcm, std::string& error)
{
    if (!CkIsWav(data, size)) {
        error = "not a RIFF WAVE file";
        return false;
    }
    Format format;
    bool haveFormat = false;
    size_t pos = 12;
    while (size - pos >= 8) {
        const unsigned char* chunk = data + pos;
        const uint32_t chunkSize = Get32(chunk + 4);
        // Compared with what is left rather than added to pos, so a huge size cannot overflow the
        // sum.
        if (chunkSize > size - pos - 8) {
            error = "a WAVE chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ReadFormat(chunk + 8, chunkSize, format, error))
                return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without a format the frame size would be 0 and ConvertSamples would divide by it.
            if (!haveFormat) {
                error = "the WAVE samples come before their format";
                return false;
            }
            ConvertSamples(chunk + 8, chunkSize, format, pcm);
            return true;
        }
        // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14.
        pos += 8 + size_t(chunkSize) + (chunkSize & 1);
        // The last chunk may lack its pad byte, which puts pos one past size; size - pos would
        // then wrap around.
        if (pos > size)
            break;
    }
    error = "the WAVE file has no samples";
    return false;
}

std::vector<unsigned char> CkWavHeader(int channels, int rate, uint32_t dataBytes)
{
    const uint16_t blockAlign = static_cast<uint16_t>(channels * 2);
    std::vector<unsigned char> out;
    out.reserve(kCkWavHeaderSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    return out;
}
