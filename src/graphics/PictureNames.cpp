/*
 * Takes picture names apart as strings, cutting them to the buffer limit first so that the pieces
 * agree on where a long name ends.
 */
#include "graphics/PictureNames.h"

#include "app/log/Globals.h"

namespace {

std::string Bounded(const std::string& name)
{
    return name.substr(0, kNameBufferSize - 1);
}

} // namespace

std::string GetFileExt(std::string name)
{
    char extension[kNameBufferSize];
    GetFileExt(name.c_str(), extension, sizeof(extension));
    return extension;
}

std::string GetFileNameWithoutExt(std::string name)
{
    // The extension is measured on the same cut string it is removed from; "a.b.tga" becomes
    // "a.b".
    const std::string bounded = Bounded(name);
    return bounded.substr(0, bounded.size() - GetFileExt(bounded).size());
}

std::string GetFileName(std::string name)
{
    const std::string bounded = Bounded(name);
    // Forward slashes do not count as separators here.
    const size_t slash = bounded.rfind('\\');
    return slash == std::string::npos ? bounded : bounded.substr(slash + 1);
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // Runs even when no separator was found, so an empty text gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}
