/*
 * Checks where files are looked up, what a read returns, and which folder is chosen for written
 * data. The read tests use a fixture that points the process-wide asset root at a temporary folder
 * and puts the old one back. The data path tests need no assets and steer the choice through
 * SetDataPath and the environment instead.
 */
#include "platform/FileUtils.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/AssetManager.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

bool IsFolder(const std::string& path)
{
    struct stat info;
    // The order matters: info is filled only if stat succeeds, so its mode may be read only after
    // that test.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Points the asset folder at a fresh folder for one test.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_root = AssetManager::GetRoot();
        AssetManager::SetRoot(root.path());
    }
    void TearDown() override { AssetManager::SetRoot(previous_root); }

    TempDir root;
    std::string previous_root;
};

TEST_F(FileUtilsTest, ReadsRelativeToTheAssetsFolderThenAsGiven)
{
    TempDir elsewhere;
    WriteFile(root / "level.bin", "in root");
    WriteFile(elsewhere / "level.bin", "elsewhere");

    // Both folders hold the same file name, so the content tells which copy was found. The
    // absolute path does not exist below the root and is therefore taken as given.
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {"level.bin", "in root"},
        {"/level.bin", "in root"}, // the form "" + "/name" that callers build
        {elsewhere / "level.bin", "elsewhere"},
    };
    for (const auto& c : cases) {
        int32_t size = -1;
        auto data = FileUtils::GetFileData(c.name, "rb", &size);
        ASSERT_TRUE(data) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), c.expected);
        // The buffer is one byte longer than size reports, so text can be used as a C string.
        EXPECT_EQ(data[size], 0) << "the bytes are followed by a NUL";
    }
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersGiveNothing)
{
    mkdir((root / "folder").c_str(), 0755);
    // On Linux a folder can be opened for reading like a file, so a successful open alone does not
    // prove that there is data to read.
    for (const std::string name : {"missing.bin", "folder", "", root.path().c_str()}) {
        int32_t size = -1;
        EXPECT_FALSE(FileUtils::GetFileData(name, "rb", &size)) << name;
        EXPECT_EQ(size, 0);
    }
}

TEST_F(FileUtilsTest, EmptyFileIsReadAsZeroBytes)
{
    WriteFile(root / "empty", "");
    int32_t size = -1;
    auto data = FileUtils::GetFileData("empty", "rb", &size);
    // An empty file gives a buffer and a missing one gives none, while size is 0 for both; only
    // the pointer tells them apart.
    ASSERT_TRUE(data);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(data[0], 0);
}

TEST(FileUtilsDataPathTest, GivenIsCreatedWithATrailingSlash)
{
    TempDir base;
    // Neither a nor a/b exists yet, so missing parents have to be created too.
    FileUtils::SetDataPath(base / "a/b");
    EXPECT_EQ(FileUtils::GetWritablePath(), base / "a/b/");
    EXPECT_TRUE(IsFolder(base / "a/b"));
    FileUtils::SetDataPath(base / "c/");
    EXPECT_EQ(FileUtils::GetWritablePath(), base / "c/");
    FileUtils::SetDataPath("");
}

TEST(FileUtilsDataPathTest, FallsBackToXdgThenHome)
{
    TempDir xdg, home;
    FileUtils::SetDataPath("");
    {
        ScopedEnv x("XDG_DATA_HOME", xdg.path().c_str());
        EXPECT_EQ(FileUtils::GetWritablePath(), xdg / "stupendous-tobb/");
        EXPECT_TRUE(IsFolder(xdg / "stupendous-tobb"));
    }
    // XDG_DATA_HOME counts only as an absolute path; for these values the choice falls to
    // .local/share below HOME. From the second round on that folder already exists, which must not
    // be an error.
    const char* unusable[] = {nullptr, "", "relative/dir"};
    for (const char* value : unusable) {
        ScopedEnv x("XDG_DATA_HOME", value);
        ScopedEnv h("HOME", home.path().c_str());
        EXPECT_EQ(FileUtils::GetWritablePath(), home / ".local/share/stupendous-tobb/");
        EXPECT_TRUE(IsFolder(home / ".local/share/stupendous-tobb"));
    }
}

} // namespace
