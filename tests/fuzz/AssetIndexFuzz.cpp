// The asset index "files.txt".
#include "FuzzInput.h"
#include "app/files/AssetIndex.h"

// Asking for one name makes the index be parsed; the answer is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::PutIndex(data, size);
    FuzzInput::Run([] { IsExistFile("files.txt"); });
    return 0;
}
