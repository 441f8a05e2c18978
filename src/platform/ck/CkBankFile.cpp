/*
 * Parses the table of a sound bank and refuses it unless each entry's range lies inside the file.
 * ReadTable checks the header and the count, then has ReadEntry check one record at a time. After
 * a failure entries may still hold the records read before the bad one, so the result must be
 * looked at first.
 */
#include "platform/ck/CkBankFile.h"

#include <cstring>
#include <set>

namespace CkBankFile {

namespace {

uint32_t Get32(const unsigned char* p)
{
    // Put together from single bytes, so neither the host's byte order nor the alignment of p
    // matters.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool ReadEntry(const unsigned char* record, size_t fileSize, size_t tableEnd, Entry& entry, std::string& error)
{
    const void* end = std::memchr(record, '\0', kNameSize);
    if (!end) {
        error = "an entry name is not terminated";
        return false;
    }
    entry.name.assign(reinterpret_cast<const char*>(record), static_cast<const unsigned char*>(end) - record);
    entry.offset = Get32(record + kNameSize);
    entry.size = Get32(record + kNameSize + 4);
    // The offset is compared with fileSize before the subtraction, which would wrap otherwise. In
    // a 1000-byte file, data at offset 900 may have 100 bytes but not 101.
    if (entry.name.empty())
        error = "an entry has no name";
    else if (entry.offset < tableEnd || entry.offset > fileSize || entry.size > fileSize - entry.offset)
        error = "the data of \"" + entry.name + "\" lies outside the file";
    else if (entry.size == 0)
        error = "\"" + entry.name + "\" has no data";
    else
        return true;
    return false;
}

} // namespace

bool ReadTable(const unsigned char* data, size_t size, std::vector<Entry>& entries, std::string& error)
{
    entries.clear();
    if (size < kHeaderSize || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
        error = "not a sound bank of this program";
        return false;
    }
    const uint32_t count = Get32(data + 4);
    // Dividing keeps a huge count from overflowing a product. A file of 152 bytes has room for
    // (152 - 8) / 72 = 2 entries, so a count of 3 is refused.
    if (count > (size - kHeaderSize) / kEntrySize) {
        error = "the entry table runs past the end of the file";
        return false;
    }
    const size_t tableEnd = kHeaderSize + size_t(count) * kEntrySize;
    std::set<std::string> names;
    for (uint32_t i = 0; i < count; ++i) {
        Entry entry;
        if (!ReadEntry(data + kHeaderSize + size_t(i) * kEntrySize, size, tableEnd, entry, error))
            return false;
        if (!names.insert(entry.name).second) {
            error = "\"" + entry.name + "\" is named twice";
            return false;
        }
        entries.push_back(entry);
    }
    return true;
}

} // namespace CkBankFile
