/*
 * Fills one sound table entry and steps its voice counter.
 */
#include "audio/ManagedSample.h"

#include "app/log/Globals.h"

ManagedSample::ManagedSample() : file{}, id{}, voices(0), next_voice(0) {}

ManagedSample::ManagedSample(const char* file_, const char* id_, int32_t voices_)
    : voices(voices_), next_voice(0)
{
    strcpy2(file, file_, sizeof file);
    strcpy2(id, id_, sizeof id);
}

void ManagedSample::NextVoice()
{
    // Three voices give 1, 2, 0 and round again; counts below 1 skip the modulo.
    next_voice = voices > 0 ? (next_voice + 1) % voices : 0;
}
