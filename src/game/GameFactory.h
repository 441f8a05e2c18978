#pragma once

#include <string>
#include <vector>

// The class factory that Game's loading builds level objects with.
namespace GameFactory {

// The name of every class the factory builds, in name order.
std::vector<std::string> ClassNames();
// Makes the factory the world's: its classes, its display and its count of
// the coins left in the boxes.
void Install();

}  // namespace GameFactory
