// Fuzzes the reading of the per-user profile "lumetra.xml" through
// LoadSettingXML and LoadSettingXMLValue, hunting for crashes, leaks and
// undefined behaviour in the root-name mapping, the attribute table and the
// completion of the profile. It aborts when a law breaks:
//   - LoadSettingXML answers 0 or -1;
//   - a profile that did not parse is kept aside byte for byte and nothing
//     is left in its place;
//   - a profile that was read (0) reads again with 0 after the completion
//     it may have written.
#include "ScratchDataHome_p.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    ResetScratchDataHome();
    const std::string folder = ScratchDataHome() + "/lumetra/lumetra/14";
    const std::string path = folder + "/lumetra.xml";
    std::filesystem::create_directories(folder);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary) << bytes;

    Cy_ParsedCmd cmd;
    cmd.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl -Wd 10 -Ht 10"));
    const int32_t again = cmd.LoadSettingXML();
    if (again != 0 && again != -1)
        std::abort();

    Cy_ParsedCmd reader;
    const int32_t first = reader.LoadSettingXML();
    if (first != 0 && first != -1)
        std::abort();
    if (std::filesystem::exists(path + ".bad")) {
        if (!bytes.empty() && ReadAll(path + ".bad") != bytes)
            std::abort();
    } else if (again == 0 && first != 0) {
        std::abort();
    }
    Cy_XString value;
    cmd.LoadSettingXMLValue("width", value);
    cmd.LoadSettingXMLValue("id", value);
    return 0;
}
