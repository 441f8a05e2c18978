#pragma once

#include <mutex>
#include <set>
#include <string>

// The names of the packaged assets, read once from "files.txt".
extern std::set<std::string> ex_files;
// Guards the loading of and every lookup in ex_files.
extern std::mutex is_ex_mx;

// Whether the index lists the name (exact, case-sensitive). Until
// "files.txt" has been read every answer is false.
bool IsExistFile2(const std::string& name);
bool IsExistFile(const std::string& name);
