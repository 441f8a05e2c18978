// A window that counts what a barrel holds.
#include "objects/containers/Barrel.h"
