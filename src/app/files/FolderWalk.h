#pragma once

#include <deque>
#include <string>
#include <vector>

// The entry names of one folder in the order the system gives them
// ("." and ".." included); empty when it cannot be opened.
std::vector<std::string> travelDirectory(const std::string& path);
// Every entry below path, recursively: names and full paths in walk order.
void FindFiles(const std::string& path, std::deque<std::string>& names,
               std::deque<std::string>& paths);
// Removes a file; 0 on success.
int DeleteFile(const char* name);
