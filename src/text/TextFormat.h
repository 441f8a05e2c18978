#pragma once

#include <string>
#include <vector>

// Table texts are never handed to printf: these put values at the marks
// themselves, so a stray '%' in a text cannot read arguments that are not there.

// Puts the values, in order, at the text's "%d" and "%s" marks (flags "-+ 0#",
// width and precision honoured; "%s" gets the decimal form). "%%" reads as '%'.
// A mark left without a value, or one of any other kind, stays as written.
std::string FormatIntMarks(const std::string& text, const std::vector<int>& values);

// Puts arg at every exact two-character "%d" and "%s" mark, in one pass:
// characters of arg are never taken for marks.
std::string PutAtMarks(const std::string& text, const std::string& arg);
