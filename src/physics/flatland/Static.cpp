/*
 * Holds the single instantiation of Static for each of its three geometry types.
 */
#include "physics/flatland/Static.h"

namespace Flatland {

template class Static<Line>;
template class Static<Block>;
template class Static<Terrain>;

} // namespace Flatland
