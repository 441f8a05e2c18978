/*
 * Instantiates Dynamic here once per listed shape, matching the header's extern declarations.
 */
#include "physics/flatland/Dynamic.h"

namespace Flatland {

template class Dynamic<Line>;
template class Dynamic<Block>;
template class Dynamic<Circle>;
template class Dynamic<Composite>;

} // namespace Flatland
