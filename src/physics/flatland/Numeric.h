#pragma once

namespace Flatland {

// True for any NaN and for either infinity: a value no body state may hold.
bool is_nan(float value);

} // namespace Flatland
