#pragma once

#include <map>
#include <mutex>
#include <string>

// A picture loaded ahead by the preload thread, handed out once.
struct ThreadCache {
    unsigned char* pixels = nullptr;
    unsigned bpp = 0;
    unsigned width = 0;
    unsigned height = 0;
};

extern std::map<std::string, ThreadCache> thread_cache;
extern std::mutex lock_tc;
// The pictures the preload thread loads, one a line.
extern const char* const first_files;

// Starts the detached preload thread.
void loadSpritesCache();
// The preloaded picture of name, removed from the cache (the caller owns
// its pixels); null when it was not preloaded.
unsigned char* threadCache(std::string name, unsigned* bpp, unsigned* width, unsigned* height);
