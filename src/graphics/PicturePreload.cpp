/*
 * Decodes a fixed list of pictures on a background thread and hands them over through a map shared
 * under one mutex. The thread adds entries as they finish, and a caller takes one out by name, so
 * a lookup made too early simply misses.
 */
#include "graphics/PicturePreload.h"

#include <thread>

#include "app/log/Globals.h"
#include "graphics/GraphicFile.h"
#include "graphics/PictureNames.h"

std::map<std::string, ThreadCache> thread_cache;
// Guards thread_cache; hold it for any access to the map.
std::mutex lock_tc;

const char* const first_files =
    "pako_push0001.jpg.tga\npako_push0001.gif.tga\npako_push0002.jpg.tga\npako_push0002.gif.tga\n"
    "pako_push0003.jpg.tga\npako_push0003.gif.tga\npako_push0004.jpg.tga\npako_push0004.gif.tga\n"
    "loading_btn.png\n09map.png\naz1.png";

namespace {

bool IsCached(const std::string& name)
{
    std::lock_guard<std::mutex> lock(lock_tc);
    return thread_cache.count(name) > 0;
}

// The lock is not held while a picture loads, so lookups are never kept waiting.
void PreloadThreadMain()
{
    for (const std::string& name : split(first_files, '\n')) {
        if (name.find('.') == std::string::npos || IsCached(name))
            continue;
        ThreadCache entry;
        // Just the last extension decides, so "pako_push0001.jpg.tga" goes to the TGA loader.
        entry.pixels = GetFileExt(name) == ".tga"
            ? LoadTGA2(name, &entry.bpp, &entry.width, &entry.height)
            : LoadJPG(name, &entry.bpp, &entry.width, &entry.height);
        std::lock_guard<std::mutex> lock(lock_tc);
        thread_cache[name] = entry;
    }
}

} // namespace

void loadSpritesCache()
{
    AddToLog("***LOAD SPRITES CACHE***");
    // Nothing joins the thread, so completion is not signalled; callers must cope with a miss.
    std::thread(PreloadThreadMain).detach();
}

unsigned char* threadCache(std::string name, unsigned* bpp, unsigned* width, unsigned* height)
{
    std::lock_guard<std::mutex> lock(lock_tc);
    const auto found = thread_cache.find(name);
    // On a miss the three outputs stay untouched.
    if (found == thread_cache.end())
        return nullptr;
    // Copied first, because erasing destroys the entry that found refers to.
    const ThreadCache entry = found->second;
    thread_cache.erase(found);
    *bpp = entry.bpp;
    *width = entry.width;
    *height = entry.height;
    return entry.pixels;
}
