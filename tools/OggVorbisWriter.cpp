/*
 * Encodes interleaved 16-bit samples into an in-memory Ogg Vorbis file. Encode starts an Encoder,
 * which writes the header pages, then feeds it blocks of samples and drains the finished packets
 * after each one. Packets gather into pages in the Ogg stream, and a last flush writes out the
 * page still being filled.
 */
#include "OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {

constexpr int kSerial = 0x546f6262;
constexpr size_t kBlockFrames = 1024;

void AppendPage(const ogg_page& page, std::vector<unsigned char>& out)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libvorbis and libogg state of one encoding, released together.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set once the four states besides info are initialised; the destructor clears those only
    // then.
    bool ready = false;

    Encoder() { vorbis_info_init(&info); }
    ~Encoder()
    {
        // Released in reverse order of setup, since the block and the analysis state depend on
        // what was set up before them.
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
            vorbis_comment_clear(&comment);
        }
        vorbis_info_clear(&info);
    }

    bool Start(int channels, int rate, float quality, std::vector<unsigned char>& out)
    {
        if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0)
            return false;
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kSerial);
        ready = true;
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentHeader);
        ogg_stream_packetin(&stream, &codeHeader);
        ogg_page page;
        // Flushing ends the header pages here, because Vorbis audio must begin on a fresh page.
        while (ogg_stream_flush(&stream, &page) != 0)
            AppendPage(page, out);
        return true;
    }

    // Hands what the analysis has ready to the stream.
    void Drain(std::vector<unsigned char>& out)
    {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here, as the bitrate manager hands the packets out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                // Yields only pages that are due; the rest waits for later packets or Flush.
                while (ogg_stream_pageout(&stream, &page) != 0)
                    AppendPage(page, out);
            }
        }
    }

    void Flush(std::vector<unsigned char>& out)
    {
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0)
            AppendPage(page, out);
    }
};

} // namespace

bool OggVorbisWriter::Encode(const std::vector<int16_t>& samples, int channels, int rate, float quality,
                             std::vector<unsigned char>& out, std::string& error)
{
    out.clear();
    Encoder encoder;
    if (channels < 1 || channels > 2 || !encoder.Start(channels, rate, quality, out)) {
        error = "libvorbisenc refuses the format";
        return false;
    }
    // A trailing partial frame is dropped: five stereo samples make two frames.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    for (size_t at = 0; at < frames; at += kBlockFrames) {
        // 2500 frames go in as 1024, 1024 and 452.
        const size_t n = std::min(kBlockFrames, frames - at);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(n));
        // Splits the channels apart and scales to floats: -32768 becomes -1.0, and 32767 lands
        // just below 1.0.
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = samples[(at + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] / 32768.0f;
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(n));
        encoder.Drain(out);
    }
    // Zero marks the end of the stream and releases the last blocks; the loop never passes it, as
    // n is at least 1.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    encoder.Drain(out);
    encoder.Flush(out);
    return true;
}
