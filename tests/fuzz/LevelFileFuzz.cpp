// Level files: the header, then every key and record it announces.
#include "FuzzInput.h"
#include "app/files/File.h"
#include "world/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::PutAsset("level.bin", data, size);
    FuzzInput::Run([] {
        File file;
        file.Open("level.bin");
        const LevelFile::Header header = LevelFile::ReadHeader(file, "level.bin");
        for (int32_t i = 0; i < header.object_count; ++i) {
            LevelFile::ReadKey(file);
            LevelFile::ReadRecord(file);
        }
    });
    return 0;
}
