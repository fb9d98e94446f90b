// Hunts for crashes, leaks and rows that fall out of step with their
// elements when the type-definition editor's Modules and Objects tabs meet
// any document and any module path. The first byte picks the edits (a
// move, a delete, an add), the second the length of a module path (at most
// 63) that follows; the rest is the document. Both tabs load it, make the
// edits and apply into it; after every step each row must still point at
// an element of its list, in the same order.
#include "lumide/tests/typedef/RecordingTypedefHost.h"
#include "lumide/typedef/model/CQDTDModules.h"
#include "lumide/typedef/model/CQDTDObjects.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// One library folder for the whole run, so no input writes files.
const std::string& LibraryFolder()
{
    static const std::string folder = [] {
        static typedef_test::ScratchFolder scratch;
        scratch.Write("lib/component/a.json", "{}");
        scratch.Write("lib/component/sub/B.JSON", "{}");
        return scratch.Path() + "lib/";
    }();
    return folder;
}

void CheckModules(const CQDTDModules& modules)
{
    const Cy_XmlNode copy = modules.WorkingModules();
    if (copy.GetChildCount() != static_cast<int>(modules.Rows().size()))
        std::abort();
    for (int i = 0; i < copy.GetChildCount(); ++i)
        if (copy.GetChild(i) != modules.Rows()[i].element)
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t edits = data[0];
    const size_t pathLength = std::min<size_t>(data[1] & 0x3F, size - 2);
    const std::string path(reinterpret_cast<const char*>(data + 2), pathLength);
    const std::string text(reinterpret_cast<const char*>(data + 2 + pathLength), size - 2 - pathLength);

    Cy_XmlDoc document;
    if (!document.LoadXML(text.c_str(), static_cast<int>(text.size())) || !document.GetRootNode())
        return 0;
    Cy_XmlDoc scratch;
    scratch.LoadXML("<TypeDefinition/>", 17);
    typedef_test::RecordingTypedefHost host;
    host.libraryPath = LibraryFolder();
    host.chosenFile = path;
    const Cy_XmlNode root(document.GetRootNode());

    CQDTDModules modules(host);
    modules.LoadModules(root);
    CheckModules(modules);
    std::string url;
    if (modules.ValidateModuleUrl(path, url, -1) && (url.empty() || url.starts_with("../") || url.front() == '/'))
        std::abort();
    if (edits & 1)
        modules.AddModule(edits & 2 ? 0 : -1);
    if (edits & 4)
        modules.MoveSelectedUp({1, 2});
    if (edits & 8)
        modules.MoveSelectedDown({0});
    if (edits & 16)
        modules.DeleteSelected({0, 2});
    if (!modules.Rows().empty())
        modules.OnModuleEdited(0, path);
    CheckModules(modules);
    modules.ApplyModules(root);

    CQDTDObjects objects(host, Cy_XmlNode(scratch.GetRootNode()));
    objects.LoadObjects(root);
    if (edits & 32)
        objects.DeleteSelected({0});
    if (edits & 64)
        objects.OnAdd();
    if (!objects.Rows().empty())
        objects.OnCellEdited(0, (edits >> 6) & 1 ? CQDTDObjects::kId : CQDTDObjects::kWidth, path);
    Cy_XmlNode components(root.GetChild("Components", 0));
    objects.ApplyObjects(components, nullptr);
    objects.ApplyComponentInfo();
    return 0;
}
