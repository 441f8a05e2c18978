/*
 * Builds WAV tones and sound banks in memory, moves bytes to and from files, and measures the
 * loudness of recorded samples. Numbers are written and read lowest byte first, whatever the
 * machine's own order. The sample reader expects the 44-byte header that the tone writer lays out,
 * and the samples it returns can go straight into the loudness measurement.
 */
#include "support/SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/ck/CkBankFile.h"

namespace SoundFiles {

namespace {

constexpr double kPi = 3.14159265358979323846;

void Put(Bytes& out, uint32_t v, int n)
{
    // With n = 2, the value 0x1234 is stored as 0x34, 0x12; bytes above the n-th are dropped.
    for (int i = 0; i < n; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void PutTag(Bytes& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

void Set32(Bytes& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}

uint32_t Get32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

} // namespace

Bytes ToneWav(double seconds, int channels, int rate, int bits, double frequency)
{
    const size_t frames = static_cast<size_t>(seconds * rate);
    const int bytesPerSample = bits / 8;
    Bytes out;
    PutTag(out, "RIFF");
    // This length leaves out the first 8 bytes of the file, hence 36 and not 44. Half a second of
    // 16-bit stereo at 44100 has 22050 frames and 88200 bytes of data, so 88236 is written here.
    Put(out, static_cast<uint32_t>(36 + frames * channels * bytesPerSample), 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(rate), 4);
    Put(out, static_cast<uint32_t>(rate * channels * bytesPerSample), 4);
    Put(out, static_cast<uint32_t>(channels * bytesPerSample), 2);
    Put(out, static_cast<uint32_t>(bits), 2);
    PutTag(out, "data");
    Put(out, static_cast<uint32_t>(frames * channels * bytesPerSample), 4);
    for (size_t i = 0; i < frames; ++i) {
        const double v = 0.5 * std::sin(2.0 * kPi * frequency * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c) {
            // Samples of 8 bits are unsigned around 128, those of 16 bits signed around 0. The
            // tone peaks at half scale: 192 in the first form, 16384 in the second.
            if (bits == 8)
                out.push_back(static_cast<unsigned char>(std::lround(128 + 127 * v)));
            else
                Put(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767 * v))), 2);
        }
    }
    return out;
}

Bytes Bank(const std::vector<std::pair<std::string, Bytes>>& entries)
{
    // The header and the whole table are reserved first, so that data offsets count from the start
    // of the file. The zeros also pad names shorter than their field; a name must fit in kNameSize
    // bytes, as the offset follows it directly.
    Bytes out(CkBankFile::kHeaderSize + entries.size() * CkBankFile::kEntrySize, 0);
    std::copy(std::begin(CkBankFile::kMagic), std::end(CkBankFile::kMagic), out.begin());
    Set32(out, 4, static_cast<uint32_t>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t record = CkBankFile::kHeaderSize + i * CkBankFile::kEntrySize;
        std::copy(entries[i].first.begin(), entries[i].first.end(), out.begin() + static_cast<long>(record));
        // The current size is the offset of this entry's data, so it must be taken before the data
        // is appended.
        Set32(out, record + CkBankFile::kNameSize, static_cast<uint32_t>(out.size()));
        Set32(out, record + CkBankFile::kNameSize + 4, static_cast<uint32_t>(entries[i].second.size()));
        out.insert(out.end(), entries[i].second.begin(), entries[i].second.end());
    }
    return out;
}

void Write(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

Bytes Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string SamplePack(const std::string& name)
{
    return std::string(TOBB_SAMPLE_ASSETS) + "/" + name;
}

std::vector<int16_t> MixSamples(const std::string& path)
{
    const Bytes bytes = Read(path);
    // The size test comes first because the two lengths are read from inside the header. A missing
    // file, or one whose lengths disagree with its real size, gives no samples.
    if (bytes.size() < 44 || Get32(bytes, 4) != bytes.size() - 8 || Get32(bytes, 40) != bytes.size() - 44)
        return {};
    std::vector<int16_t> samples((bytes.size() - 44) / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(bytes[44 + 2 * i] | bytes[45 + 2 * i] << 8);
    return samples;
}

double Rms(const std::vector<int16_t>& samples, size_t from, size_t to)
{
    // The range is half open and is cut to the samples present; an empty one gives 0 and avoids a
    // division by zero.
    to = std::min(to, samples.size());
    if (from >= to)
        return 0.0;
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    // Dividing by 32768 makes full scale 1: samples that all hold 16384 give 0.5.
    return std::sqrt(sum / static_cast<double>(to - from)) / 32768.0;
}

} // namespace SoundFiles
