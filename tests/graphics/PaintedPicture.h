#pragma once

#include <array>
#include <functional>
#include <vector>

// RGBA pixels, bottom row first, with the colour of each pixel given by a function.
std::vector<unsigned char> Painted(int width, int height, const std::function<std::array<int, 4>(int x, int y)>& at);
