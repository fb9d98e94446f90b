// Loading and saving the configuration file (ConfigFile.h). The upgrade
// is in ConfigUpgrade.cpp.
#include "lumide/options/ConfigFile.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/base/IdeState.h"

namespace {

// Binds the option items to the elements of one open configuration document and moves their fields
// in and out of it. Loading upgrades the file on disk, opens it, walks the tree from the root down
// through the option groups, then appends elements for some items that found none. Saving lets the
// bound items write into that same document before the file item writes it out. The items keep
// pointers into the document, so it has to stay open between the two.
constexpr uint32_t kOpenKind = 111;

using lumide::FindOrAppendChild;
using lumide::NameIsNoCase;

void BindAndLoad(CQDConfigItem& item, _xmlNode* element)
{
    item.SetNode(element, true);
}

void LoadEnvironment(_xmlNode* environment, CQdOptionItems& items)
{
    struct Row {
        const char* name;
        CQDConfigItem* item;
    } rows[] = {{"General", &items.envGeneral},         {"Startup", &items.startUp},
                {"AutoRecorver", &items.autoRecover},   {"Font", &items.font},
                {"Theme", &items.theme},                {"ShowInfomation", &items.showInformation},
                {"ProjectExplorer", &items.projectExplorer}, {"Script", &items.script},
                {"Launch", &items.launch}};
    // The children are the outer loop, so when a name occurs twice the item is loaded from both
    // and stays bound to the later element, which is then the one saved.
    for (_xmlNode* child = Cy_XmlNode(environment).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        for (const Row& row : rows)
            if (NameIsNoCase(child, row.name))
                BindAndLoad(*row.item, child);
}

void LoadFormDesign(_xmlNode* formDesign, CQdOptionItems& items)
{
    for (_xmlNode* child = Cy_XmlNode(formDesign).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        if (NameIsNoCase(child, "General"))
            BindAndLoad(items.designGeneral, child);
        else if (NameIsNoCase(child, "PasteSpecial"))
            BindAndLoad(items.pasteSpecial, child);
        else if (NameIsNoCase(child, "LayoutManager"))
            BindAndLoad(items.layoutManager, child);
    }
}

void LoadOptions(_xmlNode* options, CQdOptionItems& items)
{
    for (_xmlNode* child = Cy_XmlNode(options).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        if (NameIsNoCase(child, "Environment"))
            LoadEnvironment(child, items);
        else if (NameIsNoCase(child, "Debugging"))
            BindAndLoad(items.debuggingOutput, lumide::FindChildNoCase(child, "General"));
        else if (NameIsNoCase(child, "FormDesign"))
            LoadFormDesign(child, items);
        else if (NameIsNoCase(child, "HTML5"))
            BindAndLoad(items.html5, child);
        else if (NameIsNoCase(child, "SourceControl"))
            BindAndLoad(items.scm, child);
        else if (NameIsNoCase(child, "Deploy"))
            BindAndLoad(items.deploy, child);
        else if (NameIsNoCase(child, "Update"))
            BindAndLoad(items.update, child);
    }
}

// An unbound item gets a new element, bound without loading: it keeps its
// fields, which its next save writes.
void BindNew(CQDConfigItem& item, _xmlNode* parent, const char* name)
{
    // The bound check keeps an element found in the file from getting an empty twin beside it.
    if (!item.IsBound() && parent)
        item.SetNode(Cy_XmlNode(parent).AppendChild(name), false);
}

} // namespace

CQdOptionItems& GetOptionItems()
{
    // The object is never deleted, so references to it stay valid even in destructors that run at
    // exit.
    static auto* items = new CQdOptionItems;
    return *items;
}

Cy_XString GetConfigurationPath()
{
    return lumide::DataFilePath(lumide::kConfigureFileName);
}

int LoadConfiguration(CTiFileItem* item, CQdOptionItems& items)
{
    Cy_XString path = GetConfigurationPath();
    if (path.IsEmpty() || !item)
        return 0;
    // This has to come before Open, because the upgrade may rewrite the file on disk. Its result
    // is not checked: after a failed upgrade the file is still opened as it stands.
    UpgradeConfigureFile(path);
    if (!item->Open(path, kOpenKind))
        return 0;
    _xmlNode* root = item->GetDocument() ? item->GetDocument()->GetRootNode() : nullptr;
    _xmlNode* options = nullptr;
    for (_xmlNode* child = Cy_XmlNode(root).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        if (NameIsNoCase(child, "Options")) {
            options = child;
            LoadOptions(child, items);
        } else if (NameIsNoCase(child, "Layout")) {
            BindAndLoad(items.layout, child);
        } else if (NameIsNoCase(child, "PrintInfo")) {
            BindAndLoad(items.printInfo, child);
        } else if (NameIsNoCase(child, "Toolbar")) {
            BindAndLoad(items.toolbar, child);
        }
    }
    // These calls must follow the loop, since only then is it known which items found no element.
    // For example, a first load of a file without "PrintInfo" appends that element and leaves the
    // margins at their initial 0.
    BindNew(items.layout, root, "Layout");
    BindNew(items.printInfo, root, "PrintInfo");
    // When the root has no "Options" child, options is still null here and these three items stay
    // unbound, so saving skips them.
    BindNew(items.scm, options, "SourceControl");
    BindNew(items.deploy, options, "Deploy");
    BindNew(items.html5, options, "HTML5");
    items.showInformation.Reset();
    return 1;
}

int LoadConfiguration(CTiFileItem* item)
{
    return LoadConfiguration(item, GetOptionItems());
}

int SaveConfiguration(CTiFileItem* item, CQdOptionItems& items)
{
    CQDConfigItem* order[] = {&items.envGeneral,    &items.startUp,       &items.autoRecover,    &items.projectExplorer,
                              &items.layoutManager, &items.script,        &items.launch,         &items.debuggingOutput,
                              &items.designGeneral, &items.pasteSpecial,  &items.update,         &items.toolbar,
                              &items.font,          &items.html5,         &items.scm,            &items.layout,
                              &items.printInfo};
    for (CQDConfigItem* option : order)
        if (option->IsBound())
            option->Save();
    // The items have already written into the document at this point, so a failed save leaves the
    // new values in memory. A null item takes the failure path too.
    if (item && item->Save(0))
        return 1;
    lumide::ReportSaveFailure(GetConfigurationPath());
    return 0;
}

int SaveConfiguration(CTiFileItem* item)
{
    return SaveConfiguration(item, GetOptionItems());
}

_xmlNode* GetExternalToolsNode(CTiFileItem* item, bool create)
{
    _xmlNode* root = item && item->GetDocument() ? item->GetDocument()->GetRootNode() : nullptr;
    if (!root)
        return nullptr;
    if (_xmlNode* tools = lumide::FindChildNoCase(root, "extrnaltools"))
        return tools;
    // The new element is only in memory until the document is next saved.
    return create ? Cy_XmlNode(root).AppendChild("extrnaltools") : nullptr;
}
