// lumide_class_members: prints the members of the catalogue's class
// libraries, one line per member ("Class<TAB>kind<TAB>name", kind E, M or
// P) after one line per class ("Class<TAB>C<TAB>group"), for
// make_catalogues.py. The libraries load from the module folder, given as
// the only argument.
#include "lumide/comments/ClassMembers.h"

#include "platform/module/Module.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODULE-FOLDER\n", argv[0]);
        return 2;
    }
    plat::SetModuleFolder(argv[1]);
    int classes = 0;
    for (const char* library : CatalogueClassLibraries()) {
        for (const ClassMemberList& list : ReadClassMembers(library)) {
            ++classes;
            std::printf("%s\tC\t%d\n", list.name.c_str(), list.group);
            for (const std::string& event : list.events)
                std::printf("%s\tE\t%s\n", list.name.c_str(), event.c_str());
            for (const std::string& method : list.methods)
                std::printf("%s\tM\t%s\n", list.name.c_str(), method.c_str());
            for (const std::string& property : list.properties)
                std::printf("%s\tP\t%s\n", list.name.c_str(), property.c_str());
        }
    }
    return classes > 0 ? 0 : 1;
}
