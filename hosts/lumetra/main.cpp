// lumetra: the stand-alone runtime program. Its arguments are the
// options, each value one argument as the shell or the launcher split
// them (-K key -S bootstrap and the rest); it runs one application and
// exits with the application's quit code, -2 when the start was refused.
#include "Cy_WindowApp.h"

#include <vector>

int main(int argc, char** argv)
{
    std::vector<lumrt::Cy_XString> items;
    for (int i = 1; i < argc; ++i) {
        lumrt::Cy_XString item;
        item.SetUtf8(argv[i]);
        items.push_back(item);
    }
    return lumrt::LumetraMain(items, lumrt::MakePlatformEngine());
}
