#pragma once

#include <cstddef>
#include <string>

namespace Sound {
// Set once the sound system has been started; nothing reads it.
extern unsigned char init_correct;
}

void InitSound();
void DestroySound();

// The capacity of the buffer BuildSoundFileName writes to.
constexpr size_t kSoundFileNameSize = 1024;
// Writes "Data\Sounds\" and the name into out, or "Data\Audio\Music\" and
// the name when no packaged file has the first path; cut to fit.
void BuildSoundFileName(const char* name, char* out);

// The subject with every occurrence of search replaced, scanning on after
// each replacement; an empty search changes nothing.
std::string str_replace2(const std::string& search, const std::string& replace, const std::string& subject);
