// Registry files feeding the objects' construction: a world of one record
// of each class the registry names in the sample pack's levels, built with
// the input as its registry, then run and drawn for a frame.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "FuzzWorld.h"

namespace {

const char* const kRegistry = "orrin_objects.xml";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzWorld::PreferThePlainSchedule(argc, argv);
    FuzzWorld::Start(kRegistry);
    FuzzInput::AddFixedAsset("level.bin", FuzzWorld::EveryKeyLevel(FuzzWorld::EveryKeyRecords()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput::PutAsset(kRegistry, data, size);
    FuzzWorld::RunOneFrame();
    return 0;
}
