/*
 * Checks lookups of asset names against an index read from "files.txt" in the asset folder and
 * joined with a fixed set of built-in names. Tests write that file, ask IsExistFile2 or its sister
 * forms, and some also inspect the shared set ex_files. A successful read fills the set for good,
 * so a test has to write its index before the lookup meant to find it, and has to start with the
 * set unfilled.
 */
#include "app/files/AssetIndex.h"

#include <fstream>
#include <iterator>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/files/File.h"
#include "platform/AssetManager.h"
#include "support/AssetFolderTest.h"
#include "support/TempDir.h"

namespace {

// Found as soon as an index has been read, even one that does not list them.
const char* const kBuiltIn[] = {
    "btn_a.png", "btn_b.png", "btn_c.png", "btn_d.png", "btn_r.png", "btn_l.png",
    "button_exit.png", "pallid-tundra-logo.png",
};

void WriteFile(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the next lookup.
    std::ofstream(path, std::ios::binary) << bytes;
}

class AssetIndexTest : public AssetFolderTest {
};

TEST_F(AssetIndexTest, NothingExistsUntilTheIndexIsRead)
{
    // A lookup without an index must not count as the one read, or the names written below would
    // never be found.
    EXPECT_FALSE(IsExistFile2("btn_a.png"));
    EXPECT_FALSE(IsExistFile2("files.txt"));
    WriteFile(assets / "files.txt", "other.png");
    for (const char* name : kBuiltIn)
        EXPECT_TRUE(IsExistFile2(name)) << name;
    EXPECT_TRUE(IsExistFile2("other.png"));
}

TEST_F(AssetIndexTest, NamesAreWhitespaceSeparatedCaseSensitiveAndCutAtTheFirstNul)
{
    // The NUL is added as a char because a literal holding it would be cut there when turned into
    // a std::string.
    WriteFile(assets / "files.txt",
              std::string("a.tga  b.tga\r\nc.tga\td/e.png\v\f x.jpg") + '\0' +
                  "hidden.tga more.tga");
    std::set<std::string> expected = {"a.tga", "b.tga", "c.tga", "d/e.png", "x.jpg"};
    expected.insert(std::begin(kBuiltIn), std::end(kBuiltIn));
    EXPECT_TRUE(IsExistFile2("a.tga"));
    EXPECT_EQ(ex_files, expected);

    // "e.png" is only the tail of the listed "d/e.png", and "" would be present if neighbouring
    // separators produced empty names.
    const char* absent[] = {"A.tga", "a.TGA", "hidden.tga", "more.tga", "e.png", "a.tga ", ""};
    for (const char* name : absent)
        EXPECT_FALSE(IsExistFile2(name)) << name;
}

TEST_F(AssetIndexTest, AnEmptyIndexHoldsTheBuiltInNamesOnly)
{
    WriteFile(assets / "files.txt", "");
    for (const char* name : kBuiltIn)
        EXPECT_TRUE(IsExistFile2(name)) << name;
    EXPECT_EQ(ex_files.size(), std::size(kBuiltIn));
}

TEST_F(AssetIndexTest, OtherFormsOfTheLookupAgree)
{
    WriteFile(assets / "files.txt", "pic.tga\n");
    EXPECT_TRUE(IsExistFile("pic.tga"));
    EXPECT_TRUE(File::IsExistFile("pic.tga"));
    EXPECT_FALSE(IsExistFile("Pic.tga"));
    EXPECT_FALSE(File::IsExistFile("Pic.tga"));
}

TEST_F(AssetIndexTest, TheIndexIsReadOnlyFromTheAssetFolder)
{
    // The file utilities would find "files.txt" in the working folder.
    TempDir work;
    WriteFile(work / "files.txt", "pic.tga");
    char previous[4096];
    ASSERT_TRUE(getcwd(previous, sizeof previous));
    ASSERT_EQ(chdir(work.path().c_str()), 0);
    // The answer is kept until the old working folder is restored, since chdir acts on the whole
    // process.
    const bool found = IsExistFile2("pic.tga");
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_FALSE(found);
    EXPECT_TRUE(ex_files.empty());
}

TEST_F(AssetIndexTest, IsReadOnceAndNeverReloaded)
{
    WriteFile(assets / "files.txt", "first.tga");
    EXPECT_TRUE(IsExistFile2("first.tga"));
    WriteFile(assets / "files.txt", "second.tga");
    EXPECT_FALSE(IsExistFile2("second.tga"));
    EXPECT_TRUE(IsExistFile2("first.tga"));
}

TEST_F(AssetIndexTest, ConcurrentFirstLookupsAndOpensFillTheIndexOnce)
{
    WriteFile(assets / "files.txt", "pic.tga");
    WriteFile(assets / "pic.tga", "bytes");
    std::vector<std::thread> threads;
    // Elements are char because vector<bool> packs its bits, and threads writing neighbouring
    // answers would then race.
    std::vector<char> answers(8, 0);
    for (size_t i = 0; i < answers.size(); ++i) {
        threads.emplace_back([&answers, i] {
            File file;
            file.Open("pic.tga");
            answers[i] = IsExistFile2("pic.tga") && !!file;
        });
    }
    for (auto& t : threads)
        t.join();
    for (char answer : answers)
        EXPECT_TRUE(answer);
    // One listed name and eight built-in ones make nine, however many threads arrived first.
    EXPECT_EQ(ex_files.size(), 1u + std::size(kBuiltIn));
}

} // namespace
