/*
 * Checks the sound banks BankWriter makes by reading them back with CkBankFile. Entries go in
 * through Add or AddFolder and Encode turns them into bytes; TableOf and DataOf then recover the
 * names and data to compare. The refusals are checked through the returned false and the error
 * text.
 */
#include "tools/BankWriter.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/ck/CkBankFile.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

namespace {

std::vector<CkBankFile::Entry> TableOf(const Bytes& bank)
{
    std::vector<CkBankFile::Entry> entries;
    std::string error;
    EXPECT_TRUE(CkBankFile::ReadTable(bank.data(), bank.size(), entries, error)) << error;
    return entries;
}

Bytes DataOf(const Bytes& bank, const CkBankFile::Entry& entry)
{
    // The offset counts from the start of the bank. It is used unchecked, so the entry must come
    // from this same bank's table.
    return Bytes(bank.begin() + entry.offset, bank.begin() + entry.offset + entry.size);
}

TEST(BankWriterTest, EntriesKeepTheirBytesAndOrder)
{
    BankWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Add("Pop1", Bytes{1, 2, 3}, error));
    ASSERT_TRUE(writer.Add("Heart", Bytes(1000, 9), error));
    Bytes bank;
    ASSERT_TRUE(writer.Encode(bank, error)) << error;
    const std::vector<CkBankFile::Entry> entries = TableOf(bank);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Pop1");
    EXPECT_EQ(DataOf(bank, entries[0]), (Bytes{1, 2, 3}));
    EXPECT_EQ(entries[1].name, "Heart");
    EXPECT_EQ(DataOf(bank, entries[1]), Bytes(1000, 9));
}

TEST(BankWriterTest, UnusableNamesAreRefused)
{
    BankWriter writer;
    std::string error;
    // 63 characters is the longest name accepted. Adding it here also makes the last name in the
    // list below a repeat.
    ASSERT_TRUE(writer.Add(std::string(63, 'n'), Bytes{1}, error));
    // The length of 3 keeps the zero byte inside the string; without it the name would end at "a"
    // and be a usable one.
    const std::string names[] = {"", std::string(64, 'n'), std::string("a\0b", 3), std::string(63, 'n')};
    for (const std::string& name : names) {
        // Emptied each round, so every refusal has to write a message of its own.
        error.clear();
        EXPECT_FALSE(writer.Add(name, Bytes{1}, error)) << name.size();
        EXPECT_FALSE(error.empty());
    }
}

TEST(BankWriterTest, AFolderBecomesOneEntryAFileInNameOrder)
{
    TempDir folder;
    SoundFiles::Write(folder / "Pop1.wav", SoundFiles::ToneWav(0.01));
    // Written after Pop1 but expected first, as entries go by name. The name ends at the first
    // dot, so "Heart.ogg.mp3" becomes "Heart".
    SoundFiles::Write(folder / "Heart.ogg.mp3", Bytes{7, 7});
    mkdir((folder / "inner").c_str(), 0755);
    // Must not turn up in the bank: folders inside the folder are not entered.
    SoundFiles::Write(folder / "inner/Star.wav", Bytes{1});
    BankWriter writer;
    std::string error;
    ASSERT_TRUE(writer.AddFolder(folder.path(), error)) << error;
    Bytes bank;
    ASSERT_TRUE(writer.Encode(bank, error));
    const std::vector<CkBankFile::Entry> entries = TableOf(bank);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Heart");
    EXPECT_EQ(DataOf(bank, entries[0]), (Bytes{7, 7}));
    EXPECT_EQ(entries[1].name, "Pop1");
    EXPECT_EQ(DataOf(bank, entries[1]), SoundFiles::ToneWav(0.01));

    // Two files of one name up to the dot, and a folder that is not there.
    SoundFiles::Write(folder / "Heart.wav", Bytes{1});
    BankWriter twice;
    EXPECT_FALSE(twice.AddFolder(folder.path(), error));
    EXPECT_NE(error.find("\"Heart\" added twice"), std::string::npos) << error;
    EXPECT_FALSE(BankWriter().AddFolder(folder / "missing", error));
}

} // namespace
