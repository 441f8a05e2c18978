#pragma once

// The touch dispatch of the running game: the entry functions' touches go
// to the pad model, the windows, the world map and the hero.

// A level is loaded and playing: the hero is alive and free to act, the
// world runs, and no dialog or blocking window is up.
bool IsLevelRunning();
// Stops the world at once and lets the pause window in (at once when fast).
void PauseLevel(bool fast);
