#pragma once

#include <fstream>
#include <mutex>
#include <string>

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

// A test whose assets folder is a fresh temporary one. The asset folder and
// its index are process-wide: each test leaves them as it found them.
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

    // Writes an asset file of the temporary folder.
    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(assets / name, std::ios::binary) << bytes;
    }

    TempDir assets;
    std::string previous_root;
};
