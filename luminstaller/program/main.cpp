// luminstaller: the engine installer, carrying its payload linked in: the
// archive is an object of its own, made by the build from the packed file,
// whose two symbols (named by the build) mark its bytes.
#include "Cy_InstallerApp.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" const char LUM_PAYLOAD_BEGIN[];
extern "C" const char LUM_PAYLOAD_END[];

namespace {

const char kUsage[] =
    "usage: luminstaller [--prefix DIR] [/S] [\"/vISSCRIPTCMDLINE='OPTION' ...\"]\n"
    "       luminstaller --help\n"
    "Installs the script runtime it carries into DIR/lib/lumetra/14 (default DIR: ~/.local), showing its\n"
    "progress in a window; /S asks no question. An engine update passes the runtime's options, with\n"
    "which lumetra starts again afterwards. Exit status 0.\n";

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Cy_InstallerApp::Run(arguments,
                                std::string_view(LUM_PAYLOAD_BEGIN, size_t(LUM_PAYLOAD_END - LUM_PAYLOAD_BEGIN)));
}
