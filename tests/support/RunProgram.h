#pragma once

#include <string>

// Runs the built stupendous-tobb with the given arguments (a shell-quoted
// string) and collects its exit status and standard error.
struct ProgramRun {
    int status = -1;
    std::string stderrText;
};

ProgramRun RunProgram(const std::string& arguments);
