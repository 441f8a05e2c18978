#include "support/TgaPicture.h"

#include <vector>

#include "tools/RgbaPicture.h"
#include "tools/TgaWriter.h"

std::string TgaPicture(int width, int height, unsigned char fill)
{
    RgbaPicture picture(width, height);
    picture.Fill(Rgba{fill, fill, fill, fill});
    const std::vector<unsigned char> bytes = TgaWriter::Encode(picture, true);
    return std::string(bytes.begin(), bytes.end());
}
