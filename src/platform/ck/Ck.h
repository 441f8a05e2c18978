#pragma once

#include "platform/ck/CkConfig.h"

// The kit's global calls, all from the game thread.

// Opens the output and readies the kit; false (and logged) when it cannot.
// Once started, further calls do nothing and answer true.
bool CkInit(const CkConfig* config);
// Releases every sound and bank sample and closes the output; the objects
// stay valid but silent until destroyed.
void CkShutdown();
bool CkIsInit();

// Keeps the streams fed and, without a sound card, mixes up to the clock.
void CkUpdate();
// Stops and restores all output. Both are switches, not counters: one
// resume undoes any number of suspends.
void CkSuspend();
void CkResume();
