// The installer program: its arguments ("--prefix <folder>" or
// "--prefix=<folder>", default ~/.local, then the command line the engine's
// update gives), one installer at a time, the start-up checks, and the
// progress window until it closes. The exit code is always 0, as the
// program's callers never read one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Cy_InstallerApp {

// The prefix and the other arguments of the program's arguments (argv
// without the program).
void SplitArguments(const std::vector<std::string>& arguments, std::string& prefix,
                    std::vector<std::string>& rest);

// Runs the installer with the payload archive; 0.
int Run(const std::vector<std::string>& arguments, std::string_view archive);

}  // namespace Cy_InstallerApp
