#pragma once

#include <string>

class TiXmlDocument;

// Parses a whole XML text held in memory. Once a declaration puts the XML
// parser in UTF-8 mode it steps over a multi-byte character in one go, so
// a text that ends inside one would let it read past its end: the parser
// reads the padded copy instead.
bool ParseXmlText(TiXmlDocument& document, const std::string& text);
// The text followed by enough NULs to stop the parser's longest step.
std::string PaddedXmlText(const std::string& text);
