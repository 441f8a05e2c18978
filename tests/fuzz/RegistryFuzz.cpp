// The object registry: the document and its key table.
#include <map>
#include <string>

#include "FuzzInput.h"
#include "world/Game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    FuzzInput::Run([&text] {
        TiXmlDocument document;
        std::map<std::string, const TiXmlElement*> keys;
        std::string error;
        Game::ParseRegistry(text, document, keys, error);
    });
    return 0;
}
