#pragma once

#include <cmath>

namespace Flatland {

// True for any NaN and for either infinity: a value no body state may hold.
// Inline: every body's state is checked each substep.
inline bool is_nan(float value)
{
    return !std::isfinite(value);
}

} // namespace Flatland
