/*
 * Converts the leading number of a text and ignores what follows, so "12px" reads as 12.
 */
#include "app/files/IniValues.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

int32_t IniToInt(const std::string& value)
{
    // Out-of-range values saturate instead of being undefined.
    const long long n = std::strtoll(value.c_str(), nullptr, 10);
    // "3000000000" therefore gives 2147483647 and "-3000000000" gives -2147483648.
    return static_cast<int32_t>(std::clamp<long long>(n, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

float IniToFloat(const std::string& value)
{
    return std::strtof(value.c_str(), nullptr);
}
