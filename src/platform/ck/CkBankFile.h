#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Our sound bank file ("outfile.ckb"). All numbers are little-endian.
//
//   offset  size    field
//   0       4       magic "TKB1"
//   4       4       entry count n
//   8       n x 72  entries: name (64 bytes, NUL-terminated, NUL-padded),
//                   data offset (4, from the start of the file),
//                   data size (4)
//   ...             entry data
//
// Each entry's data is a whole RIFF WAVE file (8- or 16-bit PCM) or a whole
// Ogg Vorbis file, told apart by its first bytes. Names are unique and
// non-empty; every entry's data lies after the table and inside the file.
namespace CkBankFile {

constexpr char kMagic[4] = {'T', 'K', 'B', '1'};
constexpr size_t kHeaderSize = 8;
constexpr size_t kNameSize = 64;
constexpr size_t kEntrySize = kNameSize + 8;

struct Entry {
    std::string name;
    uint32_t offset = 0;
    uint32_t size = 0;
};

// Reads and checks the entry table against the bytes there are. False with
// the reason in error.
bool ReadTable(const unsigned char* data, size_t size, std::vector<Entry>& entries, std::string& error);

} // namespace CkBankFile
