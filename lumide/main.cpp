// lumide: the IDE program.
//
//   lumide [--backend headless|gtk] [FILE]
//
// --backend chooses where the windows go before the first one is made:
// memory images (the default) or the desktop through GTK. FILE is a
// project, application definition or form to open; a second start with a
// file hands it to the running IDE and ends.
#include "lumide/app/CQdStudioApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<const char*> kept;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--backend") == 0) {
            const char* value = i + 1 < argc ? argv[i + 1] : "";
            if (std::strcmp(value, "headless") != 0 && std::strcmp(value, "gtk") != 0) {
                std::fprintf(stderr, "lumide: --backend takes headless or gtk, not \"%s\"\n", value);
                return 2;
            }
            setenv("LUM_WINDOW_BACKEND", value, 1);
            ++i;
            continue;
        }
        kept.push_back(argv[i]);
    }
    CQdStudioApp app;
    return AfxWinMain(static_cast<int>(kept.size()), kept.data());
}
