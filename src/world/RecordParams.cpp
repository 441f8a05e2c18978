/*
 * Parameters are fetched by copying the bytes of a four-byte slot with memcpy, which puts no
 * demand on the slot's alignment. The two public readers check the value against the caller's
 * range and report a bad one through AppError; SetRecordFloat stores without a check.
 */
#include "world/RecordParams.h"

#include <cmath>
#include <cstring>

#include "app/log/Globals.h"
#include "world/LevelFile.h"
#include "world/LoadedGameObject.h"

namespace {

// Slot 1 starts 4 past slot 0. The index is used as given, so callers must pass 0 or 1.
constexpr int kFieldSize = 4;

int32_t RawInt(const LoadedGameObject& object, int index)
{
    int32_t value = 0;
    std::memcpy(&value, object.param1 + kFieldSize * index, sizeof value);
    return value;
}

float RawFloat(const LoadedGameObject& object, int index)
{
    float value = 0.0f;
    std::memcpy(&value, object.param2 + kFieldSize * index, sizeof value);
    return value;
}

float Checked(const LoadedGameObject& object, int index, float value, FloatRange range)
{
    // NaN compares false with both bounds and would pass as in range, hence the separate finite
    // test.
    if (!std::isfinite(value) || value < range.lo || value > range.hi)
        AppError("Level %s, record %d: %s param2 slot %d is %g, not a finite number within %g..%g",
                 LevelFile::CurrentLevel().c_str(), object.record_number, object.GetClassName().c_str(), index,
                 static_cast<double>(value), static_cast<double>(range.lo), static_cast<double>(range.hi));
    return value;
}

}  // namespace

int32_t RecordInt(const LoadedGameObject& object, int index, IntRange range)
{
    const int32_t value = RawInt(object, index);
    if (value < range.lo || value > range.hi)
        AppError("Level %s, record %d: %s param1 slot %d is %d, not within %d..%d", LevelFile::CurrentLevel().c_str(),
                 object.record_number, object.GetClassName().c_str(), index, value, range.lo, range.hi);
    return value;
}

float RecordFloat(const LoadedGameObject& object, int index, FloatRange range)
{
    return Checked(object, index, RawFloat(object, index), range);
}

void SetRecordFloat(LoadedGameObject& object, int index, float value)
{
    std::memcpy(object.param2 + kFieldSize * index, &value, sizeof value);
}

float RecordFloatOr(LoadedGameObject& object, int index, float fallback, FloatRange range)
{
    // The raw value is tested before the range, so a 0 outside the range is replaced instead of
    // being fatal. With range 1..10 and fallback 5, a stored 0 becomes 5 while 0.5 is fatal.
    if (RawFloat(object, index) == 0.0f)
        SetRecordFloat(object, index, fallback);
    return RecordFloat(object, index, range);
}
