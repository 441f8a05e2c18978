/*
 * Reads whole files into memory and settles the folder for writable data. GetFileData tries a name
 * under the asset root first, then as a path of its own. The data folder is the one given to
 * SetDataPath, or else is worked out from the environment at each call; the mutex guards just the
 * stored string, and folders are made outside it. GetWritablePath ignores a failure to make them,
 * PrepareWritablePath reports it.
 */
#include "platform/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AssetManager.h"

namespace {

const char* const kAppFolder = "stupendous-tobb/";

std::mutex data_mx;
std::string data_path;

std::string WithSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

std::string DefaultDataPath()
{
    // Relative values of XDG_DATA_HOME are to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return WithSlash(xdg) + kAppFolder;
    return WithSlash(HomeFolder()) + ".local/share/" + kAppFolder;
}

// Answers 0, or the error of the first folder that could not be made.
int MakeFolders(const std::string& path)
{
    // Makes the parts that end in a slash, parents first: "/a/b/" gives "/a", then "/a/b".
    // Starting at 1 skips the root's slash.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        struct stat info;
        if (stat(folder.c_str(), &info) == 0)
            continue;
        // EEXIST is no failure: another process may have made the folder since the stat.
        if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

std::string CurrentDataPath()
{
    std::lock_guard<std::mutex> lock(data_mx);
    return data_path.empty() ? DefaultDataPath() : data_path;
}

std::unique_ptr<unsigned char[]> ReadWhole(const std::string& path, const char* mode, int32_t* size)
{
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file)
        return nullptr;
    struct stat info;
    const bool fits = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) &&
                      info.st_size < std::numeric_limits<int32_t>::max();
    std::unique_ptr<unsigned char[]> data;
    if (fits) {
        const size_t length = static_cast<size_t>(info.st_size);
        // The extra byte holds the closing zero, so an empty file gives a non-null buffer with
        // size 0, distinct from a failure.
        data.reset(new unsigned char[length + 1]);
        const size_t got = std::fread(data.get(), 1, length, file);
        data[got] = 0;
        *size = static_cast<int32_t>(got);
    }
    std::fclose(file);
    return data;
}

} // namespace

std::unique_ptr<unsigned char[]> FileUtils::GetFileData(const std::string& name, const char* mode,
                                                        int32_t* size)
{
    *size = 0;
    const std::string root = AssetManager::GetRoot();
    if (!name.empty() && !root.empty()) {
        if (auto data = ReadWhole(WithSlash(root) + name, mode, size))
            return data;
    }
    return name.empty() ? nullptr : ReadWhole(name, mode, size);
}

void FileUtils::SetDataPath(const std::string& dir)
{
    std::lock_guard<std::mutex> lock(data_mx);
    // An empty dir stays empty, which brings the default folder back.
    data_path = WithSlash(dir);
}

std::string FileUtils::GetWritablePath()
{
    const std::string path = CurrentDataPath();
    MakeFolders(path);
    return path;
}

bool FileUtils::PrepareWritablePath(std::string& error)
{
    const std::string path = CurrentDataPath();
    int failure = MakeFolders(path);
    struct stat info;
    // MakeFolders accepts whatever already exists, so a plain file in the last place, or a folder
    // without write or search permission, shows up only here.
    if (failure == 0 && stat(path.c_str(), &info) != 0)
        failure = errno;
    else if (failure == 0 && !S_ISDIR(info.st_mode))
        failure = ENOTDIR;
    else if (failure == 0 && access(path.c_str(), W_OK | X_OK) != 0)
        failure = errno;
    if (failure == 0)
        return true;
    error = "cannot use data folder " + path + ": " + std::strerror(failure);
    return false;
}
