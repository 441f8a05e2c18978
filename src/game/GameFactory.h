#pragma once

#include <string>
#include <vector>

// The class factory that Game's loading builds level objects with.
namespace GameFactory {

// The name of every class the factory builds, in name order.
std::vector<std::string> ClassNames();

}  // namespace GameFactory
