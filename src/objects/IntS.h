#pragma once

#include <string>

// The number as text, read as a signed 32-bit number: 4294967295 is "-1".
std::string IntS(unsigned int n);
