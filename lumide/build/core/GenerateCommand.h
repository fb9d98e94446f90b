// The generator's two command lines: A for a run on an application, a
// service, themes or files, B for the deploy, package and save-queue runs.
// Each is built as the argument vector the generator is started with
// (never through a shell) and as the text the output pane's log shows;
// the text is never parsed back.
//
//   A: "<prog>" -P "<name>" -R "<folder>" -A "<app>"
//      [-S "<service>" | -T "<themes>" | -F "<files>"]
//      -Q "<report>" -O "<out>" [-AO -AT] [-B "<baselib>"]
//   B: "<prog>" -P "<name>" -R "<folder>" -A "<app>" -Q "<report>" -O "<out>"
//      [-B ..] [-DA ..] [-DT ..] [-DF ..] [-OS ..]
//      [-deploy] [-M] [-UF] [-BO] [-BX] [-archive "<project file>"] [-AO] [-AT]
//
// -AO -AT of A follow only an explicit application with no service, theme
// or file. Lists are comma-separated as given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumide::build {

struct CommandLine {
    std::string program;
    std::vector<std::string> args;  // after the program
    std::string text;               // for the log only
};

// What both lines share.
struct GenerateValues {
    std::string program;        // <install>/lumemit
    std::string projectName;    // the project file's name without extension
    std::string projectFolder;  // without a trailing "/"
    std::string application;
    uint64_t reportNumber = 0;
    std::string outputFolder;   // one trailing separator already removed
    std::string baseLibrary;    // the project's "baselibpath", "" when unset
};

struct GenerateExRequest {
    std::string applications, themes, files, osList;
    bool deploy = false, merge = false, uf = false, archive = false, bo = false, bx = false;
    bool applicationOnly = false, at = false;
    std::string projectFile;  // named by -archive
};

CommandLine MakeGenerateCommand(const GenerateValues& values, const std::string& service, const std::string& files,
                                const std::string& themes, bool explicitApplication);
CommandLine MakeGenerateExCommand(const GenerateValues& values, const GenerateExRequest& request);

// The folder without one trailing "/" or "\" ("/out/" -> "/out", "/" stays).
std::string WithoutTrailingSeparator(const std::string& folder);

}  // namespace lumide::build
