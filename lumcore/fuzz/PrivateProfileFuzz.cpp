// Fuzzes the application's private profile values over any profile file and
// any value path: the input's first line is the path, the rest the file.
// It aborts when a law breaks:
//   - reads and writes answer 0 or -1;
//   - a value written (0) reads back as the same text from the same path;
//   - a refused write leaves a file that parsed byte for byte as it was.
// (The command line's own settings run may complete the file first, so
// what is kept aside need not be the input.)
#include "ScratchDataHome_p.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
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

void Check(bool law, int line)
{
    if (!law) {
        std::fprintf(stderr, "law broken at line %d\n", line);
        std::abort();
    }
}
#define CHECK(law) Check((law), __LINE__)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    ResetScratchDataHome();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string pathText = input.substr(0, newline);
    const std::string bytes = newline == std::string::npos ? std::string() : input.substr(newline + 1);
    if (pathText.find('\0') != std::string::npos)
        return 0;

    const std::string folder = ScratchDataHome() + "/lumetra/lumetra/14";
    const std::string file = folder + "/lumetra.xml";
    std::filesystem::create_directories(folder);
    if (!bytes.empty())
        std::ofstream(file, std::ios::binary) << bytes;

    Cy_ParsedCmd cmd;
    cmd.ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl"));
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    global->SetParsedCmd(&cmd);
    global->SetADLUrl(Cy_XString("http://h/a.jadl"));
    Cy_ApplicationObject& application = *global->GetApplication();

    const Cy_XString path(pathText.c_str());
    for (int common = 0; common < 2; ++common) {
        Cy_Variant before;
        const int32_t read = application.GetProfileValue(path, before, common);
        CHECK(read == 0 || read == -1);

        const std::string was = ReadAll(file);
        const bool wasXml = !was.empty() && [&] {
            Cy_XmlDoc probe;
            return probe.LoadXML(was.c_str(), int(was.size())) != 0;
        }();
        const Cy_Variant value(Cy_XString("v<&>\"1"));
        const int32_t wrote = application.SetProfileValue(path, value, common);
        CHECK(wrote == 0 || wrote == -1);
        if (wrote == 0) {
            Cy_Variant back;
            CHECK(application.GetProfileValue(path, back, common) == 0);
            CHECK(back.ToString() == value.ToString());
        } else if (wasXml && !std::filesystem::exists(file + ".bad")) {
            CHECK(ReadAll(file) == was);
        }
    }
    global->SetParsedCmd(nullptr);
    global->OnDestroy();
    return 0;
}
