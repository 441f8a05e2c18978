// The sound bank: its entry table, then every entry decoded as the bank
// decodes it when it opens.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "platform/ck/CkBankFile.h"
#include "platform/ck/CkPcm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<CkBankFile::Entry> entries;
    std::string error;
    if (!CkBankFile::ReadTable(data, size, entries, error))
        return 0;
    for (const CkBankFile::Entry& entry : entries) {
        CkPcm pcm;
        CkDecodeSound(data + entry.offset, entry.size, pcm, error);
    }
    return 0;
}
