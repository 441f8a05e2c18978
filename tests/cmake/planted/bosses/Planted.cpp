// A boss that opens the results window itself.
#include "ui/Menu.h"
