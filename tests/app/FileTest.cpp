/*
 * Tests the File reader on assets written to a folder, its fallback to the file utilities, and the
 * helpers that list folders and delete files. A test writes bytes, opens them by name and then
 * reads lines with Gets or raw bytes with Read. Eof turns true only when a read finds too little
 * left, not when the last byte is handed out, so callers have to read first and ask afterwards.
 */
#include "app/files/File.h"

#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/files/AssetIndex.h"
#include "app/files/FolderWalk.h"
#include "platform/AssetManager.h"
#include "support/AssetFolderTest.h"
#include "support/TempDir.h"

namespace {

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileTest : public AssetFolderTest {
protected:
    // Writes the bytes as an asset and opens a reader on them.
    void OpenWith(File& file, const std::string& bytes)
    {
        WriteFile(assets / "data.txt", bytes);
        // Open answers true for a missing file as well, so the check of !file is the one that
        // proves data was found.
        ASSERT_TRUE(file.Open("data.txt"));
        ASSERT_FALSE(!file);
    }
};

// Every line Gets hands out until it reports the end; the call that reports
// it must leave the buffer alone, and none may write past the capacity.
std::vector<std::string> AllLines(File& file, int capacity)
{
    // One byte longer than the capacity: the extra '#' at the end shows whether Gets wrote too
    // far.
    const std::string untouched(static_cast<size_t>(capacity) + 1, '#');
    std::vector<std::string> lines;
    for (;;) {
        std::string buffer = untouched;
        file.Gets(&buffer[0], capacity);
        // Asked after Gets, since the call that returns the last line does not yet report the end.
        if (file.Eof()) {
            EXPECT_EQ(buffer, untouched);
            return lines;
        }
        EXPECT_EQ(buffer.back(), '#') << "written past the capacity";
        lines.emplace_back(buffer.c_str());
    }
}

TEST_F(FileTest, GetsSplitsOnRunsOfLineEnds)
{
    // A line ends at a run of CR, LF or NUL bytes, and the whole run is consumed with it. A line
    // end at the very start therefore still yields one empty line. A capacity of 4 leaves room for
    // three characters and the NUL, and a capacity of 1 for the NUL alone.
    const struct {
        std::string bytes;
        int capacity;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\n\r\nb", 256, {"a", "b"}},
        {"\nfirst\nsecond", 256, {"", "first", "second"}},
        {"abc", 256, {"abc"}},
        {"", 256, {}},
        {std::string("a\0\0b\r\0\nc\n\n", 10), 256, {"a", "b", "c"}},
        {"one\rtwo\n\rthree\r\n", 256, {"one", "two", "three"}},
        {"caf\xC3\xA9\x80\xFF\n", 256, {"caf\xC3\xA9\x80\xFF"}},
        // Too long for the buffer: cut, and the rest of the line is dropped.
        {"abcdef\ngh\n", 4, {"abc", "gh"}},
        {"abc\n", 4, {"abc"}},
        {"ab\n", 1, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        File file;
        OpenWith(file, c.bytes);
        EXPECT_EQ(AllLines(file, c.capacity), c.lines);
    }
}

TEST_F(FileTest, GetsReportsTheEndOnlyOnTheCallAfterTheLastLine)
{
    File file;
    OpenWith(file, "abc");
    char buffer[16];
    file.Gets(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "abc");
    // All three bytes are consumed, yet the end is reported only by the next call, which leaves
    // the buffer as it was.
    EXPECT_FALSE(file.Eof());
    file.Gets(buffer, sizeof buffer);
    EXPECT_TRUE(file.Eof());
    EXPECT_STREQ(buffer, "abc");
}

TEST_F(FileTest, GetsOfAnyLengthIntoAString)
{
    const std::string longLine(5000, 'x');
    File file;
    // The "\r\n\n" counts as a single run, so the second call returns "short" and not an empty
    // line.
    OpenWith(file, longLine + "\r\n\nshort");
    std::string line = "old";
    file.Gets(line);
    EXPECT_EQ(line, longLine);
    file.Gets(line);
    EXPECT_EQ(line, "short");
    file.Gets(line);
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(line, "short");
}

TEST_F(FileTest, ReadCopiesWhatRemainsAndZeroFillsPastTheEnd)
{
    File file;
    OpenWith(file, "abcd");
    // The steps share one reader, and each starts where the one before it stopped.
    const struct {
        uint32_t count;
        std::string expected;
        bool eof;
    } steps[] = {
        {2, "ab", false},
        {2, "cd", false},                        // exactly to the end
        {3, std::string("\0\0\0", 3), true},     // at the end
    };
    for (const auto& step : steps) {
        std::string got(step.count, '#');
        file.Read(&got[0], step.count);
        EXPECT_EQ(got, step.expected);
        EXPECT_EQ(file.Eof(), step.eof);
    }

    File straddling;
    OpenWith(straddling, "abcd");
    char skip[3];
    straddling.Read(skip, 3);
    std::string got(4, '#');
    // One byte is left of the four asked for, so the result is 'd' and three zeros, and falling
    // short sets Eof.
    straddling.Read(&got[0], 4);
    EXPECT_EQ(got, std::string("d\0\0\0", 4));
    EXPECT_TRUE(straddling.Eof());
}

TEST_F(FileTest, EmptyDataEndsOnTheFirstRead)
{
    File file;
    OpenWith(file, "");
    char byte = '#';
    file.Read(&byte, 1);
    EXPECT_TRUE(file.Eof());
    // The '#' is overwritten even though there was nothing to copy.
    EXPECT_EQ(byte, 0);
}

TEST_F(FileTest, MissingFileStillOpensButHoldsNothing)
{
    File file;
    EXPECT_TRUE(file.Open("nowhere.bin"));
    EXPECT_TRUE(!file);
    EXPECT_EQ(file.GetLength(), 0);
    char buffer[8] = "keep";
    // With no data, Gets leaves its buffer alone while Read below still fills its target with
    // zeros.
    file.Gets(buffer, sizeof buffer);
    EXPECT_TRUE(file.Eof());
    EXPECT_STREQ(buffer, "keep");
    int value = 7;
    file.Read(&value, sizeof value);
    EXPECT_EQ(value, 0);
}

TEST_F(FileTest, AReaderThatFoundNothingCanBeOpenedAgain)
{
    WriteFile(assets / "fallback.tga", "pic");
    File file;
    // A failed open must leave no trace such as a set Eof, so that a caller can try a second name
    // with the same reader.
    file.Open("missing.tga");
    ASSERT_TRUE(!file);
    file.Open("fallback.tga");
    ASSERT_FALSE(!file);
    EXPECT_EQ(file.GetLength(), 3);
    EXPECT_FALSE(file.Eof());
}

TEST_F(FileTest, DataIsWholeAndFollowedByANul)
{
    // The length is given because the bytes hold a NUL, which would otherwise end the string after
    // "x".
    const std::string bytes("x\0y\xFF", 4);
    File file;
    OpenWith(file, bytes);
    ASSERT_EQ(file.GetLength(), 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.GetData()), 4), bytes);
    // The byte just past the length is readable and zero, so text data can be used as a C string.
    EXPECT_EQ(file.GetData()[4], 0);
}

TEST_F(FileTest, FallsBackToTheFileUtilities)
{
    TempDir elsewhere;
    WriteFile(elsewhere / "save.dat", "saved");
    WriteFile(assets / "sounds.xml", "<xml/>");
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {elsewhere / "save.dat", "saved"}, // refused by the asset folder
        {"/sounds.xml", "<xml/>"},          // the application folder is ""
    };
    for (const auto& c : cases) {
        File file;
        file.Open(c.name);
        ASSERT_FALSE(!file) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.GetData()), file.GetLength()),
                  c.expected);
        EXPECT_EQ(file.GetData()[file.GetLength()], 0);
    }
}

TEST_F(FileTest, FindFileAndDestroyPackDoNothingHarmful)
{
    File file;
    EXPECT_EQ(file.FindFile(nullptr, nullptr, nullptr), 0);
    // The map is static, and the entry gives DestroyPack something to clear.
    File::fmap["x"] = "y";
    File::DestroyPack();
    EXPECT_TRUE(File::fmap.empty());
}

TEST(FolderWalkTest, FindsEveryEntryBelowAFolderOnce)
{
    TempDir root;
    mkdir((root / "sub").c_str(), 0755);
    WriteFile(root / "a.txt", "a");
    WriteFile(root / "sub/b.txt", "b");
    // A link back up must not make the walk endless.
    ASSERT_EQ(symlink(root.path().c_str(), (root / "sub/up").c_str()), 0);

    std::deque<std::string> names, paths;
    FindFiles(root.path(), names, paths);
    // A multiset, because a plain set would hide an entry reported twice. The link "up" is listed
    // once but not followed.
    EXPECT_EQ(std::multiset<std::string>(names.begin(), names.end()),
              (std::multiset<std::string>{"a.txt", "sub", "b.txt", "up"}));
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()),
              (std::set<std::string>{root / "a.txt", root / "sub", root / "sub/b.txt",
                                     root / "sub/up"}));

    // Lists one level only, by bare name and with "." and "..", so "b.txt" inside "sub" is absent.
    const auto entries = travelDirectory(root.path());
    EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()),
              (std::set<std::string>{".", "..", "a.txt", "sub"}));
    EXPECT_TRUE(travelDirectory(root / "none").empty());
}

TEST(FolderWalkTest, DeleteFileAnswersTheResultOfRemoving)
{
    TempDir root;
    WriteFile(root / "gone.txt", "x");
    // Zero means the file was removed. The second call fails because it is already gone.
    EXPECT_EQ(DeleteFile((root / "gone.txt").c_str()), 0);
    EXPECT_NE(DeleteFile((root / "gone.txt").c_str()), 0);
}

} // namespace
