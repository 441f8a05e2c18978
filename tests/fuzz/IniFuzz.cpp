// Both INI readers over the same text.
#include "FuzzInput.h"
#include "app/files/FastIniFile.h"
#include "app/files/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::PutAsset("fuzz.ini", data, size);
    FuzzInput::Run([] {
        IniFile ini;
        ini.Open("fuzz.ini");
    });
    // A second Run, so that a fatal error in the first reader does not keep this one from the
    // input.
    FuzzInput::Run([] {
        FastIniFile ini;
        ini.Open("fuzz.ini");
    });
    return 0;
}
