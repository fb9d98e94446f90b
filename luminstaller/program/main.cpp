// luminstaller: the engine installer, carrying its payload linked in: the
// archive is an object of its own, made by the build from the packed file,
// whose two symbols (named by the build) mark its bytes.
#include "Cy_InstallerApp.h"

#include <string>
#include <vector>

extern "C" const char LUM_PAYLOAD_BEGIN[];
extern "C" const char LUM_PAYLOAD_END[];

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Cy_InstallerApp::Run(arguments,
                                std::string_view(LUM_PAYLOAD_BEGIN, size_t(LUM_PAYLOAD_END - LUM_PAYLOAD_BEGIN)));
}
