#pragma once

#include "audio/SoundManager.h"

// An interface sound, without position. Windows and controls may outlive
// or precede the sound manager in tools and tests; then nothing plays.
inline void PlayInterfaceSound(const char* name)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayIDSur(name, 1.0f, false);
}
