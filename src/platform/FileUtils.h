#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Whole-file reads and the per-user writable folder.
class FileUtils {
public:
    // Reads a file named relative to the assets folder, else as given.
    // The buffer holds size bytes and a NUL after them; null when no
    // regular file could be read.
    static std::unique_ptr<unsigned char[]> GetFileData(const std::string& name, const char* mode,
                                                        int32_t* size);

    // The writable folder; until set (an empty path clears it),
    // $XDG_DATA_HOME/stupendous-tobb/, else ~/.local/share/stupendous-tobb/.
    static void SetDataPath(const std::string& dir);
    // The writable folder with a trailing '/', created when missing.
    static std::string GetWritablePath();
    // Creates the writable folder when missing; false, with a one-line
    // reason, when it is not a folder that can be written.
    static bool PrepareWritablePath(std::string& error);
};
