// Pictures by their file name's kind: TGA (with its colour and alpha
// pairs), PNG and JPEG, each built as its own target.
#include "FuzzInput.h"
#include "graphics/GraphicFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name = std::string("picture") + TOBB_PICTURE_EXTENSION;
    FuzzInput::PutAsset(name, data, size);
    FuzzInput::Run([&name] {
        unsigned bpp = 0, width = 0, height = 0;
        delete[] LoadGraphicFile(name, &bpp, &width, &height);
    });
    return 0;
}
