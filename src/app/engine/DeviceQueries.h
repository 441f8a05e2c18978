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
