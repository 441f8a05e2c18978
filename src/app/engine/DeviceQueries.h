#pragma once

// What kind of device the game runs on. Layout and quality code branches on
// these: this platform always takes the phone layout and the high-quality
// paths.
bool isIpad1();
bool isIpad2();
bool isIpad3();
bool isIphone3x();
bool isIphone4();
bool isIphone5();
bool isIpad();
bool isIphone4s();
bool isHQ();

// Whether the device is short of memory, which the host knows: the floor
// above installs the query. Without one the memory is not short.
void SetLowMemoryQuery(bool (*query)());
bool isLowMemory();
// Reports a step of a long reload to the host's loading screen, through the
// report the floor above installs; without one it goes nowhere.
void SetLoadingProgressReport(void (*report)(int, int, int));
void updateLoadingProgress2(int percent, int a, int b);
