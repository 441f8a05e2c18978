#pragma once

#include <cstddef>
#include <string>

// Whole-file writes that never leave a half-written file under the name:
// the bytes go to a temporary file beside it, which is flushed to the disk
// and then renamed over the target.
class AtomicFile {
public:
    AtomicFile() = delete;

    // True when the file at path holds exactly the bytes. On failure the
    // old file is untouched, the temporary file is gone and reason (when
    // given) tells what failed.
    static bool Replace(const std::string& path, const void* bytes, size_t size,
                        std::string* reason = nullptr);
    static bool Replace(const std::string& path, const std::string& text,
                        std::string* reason = nullptr)
    {
        return Replace(path, text.data(), text.size(), reason);
    }

    // The name of the temporary file used for path.
    static std::string TempPath(const std::string& path) { return path + ".tmp"; }
};
