// The peer as a library a program loads before it starts (LD_PRELOAD):
// loading registers the server under "SourceSafe", as an installed server
// is there for every program. With LUMVCSVSS_PEER_RECORD naming a folder,
// the calls ("calls.txt", one a line) and the store ("store.txt") are
// written there after every call and once more as the program ends.
#include "VssPeer.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string Utf8(const std::u16string& text)
{
    return CString(text.c_str()).ToUtf8();
}

void Record()
{
    const char* folder = std::getenv("LUMVCSVSS_PEER_RECORD");
    if (!folder || !*folder)
        return;
    std::ofstream calls(std::string(folder) + "/calls.txt", std::ios::binary | std::ios::trunc);
    for (const std::u16string& line : vsspeer::CallLog())
        calls << Utf8(line) << '\n';
    std::ofstream(std::string(folder) + "/store.txt", std::ios::binary | std::ios::trunc) << vsspeer::DescribeStore();
}

struct Module {
    Module()
    {
        // The programs this one starts are not given the server.
        unsetenv("LD_PRELOAD");
        vsspeer::RegisterVssPeer();
        vsspeer::SetCallObserver(&Record);
    }
    ~Module()
    {
        vsspeer::SetCallObserver(nullptr);
        Record();
        // No class may outlive the code that makes its objects.
        vsspeer::RevokeVssPeer();
    }
} g_module;

}  // namespace
