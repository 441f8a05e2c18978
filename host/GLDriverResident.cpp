// Mesa's software driver is unloaded when the last GL context goes, which
// leaves its own allocations as unnamed leaks at exit. Keeping it resident
// keeps them reachable, so the leak checks of sanitizer builds report ours only.
#include <dlfcn.h>

namespace {

const bool resident = [] {
    const char* driver = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";
    return dlopen(driver, RTLD_LAZY | RTLD_NODELETE) != nullptr;
}();

} // namespace

