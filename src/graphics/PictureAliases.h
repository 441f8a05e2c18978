#pragma once

#include <map>
#include <string>

// The built-in picture aliases: ".tgi" names standing for the texture
// files that hold them. Existing keys are overwritten.
void AddPictureAliases(std::map<std::string, std::string>& table);
