// Hunts crashes, sanitizer faults and leaks in the breakpoint and watch
// stores over a line-marker document from outside: the input is parsed in
// memory, its first two elements taken as the breakpoints and the watches,
// and every store operation run on them. No file is written per input.
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumide/debugger/core/BreakpointStore.h"
#include "lumide/debugger/core/WatchStore.h"

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumide::debugger;
    if (size > 1 << 20)
        return 0;
    _xmlDoc* doc = CyXmlReadMemory(reinterpret_cast<const char*>(data), static_cast<int>(size), "markers.xml");
    if (!doc)
        return 0;
    _xmlNode* root = xmlDocGetRootElement(doc);
    _xmlNode* first = root ? xmlFirstElementChild(root) : nullptr;
    _xmlNode* second = first ? xmlNextElementSibling(first) : nullptr;
    if (first) {
        BreakpointStore store(first, "/w/prj/");
        for (const StoredBreakpoint& breakpoint : store.List())
            (void)store.MarkersFor(breakpoint.file, 50);
        store.UpdateContents("/w/prj/f.jfdl", {1, 2, 2, 40});
        store.SetEnabled("/w/prj/f.jfdl", 2, false);
        store.Add("/w/prj/f.jfdl", 7, true);
        store.Remove("/w/prj/f.jfdl", 1);
        store.UpdateContents("/w/prj/f.jfdl", {});
    }
    if (second) {
        const std::vector<std::string> watches = LoadWatches(second, "/w/prj/");
        SaveWatches(second, "/w/prj/", watches);
        (void)DroppedExpression(watches.empty() ? std::string() : watches[0]);
    }
    xmlFreeDoc(doc);
    return 0;
}
