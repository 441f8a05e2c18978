/*
 * Holds the start-up flag of the sound system, the lookup of a sound's path and a text replacement
 * helper.
 */
#include "audio/Sound.h"

#include <cstdio>

#include "app/files/File.h"
#include "app/log/Globals.h"

namespace Sound {
unsigned char init_correct = 0;
}

void InitSound()
{
    AddToLog("sound initialization\n");
    Sound::init_correct = 1;
}

void DestroySound() {}

void BuildSoundFileName(const char* name, char* out)
{
    std::snprintf(out, kSoundFileNameSize, "Data\\Sounds\\%s", name);
    // The second path is written without an existence check, so the result may name no file.
    if (!File::IsExistFile(out))
        std::snprintf(out, kSoundFileNameSize, "Data\\Audio\\Music\\%s", name);
}

std::string str_replace2(const std::string& search, const std::string& replace, const std::string& subject)
{
    if (search.empty())
        return subject;
    std::string result = subject;
    for (size_t pos = result.find(search); pos != std::string::npos;
         pos = result.find(search, pos + replace.size()))
        result.replace(pos, search.size(), replace);
    return result;
}
