#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

bool Fail(const std::string& step, const std::string& path, int error, std::string* reason)
{
    if (reason)
        *reason = step + " " + path + ": " + std::strerror(error);
    return false;
}

// Writes, flushes and syncs the bytes; the file is closed in every case.
bool WriteAll(std::FILE* file, const std::string& path, const void* bytes, size_t size,
              std::string* reason)
{
    errno = 0;
    const bool written = std::fwrite(bytes, 1, size, file) == size && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    int error = written ? 0 : (errno ? errno : EIO);
    if (std::fclose(file) != 0 && error == 0)
        error = errno ? errno : EIO;
    return error == 0 || Fail("write", path, error, reason);
}

} // namespace

bool AtomicFile::Replace(const std::string& path, const void* bytes, size_t size,
                         std::string* reason)
{
    const std::string temp = TempPath(path);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file)
        return Fail("open", temp, errno, reason);
    if (!WriteAll(file, temp, bytes, size, reason)) {
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temp.c_str());
        return Fail("rename", temp, error, reason);
    }
    return true;
}
