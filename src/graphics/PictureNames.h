#pragma once

#include <string>
#include <vector>

// Names are handled in buffers of this size, so they keep at most
// kNameBufferSize - 1 characters.
constexpr size_t kNameBufferSize = 256;

// From the last '.' on ("" when a backslash or the start comes first).
std::string GetFileExt(std::string name);
// The name without its last extension.
std::string GetFileNameWithoutExt(std::string name);
// The part after the last backslash.
std::string GetFileName(std::string name);
// The pieces between separators, empty ones and the last one included.
std::vector<std::string> split(const std::string& text, char separator);
