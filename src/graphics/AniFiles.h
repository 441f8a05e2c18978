#pragma once

#include <string>
#include <vector>

#include "graphics/AnimatedSprite.h"

// The frame-animation files (".anm"): text lines "Delay SECONDS" and one
// "Sprite PICTURE" a frame, keywords in any case, other lines ignored.

// The animation files the game reads at start-up, in reading order.
const std::vector<std::string>& PreloadedAniNames();

// Reads one file into out (name, frame names, one unbound sprite a frame,
// delay). A missing file, one without frames and one without a positive
// frame delay end the program with AppError.
void ReadAniFile(const std::string& name, AnimatedSprite::AniData& out);
