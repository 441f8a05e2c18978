/*
 * Checks how sound files held in memory become 16-bit samples, and how damaged ones are refused.
 * Most tests build a small wave file with SoundFiles::ToneWav, overwrite header fields by byte
 * offset through the little-endian setters and hand the result to Decode; the Ogg Vorbis tests
 * start from files of the sample pack. The last two tests go around Decode and drive
 * CkVorbisDecoder and CkReadWav directly. The fixed offsets hold only while ToneWav writes a plain
 * 44-byte header: format chunk at 12, data chunk at 36, samples from 44.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "platform/ck/CkPcm.h"
#include "platform/ck/CkVorbisDecoder.h"
#include "platform/ck/CkWav.h"
#include "support/SoundFiles.h"

namespace {

// Stores the low byte first, as RIFF fields are, so 100000 (0x000186A0) becomes A0 86 01 00. The
// four bytes from at must already exist, since b is not grown.
void Set32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}

void Set16(Bytes& b, size_t at, uint16_t v)
{
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

bool Decode(const Bytes& bytes, CkPcm& pcm, std::string& error)
{
    return CkDecodeSound(bytes.data(), bytes.size(), pcm, error);
}

TEST(CkDecodeTest, WaveFilesOfEachLayoutBecome16BitSamples)
{
    const struct {
        int channels;
        int rate;
        int bits;
    } cases[] = {{1, 22050, 16}, {2, 44100, 16}, {1, 8000, 8}, {2, 11025, 8}};
    for (const auto& c : cases) {
        const Bytes wav = SoundFiles::ToneWav(0.1, c.channels, c.rate, c.bits);
        CkPcm pcm;
        std::string error;
        ASSERT_TRUE(Decode(wav, pcm, error)) << c.channels << " " << c.bits << ": " << error;
        EXPECT_EQ(pcm.channels, c.channels);
        EXPECT_EQ(pcm.rate, c.rate);
        // The cast drops the fraction: 0.1 s at 11025 Hz is 1102.5, so 1102 whole frames are
        // expected.
        EXPECT_EQ(pcm.Frames(), static_cast<size_t>(0.1 * c.rate));
        // The tone's peak is half of full scale in both sample sizes.
        const int16_t peak = *std::max_element(pcm.samples.begin(), pcm.samples.end());
        // Samples of 8 bits widen to 16 in steps of 256, so the tolerance has to be larger than
        // one step.
        EXPECT_NEAR(peak, 16384, 300) << c.bits;
    }
}

TEST(CkDecodeTest, WaveChunksAreWalkedWithTheirPadding)
{
    Bytes wav = SoundFiles::ToneWav(0.01);
    // An odd-sized chunk before the samples, padded to an even size.
    const Bytes extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 follows the 12-byte RIFF header and the 24-byte format chunk. The new chunk states
    // a size of 3 but takes 4 bytes of content, so a reader that skipped only 3 would look for the
    // data chunk one byte early.
    wav.insert(wav.begin() + 36, extra.begin(), extra.end());
    CkPcm pcm;
    std::string error;
    ASSERT_TRUE(Decode(wav, pcm, error)) << error;
    EXPECT_EQ(pcm.Frames(), 220u);
}

TEST(CkDecodeTest, APartialLastFrameIsDropped)
{
    Bytes wav = SoundFiles::ToneWav(0.01, 2);
    wav.push_back(7);
    wav.push_back(7);
    // A stereo 16-bit frame takes 4 bytes, so the two added bytes are half a frame. The data size
    // becomes 220 * 4 + 2 = 882; without this the extra bytes would lie after the chunk and never
    // reach the sample reader.
    Set32(wav, 40, static_cast<uint32_t>(wav.size() - 44));
    CkPcm pcm;
    std::string error;
    ASSERT_TRUE(Decode(wav, pcm, error)) << error;
    EXPECT_EQ(pcm.Frames(), 220u);
}

TEST(CkDecodeTest, BrokenWaveFilesAreRefusedWithTheirReason)
{
    // Each case spoils one thing in a good mono 16-bit file, and the reason must occur in the
    // message, so a refusal on other grounds fails too. A block size of 4 does not fit because
    // mono 16-bit needs 1 * 16 / 8 = 2. Cutting to 40 bytes leaves the data chunk's tag but not
    // its size.
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* reason;
    } cases[] = {
        {"a data chunk past the end", [](Bytes& b) { Set32(b, 40, 100000); }, "runs past the end"},
        {"a format chunk past the end", [](Bytes& b) { Set32(b, 16, 0xfffffff0u); }, "runs past the end"},
        {"a short format chunk", [](Bytes& b) { Set32(b, 16, 8); }, "too short"},
        {"floating point samples", [](Bytes& b) { Set16(b, 20, 3); }, "not integer PCM"},
        {"three channels", [](Bytes& b) { Set16(b, 22, 3); }, "neither mono nor stereo"},
        {"24-bit samples", [](Bytes& b) { Set16(b, 34, 24); }, "neither 8 nor 16 bits"},
        {"a rate of 0", [](Bytes& b) { Set32(b, 24, 0); }, "rate is out of range"},
        {"a block size that does not fit", [](Bytes& b) { Set16(b, 32, 4); }, "block size"},
        {"samples before their format", [](Bytes& b) { std::copy_n("junk", 4, b.begin() + 12); },
         "before their format"},
        {"no samples at all", [](Bytes& b) { Set32(b, 40, 0); }, "holds no samples"},
        {"the samples cut off", [](Bytes& b) { b.resize(40); }, "no samples"},
    };
    for (const auto& c : cases) {
        Bytes wav = SoundFiles::ToneWav(0.01);
        c.damage(wav);
        CkPcm pcm;
        std::string error;
        EXPECT_FALSE(Decode(wav, pcm, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(CkDecodeTest, TheContentDecidesNotTheName)
{
    const Bytes ogg = SoundFiles::Read(SoundFiles::SamplePack("Menu.ogg.mp3"));
    const Bytes wav = SoundFiles::ToneWav(0.01);
    EXPECT_TRUE(CkIsOgg(ogg.data(), ogg.size()));
    EXPECT_FALSE(CkIsWav(ogg.data(), ogg.size()));
    EXPECT_TRUE(CkIsWav(wav.data(), wav.size()));
    EXPECT_FALSE(CkIsOgg(wav.data(), wav.size()));

    CkPcm pcm;
    std::string error;
    ASSERT_TRUE(Decode(ogg, pcm, error)) << error;
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.rate, 22050);
    EXPECT_NEAR(static_cast<double>(pcm.Frames()) / pcm.rate, 4.0, 0.05);
    EXPECT_GT(SoundFiles::Rms(pcm.samples, 0, pcm.samples.size()), 0.05);

    // 0xff 0xfb is how an MPEG audio frame starts: real MP3 data is refused, although Ogg data
    // under an .mp3 name is accepted.
    const Bytes mp3 = {0xff, 0xfb, 0x90, 0x64, 0, 0, 0, 0};
    EXPECT_FALSE(Decode(mp3, pcm, error));
    EXPECT_NE(error.find("neither a WAVE nor an Ogg Vorbis file"), std::string::npos) << error;
}

TEST(CkDecodeTest, DamagedOggVorbisIsRefused)
{
    const Bytes ogg = SoundFiles::Read(SoundFiles::SamplePack("Menu.ogg.mp3"));
    for (size_t keep : {size_t(4), size_t(60), size_t(200)}) {
        const Bytes cut(ogg.begin(), ogg.begin() + static_cast<long>(keep));
        CkPcm pcm;
        std::string error;
        EXPECT_FALSE(Decode(cut, pcm, error)) << keep;
        EXPECT_FALSE(error.empty()) << keep;
    }
    Bytes scrambled = ogg;
    // Only the second half is touched, so the Vorbis headers at the front stay whole and opening
    // can still succeed.
    for (size_t i = scrambled.size() / 2; i < scrambled.size(); i += 3)
        scrambled[i] ^= 0x5a;
    // Pages that fail their checksum are dropped, never decoded.
    CkPcm pcm;
    std::string error;
    // Refusal and a shortened decode both pass; what may not happen is the full length of 4 *
    // 22050 = 88200 frames.
    if (Decode(scrambled, pcm, error)) {
        EXPECT_LT(pcm.Frames(), 4u * 22050u);
    }
}

TEST(CkDecodeTest, TheVorbisDecoderReadsInChunksAndRewinds)
{
    const Bytes ogg = SoundFiles::Read(SoundFiles::SamplePack("Forest.ogg.mp3"));
    CkVorbisDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(ogg.data(), ogg.size(), error)) << error;
    // Read counts frames, not values, so a stereo buffer needs 2 * 1000 values for 1000 frames.
    std::vector<int16_t> first(2 * 1000);
    ASSERT_EQ(decoder.Read(first.data(), 1000), 1000u);
    size_t total = 1000;
    std::vector<int16_t> chunk(2 * 777);
    while (size_t n = decoder.Read(chunk.data(), 777))
        total += n;
    EXPECT_NEAR(total / 22050.0, 4.0, 0.05);
    EXPECT_EQ(decoder.Read(chunk.data(), 777), 0u);
    // A read of 0 frames could also come from an error, so the end of the stream is told apart
    // from a failure here.
    EXPECT_FALSE(decoder.HasFailed());

    ASSERT_TRUE(decoder.Rewind());
    std::vector<int16_t> again(2 * 1000);
    ASSERT_EQ(decoder.Read(again.data(), 1000), 1000u);
    EXPECT_EQ(again, first);
}

TEST(CkDecodeTest, TheWaveHeaderDescribesTheSamples)
{
    // The third argument counts bytes of sample data: 400 / (2 channels * 2 bytes) gives the 100
    // frames expected below.
    const std::vector<unsigned char> header = CkWavHeader(2, 44100, 400);
    ASSERT_EQ(header.size(), kCkWavHeaderSize);
    Bytes wav(header.begin(), header.end());
    wav.resize(wav.size() + 400, 0);
    CkPcm pcm;
    std::string error;
    ASSERT_TRUE(CkReadWav(wav.data(), wav.size(), pcm, error)) << error;
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.rate, 44100);
    EXPECT_EQ(pcm.Frames(), 100u);
}

} // namespace
