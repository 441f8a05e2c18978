/*
 * Formats through a signed cast, so 2147483648 comes out as -2147483648.
 */
#include "objects/IntS.h"

#include <cstdint>
#include <cstdio>

std::string IntS(unsigned int n)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(n));
    return text;
}
