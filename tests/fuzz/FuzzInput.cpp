#include "FuzzInput.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unistd.h>

#include "app/files/AssetIndex.h"
#include "app/log/Globals.h"
#include "platform/AssetManager.h"
#include "platform/FileUtils.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowFatal(const char*)
{
    throw FuzzInput::Fatal{};
}

// The process's own folder, removed when it ends.
struct ScratchFolder {
    ScratchFolder() : path(fs::temp_directory_path() / ("tobb-fuzz-" + std::to_string(getpid())))
    {
        fs::create_directories(path / "assets");
        fs::create_directories(path / "data");
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

const fs::path& Folder()
{
    static const ScratchFolder folder;
    return folder.path;
}

std::string& FixedNames()
{
    static std::string names;
    return names;
}

void WriteFile(const fs::path& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

void FuzzInput::Install()
{
    SetAppErrorHandler(ThrowFatal);
    AssetManager::SetRoot(Folder() / "assets");
    FileUtils::SetDataPath(Folder() / "data");
}

void FuzzInput::PutAsset(const std::string& name, const uint8_t* data, size_t size)
{
    Install();
    WriteFile(Folder() / "assets" / name, data, size);
    const std::string index = FixedNames() + name + "\n";
    WriteFile(Folder() / "assets" / "files.txt", reinterpret_cast<const uint8_t*>(index.data()), index.size());
    std::lock_guard<std::mutex> lock(is_ex_mx);
    ex_files.clear();
}

void FuzzInput::PutIndex(const uint8_t* data, size_t size)
{
    Install();
    WriteFile(Folder() / "assets" / "files.txt", data, size);
    std::lock_guard<std::mutex> lock(is_ex_mx);
    ex_files.clear();
}

void FuzzInput::PutDataFile(const std::string& name, const uint8_t* data, size_t size)
{
    Install();
    WriteFile(Folder() / "data" / name, data, size);
}

void FuzzInput::AddFixedAsset(const std::string& name, const std::string& bytes)
{
    Install();
    WriteFile(Folder() / "assets" / name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    FixedNames() += name + "\n";
}
