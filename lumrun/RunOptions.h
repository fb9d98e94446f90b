// lumrun's command line: what the user asked for, read from the arguments
// with every fault named, and the help text.
#pragma once

#include <string>
#include <vector>

struct RunOptions {
    bool gtk = false;
    std::string modules;
    std::string pngFolder;
    // Negative: no limit.
    double seconds = -1;
    // --until VAR=VALUE: a path as the host face reads it, and its value.
    std::string untilPath;
    std::string untilValue;
    bool stats = false;
    bool verbose = false;
    bool help = false;
    std::string definition;
};

// False with error set when the arguments cannot be taken.
bool ParseRunOptions(const std::vector<std::string>& arguments, RunOptions& options, std::string& error);
const char* RunUsage();
