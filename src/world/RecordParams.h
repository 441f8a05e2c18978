#pragma once

#include <cstdint>

class LoadedGameObject;

// The range a class states for one record parameter it reads, both ends
// included: its figures, or what the levels use with room to spare.
struct FloatRange {
    float lo;
    float hi;
};
struct IntRange {
    int32_t lo;
    int32_t hi;
};

// The two integer and two float parameters every level record carries,
// each class reading them in its own way; index 0 is the first. A value
// outside the reader's range, or a float that is not a finite number, is
// fatal, naming the level, the record and the value.
int32_t RecordInt(const LoadedGameObject& object, int index, IntRange range);
float RecordFloat(const LoadedGameObject& object, int index, FloatRange range);
// Writes a defaulted value back into the record's field.
void SetRecordFloat(LoadedGameObject& object, int index, float value);
// The float parameter, replaced by the default (written back) when it is 0.
float RecordFloatOr(LoadedGameObject& object, int index, float fallback, FloatRange range);
