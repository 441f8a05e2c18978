#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/files/AssetIndex.h"
#include "platform/AssetManager.h"
#include "support/TempDir.h"

// The asset index is read once and kept: a test that changes the assets
// makes it read again.
inline void ForgetAssetIndex()
{
    std::lock_guard<std::mutex> lock(is_ex_mx);
    ex_files.clear();
}

// A test whose assets folder is a fresh temporary one with its own index.
// The asset folder and its index are process-wide: each test leaves them as
// it found them.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_root = AssetManager::GetRoot();
        AssetManager::SetRoot(assets.path());
        ForgetIndex();
    }

    void TearDown() override
    {
        AssetManager::SetRoot(previous_root);
        ForgetIndex();
    }

    static void ForgetIndex() { ForgetAssetIndex(); }

    // Writes an asset file of the temporary folder, leaving the index alone.
    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(assets / name, std::ios::binary) << bytes;
    }

    // Writes an asset file and lists it in the index. A file or a link to
    // the sample pack of that name is replaced, never written through.
    void AddAsset(const std::string& name, const std::string& bytes)
    {
        std::filesystem::remove(assets / name);
        Write(name, bytes);
        indexed.insert(name);
        WriteIndex();
    }

    void AddAsset(const std::string& name, const std::vector<unsigned char>& bytes)
    {
        AddAsset(name, std::string(bytes.begin(), bytes.end()));
    }

    // Deletes the file and drops it from the index.
    void RemoveAsset(const std::string& name)
    {
        std::filesystem::remove(assets / name);
        indexed.erase(name);
        WriteIndex();
    }

    // Links every file of the sample pack into the folder and lists it, but
    // for the names given, which the test writes itself.
    void LinkSamplePack(const std::set<std::string>& except = {})
    {
        std::ifstream index(std::string(TOBB_SAMPLE_ASSETS) + "/files.txt");
        for (std::string name; std::getline(index, name);) {
            if (name.empty() || except.count(name))
                continue;
            const std::filesystem::path link = std::filesystem::path(assets.path()) / name;
            std::filesystem::create_directories(link.parent_path());
            std::filesystem::create_symlink(std::filesystem::path(TOBB_SAMPLE_ASSETS) / name, link);
            indexed.insert(name);
        }
        WriteIndex();
    }

    // Lists the names added so far in the folder's "files.txt"; the asset
    // index reads it again at the next lookup.
    void WriteIndex()
    {
        std::string text;
        for (const std::string& name : indexed)
            text += name + "\n";
        std::filesystem::remove(assets / "files.txt");
        Write("files.txt", text);
        ForgetIndex();
    }

    TempDir assets;
    std::string previous_root;
    // The names the folder's index lists.
    std::set<std::string> indexed;
};
