/*
 * Fills a picture with one colour and returns its encoded TGA bytes as a string.
 */
#include "support/TgaPicture.h"

#include <vector>

#include "tools/TgaWriter.h"

std::string TgaPicture(int width, int height, const Rgba& colour)
{
    RgbaPicture picture(width, height);
    picture.Fill(colour);
    const std::vector<unsigned char> bytes = TgaWriter::Encode(picture, true);
    return std::string(bytes.begin(), bytes.end());
}
