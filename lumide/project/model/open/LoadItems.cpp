// The services and applications of a project as it opens: every service of
// the type definition gets its item under the project item and its
// contents by its type, sharing 450000 progress units; every application
// file becomes an item between the global variables and the services (the
// last loaded first), checked and with its frames, widgets, trays,
// screens, style sheets and script below it.
//
// Every loader steps its own share; when one does not run, its share is
// stepped here instead, so that the bar of an open always ends full.
#include "lumide/project/model/open/ProjectOpener.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/project/model/load/ProgressSpread.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::project {

namespace {

constexpr uint32_t kIdsFailToOpenFile = 16640;
constexpr uint32_t kAdlOpenFlags = 111;

bool TypeIs(const std::string& type, const char* name)
{
    return CompareStrNoCase(type.c_str(), name) == 0;
}

} // namespace

// Works in two passes: the first counts the service elements to fix the share of each, the second
// finds or makes each item and fills it by type. A loader that returns 0 has its share stepped
// here, so a new branch must also account for exactly one share.
int ProjectOpener::LoadServices(_xmlNode* services, HTREEITEM projectItem)
{
    int count = 0;
    for (_xmlNode* child = services ? services->children : nullptr; child; child = child->next)
        count += child->type == XML_ELEMENT_NODE;
    const int share = count > 0 ? kOpenServicesShare / count : 0;
    // Steps what the division leaves over. With 7 services the share is 450000 / 7 = 64285, 7
    // shares make 449995, and 5 are stepped here. With no services the share is 0 and all 450000
    // are stepped at once.
    ProgressSpread::StepAtOnce(m_model.m_frame, kOpenServicesShare - share * count);
    for (_xmlNode* service = services ? services->children : nullptr; service; service = service->next) {
        if (service->type != XML_ELEMENT_NODE)
            continue;
        Cy_XString text;
        StripFileUrl(AttributeOf(service, "prefixid").c_str(), text);
        // An unnamed service item stands for any name: a project item made
        // before its type definition was known.
        HTREEITEM item = nullptr;
        // The first match in tree order ends the search, so an unnamed service item is taken even
        // when a later one has the very name.
        for (HTREEITEM child = m_tree.GetChildItem(projectItem); child && !item;
             child = m_tree.GetNextSiblingItem(child)) {
            const Cy_XString label = m_tree.GetItemText(child);
            if (m_tree.GetItemType(child) == kItemService && (label.IsEmpty() || CompareStrNoCase(label, text) == 0))
                item = child;
        }
        if (!item)
            item = m_tree.InsertItem(text, kItemService, service, 0, projectItem, TVI_LAST);
        const std::string type = AttributeOf(service, "type");
        if (TypeIs(type, "form")) {
            // The second loader gets share - share / 2 and not another half, so that an odd share
            // loses nothing: 64285 splits into 32142 and 32143.
            if (!m_model.LoadServiceForms(item, share / 2, m_model.IsServiceSelected(service) != 0))
                ProgressSpread::StepAtOnce(m_model.m_frame, share / 2);
            if (!m_model.LoadScriptServiceFiles(item, share - share / 2))
                ProgressSpread::StepAtOnce(m_model.m_frame, share - share / 2);
            m_tree.SortChildren(item);
        } else if (TypeIs(type, "js")) {
            if (!m_model.LoadScriptServiceFiles(item, share))
                ProgressSpread::StepAtOnce(m_model.m_frame, share);
            m_tree.SortChildren(item);
        } else if (TypeIs(type, "file")) {
            // Unlike forms and scripts, the children are not sorted here and stay in the order the
            // loader leaves them.
            if (!m_model.LoadFileService(item, share))
                ProgressSpread::StepAtOnce(m_model.m_frame, share);
        } else if (TypeIs(type, "bs")) {
            if (!m_model.LoadBusinessService(item, share))
                ProgressSpread::StepAtOnce(m_model.m_frame, share);
            // The model list became the item's document; the item stands
            // for its Service element again.
            if (CTiObject* object = m_tree.GetItemData(item))
                object->SetNode(service);
        } else {
            // A type not listed above loads no contents, but its item stays in the tree and its
            // share is still stepped.
            ProgressSpread::StepAtOnce(m_model.m_frame, share);
            m_tree.SortChildren(item);
        }
    }
    return 1;
}

// The item is inserted before the file is opened, because the object that opens it is the one the
// tree holds for that item. If the file cannot be opened, is no application or cannot be upgraded,
// the item is removed again and the line names the full path. Null tells the caller that this
// application is not available.
HTREEITEM ProjectOpener::LoadAdlItem(const char* path, HTREEITEM parent)
{
    if (!path || !*path)
        return nullptr;
    Cy_XString status;
    status.Format("Loading project file \"%s\" ...", path);
    if (m_model.m_frame)
        m_model.m_frame->SetStatusText(status);
    const Cy_XString fullPath = m_model.AbsoluteInProject(path);
    Cy_XString text("ADL '");
    text += GetFileTitleFromPath(fullPath, 0);
    text += "'";
    // Each application goes directly after the same fixed item, which is what reverses the order:
    // loading A and then B gives global variables, B, A. The type definition item serves when the
    // global variables have none, and the end of the list when neither has one.
    HTREEITEM after = TVI_LAST;
    if (m_model.m_globalvarsItem && m_model.m_globalvarsItem->GetTreeItem())
        after = m_model.m_globalvarsItem->GetTreeItem();
    else if (m_model.m_typedefItem && m_model.m_typedefItem->GetTreeItem())
        after = m_model.m_typedefItem->GetTreeItem();
    HTREEITEM item = m_tree.InsertItem(text, kItemApplication, nullptr, 0, parent, after);
    auto* adl = item ? dynamic_cast<CTiADLItem*>(m_tree.GetItemData(item)) : nullptr;
    // The order of these tests matters: the root element can be looked at only after Open has
    // succeeded, and the upgrade runs only on a root known to be "Application".
    if (!adl || !adl->Open(fullPath, kAdlOpenFlags) || !IsElementNamedNoCase(adl->GetNode(), "Application") ||
        !UpgradeApplicationItem(adl)) {
        if (item)
            m_tree.DeleteItem(item);
        Cy_XString line;
        line.Format("Fail to open file : \"%s\"", fullPath.GetString());
        AddOutputLine(0, kIdsFailToOpenFile, line);
        return nullptr;
    }
    // Has to run before BuildAdlTree, which reads the item's object once at its start and hands it
    // to the main frame and the trays.
    m_model.BuildApplicationObject(adl);
    if (!m_model.CheckAdlItem(adl))
        return nullptr;
    BuildAdlTree(adl->GetNode(), item);
    // Comes after BuildAdlTree, which begins by deleting everything below the item and would take
    // the script's entries with it.
    if (_xmlNode* script = ApplicationScriptOf(adl->GetNode()))
        m_model.LoadScriptVariables(adl, script, item, false);
    return item;
}

// Rebuilds everything below the application item from its element, in one walk in document order.
// Folders are made when their first entry turns up, so an application without widgets shows no
// "Widgets" folder. With a null argument or another element it returns 0 and leaves the present
// children alone.
int ProjectOpener::BuildAdlTree(_xmlNode* application, HTREEITEM item)
{
    if (!application || !item || !IsElementNamedNoCase(application, "Application"))
        return 0;
    // Clearing first lets the function run again on the same item without doubling its entries.
    m_tree.DeleteChildItem(item);
    CTiObject* project = m_tree.GetItemData(item);
    // May be null when the item has no object yet; the walk goes on and passes the null along.
    Cy_Object* applicationObject = project ? project->GetObject() : nullptr;
    for (_xmlNode* child = application->children; child; child = child->next) {
        if (IsElementNamedNoCase(child, "Style")) {
            // The folder is given the element that holds its entries. Style elements lie directly
            // below the application, so that is the application itself; widgets and trays get the
            // Layout element, screens the ScreenInfo element.
            HTREEITEM styles = m_model.FindOrAddChildFolder(item, kItemStyleFolder, "Styles", application);
            HTREEITEM style = m_model.AddFileItem(AttributeOf(child, "url").c_str(), child, kItemStyleSheet, styles);
            m_model.CreateItemObject(style, kItemStyleSheet, nullptr);
        } else if (IsElementNamedNoCase(child, "Layout")) {
            for (_xmlNode* entry = child->children; entry; entry = entry->next) {
                if (IsElementNamedNoCase(entry, "MainFrame")) {
                    // The main frame has no item of its own below a folder: the folder stands for
                    // the MainFrame element, carries its object and takes its contents as
                    // children.
                    HTREEITEM folder = m_model.FindOrAddChildFolder(item, kItemMainFrameFolder, "MainFrame", entry);
                    m_model.CreateItemObject(folder, kItemMainFrameFolder, applicationObject);
                    m_model.LoadMainFrameContents(entry, folder);
                } else if (IsElementNamedNoCase(entry, "Widget")) {
                    HTREEITEM folder = m_model.FindOrAddChildFolder(item, kItemWidgetFolder, "Widgets", child);
                    // Widgets get only an item here; no object is created for them, unlike style
                    // sheets, trays and screens.
                    m_model.AddFileItem(AttributeOf(entry, "id").c_str(), entry, kItemWidget, folder);
                } else if (IsElementNamedNoCase(entry, "Tray")) {
                    HTREEITEM folder = m_model.FindOrAddChildFolder(item, kItemTrayFolder, "Trays", child);
                    HTREEITEM tray = m_model.AddFileItem(AttributeOf(entry, "id").c_str(), entry, kItemTray, folder);
                    // The tray's object lists its popup items; without one
                    // they are listed from the element.
                    if (!m_model.CreateItemObject(tray, kItemTray, applicationObject))
                        m_model.AddTrayPopupItems(entry, tray);
                }
            }
        } else if (IsElementNamedNoCase(child, "ScreenInfo")) {
            for (_xmlNode* screen = child->children; screen; screen = screen->next) {
                if (!IsElementNamedNoCase(screen, "Screen"))
                    continue;
                // Looked up inside the loop, after the element test, so that a ScreenInfo without
                // any Screen leaves no empty folder.
                HTREEITEM folder = m_model.FindOrAddChildFolder(item, kItemScreenFolder, "ScreenInfo", child);
                HTREEITEM screenItem = m_model.AddFileItem(AttributeOf(screen, "name").c_str(), screen, kItemScreen,
                                                           folder);
                m_model.CreateItemObject(screenItem, kItemScreen, nullptr);
            }
        }
    }
    // The themes are the theme manager's: without one there is no folder.
    if (m_model.m_themes)
        m_model.LoadApplicationThemes(item);
    return 1;
}

} // namespace lumide::project
