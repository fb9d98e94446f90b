// Hunts for crashes, hangs and lost values in the private and common
// profile values scripts set and read through the platform global: the
// first part of each input is an element path, the second a value (its
// first byte picks the common element when odd). A value set under a path
// reads back the same under that path whenever it is plain printable text;
// the profile lives in memory only, so nothing reaches the disk.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "fuzz/FuzzText_p.h"

#include <libxml/parser.h>

#include <cstdlib>
#include <string>

namespace {

void Quiet(void*, const char*, ...) {}

bool Printable(const std::string& text)
{
    if (text.empty() || text.front() == ' ' || text.back() == ' ')
        return false;
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("XDG_DATA_HOME", "/tmp/lumengine-fuzz-privateprofile", 1);
    xmlSetGenericErrorFunc(nullptr, Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    static Cy_PlatformGlobal* global = new Cy_PlatformGlobal;
    const fuzz::TwoParts parts = fuzz::Split(data, size);
    const int common = !parts.second.empty() && (parts.second[0] & 1);
    const std::string valueBytes = parts.second.empty() ? std::string() : parts.second.substr(1);
    global->m_key = Cy_XString(u"fuzz");
    global->m_profile.Close();
    // Loaded from bytes, the profile has no file: its saves write nothing.
    if (global->m_profile.LoadProfileBytes(global->m_key, Cy_XString(u"http://h/a.json"), "<lumetra/>") != 0)
        return 0;
    const Cy_XString path = fuzz::Utf8Text(parts.first);
    Cy_XString value = fuzz::Utf8Text(valueBytes);
    const int set = global->SetPrivateProfile(path, value, common);
    Cy_XString back;
    const int got = global->GetPrivateProfile(path, back, common);
    if (set == 0 && Printable(valueBytes) && (got != 0 || back.ToUtf8String() != valueBytes))
        std::abort();
    return 0;
}
