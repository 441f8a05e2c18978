/*
 * Packs a picture's pixels into tight RGB rows and runs them through libjpeg into a memory buffer,
 * which is then copied to the caller's vector. Encode owns the rows, the compressor state and the
 * output pointer, while Compress makes the libjpeg calls. A libjpeg error jumps back into
 * Compress, which turns it into a false return.
 */
#include "JpegWriter.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "RgbaPicture.h"

namespace {

// libjpeg's own handler exits the process; this one returns to Encode.
struct Failure {
    // Must stay the first member: Fail casts libjpeg's pointer to the manager back to the whole
    // Failure.
    jpeg_error_mgr manager;
    std::jmp_buf resume;
};

void Fail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Failure*>(info->err)->resume, 1);
}

std::vector<unsigned char> RgbRows(const RgbaPicture& picture)
{
    std::vector<unsigned char> rgb;
    // Widened before multiplying, so a large picture's byte count does not overflow int.
    rgb.reserve(static_cast<size_t>(picture.GetWidth()) * picture.GetHeight() * 3);
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const Rgba p = picture.Get(x, y);
            rgb.insert(rgb.end(), {p.r, p.g, p.b});
        }
    }
    return rgb;
}

// Kept apart from Encode and free of objects with destructors, as a failure
// leaves through longjmp.
bool Compress(jpeg_compress_struct& info, unsigned char* rgb, int width, int height, unsigned char** data,
              unsigned long* size)
{
    Failure failure;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = Fail;
    // Set before jpeg_create_compress, as that call can already fail. It gives 0 at first and 1
    // when Fail jumps back.
    if (setjmp(failure.resume)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, data, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, JpegWriter::kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows have no padding: at width 4, scanline 2 starts at byte 2 * 4 * 3 = 24.
        // jpeg_write_scanlines advances next_scanline, which ends the loop.
        JSAMPROW rows[] = {rgb + static_cast<size_t>(info.next_scanline) * width * 3};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool JpegWriter::Encode(const RgbaPicture& picture, std::vector<unsigned char>& out)
{
    out.clear();
    if (picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
        return false;
    std::vector<unsigned char> rgb = RgbRows(picture);
    jpeg_compress_struct info{};
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const bool done = Compress(info, rgb.data(), picture.GetWidth(), picture.GetHeight(), &data, &size);
    if (done)
        out.assign(data, data + size);
    std::free(data);
    return done;
}
