// lumetra14_Uninstaller: removes the engine installation it sits in (see
// Cy_Uninstall.h). Exit code 0 when everything went, 1 when something
// stayed; --help prints the usage.
#include "Cy_Uninstall.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs("usage: lumetra14_Uninstaller\n"
                       "       lumetra14_Uninstaller --help\n"
                       "Removes the script runtime's installation this program sits in: its files, shortcuts and\n"
                       "registrations. Exit status 0 when everything went, 1 when something stayed.\n",
                       stdout);
            return 0;
        }
    }
    return Cy_Uninstall::Run(Cy_Uninstall::OwnFolder()) ? 0 : 1;
}
