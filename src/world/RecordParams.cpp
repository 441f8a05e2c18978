#include "world/RecordParams.h"

#include <cstring>

#include "world/LoadedGameObject.h"

namespace {

constexpr int kFieldSize = 4;

}  // namespace

int32_t RecordInt(const LoadedGameObject& object, int index)
{
    int32_t value = 0;
    std::memcpy(&value, object.param1 + kFieldSize * index, sizeof value);
    return value;
}

float RecordFloat(const LoadedGameObject& object, int index)
{
    float value = 0.0f;
    std::memcpy(&value, object.param2 + kFieldSize * index, sizeof value);
    return value;
}

void SetRecordFloat(LoadedGameObject& object, int index, float value)
{
    std::memcpy(object.param2 + kFieldSize * index, &value, sizeof value);
}

float RecordFloatOr(LoadedGameObject& object, int index, float fallback)
{
    if (RecordFloat(object, index) == 0.0f)
        SetRecordFloat(object, index, fallback);
    return RecordFloat(object, index);
}
