// Hunts for crashes, hangs and leaks when a project file of any kind comes
// from outside: the bytes are opened as each item kind, changed through the
// kind's own edits (recorded for undo), undone, redone and saved; then they
// are fed to the service item as a model list and a dataset description.
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiServiceItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/project/TiProjectFormats.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string Scratch()
{
    static const std::string folder = [] {
        char name[] = "/tmp/tiprojectfuzz-XXXXXX";
        return std::string(::mkdtemp(name) ? name : "/tmp");
    }();
    return folder;
}

void Exercise(CTiFileItem& item, const std::string& path)
{
    if (!item.Open(Cy_XString(path.c_str()), 127))
        return;
    if (auto* form = dynamic_cast<CTiFDLItem*>(&item)) {
        form->SetBindProperty("a", "b", "datasetid", "d");
        int code = 0;
        form->InsertStyle("x.css", &code, 1);
        CTiUndoItem group;
        group.Add(1, __qd_action_design{29}, Cy_XString("x.css"), 0);
        form->doUndoAction(&group, 0, 1);
        form->doUndoAction(&group, 0, 0);
    } else if (auto* globals = dynamic_cast<CTiGlobalvarsItem*>(&item)) {
        globals->DeleteImageGroupNode();
        globals->GetImageGroupNode(1);
        globals->AddImageItemNode("i", "u");
    } else if (auto* typedefs = dynamic_cast<CTiTypedefItem*>(&item)) {
        Cy_XStrArray modules;
        typedefs->GetModuleList(modules);
        typedefs->CompareType("Button", "lumetra.Button");
    } else if (auto* adl = dynamic_cast<CTiADLItem*>(&item)) {
        adl->GetFrameContentsNode(adl->GetMainFrameNode(), 1);
        adl->GetProjectAdlNode(nullptr);
    }
    item.SetAttrStr("id", "fuzzed");
    item.OnUndoPoint();
    item.Undo();
    item.Redo();
    item.Undo();
    item.Save(0);
    item.Refresh();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const std::string path = Scratch() + "/input.xml";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    {
        CTiProjectItem project;
        Exercise(project, path);
        CTiADLItem adl;
        Exercise(adl, path);
        CTiFDLItem form;
        Exercise(form, path);
        CTiTypedefItem typedefs;
        Exercise(typedefs, path);
        CTiGlobalvarsItem globals;
        Exercise(globals, path);
    }
    // The same bytes as a service's answers, read from a file URL.
    Cy_ObjectPtrT<Cy_XmlDoc> service(new Cy_XmlDoc);
    const std::string element = "<Service url=\"file://" + Scratch() + "\"/>";
    if (service->LoadXML(element.c_str(), static_cast<int>(element.size()))) {
        CTiTreeCtrl tree;
        HTREEITEM item = tree.InsertItem("svc", 2, nullptr, nullptr);
        Cy_ObjectPtrT<CTiServiceItem> svc(new CTiServiceItem(service->GetRootNode(), &tree, item, "svc", 2, nullptr, 0));
        svc->SetDispSvcTxt("model:title");
        svc->SetDispColumnTxt("id:size");
        svc->Refresh("/input.xml");
        svc->RefreshSvcDataset("/input.xml?", ("file://" + Scratch()).c_str(), u"d", u"m");
    }
    ::unlink(path.c_str());
    return 0;
}
