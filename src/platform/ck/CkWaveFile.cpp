/*
 * Writes a WAVE file piece by piece and keeps its header in step with the samples. Open lays down
 * a header for zero data bytes; Write appends samples, adds them to the running byte count and has
 * WriteHeader rewrite the header from that count.
 */
#include "platform/ck/CkWaveFile.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/ck/CkWav.h"

namespace {

// The RIFF sizes are 32-bit; the file stops growing before they overflow.
constexpr uint32_t kMaxDataBytes = std::numeric_limits<uint32_t>::max() - 64;

} // namespace

CkWaveFile::~CkWaveFile()
{
    Close();
}

bool CkWaveFile::Open(const std::string& path)
{
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    dataBytes_ = 0;
    return file_ && WriteHeader();
}

void CkWaveFile::Write(const int16_t* samples, size_t frames)
{
    if (!file_)
        return;
    const size_t frameBytes = 2 * static_cast<size_t>(channels_);
    // Cut to the whole frames that still fit; once the limit is reached, further writes do
    // nothing.
    frames = std::min<size_t>(frames, (kMaxDataBytes - dataBytes_) / frameBytes);
    if (frames == 0)
        return;
    const size_t count = frames * static_cast<size_t>(channels_);
    std::vector<unsigned char> bytes(2 * count, 0);
    // With null samples the loop is skipped and the zeroed bytes go out as silence.
    for (size_t i = 0; samples && i < count; ++i) {
        const uint16_t v = static_cast<uint16_t>(samples[i]);
        bytes[2 * i] = static_cast<unsigned char>(v);
        bytes[2 * i + 1] = static_cast<unsigned char>(v >> 8);
    }
    // WriteHeader left the position just behind the header, so without this seek the samples would
    // overwrite earlier ones.
    if (std::fseek(file_, 0, SEEK_END) != 0 || std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        return;
    dataBytes_ += static_cast<uint32_t>(bytes.size());
    WriteHeader();
}

void CkWaveFile::Close()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

bool CkWaveFile::WriteHeader()
{
    const std::vector<unsigned char> header = CkWavHeader(channels_, rate_, dataBytes_);
    return std::fseek(file_, 0, SEEK_SET) == 0 &&
           std::fwrite(header.data(), 1, header.size(), file_) == header.size() && std::fflush(file_) == 0;
}
