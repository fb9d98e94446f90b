// The generator's command line: the program-wide options record, its
// parser and checks, and the choice of the generation mode.
//
// Option names are compared without case; a value option takes the next
// argument, with one pair of surrounding double quotes stripped and then
// trimmed (an empty value passes the option over). A later option replaces
// an earlier one. See ParseCommandLine for the results.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

namespace lumemit {

struct EmitOptions {
    Cy_XString programPath;      // argument 0
    Cy_XString applicationPath;  // -A
    Cy_XString outputFolder;     // -O, without its trailing separator after the checks
    Cy_XString projectName;      // -P, else the application's file title
    Cy_XString rootFolder;       // -R, else the application's folder; ends with "/" after the checks
    Cy_XString libraryFolder;    // -B
    Cy_XString servicePrefix;    // -S
    Cy_XString fileList;         // -F, -DF
    Cy_XString themeList;        // -T, -DT
    Cy_XString applicationList;  // -DA
    Cy_XString targetList;       // -OS
    Cy_XString archivePath;      // -archive
    Cy_XString logPath;          // -L
    uint64_t window = 0;         // -Q: the IDE's host number
    // What made the arguments a usage error (the usage is printed and the
    // run fails); empty when the usage was asked for (-H, no arguments).
    Cy_XString usageFault;
    bool applicationOnly = false;  // -AO
    bool targets = false;          // -DA, -DT, -DF
    bool deploy = false;           // -deploy
    bool mergedFramework = false;  // -M
    bool noScripts = false;        // -BO
    bool noStartFiles = false;     // -BX
    bool silent = false;           // -UF
    bool withThemes = false;       // -AT

    // Deploy and archive runs copy without the project folder and report
    // every file they write.
    bool ReportsFiles() const { return deploy || !archivePath.IsEmpty(); }
};

// The program-wide record every part of the generator reads.
const EmitOptions& Options();
EmitOptions& MutableOptions();
void ResetOptions();

enum : int {
    kParseRun = 0,    // generate
    kParseUsage = 1,  // print the usage
    kParseStop = 2,   // a check failed and was logged
};

// Fills the options from the arguments (argument 0 the program path),
// takes the path options' relative values from the current folder and
// runs the checks; the log goes to the -Q host or -L file from here on,
// also when the result is not kParseRun.
int ParseCommandLine(int argc, const char* const* argv);
// The argument walk alone (no checks, nothing on disk touched).
int ReadArguments(int argc, const char* const* argv);
// The checks of the filled options, making the output and log folders.
int CheckOptions();

enum : int {
    kModeProject = 0,
    kModeService = 1,
    kModeFiles = 2,
    kModeApplicationOnly = 3,
    kModeThemes = 4,
    kModeTargets = 5,
};

// The mode the options ask for, first match: targets 5, files 2, themes 4,
// service 1, application only 3, application 0; -1 with nothing to do.
int ChooseMode();

// A list option's entries: split at commas (a run of them counts once,
// quotes group and are dropped) or, when that gives fewer than two
// entries, at semicolons; entries trimmed, empty ones left out.
std::vector<Cy_XString> SplitOptionList(const Cy_XString& list);

}  // namespace lumemit
