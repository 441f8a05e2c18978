// A level-world source that reaches up to a window.
#include "ui/Menu.h"
