/*
 * Resolves asset names against one process-wide root folder and hands out read handles on regular
 * files. Open and WhyNotOpen take the same steps (name check, root, fopen, fstat), so a change to
 * one belongs in the other too. The root sits behind a mutex and is settled by SetRoot or by the
 * first GetRoot.
 */
#include "platform/AssetManager.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <sys/stat.h>

namespace {

std::mutex root_mx;
std::string root;
// Kept apart from the string because SetRoot may store an empty one, which makes names relative to
// the working directory.
bool root_set = false;

std::string DefaultRoot()
{
    const char* env = std::getenv("TOBB_ASSETS");
    return env && *env ? env : "assets";
}

} // namespace

AssetManager::Asset::Asset(std::FILE* file, int64_t length) : file_(file), length_(length) {}

AssetManager::Asset::~Asset()
{
    Close();
}

size_t AssetManager::Asset::Read(void* buffer, size_t count)
{
    return file_ ? std::fread(buffer, 1, count, file_) : 0;
}

void AssetManager::Asset::Close()
{
    if (file_)
        std::fclose(file_);
    // Cleared so that the destructor after a Close does nothing and Read answers 0.
    file_ = nullptr;
}

void AssetManager::SetRoot(const std::string& dir)
{
    std::lock_guard<std::mutex> lock(root_mx);
    root = dir;
    root_set = true;
}

std::string AssetManager::GetRoot()
{
    std::lock_guard<std::mutex> lock(root_mx);
    if (!root_set) {
        root = DefaultRoot();
        root_set = true;
    }
    return root;
}

bool AssetManager::IsInside(const std::string& name)
{
    // A NUL inside the name would end the path early at c_str(), so fopen would see less than was
    // checked.
    if (name.empty() || name[0] == '/' || name.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        // Compares whole components: "a/../b" is refused, "a..b/c" passes.
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

std::string AssetManager::WhyNotOpen(const std::string& name)
{
    if (!IsInside(name))
        return "the name leads outside the assets folder";
    std::string dir = GetRoot();
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    std::FILE* file = std::fopen((dir + name).c_str(), "rb");
    if (!file)
        return std::strerror(errno);
    struct stat info;
    const bool regular = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    std::fclose(file);
    return regular ? "" : "not a regular file";
}

std::unique_ptr<AssetManager::Asset> AssetManager::Open(const std::string& name)
{
    if (!IsInside(name))
        return nullptr;
    std::string dir = GetRoot();
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    std::FILE* file = std::fopen((dir + name).c_str(), "rb");
    if (!file)
        return nullptr;
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return std::make_unique<Asset>(file, static_cast<int64_t>(info.st_size));
}
