#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace {

// A death test's child leaves through exit() with its fixture still on the
// stack, so no destructor removes the folders it made; the folders still
// alive are removed here when the process ends instead. A child forked
// without exec shares the parent's list, so only folders this process made
// are removed.
class LiveFolders {
public:
    static LiveFolders& Get()
    {
        static LiveFolders folders;
        return folders;
    }

    void Add(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        paths_[path] = getpid();
    }

    void Remove(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        paths_.erase(path);
        Delete(path);
    }

    ~LiveFolders()
    {
        for (const auto& [path, maker] : paths_) {
            if (maker == getpid())
                Delete(path);
        }
    }

private:
    static void Delete(const std::string& path)
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::mutex mutex_;
    std::map<std::string, pid_t> paths_;
};

}  // namespace

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tobb-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    LiveFolders::Get().Add(path_);
}

TempDir::~TempDir()
{
    LiveFolders::Get().Remove(path_);
}
