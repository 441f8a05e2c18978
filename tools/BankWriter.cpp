/*
 * Gathers named sounds in memory and lays them out as one bank: a header, a table of fixed-size
 * records, then the sounds' bytes end to end in the order they were added. AddFolder puts its
 * files in through Add, which keeps names unique and short enough for a record. Encode relies on
 * that and checks only the total size. A failed call gives its reason in error, and sounds added
 * before it stay in the list.
 */
#include "BankWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "platform/ck/CkBankFile.h"

namespace fs = std::filesystem;

namespace {

// Stores v low byte first, whatever the machine's own byte order: 0x01020304 becomes 04 03 02 01.
// It overwrites, so the four bytes from at must already exist in out.
void Put32(std::vector<unsigned char>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}

} // namespace

bool BankWriter::Add(const std::string& name, std::vector<unsigned char> bytes, std::string& error)
{
    // The name must be strictly shorter than its field, so at least one zero byte always ends it
    // in the record. A zero inside the name could not be told from that padding.
    if (name.empty() || name.size() >= CkBankFile::kNameSize || name.find('\0') != std::string::npos) {
        error = "unusable bank sound name \"" + name + "\"";
        return false;
    }
    for (const auto& entry : entries_)
        if (entry.first == name) {
            error = "bank sound \"" + name + "\" added twice";
            return false;
        }
    entries_.emplace_back(name, std::move(bytes));
    return true;
}

bool BankWriter::AddFolder(const std::string& dir, std::string& error)
{
    std::error_code failure;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, failure))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    if (failure) {
        error = "cannot list " + dir;
        return false;
    }
    // Directory order is unspecified; sorting makes the same folder give the same bank.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            error = "cannot read " + file.string();
            return false;
        }
        const std::string fileName = file.filename().string();
        // Without a dot, find gives npos and substr keeps the whole name. "a.ogg" beside "a.wav"
        // gives "a" twice, so Add refuses the second and the whole call fails.
        if (!Add(fileName.substr(0, fileName.find('.')), std::move(bytes), error))
            return false;
    }
    return true;
}

bool BankWriter::Encode(std::vector<unsigned char>& out, std::string& error) const
{
    const size_t tableEnd = CkBankFile::kHeaderSize + entries_.size() * CkBankFile::kEntrySize;
    size_t total = tableEnd;
    for (const auto& entry : entries_)
        total += entry.second.size();
    // Checked before anything is written: each offset and size below is at most total, so the
    // casts to 32 bits lose nothing.
    if (total > std::numeric_limits<uint32_t>::max()) {
        error = "the bank would exceed 4 GB";
        return false;
    }
    // The zero fill is also the padding behind each name.
    out.assign(tableEnd, 0);
    std::copy(std::begin(CkBankFile::kMagic), std::end(CkBankFile::kMagic), out.begin());
    Put32(out, 4, static_cast<uint32_t>(entries_.size()));
    for (size_t i = 0; i < entries_.size(); ++i) {
        const size_t record = CkBankFile::kHeaderSize + i * CkBankFile::kEntrySize;
        const std::string& name = entries_[i].first;
        std::copy(name.begin(), name.end(), out.begin() + static_cast<long>(record));
        // The offset is the end of out as it stands, so it must be taken before the sound is
        // appended. Sounds of 10 and 5 bytes get the offsets tableEnd and tableEnd + 10.
        Put32(out, record + CkBankFile::kNameSize, static_cast<uint32_t>(out.size()));
        Put32(out, record + CkBankFile::kNameSize + 4, static_cast<uint32_t>(entries_[i].second.size()));
        out.insert(out.end(), entries_[i].second.begin(), entries_[i].second.end());
    }
    return true;
}
