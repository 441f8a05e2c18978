/*
 * Holds the program-wide list of converted pictures, empty at start-up.
 */
#include "graphics/CacheData.h"

std::deque<CacheData> datas_;
