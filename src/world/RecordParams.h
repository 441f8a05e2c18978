#pragma once

#include <cstdint>

class LoadedGameObject;

// The two integer and two float parameters every level record carries,
// each class reading them in its own way; index 0 is the first.
int32_t RecordInt(const LoadedGameObject& object, int index);
float RecordFloat(const LoadedGameObject& object, int index);
// Writes a defaulted value back into the record's field.
void SetRecordFloat(LoadedGameObject& object, int index, float value);
// The float parameter, replaced by the default (written back) when it is 0.
float RecordFloatOr(LoadedGameObject& object, int index, float fallback);
