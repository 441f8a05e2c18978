#include "app/files/XmlText.h"

#include <tinyxml.h>

namespace {

// The longest UTF-8 sequence is four bytes.
constexpr size_t kPadding = 8;

}  // namespace

std::string PaddedXmlText(const std::string& text)
{
    std::string padded = text;
    padded.append(kPadding, '\0');
    return padded;
}

bool ParseXmlText(TiXmlDocument& document, const std::string& text)
{
    document.Parse(PaddedXmlText(text).c_str());
    return !document.Error();
}
