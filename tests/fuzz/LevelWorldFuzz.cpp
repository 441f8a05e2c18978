// Level records with their numbers changed, loaded into a world over the
// sample pack: one record of every registry class the pack's levels place,
// read once, then per input a list of changes to the records' numbers (the
// class parameters, the points and their counts, the picture's fields); each
// world is built by its classes, run and drawn for a frame.
#include <cstring>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "world/LevelFile.h"

namespace {

constexpr size_t kEntry = LevelFile::kKeySize + LevelFile::kRecordSize;

// The four-byte fields of a record an input may set.
std::vector<int> NumberFields()
{
    using namespace LevelFile::Offset;
    std::vector<int> fields = {kParam1,   kParam1 + 4, kParam2, kParam2 + 4,     kScale,          kRotation,
                               kZLevel,   kKind,       kAnchor, kPointCount,     kParallaxFactor, kParallaxOrigin,
                               kColour,   kBlend,      kShadowDistance, kShadowAngle};
    for (int i = 0; i < 16; ++i)
        fields.push_back(kPoints + 4 * i);
    return fields;
}

std::string& Base()
{
    static std::string base;
    return base;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzWorld::Start();
    Base() = FuzzWorld::EveryKeyLevel();
    return 0;
}

// Each six bytes of the input: the record (modulo their count), the field
// (modulo the fields), and the field's four new bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<int> fields = NumberFields();
    std::string level = Base();
    const size_t records = (level.size() - LevelFile::kHeaderSize) / kEntry;
    for (size_t i = 0; records && i + 6 <= size; i += 6) {
        const size_t record = data[i] % records;
        const int field = fields[data[i + 1] % fields.size()];
        std::memcpy(&level[LevelFile::kHeaderSize + record * kEntry + LevelFile::kKeySize + size_t(field)], data + i + 2,
                    4);
    }
    FuzzInput::PutAsset("level.bin", reinterpret_cast<const uint8_t*>(level.data()), level.size());
    FuzzWorld::RunOneFrame();
    return 0;
}
