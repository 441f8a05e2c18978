#pragma once

#include <cstdint>
#include <string>

// Numbers of the INI readers; a value that is not a number reads as 0.
int32_t IniToInt(const std::string& value);
float IniToFloat(const std::string& value);
