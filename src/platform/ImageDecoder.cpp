/*
 * Turns PNG or JPEG bytes into tightly packed RGB or RGBA rows. Decode clears the last result,
 * picks the format by signature and calls DecodePng or DecodeJpeg, which set the library up and
 * free it again whether reading worked or not. In between, ReadPngImage or ReadJpegImage holds the
 * jump point, has Prepare allocate the pixels and fills them through rows_. Our own refusals leave
 * their reason in error_; a library error leaves it empty, and the caller then uses the text its
 * callback saved.
 */
#include "platform/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

// Both libraries report errors by jumping back to a setjmp point. The
// functions holding one keep no C++ object alive across a library call, and
// everything the error path reads lives in a caller's frame, not their own.

namespace {

constexpr size_t kMessageSize = 200;

// libpng hands this back as both the io pointer and the error pointer, so reading and error
// reporting share it.
struct PngSource {
    const unsigned char* bytes = nullptr;
    size_t length = 0;
    size_t pos = 0;
    char message[kMessageSize] = "broken file";
    char warning[kMessageSize] = ""; // often the cause of the error that follows
};

void PngRead(png_structp png, png_bytep out, size_t count)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // pos stays within length, so the subtraction cannot wrap. With 10 bytes left, a request for
    // 12 ends the decoding.
    if (count > source->length - source->pos)
        png_error(png, "truncated data");
    std::memcpy(out, source->bytes + source->pos, count);
    source->pos += count;
}

void PngError(png_structp png, png_const_charp message)
{
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->message, sizeof source->message, "%s", message);
    // An error callback must not return to libpng.
    png_longjmp(png, 1);
}

void PngWarning(png_structp png, png_const_charp message)
{
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    // Returning lets libpng carry on; a later warning overwrites this one.
    std::snprintf(source->warning, sizeof source->warning, "%s", message);
}

std::string PngReason(const PngSource& source)
{
    std::string reason = std::string("PNG: ") + source.message;
    if (source.warning[0] != '\0')
        reason += std::string(" (") + source.warning + ")";
    return reason;
}

// State of one JPEG decoding. client_data points back to it, so callbacks that get only the
// libjpeg struct can reach the jump point and the message buffer.
struct JpegJob {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

JpegJob* JobOf(j_common_ptr info)
{
    return static_cast<JpegJob*>(info->client_data);
}

void JpegError(j_common_ptr info)
{
    (*info->err->format_message)(info, JobOf(info)->message);
    std::longjmp(JobOf(info)->jump, 1);
}

// libjpeg only warns about data that ends early and pads the picture with
// grey; a cut-off file is a broken file to us.
void JpegMessage(j_common_ptr info, int level)
{
    // Negative levels are warnings. The other ones, and trace messages, are dropped here without
    // being printed.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        JpegError(info);
}

} // namespace

bool ImageDecoder::Decode(const unsigned char* bytes, size_t length)
{
    width_ = 0;
    height_ = 0;
    hasAlpha_ = false;
    pixels_.clear();
    // Must start empty: DecodePng and DecodeJpeg take an empty error_ to mean that the library
    // failed, not one of our own checks.
    error_.clear();
    bool ok = false;
    if (!bytes || length == 0)
        ok = Fail("no data");
    else if (length >= 8 && png_sig_cmp(bytes, 0, 8) == 0)
        ok = DecodePng(bytes, length);
    else if (length >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        ok = DecodeJpeg(bytes, length);
    else
        ok = Fail("neither a PNG nor a JPEG file");
    // These point into pixels_ and serve only while decoding.
    rows_.clear();
    return ok;
}

std::string ImageDecoder::TooLarge(unsigned width, unsigned height, unsigned limit)
{
    return "picture is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
           std::to_string(limit) + " a side";
}

// The size stands in the first chunk, which must be the header chunk; what
// is not one is left to libpng to reject.
bool ImageDecoder::CheckPngSize(const unsigned char* bytes, size_t length)
{
    // 8 signature bytes, 4 of chunk length and 4 of chunk type, then the width at 16 and the
    // height at 20, four bytes each.
    constexpr size_t kSizeEnd = 24;
    if (length < kSizeEnd || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return true;
    // Big-endian: 00 00 10 00 gives 4096, which passes a limit of 4096, while 00 00 10 01 is
    // refused. Widening comes before the shift, as a byte of 128 or more moved up by 24 bits would
    // not fit an int.
    const auto big32 = [](const unsigned char* p) {
        return static_cast<unsigned long>(p[0]) << 24 | static_cast<unsigned long>(p[1]) << 16 |
               static_cast<unsigned long>(p[2]) << 8 | p[3];
    };
    const unsigned long width = big32(bytes + 16), height = big32(bytes + 20);
    if (width > maxSide_ || height > maxSide_)
        return Fail("PNG: " + TooLarge(static_cast<unsigned>(width), static_cast<unsigned>(height), maxSide_));
    return true;
}

bool ImageDecoder::DecodePng(const unsigned char* bytes, size_t length)
{
    if (!CheckPngSize(bytes, length))
        return false;
    PngSource source;
    source.bytes = bytes;
    source.length = length;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Fail("PNG: out of memory");
    }
    png_set_user_limits(png, maxSide_, maxSide_);
    png_set_read_fn(png, &source, PngRead);
    bool ok = ReadPngImage(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    return ok || Fail(error_.empty() ? PngReason(source) : error_);
}

bool ImageDecoder::ReadPngImage(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    // Palette, low-bit grey and a transparency chunk all become 8-bit
    // channels; grey becomes RGB, so only RGB and RGBA remain.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    // Applies the conversions set above, so the channel count and row size asked for below
    // describe the converted rows, not those in the file.
    png_read_update_info(png, info);
    const unsigned channels = png_get_channels(png, info);
    if (!Prepare(png_get_image_width(png, info), png_get_image_height(png, info), channels == 4))
        return false;
    // libpng writes this many bytes into each row, so it must equal the stride Prepare used.
    if (png_get_rowbytes(png, info) != width_ * GetBytesPerPixel())
        return Fail("PNG: unexpected row layout");
    png_read_image(png, rows_.data());
    // Reads on to the end chunk, so a file cut off after its pixels fails too.
    png_read_end(png, nullptr);
    return true;
}

bool ImageDecoder::DecodeJpeg(const unsigned char* bytes, size_t length)
{
    JpegJob job{};
    // Set before jpeg_create_decompress, which can already report errors; that call keeps err and
    // client_data and clears the rest.
    job.info.err = jpeg_std_error(&job.errors);
    job.errors.error_exit = JpegError;
    job.errors.emit_message = JpegMessage;
    job.info.client_data = &job;
    const bool ok = ReadJpegImage(job.info, bytes, length);
    jpeg_destroy_decompress(&job.info);
    return ok || Fail(error_.empty() ? std::string("JPEG: ") + job.message : error_);
}

bool ImageDecoder::ReadJpegImage(jpeg_decompress_struct& info, const unsigned char* bytes, size_t length)
{
    if (setjmp(static_cast<JpegJob*>(info.client_data)->jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, length);
    jpeg_read_header(&info, TRUE);
    // Checked before decompressing: a progressive file buffers the whole
    // picture inside libjpeg.
    if (info.image_width > maxSide_ || info.image_height > maxSide_)
        return Fail("JPEG: " + TooLarge(info.image_width, info.image_height, maxSide_));
    // Goes between reading the header, which picks a default, and starting the decompression.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3)
        return Fail("JPEG: unsupported colour layout");
    if (!Prepare(info.output_width, info.output_height, false))
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rows_[info.output_scanline];
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            return Fail("JPEG: rows missing");
    }
    // Reads up to the end marker; when that is missing, JpegMessage turns the warning into an
    // error.
    jpeg_finish_decompress(&info);
    return true;
}

bool ImageDecoder::Prepare(unsigned width, unsigned height, bool hasAlpha)
{
    if (width == 0 || height == 0 || width > maxSide_ || height > maxSide_)
        return Fail("picture size out of range");
    width_ = width;
    height_ = height;
    hasAlpha_ = hasAlpha;
    // hasAlpha_ must be set by now, as GetBytesPerPixel reads it. An RGB picture 5 wide and 2 high
    // gets a stride of 15, 30 bytes in all and rows at offsets 0 and 15.
    const size_t stride = static_cast<size_t>(width) * GetBytesPerPixel();
    pixels_.assign(stride * height, 0);
    rows_.resize(height);
    for (unsigned y = 0; y < height; ++y)
        rows_[y] = pixels_.data() + stride * y;
    return true;
}

bool ImageDecoder::Fail(const std::string& reason)
{
    width_ = 0;
    height_ = 0;
    hasAlpha_ = false;
    pixels_.clear();
    error_ = reason;
    return false;
}
