// Fuzzes the profile update over arbitrary file bytes, reading and writing
// no file, hunting for crashes, undefined behaviour and leaks in the parse,
// the key lookup and the serialisation. It aborts when a law breaks:
//   - an updated profile parses again, and updating it once more gives the
//     same bytes (the launcher's own key element is found again, and its
//     values are ones XML can hold);
//   - the launcher's key element is in every updated profile.
#include "lumlauncherbase/Cy_ControlXml.h"
#include "lumlauncherbase/Cy_QJLauncherBase.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > Cy_ControlXml::kMaxProfileBytes)
        return 0;
    static Cy_QJLauncherBase launcher;
    static const bool ready = [] {
        launcher.m_key = "demo\xff";
        launcher.m_bootstrap = "http://h/a&b<c>.json";
        launcher.m_version = "1\x01.0";
        launcher.m_onlyOne = 1;
        launcher.m_commThreadCount = 4;
        launcher.m_globalValueFileName = "kestrAbc123";
        return true;
    }();
    (void)ready;
    const Cy_ControlXml xml(launcher);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string text;
    if (xml.UpdateProfileText(bytes, text) != 0)
        return 0;
    if (text.find(" jadl=\"http://h/a&amp;b&lt;c&gt;.json\"") == std::string::npos)
        std::abort();
    std::string again;
    if (xml.UpdateProfileText(text, again) != 0 || again != text)
        std::abort();
    return 0;
}
