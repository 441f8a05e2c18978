/*
 * Rests on the finiteness test alone, so zero and subnormal values pass as ordinary numbers.
 */
#include "physics/flatland/Numeric.h"

#include <cmath>

namespace Flatland {

bool is_nan(float value)
{
    return !std::isfinite(value);
}

} // namespace Flatland
