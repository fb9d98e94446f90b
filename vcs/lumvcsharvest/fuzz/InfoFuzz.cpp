// Hunts for crashes, hangs and reads out of range in the info file's
// loading and lookups over any bytes (the file's size is bounded by the
// loader, its depth by the XML layer): after a load, the document has a
// root, and the lookups of paths in and out of the project answer.
#include "info/CHarvestInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The scratch folder of the run, removed when it ends.
std::string g_folder;

void RemoveFolder()
{
    std::remove((g_folder + "/HarvestInfo.qd").c_str());
    ::rmdir(g_folder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (g_folder.empty()) {
        char pattern[] = "/tmp/harvest-fuzz-XXXXXX";
        if (!::mkdtemp(pattern))
            return 0;
        g_folder = pattern;
        std::atexit(RemoveFolder);
    }
    const std::string& folder = g_folder;
    const std::string path = folder + "/HarvestInfo.qd";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    lumvcsharvest::CHarvestInfo info;
    info.SetRootPath(folder);
    info.SetItemIdLookup([](int64_t, const std::string&) { return int64_t(-1); });
    const int loaded = info.Load();
    if (loaded && !info.GetRoot().GetNode())
        std::abort();
    Cy_XmlNode dir = info.FindFolderNode(folder);
    info.FindFileNode(dir, folder + "/a.txt");
    info.FindFolderNode(folder + "/sub/deeper");
    info.FindFolderNode("/elsewhere/x");
    return 0;
}
