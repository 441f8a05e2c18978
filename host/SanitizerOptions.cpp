// LeakSanitizer scans the thread-local blocks that __tls_get_addr hands out.
// For the blocks of libraries loaded at run time (the GL driver, the sound
// server's client) this toolchain's runtime takes their bounds from heap
// bytes in front of them that are no header of its own, and whenever those
// bytes happen to look like one its scan at exit reads a made-up range and
// faults. The interception stays off, so the scan keeps to what it can trust.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
