/*
 * Turns the command line into the fields of ProgramOptions, then tests the files and folders they
 * name. Parse comes first and works on the arguments without opening files; Check reads the fields
 * it filled and may create or truncate files, so it belongs to a run that is about to start. Both
 * stop at the first fault, answer false and leave the reason in error for the caller to print. The
 * small helpers convert and probe strictly, and answer with a plain true or false.
 */
#include "ProgramOptions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "physics/PhysicsSystem.h"
#include "platform/TouchScript.h"
#include "world/LevelManager.h"

namespace {

// Every lookup of an asset goes through this list of the folder's files.
const char* const kAssetIndex = "files.txt";

// Takes the whole text as a decimal number: "12" passes, while "12x" and an empty text fail. The
// value is written even on failure, so callers look at the answer first.
bool ToLong(const char* text, long& value)
{
    char* end = nullptr;
    // strtol reports overflow only through errno and never clears it, so a stale error would
    // refuse a good number.
    errno = 0;
    value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0';
}

bool ToDouble(const char* text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text, &end);
    // A number too large for a double comes back infinite, and strtod also reads "inf" and "nan";
    // isfinite refuses them all.
    return end != text && *end == '\0' && std::isfinite(value);
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is no whole number. Width and height change only on success.
bool ToSize(const char* text, int& width, int& height)
{
    long w = 0;
    long h = 0;
    std::string s(text);
    size_t x = s.find('x');
    if (x == std::string::npos || !ToLong(s.substr(0, x).c_str(), w) || !ToLong(s.substr(x + 1).c_str(), h))
        return false;
    // Checked while still long, so the casts to int below cannot cut a value short.
    if (w < 16 || h < 16 || w > 16384 || h > 16384)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be examined
// counts as none.
bool IsFolder(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Creates or truncates the file, as the sound kit will when it starts.
bool CanWrite(const std::string& path)
{
    // When this fails, errno holds the cause, and Check puts it into its message right after the
    // call.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// Opens the file for adding to it, made when missing, as the log will.
bool CanAppend(const std::string& path)
{
    // Append mode keeps what an earlier run logged, where "wb" would empty the file.
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// A level of the table by its name, or by a path ending in its name.
bool LevelName(const std::string& value, std::string& level)
{
    // "packs/forest01.bin" is looked up as "forest01.bin"; the folder part is dropped without
    // being checked. An unknown name leaves level as it was.
    const size_t slash = value.rfind('/');
    const std::string name = slash == std::string::npos ? value : value.substr(slash + 1);
    if (LevelManager::FindLevel(name) < 0)
        return false;
    level = name;
    return true;
}

} // namespace

// The ranges and defaults here are plain text, so a changed limit in Parse has to be changed here
// too.
const char* ProgramOptions::Usage()
{
    return "usage: stupendous-tobb [--assets DIR] [--data DIR] [--lang ID] [--size WxH]\n"
           "                      [--headless] [--frames N] [--dt SECONDS] [--touches FILE]\n"
           "                      [--capture DIR [--capture-every N]] [--log FILE] [--audio-out FILE.wav]\n"
           "                      [--level FILE.bin] [--videos] [--physics-threads N]\n"
           "       stupendous-tobb --check-save FILE\n"
           "\n"
           "  --help, -h            print this and exit\n"
           "  --assets DIR          the assets folder, holding files.txt (default: $TOBB_ASSETS, else the\n"
           "                        sample pack the build made)\n"
           "  --data DIR            the writable data folder (default: $XDG_DATA_HOME/stupendous-tobb/,\n"
           "                        else ~/.local/share/stupendous-tobb/)\n"
           "  --lang ID             language id 0-10 (default: from the locale): 0 English, 1 German,\n"
           "                        2 French, 3 Italian, 4 Spanish, 5 Russian, 6 Brazilian Portuguese,\n"
           "                        7 Korean, 8 Japanese, 9 Traditional Chinese, 10 Simplified Chinese\n"
           "  --size WxH            window size in pixels, each 16-16384 (default 1280x720)\n"
           "  --headless            no window and no sound device (default: a window, which needs a display)\n"
           "  --frames N            stop after N frames, N >= 0 (default: run until closed)\n"
           "  --dt SECONDS          a fixed frame time, above 0 and at most 1 (default: the clock)\n"
           "  --touches FILE        play the touch script FILE: lines \"FRAME began|moved|ended|cancelled X Y\",\n"
           "                        \"FRAME background|foreground|back|close\" (default: none)\n"
           "  --capture DIR         write every frame into DIR as frame-000001.png on (default: none)\n"
           "  --capture-every N     with --capture, write only frames N, 2N, ..., N >= 1 (default 1)\n"
           "  --log FILE            write the game's log to FILE (also TOBB_LOG=FILE; default: silent)\n"
           "  --audio-out FILE.wav  keep what the game played as a WAV file (default: none)\n"
           "  --check-save FILE     say whether FILE is a whole save record (status 0) or not (1), then exit\n"
           "  --level FILE.bin      after start-up, enter that level of the level table, forest01.bin ..\n"
           "                        hell09.bin; a path is taken by its file name (default: the title)\n"
           "  --videos              rewarded videos stand in as available and watched at once (default: none)\n"
           "  --physics-threads N   run the physics on N threads, 1-8 (default: the machine's cores, at most 8)\n"
           "\n"
           "Status: 0 done, 1 a fatal error of the game, 2 a usage error or what the program cannot do.\n";
}

// Goes through the arguments once, left to right; a repeated option overwrites its earlier value.
// After a false answer some fields may already be set, so the options are not to be used.
bool ProgramOptions::Parse(int argc, const char* const* argv, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        // Help does not end the scan: a bad option after it still makes Parse fail.
        if (option == "--help" || option == "-h") {
            help = true;
            continue;
        }
        if (option == "--headless") {
            shell.headless = true;
            continue;
        }
        if (option == "--videos") {
            videos = true;
            continue;
        }
        // An option with a value must stand both in this list and in the chain below; missing
        // here, it is refused as unknown.
        static const char* const valued[] = {"--assets", "--data", "--lang", "--size", "--frames", "--dt",
                                             "--touches", "--capture", "--capture-every", "--log",
                                             "--audio-out", "--level", "--check-save", "--physics-threads"};
        bool known = false;
        for (const char* name : valued)
            known = known || option == name;
        if (!known) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        // Stepping i keeps the loop from reading the value as an option. The value is taken as it
        // stands, even with leading dashes: "--data --headless" names a folder "--headless".
        const char* value = argv[++i];
        long number = 0;
        // Stays true for the options that take any text, such as paths, which Check looks into
        // later where it matters.
        bool ok = true;
        // What a good value is, told with a bad one.
        const char* wanted = "";
        // In the numeric branches the field is assigned inside the && chain, after the range
        // tests, so "--lang 11" leaves lang alone. The comma then sets wanted whether or not the
        // value was good. The --dt branch differs: it converts straight into fixedDt and tests the
        // range afterwards.
        if (option == "--assets")
            assets = value;
        else if (option == "--data")
            data = value;
        else if (option == "--log")
            log = value;
        else if (option == "--audio-out")
            audioOut = value;
        else if (option == "--check-save")
            checkSave = value;
        else if (option == "--level")
            ok = LevelName(value, level), wanted = "a level name of the level table, forest01.bin .. hell09.bin";
        else if (option == "--touches")
            shell.touchScript = value;
        else if (option == "--capture")
            shell.captureDir = value;
        else if (option == "--lang")
            ok = ToLong(value, number) && number >= 0 && number <= 10 && ((lang = int(number)), true),
            wanted = "a language id 0-10";
        else if (option == "--frames")
            ok = ToLong(value, number) && number >= 0 && ((shell.frames = number), true),
            wanted = "a whole number of frames, 0 or more";
        else if (option == "--physics-threads")
            ok = ToLong(value, number) && number >= 1 && number <= long(PhysicsSystem::kMaxStepThreads) &&
                 ((physicsThreads = int(number)), true),
            wanted = "a whole number of threads, 1-8";
        else if (option == "--capture-every")
            ok = ToLong(value, number) && number > 0 && ((shell.captureEvery = number), true),
            wanted = "a whole number of frames, 1 or more";
        else if (option == "--dt")
            ok = ToDouble(value, shell.fixedDt) && shell.fixedDt > 0.0 && shell.fixedDt <= 1.0,
            wanted = "seconds above 0 and at most 1";
        else if (option == "--size")
            ok = ToSize(value, shell.width, shell.height), wanted = "WxH pixels, each 16-16384";
        // For "--lang 11" this reads "bad value for --lang: 11 (takes a language id 0-10)".
        if (!ok) {
            error = "bad value for " + option + ": " + value + " (takes " + wanted + ")";
            return false;
        }
    }
    // Waits until the loop is done so that the two options may come in either order. A
    // captureEvery of 0 means not given, since the option itself refuses 0.
    if (shell.captureEvery != 0 && shell.captureDir.empty()) {
        error = "--capture-every needs --capture DIR";
        return false;
    }
    // With --capture alone, every frame is written.
    if (!shell.captureDir.empty() && shell.captureEvery == 0)
        shell.captureEvery = 1;
    return true;
}

// The order matters, as some tests leave traces: the capture folder is made and the WAV file
// emptied only once the assets have passed.
bool ProgramOptions::Check(std::string& error) const
{
    if (!IsFolder(assets)) {
        error = "assets folder not found: " + assets;
        return false;
    }
    const std::string index = assets + "/" + kAssetIndex;
    // The message is built straight after access fails, while errno still tells why.
    if (access(index.c_str(), R_OK) != 0) {
        error = "assets folder " + assets + " has no readable asset index " + kAssetIndex + ": " + std::strerror(errno);
        return false;
    }
    // A readable folder named like the index passes access, so the kind of file is tested apart;
    // errno has nothing to say here, hence the fixed reason.
    if (!IsRegularFile(index)) {
        error = "assets folder " + assets + " has no readable asset index " + kAssetIndex + ": not a regular file";
        return false;
    }
    // mkdir makes only the last folder of the path, so its parent must exist. A plain file of that
    // name makes it fail too, which is reported.
    if (!shell.captureDir.empty() && !IsFolder(shell.captureDir) && mkdir(shell.captureDir.c_str(), 0755) != 0) {
        error = "cannot create capture folder " + shell.captureDir + ": " + std::strerror(errno);
        return false;
    }
    if (!audioOut.empty() && !CanWrite(audioOut)) {
        error = "cannot write " + audioOut + ": " + std::strerror(errno);
        return false;
    }
    if (!log.empty() && !CanAppend(log)) {
        error = "cannot write log " + log + ": " + std::strerror(errno);
        return false;
    }
    // This copy serves only to find out whether the script loads, and is dropped on return; Load
    // gets error to fill in the reason. Without a script the check passes.
    TouchScript script;
    return shell.touchScript.empty() || script.Load(shell.touchScript, error);
}
