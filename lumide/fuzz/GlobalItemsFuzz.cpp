// Hunts for crashes, leaks and unbounded work when the project's global
// items come from outside: each input is one element (a dataset, image,
// variable or object of any class), added to the design-time engine,
// updated with a rename and deleted again. The engine is built once for
// the process from a scratch project; each input only touches its global
// variables, which end as they began.
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "fuzz/FuzzFlags.h"
#include "fuzz/FuzzIdle.h"
#include "fuzz/FuzzScratch.h"

#include "lumbase/text/Cy_XString.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace global_items_fuzz {

CQDPlatformGlobalTools& Tools()
{
    static CQDPlatformGlobalTools* tools = [] {
        const std::string folder = lumide_fuzz::ScratchFolder();
        ::setenv("XDG_DATA_HOME", (folder + "/home").c_str(), 1);
        const uint8_t td[] = "<TypeDefinition><Components><Component id=\"Button\" type=\"JAVASCRIPT\" "
                             "classname=\"Button\"/></Components><Services><Service prefixid=\"Base\" type=\"form\" "
                             "url=\"./Base/\"/></Services></TypeDefinition>";
        const uint8_t gv[] = "<GlobalVariables/>";
        const uint8_t adl[] = "<ADL><Application id=\"app\"/></ADL>";
        const std::string tdPath = lumide_fuzz::WriteInput("td.xml", td, sizeof td - 1);
        const std::string gvPath = lumide_fuzz::WriteInput("globals.xml", gv, sizeof gv - 1);
        const std::string adlPath = lumide_fuzz::WriteInput("app.jadl", adl, sizeof adl - 1);
        auto* made = new CQDPlatformGlobalTools;
        made->SetPaths(Cy_XString(adlPath.c_str()), Cy_XString(tdPath.c_str()), Cy_XString(gvPath.c_str()));
        return made;
    }();
    return *tools;
}

} // namespace global_items_fuzz

LUMIDE_FUZZ_DEFAULT_FLAGS

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    // A text that does not parse leaves the parser's last error behind.
    const lumide_fuzz::ParseErrorForgottenAtEnd forget;
    CQDPlatformGlobalTools& tools = global_items_fuzz::Tools();
    // The scratch project always builds: an engine missing is the
    // harness's fault, not the input's.
    if (!tools.GetPlatformGlobal())
        std::abort();
    xmlDoc* document = xmlReadMemory(reinterpret_cast<const char*>(data), int(size), "item.xml", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    _xmlNode* node = document ? xmlDocGetRootElement(document) : nullptr;
    if (node) {
        const char* kind = reinterpret_cast<const char*>(node->name);
        xmlChar* id = xmlGetProp(node, reinterpret_cast<const xmlChar*>("id"));
        const std::string name = id ? reinterpret_cast<const char*>(id) : "";
        xmlFree(id);
        (void)tools.AddGlobalItem(node, kind, name.c_str());
        (void)tools.UpdateGlobalItem(node, kind, "value", "", "");
        (void)tools.UpdateGlobalItem(node, kind, "id", name.c_str(), (name + "_2").c_str());
        (void)tools.DeleteGlobalItem(kind, (name + "_2").c_str());
        (void)tools.DeleteGlobalItem(kind, name.c_str());
    }
    if (document)
        xmlFreeDoc(document);
    // What the engine reported about this input's item goes with it.
    tools.GetDesignTools().ClearSystemErrors();
    return 0;
}
