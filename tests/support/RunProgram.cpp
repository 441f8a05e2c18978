/*
 * Runs the program through the shell with its standard error sent to a temporary file, then reads
 * that file back.
 */
#include "support/RunProgram.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

ProgramRun RunProgram(const std::string& arguments)
{
    TempDir dir;
    std::string errFile = dir / "stderr.txt";
    std::string command = std::string("SDL_VIDEODRIVER=offscreen '") + TOBB_PROGRAM + "' " + arguments +
                          " >/dev/null 2>'" + errFile + "'";
    int raw = std::system(command.c_str());
    ProgramRun run;
    // The status is -1 when the shell could not be started or was ended by a signal.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    run.stderrText = text.str();
    return run;
}
