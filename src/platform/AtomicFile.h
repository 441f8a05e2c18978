#pragma once

#include <cstddef>
#include <string>

// Writes that never leave a half-written file under the name: a whole file
// goes to a temporary file beside it, which is flushed to the disk and then
// renamed over the target; an appended text goes on the end whole or not at
// all.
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

    // Adds the text at the end of the file, made when missing. On failure
    // (a full disk) the file is cut back to what it held and reason tells
    // what failed.
    static bool Append(const std::string& path, const std::string& text, std::string* reason = nullptr);

    // The name of the temporary file used for path.
    static std::string TempPath(const std::string& path) { return path + ".tmp"; }
};
