/*
 * Turns the bytes of a bank file into a map from sound name to filled OpenAL buffer. newBank
 * fetches the bytes, then Load checks the table and decodes and uploads entry by entry; the first
 * failure abandons the whole bank. Find hands out shared pointers, so a buffer stays alive as long
 * as a caller keeps one.
 */
#include "platform/ck/CkBank.h"

#include <vector>

#include "platform/ck/CkBankFile.h"
#include "platform/ck/CkBuffer.h"
#include "platform/ck/CkPcm.h"

namespace {

bool Broken(CkError& error, const std::string& path, const std::string& why)
{
    error.kind = CkError::kBroken;
    error.message = path + ": " + why;
    return false;
}

} // namespace

CkBank* CkBank::newBank(const char* path, CkPathType pathType, int offset, int length, CkError* error)
{
    CkError ignored;
    CkError& result = error ? *error : ignored;
    result = CkError();
    const std::string name = path ? path : "";
    std::vector<unsigned char> bytes;
    if (!CkReadAsset(path, pathType, offset, length, bytes, result))
        return nullptr;
    CkBank* bank = new CkBank();
    if (!bank->Load(name, bytes.data(), bytes.size(), result)) {
        delete bank;
        return nullptr;
    }
    return bank;
}

bool CkBank::Load(const std::string& path, const unsigned char* data, size_t size, CkError& error)
{
    std::vector<CkBankFile::Entry> entries;
    std::string why;
    if (!CkBankFile::ReadTable(data, size, entries, why))
        return Broken(error, path, why);
    for (const CkBankFile::Entry& entry : entries) {
        CkPcm pcm;
        // ReadTable has already checked that offset and size lie within data, so the pointer needs
        // no further test.
        if (!CkDecodeSound(data + entry.offset, entry.size, pcm, why))
            return Broken(error, path, "\"" + entry.name + "\": " + why);
        std::shared_ptr<CkBuffer> buffer = CkBuffer::Create(pcm);
        if (!buffer)
            return Broken(error, path, "\"" + entry.name + "\": OpenAL refused the samples");
        sounds_[entry.name] = std::move(buffer);
    }
    return true;
}

void CkBank::destroy()
{
    delete this;
}

std::shared_ptr<CkBuffer> CkBank::Find(const char* name) const
{
    // A null name cannot become the std::string key, so it takes the not-found path.
    const auto found = name ? sounds_.find(name) : sounds_.end();
    return found == sounds_.end() ? nullptr : found->second;
}
