#pragma once

#include <vector>

#include "platform/ck/CkError.h"

// Where a kit file lives. The game opens only files packaged with it.
enum CkPathType {
    kCkPathType_Asset = 1,  // relative to the packaged assets folder
};

// Reads length bytes of the file from offset; a length of 0 reads to the
// end. Answers false with the reason in error, also when the kit is not
// started (nothing can be loaded before it).
bool CkReadAsset(const char* path, CkPathType pathType, int offset, int length,
                 std::vector<unsigned char>& bytes, CkError& error);
