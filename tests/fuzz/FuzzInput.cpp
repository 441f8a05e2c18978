/*
 * Keeps a per-process folder on disk with an asset side and a data side, and points the asset and
 * file layers at it. The Put functions write an input there and rewrite the index only when its
 * names differ from the last ones written. Names of fixed and linked assets collect in one shared
 * string that PutAsset puts before the input's own name.
 */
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

// Must not return to the reader that reported the error; only Run catches this, so a fatal error
// raised outside Run is not stopped here.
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
        // The error code overload keeps the destructor from throwing; linked assets lose only
        // their links, not the files behind them.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

const fs::path& Folder()
{
    // Built on first use, so the folder exists before any path into it is handed out.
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

// The asset index, read again at the next lookup. A pack's whole index is
// read again after each change, so the same names leave it as it is.
void WriteIndex(const std::string& names)
{
    static std::string written;
    if (names == written)
        return;
    written = names;
    WriteFile(Folder() / "assets" / "files.txt", reinterpret_cast<const uint8_t*>(names.data()), names.size());
    // The names are dropped after the file is written, so the lookup that refills them finds the
    // new index.
    std::lock_guard<std::mutex> lock(is_ex_mx);
    ex_files.clear();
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
    WriteIndex(FixedNames() + name + "\n");
}

void FuzzInput::PutIndex(const uint8_t* data, size_t size)
{
    Install();
    WriteIndex(std::string(reinterpret_cast<const char*>(data), size));
}

void FuzzInput::PutDataFile(const std::string& name, const uint8_t* data, size_t size)
{
    Install();
    WriteFile(Folder() / "data" / name, data, size);
}

void FuzzInput::LinkAssets(const std::string& folder, const std::string& except)
{
    Install();
    std::ifstream index(fs::path(folder) / "files.txt");
    for (std::string name; std::getline(index, name);) {
        // The pack's own index and the excepted file must not be linked, since later writes under
        // those names would go through the link into the pack.
        if (name.empty() || name == "files.txt" || name == except)
            continue;
        const fs::path link = Folder() / "assets" / name;
        fs::create_directories(link.parent_path());
        std::error_code ignored;
        // A link that already exists makes this fail harmlessly and stays in place.
        fs::create_symlink(fs::path(folder) / name, link, ignored);
        FixedNames() += name + "\n";
    }
    WriteIndex(FixedNames());
}

void FuzzInput::AddFixedAsset(const std::string& name, const std::string& bytes)
{
    Install();
    WriteFile(Folder() / "assets" / name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // The index on disk is not touched here; the name reaches it with the next PutAsset or
    // LinkAssets.
    FixedNames() += name + "\n";
}
