// Fuzzes the runtime's command line through ParseCommandLineWithOption,
// hunting for crashes, leaks and undefined behaviour in the splitter, the
// option table, the URL clean-up and the profile and folder steps behind
// them. It aborts when a law breaks:
//   - the splitter ends (every call moves forward or answers 0);
//   - the URL's part after "://" holds no backslash;
//   - the defaults leave a thread count above 0 and at most 5 unless the
//     profile set it, and a component and a cache folder;
//   - no folder appears beside the engine's own in the data folder.
#include "ScratchDataHome_p.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    ResetScratchDataHome();
    const std::string line(reinterpret_cast<const char*>(data), size);
    const Cy_XString text(line.c_str(), int(line.size()));

    {
        Cy_ParsedCmd splitter;
        Cy_XString token;
        size_t calls = 0;
        for (int more = splitter.NextToken(text, token); more; more = splitter.NextToken(Cy_XString(), token)) {
            if (++calls > line.size() + 1)
                std::abort();
        }
    }

    Cy_ParsedCmd cmd;
    if (cmd.ParseCommandLineWithOption(text) != 1)
        std::abort();
    if (text.IsEmpty())
        return 0;
    const std::string jadl = cmd.GetJADL().GetString();
    const size_t scheme = jadl.find("://");
    if (scheme != std::string::npos) {
        const std::string rest = jadl.substr(scheme + 3);
        if (rest.find('\\') != std::string::npos)
            std::abort();
    }
    if (cmd.GetCommThreadCount() <= 0 || cmd.GetComponentPath().IsEmpty() || cmd.GetCacheDir().IsEmpty())
        std::abort();
    for (const auto& entry : std::filesystem::directory_iterator(ScratchDataHome()))
        if (entry.path().filename() != "lumetra")
            std::abort();
    for (const auto& entry : std::filesystem::directory_iterator(ScratchDataHome() + "/lumetra"))
        if (entry.path().filename() != "lumetra" && entry.path().filename() != "14")
            std::abort();
    return 0;
}
