#include <cstdio>

#include "AssetGenerator.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tobb-assetgen OUTDIR\n");
        return 2;
    }
    AssetGenerator generator(argv[1]);
    if (!generator.Run()) {
        std::fprintf(stderr, "tobb-assetgen: %s\n", generator.GetError().c_str());
        return 1;
    }
    return 0;
}
