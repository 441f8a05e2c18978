/*
 * Checks how CkBankFile reads the entry table of a sound bank held in memory. Valid banks come
 * from SoundFiles; the refusal cases damage a fresh copy of a two-entry bank in one place and look
 * for the reason in the error text. The offset helpers mirror the table layout, in which each
 * entry holds its name, then a 32-bit offset, then a 32-bit size.
 */
#include "platform/ck/CkBankFile.h"

#include <functional>

#include <gtest/gtest.h>

#include "support/SoundFiles.h"

namespace {

// Writes the value over four existing bytes, lowest byte first: 1000 becomes e8 03 00 00.
void Set32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}

// Offsets of the fields of entry i.
size_t NameAt(size_t i)
{
    return CkBankFile::kHeaderSize + i * CkBankFile::kEntrySize;
}

size_t OffsetAt(size_t i)
{
    return NameAt(i) + CkBankFile::kNameSize;
}

size_t SizeAt(size_t i)
{
    return OffsetAt(i) + 4;
}

Bytes TwoEntries()
{
    return SoundFiles::Bank({{"Heart", Bytes(10, 1)}, {"Pop1", Bytes(7, 2)}});
}

TEST(CkBankFileTest, ReadsNamesOffsetsAndSizes)
{
    const Bytes bank = TwoEntries();
    std::vector<CkBankFile::Entry> entries;
    std::string error;
    ASSERT_TRUE(CkBankFile::ReadTable(bank.data(), bank.size(), entries, error)) << error;
    ASSERT_EQ(entries.size(), 2u);
    // Offsets count from the start of the bank, and the data lies back to back after the table, so
    // the second entry starts 10 bytes after the first.
    const size_t tableEnd = CkBankFile::kHeaderSize + 2 * CkBankFile::kEntrySize;
    EXPECT_EQ(entries[0].name, "Heart");
    EXPECT_EQ(entries[0].offset, tableEnd);
    EXPECT_EQ(entries[0].size, 10u);
    EXPECT_EQ(entries[1].name, "Pop1");
    EXPECT_EQ(entries[1].offset, tableEnd + 10);
    EXPECT_EQ(entries[1].size, 7u);
}

TEST(CkBankFileTest, AnEmptyBankHasNoEntries)
{
    const Bytes bank = SoundFiles::Bank({});
    std::vector<CkBankFile::Entry> entries;
    std::string error;
    EXPECT_TRUE(CkBankFile::ReadTable(bank.data(), bank.size(), entries, error));
    EXPECT_TRUE(entries.empty());
}

TEST(CkBankFileTest, BrokenTablesAreRefusedWithTheirReason)
{
    const size_t tableEnd = CkBankFile::kHeaderSize + 2 * CkBankFile::kEntrySize;
    // The limits are hit closely: data starting one byte before the table's end, and a size of 8
    // where 7 bytes remain. The huge values test the arithmetic: a size of 0xfffffffa added to the
    // offset in 32 bits would wrap to 6 below it and seem to fit. Copying 6 bytes of "Heart"
    // includes its terminator.
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* reason;
    } cases[] = {
        {"shorter than the header", [](Bytes& b) { b.resize(7); }, "not a sound bank"},
        {"another magic", [](Bytes& b) { b[0] = 'C'; }, "not a sound bank"},
        {"more entries than bytes", [](Bytes& b) { Set32(b, 4, 1000); }, "entry table runs past"},
        {"a count that wraps", [](Bytes& b) { Set32(b, 4, 0xffffffffu); }, "entry table runs past"},
        {"a table cut short", [](Bytes& b) { b.resize(CkBankFile::kHeaderSize + CkBankFile::kEntrySize + 5); },
         "entry table runs past"},
        {"a name without its end", [](Bytes& b) { std::fill_n(b.begin() + NameAt(0), CkBankFile::kNameSize, 'x'); },
         "not terminated"},
        {"an empty name", [](Bytes& b) { b[NameAt(1)] = 0; }, "has no name"},
        {"data inside the table", [tableEnd](Bytes& b) { Set32(b, OffsetAt(0), static_cast<uint32_t>(tableEnd - 1)); },
         "\"Heart\" lies outside"},
        {"data past the end", [](Bytes& b) { Set32(b, SizeAt(1), 8); }, "\"Pop1\" lies outside"},
        {"an offset past the end", [](Bytes& b) { Set32(b, OffsetAt(1), 0xfffffff0u); }, "\"Pop1\" lies outside"},
        {"a size that wraps the offset", [](Bytes& b) { Set32(b, SizeAt(0), 0xfffffffau); }, "\"Heart\" lies outside"},
        {"no data", [](Bytes& b) { Set32(b, SizeAt(1), 0); }, "\"Pop1\" has no data"},
        {"a name twice", [](Bytes& b) { std::copy_n("Heart", 6, b.begin() + NameAt(1)); }, "\"Heart\" is named twice"},
    };
    for (const auto& c : cases) {
        // Each case starts from an undamaged bank, so a refusal comes from its own damage.
        Bytes bank = TwoEntries();
        c.damage(bank);
        std::vector<CkBankFile::Entry> entries;
        std::string error;
        EXPECT_FALSE(CkBankFile::ReadTable(bank.data(), bank.size(), entries, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
