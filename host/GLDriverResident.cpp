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

// The leak checker's record of dynamic TLS blocks (its __tls_get_addr hook)
// misreads the blocks of the dynamically loaded GL libraries on some memory
// layouts and then crashes at exit ("Tracer caught signal 11"), whichever
// test ran. The record only widens what the checker scans: without it, leaks
// are found as before. ASAN_OPTIONS still applies on top of these options.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
