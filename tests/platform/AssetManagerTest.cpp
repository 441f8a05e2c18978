/*
 * Checks which names AssetManager opens and what an opened asset returns, using real files in a
 * temporary directory. The fixture makes an asset folder inside that directory, points the
 * process-wide root at it and puts the old root back afterwards. The default root is tested
 * without the fixture, since that would already have chosen one.
 */
#include "platform/AssetManager.h"

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mkdir((outside / "assets").c_str(), 0755);
        mkdir((root() + "/sub").c_str(), 0755);
        // The explicit length of 7 keeps the NUL inside the data, so a reader that stops at a NUL
        // would come up short.
        WriteFile(root() + "/a.txt", std::string("abc\0def", 7));
        WriteFile(root() + "/sub/b.txt", "inner");
        // This file really exists beside the root, so a refusal of its name cannot be put down to
        // a missing file.
        WriteFile(outside / "secret.txt", "outside");
        previous_root = AssetManager::GetRoot();
        AssetManager::SetRoot(root());
    }

    void TearDown() override { AssetManager::SetRoot(previous_root); }

    std::string root() const { return outside / "assets"; }

    TempDir outside;
    std::string previous_root;
};

TEST_F(AssetManagerTest, OpensReadsAndClosesFilesInsideTheFolder)
{
    auto asset = AssetManager::Open("a.txt");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->GetLength(), 7);
    std::string bytes(10, 'x');
    // Asking for 10 bytes yields the 7 there are; after Close the same call yields 0.
    EXPECT_EQ(asset->Read(&bytes[0], bytes.size()), 7u);
    EXPECT_EQ(bytes.substr(0, 7), std::string("abc\0def", 7));
    asset->Close();
    EXPECT_EQ(asset->Read(&bytes[0], 1), 0u);

    auto inner = AssetManager::Open("sub/b.txt");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetLength(), 5);
    EXPECT_TRUE(AssetManager::Open("./sub/b.txt"));
}

TEST_F(AssetManagerTest, NamesThatLeaveTheFolderOrAreNoFileAreNotFound)
{
    const std::string refused[] = {
        outside / "secret.txt",     // absolute, though the file exists
        root() + "/a.txt",          // absolute path to a file inside
        "../secret.txt",
        "sub/../a.txt",
        "sub/../../secret.txt",
        "..",
        "sub/..",
        "",
        "missing.txt",
        "sub",                      // a folder is no asset
        std::string("a.txt\0x", 7), // a NUL would cut the name short
    };
    for (const std::string& name : refused)
        EXPECT_FALSE(AssetManager::Open(name)) << name;
}

TEST_F(AssetManagerTest, DotsInsideANameAreAllowed)
{
    WriteFile(root() + "/..name", "dots");
    WriteFile(root() + "/sub/x..y", "dots");
    EXPECT_TRUE(AssetManager::Open("..name"));
    EXPECT_TRUE(AssetManager::Open("sub/x..y"));
}

TEST(AssetManagerRootTest, DefaultsToTheEnvironmentThenAssets)
{
    // A fresh process, so that no root has been chosen yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the test again in a new process up to the checked statement, so
    // GetRoot sees the environment as set just before it.
    setenv("TOBB_ASSETS", "/srv/tobb/assets", 1);
    EXPECT_EXIT(std::exit(AssetManager::GetRoot() == "/srv/tobb/assets" ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
    unsetenv("TOBB_ASSETS");
    EXPECT_EXIT(std::exit(AssetManager::GetRoot() == "assets" ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

} // namespace
