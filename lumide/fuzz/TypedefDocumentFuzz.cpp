// Hunts for crashes, leaks and rows that fall out of step with their
// elements when the type-definition editor's tabs meet any document and
// any module path. The first byte picks the edits (a move, a delete, an
// add), the second the length of a module path (at most 63) that follows;
// the rest is the document. Each tab loads it, makes the edits and applies
// into it; the modules' and update tree's rows must keep standing for
// their elements' children, in the same order. No service is added, so no
// input makes a folder.
#include "lumide/tests/typedef/RecordingTypedefHost.h"
#include "lumide/typedef/model/CQDTDModules.h"
#include "lumide/typedef/model/CQDTDObjects.h"
#include "lumide/typedef/model/CQDTDServices.h"
#include "lumide/typedef/model/CQDTDUpdate.h"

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

void CheckUpdate(const CQDTDUpdate& update, const Cy_XmlNode& element)
{
    if (static_cast<int>(update.Rows(CQDTDUpdate::kSystemTypes).size()) != element.GetChildCount())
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

    Cy_XmlDoc project;
    project.LoadXML("<Project/>", 10);
    host.projectRoot = Cy_XmlNode(project.GetRootNode());
    CQDTDServices services(host, Cy_XmlNode(scratch.GetRootNode()), LibraryFolder() + "td.xml");
    services.LoadServices(root);
    if (edits & 1)
        services.DeleteSelected({0});
    if (services.Rows().size() > 1)
        services.OnCellEdited(1, edits % CQDTDServices::kColumnCount, path);
    if (Cy_XmlNode element(root.GetChild("Services", 0)); !element.IsNull())
        services.ApplyServices(element, nullptr);

    CQDTDUpdate update(host);
    update.LoadUpdate(root);
    const int level = edits % CQDTDUpdate::kLevelCount;
    const auto at = static_cast<CQDTDUpdate::Level>(level);
    if (edits & 2)
        update.Add(at, {path, path});
    if (edits & 4)
        update.DeleteSelected(at, {0, 1});
    update.OnCellEdited(at, 0, (edits >> 4) % 6, path);
    update.Select(CQDTDUpdate::kSystemTypes, (edits >> 3) & 1);
    update.CheckResources();
    if (Cy_XmlNode element(root.GetChild("Update", 0)); !element.IsNull()) {
        update.ApplyUpdate(element);
        CheckUpdate(update, element);
    }
    return 0;
}
