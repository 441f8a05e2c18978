#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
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

// The rename reaches the disk only with its folder's entry. The new file
// stands under the name already, so a folder that cannot be synced (some
// file systems refuse) changes nothing of the answer.
void SyncFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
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
    SyncFolder(path);
    return true;
}

bool AtomicFile::Append(const std::string& path, const std::string& text, std::string* reason)
{
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail("open", path, errno, reason);
    struct stat info;
    if (fstat(fd, &info) != 0) {
        const int error = errno;
        close(fd);
        return Fail("open", path, error, reason);
    }
    size_t done = 0;
    int error = 0;
    while (done < text.size() && error == 0) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR)
            error = errno;
        else if (n == 0)
            error = EIO;
    }
    // What went on before the failure is no whole line: take it back.
    if (error != 0 && ftruncate(fd, info.st_size) != 0)
        error = error ? error : errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    return error == 0 || Fail("write", path, error, reason);
}
