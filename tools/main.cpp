/*
 * Reads the command line, runs the generator once and reports the file count and time taken. The
 * exit code is 0 on success, 1 when the generator fails, with its error on stderr, and 2 for bad
 * arguments.
 */
#include <chrono>
#include <cstdio>
#include <string>

#include "AssetGenerator.h"

namespace {

void Usage()
{
    std::fprintf(stderr, "usage: tobb-assetgen [--lettered] [--sheet FILE.png] OUTDIR\n");
}

} // namespace

int main(int argc, char** argv)
{
    AssetGenerator::Options options;
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lettered") {
            options.lettered = true;
        } else if (arg == "--sheet" && i + 1 < argc) {
            // Takes the next argument whatever it looks like. A trailing --sheet without one ends
            // in the usage text, as does a second directory.
            options.sheet = argv[++i];
        } else if (arg.rfind("--", 0) != 0 && outDir.empty()) {
            outDir = arg;
        } else {
            Usage();
            return 2;
        }
    }
    if (outDir.empty()) {
        Usage();
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    AssetGenerator generator(outDir, options);
    if (!generator.Run()) {
        std::fprintf(stderr, "tobb-assetgen: %s\n", generator.GetError().c_str());
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("tobb-assetgen: %zu files in %.2f s\n", generator.GetWritten().size(), took.count());
    return 0;
}
