// Screen ids, group names, form paths, generate folders and variables
// texts from outside through the quick view: QuickViewForm runs on a port
// that records the vector it would start the runtime with (no process is
// started). It hunts for crashes, hangs and leaks, and aborts when a law
// breaks: every field arrives as exactly one argument in its place,
// unchanged (the screen id cut at its first comma, the form path to its
// file name), whatever quotes, blanks or separators it holds, and the
// debugger's vector is the same with "-D" and the port after it.
// The input is five fields separated by NUL bytes: screen id, group, form
// path, generate folder, variables text; a missing one is empty.
#include "lumide/formdesigner/quickview/QuickViewForm.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "platform/window/MessageBox.h"

#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace lumide;
using namespace lumide::quickview;

class Port : public QuickViewPort {
public:
    bool FormItem(QuickViewItem& out) override
    {
        out = item;
        out.document = document;
        return true;
    }
    int Ask(const formview::FormMessage&) override { return IDOK; }
    // Always there: nothing is generated.
    std::string GeneratedScriptPath() override { return "/proc/self/exe"; }
    Cy_XString EmptyApplicationDefinitionPath() override { return Cy_XString("/e.jadl"); }
    bool AskVariables(Cy_XString& text) override
    {
        text = variables;
        return true;
    }
    LaunchProject Project() override { return project; }
    QuickViewLayouts Layouts() override { return {true, screen}; }
    int DebugPort() override { return 9; }
    bool StartUnderDebugger(const std::vector<std::string>& arguments) override
    {
        recorded = arguments;
        return true;
    }
    bool StartRuntime(const std::vector<std::string>& arguments) override
    {
        recorded = arguments;
        return true;
    }

    QuickViewItem item;
    const Cy_XmlDoc* document = nullptr;
    Cy_XString variables, screen;
    LaunchProject project;
    std::vector<std::string> recorded;
};

const Cy_XmlDoc& TheDocument()
{
    static const Cy_XmlDoc* made = [] {
        __lsan::ScopedDisabler lifetime;
        auto* document = new Cy_XmlDoc;
        static const char text[] = "<FDL version=\"1.5\"><Form id=\"f\"/></FDL>";
        if (!document->LoadXML(text, int(sizeof text - 1)))
            std::abort();
        return document;
    }();
    return *made;
}

std::string FileName(const std::string& path)
{
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    std::vector<std::string> fields(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            fields.emplace_back();
        else
            fields.back() += char(data[i]);
    }
    fields.resize(5);
    Port port;
    port.document = &TheDocument();
    port.screen = Cy_XString(fields[0].c_str());
    port.item.groupName = Cy_XString(fields[1].c_str());
    port.item.filePath = Cy_XString(fields[2].c_str());
    port.item.hasFormNode = true;
    port.project = LaunchProject{Cy_XString(fields[3].c_str()), Cy_XString("Demo.jprj"), Cy_XString("/p/A.jadl")};
    port.variables = Cy_XString(fields[4].c_str());

    for (int debug = 0; debug < 2; ++debug) {
        port.recorded.clear();
        const int started = QuickViewForm(port, {debug, 1, 1});
        const bool refused = fields[1].empty() || fields[2].empty() || fields[3].empty();
        if (started != (refused ? 0 : 1))
            std::abort();
        if (!started)
            continue;
        const std::vector<std::string>& a = port.recorded;
        const size_t expected = 8 + (fields[4].empty() ? 0 : 2) + (debug ? 2 : 0);
        if (a.size() != expected || a[0] != "-VQ" || a[1] != "true" || a[2] != "-S" || a[4] != "-i" ||
            a[5] != fields[1] + "::" + FileName(fields[2]) || a[6] != "-SCR" ||
            a[7] != fields[0].substr(0, fields[0].find(',')))
            std::abort();
        if (!fields[4].empty() && (a[8] != "-V" || a[9] != fields[4]))
            std::abort();
        if (debug && (a[expected - 2] != "-D" || a[expected - 1] != "9"))
            std::abort();
    }
    return 0;
}
