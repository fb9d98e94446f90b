// The applications of a project: which one is active (bold in the tree,
// named by the project file's active_adl, driving the design-time
// engines), the project file's ADL elements as applications are renamed
// and removed, the file written for a new application, a tray's popup
// items and the active application's style sheets.
//
// New application files carry version "1.2", the version the upgrade of
// application files leaves: a file the pane has just written is never
// offered for conversion.
#include "lumide/project/model/load/ProjectLoaders.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/base/IdeState.h"
#include "lumide/project/model/changes/ChangeLists.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/ports/ObjectPanes.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiNames.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::project {

namespace {


// The project's first ADL element whose attribute matches the value.
_xmlNode* FindAdlElement(_xmlNode* projectRoot, const char* attribute, const char* value, bool ignoreCase)
{
    // Only direct children of the root are compared, so an ADL element nested deeper is not found.
    // A null root skips the loop and gives nullptr, which lets callers pass GetNode() unchecked.
    for (_xmlNode* child = projectRoot ? projectRoot->children : nullptr; child; child = child->next) {
        if (!IsElementNamedNoCase(child, "ADL"))
            continue;
        const std::string text = AttributeOf(child, attribute);
        if ((ignoreCase ? CompareStrNoCase(text.c_str(), value) : CompareStr(text.c_str(), value)) == 0)
            return child;
    }
    return nullptr;
}

// Saved through the lock; a failure is said with the file and the system's
// reason.
int SaveThroughLock(CTiFileItem* item)
{
    CQDFileLockManager* locks = CQDFileLockManager::GetInstance();
    // Only a positive result counts as saved; zero and negative values are both failures. The
    // result is handed back as it came, so a caller can hold back steps that need the file on
    // disk.
    const int saved = locks->UpdateLock(item, 0);
    if (saved <= 0 && item && item->GetFile())
        ReportSaveFailure(item->GetFile()->GetFileFullPath(), locks->LastSaveError());
    return saved;
}

// The file's path relative to the folder of base, or the path itself.
Cy_XString RelativeTo(const Cy_XString& base, const Cy_XString& path)
{
    Cy_XString target = path;
    Cy_XString result;
    // An empty path, or a pair of paths for which no relative form can be made, comes back
    // unchanged. A url written from this result can therefore be a full path.
    if (path.IsEmpty() || CTiFile::GetRelativePath(base, target, result, 0) < 0)
        return path;
    return result;
}

} // namespace

void ProjectLoaders::SetActiveAdl(HTREEITEM item, bool refresh)
{
    // A null item, or one that carries no application, leaves the present active application as it
    // is.
    auto* adl = item ? dynamic_cast<CTiADLItem*>(m_tree.GetItemData(item)) : nullptr;
    if (!adl)
        return;
    // The old tree item has to be read here, before m_activeAdlItem is overwritten below;
    // otherwise its bold mark could no longer be taken off.
    HTREEITEM previous = m_model.m_activeAdlItem ? m_model.m_activeAdlItem->GetTreeItem() : nullptr;
    // Activating the item that is already active skips only the bold marks. The rest still runs,
    // so a repeated call sets up the engines and the theme again.
    if (previous != item) {
        if (previous)
            m_tree.SetItemState(previous, 0, TVIS_BOLD);
        m_tree.SetItemState(item, TVIS_BOLD, TVIS_BOLD);
    }
    // Set ahead of the test for a loaded document: an application that has not been read yet still
    // becomes the active one in memory, while the project file and the engines stay untouched.
    m_model.m_activeAdlItem = adl;
    if (!adl->GetDocument() || !adl->GetNode() || !adl->GetFile())
        return;
    const Cy_XString adlPath = adl->GetFile()->GetFileFullPath();
    const std::string id = AttributeOf(adl->GetNode(), "id");
    _xmlNode* projectRoot = m_model.m_projectItem ? m_model.m_projectItem->GetNode() : nullptr;
    // Ids that differ only in case count as the same: with active_adl "Main" and id "main" nothing
    // is written, saved or generated.
    if (projectRoot && CompareStrNoCase(AttributeOf(projectRoot, "active_adl").c_str(), id.c_str()) != 0) {
        SetAttributeText(projectRoot, "active_adl", id.c_str());
        // The application is generated only once the project file naming it has been saved;
        // SaveThroughLock has already reported a failure.
        if (SaveThroughLock(m_model.m_projectItem) > 0 && m_model.m_frame)
            m_model.m_frame->GenerateApplication(adlPath);
    }
    // Outside the test above, since the engines must follow the application even when the project
    // file already named it, as it does when a project is opened.
    if (m_model.m_designTools)
        m_model.m_designTools->SetupForApplication(adlPath);
    if (m_model.m_frame) {
        // The refresh flag governs the toolbar alone; the theme is applied either way.
        if (refresh)
            m_model.m_frame->RefreshLaunchToolbar();
        m_model.m_frame->ApplyApplicationTheme();
    }
}

int ProjectLoaders::BuildApplicationObject(CTiADLItem* item)
{
    // The item's node must be the Application element itself, not the ADL root around it. If it is
    // not, 0 is returned and an object built earlier stays in place.
    _xmlNode* element = item ? item->GetNode() : nullptr;
    if (!element || CompareStrNoCase(reinterpret_cast<const char*>(element->name), "Application") != 0)
        return 0;
    Cy_PlatformGlobal* global = m_model.m_designTools
        ? m_model.m_designTools->GetPlatformGlobal(nullptr, true) : nullptr;
    // The old object lets go of what it built before it goes, as a
    // design-time object: the main frame it built would otherwise end the
    // IDE's message loop as a stand-alone application's does (a Refresh
    // of the application closed the IDE, nothing saved).
    if (Cy_Object* old = item->GetObject()) {
        auto* built = dynamic_cast<Cy_ApplicationObject*>(old);
        Cy_PlatformGlobal* owner = built != nullptr ? built->GetPlatformGlobal() : nullptr;
        // The property pane lets go of it first: it would read it gone.
        if (m_model.m_panes != nullptr)
            if (CTiObject* shown = m_model.m_panes->GetShownObject(); shown != nullptr && shown->GetObject() == old)
                m_model.m_panes->ClearProperties();
        // The mode belongs to the platform global, which outlives the object, so it is remembered
        // and put back after Destroy: a global at 0 goes to 1 for the teardown and returns to 0.
        const int32_t designMode = owner != nullptr ? owner->IsDesignMode() : 0;
        if (owner != nullptr)
            owner->SetDesignMode(1);
        old->Destroy();
        if (owner != nullptr)
            owner->SetDesignMode(designMode);
        // From here until the new object is set the item has none, so a build that fails below
        // cannot leave it pointing at the destroyed one.
        item->SetObject(nullptr, kItemApplication);
    }
    if (!global)
        return 0;
    Cy_ObjectPtrT<Cy_ApplicationObject> application(new Cy_ApplicationObject);
    // The theme the application names: the design engines' theme sheets
    // are built from it (none named keeps the object's default).
    if (const std::string theme = AttributeOf(element, "themeid"); !theme.empty())
        application->SetThemeId(Cy_XString(theme.c_str()));
    Cy_XmlNode node(element);
    // A negative result means the build failed. The partly built object is destroyed here, and the
    // item stays without an object.
    if (application->BuildApplication(&node, global, nullptr) < 0) {
        application->Destroy();
        return 0;
    }
    if (item->GetFile())
        application->SetName(item->GetFile()->GetFileFullPath());
    // The item gets the object before the theme is applied, so a call to
    // GetActiveApplicationObject from then on finds it and does not start a second build.
    item->SetObject(application.Get(), kItemApplication);
    if (item == m_model.m_activeAdlItem && m_model.m_frame)
        m_model.m_frame->ApplyApplicationTheme();
    return 1;
}

Cy_ApplicationObject* ProjectLoaders::GetActiveApplicationObject()
{
    if (!m_model.m_activeAdlItem)
        return nullptr;
    // Built on first use. The result is not tested: after a failed build GetObject() is still
    // null, the cast below returns nullptr, and the next call tries again.
    if (!m_model.m_activeAdlItem->GetObject())
        BuildApplicationObject(m_model.m_activeAdlItem);
    return dynamic_cast<Cy_ApplicationObject*>(m_model.m_activeAdlItem->GetObject());
}

int ProjectLoaders::CopyScreenInfo(CTiADLItem* item)
{
    if (!item)
        return 1;
    // The snapshot is taken for whichever application is given; the engines, toolbar and theme
    // follow only when it is the active one. The return value is 1 in every case, a null item
    // included.
    item->TakeScreenInfoSnapshot();
    if (item == m_model.m_activeAdlItem && item->GetFile()) {
        if (m_model.m_designTools)
            m_model.m_designTools->SetupForApplication(item->GetFile()->GetFileFullPath());
        if (m_model.m_frame) {
            m_model.m_frame->RefreshLaunchToolbar();
            m_model.m_frame->ApplyApplicationTheme();
        }
    }
    return 1;
}

HTREEITEM ProjectLoaders::ActivateAnotherAdl()
{
    HTREEITEM first = nullptr;
    // This walk goes through the tree in order only to find the first application; the loop after
    // it looks at that item and its following siblings.
    for (HTREEITEM item = m_tree.GetRootItem(); item && !first; item = m_tree.GetNextItem(item, FALSE))
        first = m_tree.GetItemType(item) == kItemApplication ? item : nullptr;
    for (HTREEITEM item = first; item; item = m_tree.GetNextSiblingItem(item)) {
        if (m_tree.GetItemType(item) != kItemApplication)
            continue;
        CTiObject* object = m_tree.GetItemData(item);
        // The application still marked active is passed over, so this must be called before
        // m_activeAdlItem is cleared. With A, B and C in the tree, active A gives B and active B
        // gives A; with A alone the result is nullptr and nothing changes.
        if (object && object != static_cast<CTiObject*>(m_model.m_activeAdlItem)) {
            SetActiveAdl(item, true);
            return item;
        }
    }
    return nullptr;
}

int ProjectLoaders::SetAdlAttribute(const char* id, const char* name, const char* value)
{
    // An empty value is refused like a missing one, so an attribute cannot be cleared through this
    // method.
    if (!m_model.m_projectItem || !id || !*id || !name || !*name || !value || !*value)
        return 0;
    // The id must match in case here, whereas RemoveAdlFromProject ignores case.
    _xmlNode* adl = FindAdlElement(m_model.m_projectItem->GetNode(), "id", id, false);
    if (!adl)
        return 0;
    SetAttributeText(adl, name, value);
    // The result 1 says that the element was found and changed in memory, not that the project
    // file was saved.
    SaveThroughLock(m_model.m_projectItem);
    return 1;
}

void ProjectLoaders::RenameAdlInProject(const char* oldPath, const char* newPath)
{
    if (!m_model.m_projectItem || !m_model.m_projectItem->GetFile() || !oldPath || !newPath)
        return;
    const Cy_XString projectPath = m_model.m_projectItem->GetFile()->GetFileFullPath();
    // The project file's urls are relative to its own folder, so the old path is brought into the
    // same form before it is compared.
    const Cy_XString oldUrl = RelativeTo(projectPath, Cy_XString(oldPath));
    _xmlNode* root = m_model.m_projectItem->GetNode();
    for (_xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
        // The element's name is not looked at: the first child element with this url is taken,
        // whatever it is called. The comparison ignores case.
        if (child->type != XML_ELEMENT_NODE || CompareStrNoCase(AttributeOf(child, "url").c_str(), oldUrl) != 0)
            continue;
        SetAttributeText(child, "url", RelativeTo(projectPath, Cy_XString(newPath)));
        (void)SaveThroughLock(m_model.m_projectItem);
        return;
    }
}

void ProjectLoaders::RemoveAdlFromProject(const char* id)
{
    if (!m_model.m_projectItem || !id)
        return;
    _xmlNode* adl = FindAdlElement(m_model.m_projectItem->GetNode(), "id", id, true);
    if (!adl)
        return;
    // xmlFreeNode does not detach a node from its tree. Without the unlink first, the parent and
    // the neighbouring nodes would keep pointers to freed memory, and the save below would walk
    // into them.
    xmlUnlinkNode(adl);
    xmlFreeNode(adl);
    SaveThroughLock(m_model.m_projectItem);
}

int ProjectLoaders::WriteNewAdlFile(const char* id, const char* path)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    // The result is -1 when the document cannot be made, serialised or written, 0 when it
    // serialises to nothing, and otherwise the length of the written text.
    if (!document || !document->CreateLibXml2() || !document->GetRootNode())
        return -1;
    _xmlNode* root = document->GetRootNode();
    xmlNodeSetName(root, reinterpret_cast<const xmlChar*>("ADL"));
    SetAttributeText(root, "version", "1.2");
    const Cy_XString base(path ? path : "");
    Cy_XString typedefPath, globalsPath;
    // The urls are made relative to the folder of the new file, not the project's, so two
    // applications in different folders can carry different urls for the same target.
    auto addReference = [&](const char* name, const Cy_XString& target) {
        _xmlNode* element = xmlNewChild(root, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
        SetAttributeText(element, "url", RelativeTo(base, target));
    };
    addReference("TypeDefinition", m_model.GetTypeDefinitionPath(typedefPath));
    addReference("GlobalVariables", m_model.GetGlobalVariablesPath(globalsPath));
    _xmlNode* application = xmlNewChild(root, nullptr, reinterpret_cast<const xmlChar*>("Application"), nullptr);
    SetAttributeText(application, "id", id);
    // These are written empty so that the element carries them from the start. The "version" among
    // them belongs to the Application element and is separate from the "1.2" on the root.
    for (const char* name : {"codepage", "language", "themeid", "loginformurl", "loginformstyle", "windowopeneffect",
                             "windowcloseeffect", "version", "tracemode"})
        SetAttributeText(application, name, "");
    Cy_XString text;
    if (!SaveDOM(document.Get(), text))
        return -1;
    if (text.IsEmpty())
        return 0;
    // Here 0 is the success value, unlike SaveThroughLock, where success is positive.
    if (CTiFile::ReplaceFile(base, text) != 0)
        return -1;
    return text.GetLength();
}

int ProjectLoaders::IsValidAdlId(_xmlNode* application)
{
    return application && CheckValidIDString(XSTR_TO_CSTR(AttributeOf(application, "id").c_str()), nullptr, 1) ? 1 : 0;
}

int ProjectLoaders::CheckAdlItem(CTiADLItem* item)
{
    if (!item || !item->GetDocument() || !item->GetFile())
        return 0;
    const Cy_XString path = item->GetFile()->GetFileFullPath();
    // Differing paths refuse the application: check state 0, load marked as failed, result 0.
    if (!m_model.CheckAdlPaths(item->GetDocument()->GetRootNode(), path, true)) {
        AddOutputLine(0, 0, Cy_XString("Fail to load file. Different 'TypeDefinition' or 'GlobalVariables' path in "
                                       "this project."));
        item->SetCheckState(0);
        item->SetLoadSuccess(0);
        return 0;
    }
    if (IsValidAdlId(item->GetNode())) {
        item->SetCheckState(-1);
        return 1;
    }
    Cy_XString line;
    line.Format("ADL ID include special character : \"%s\"", path.GetString());
    AddOutputLine(1, 0, line);
    // An id with special characters is only reported. Check state 1 records it, but the result is
    // still 1, so the caller goes on with the application; a valid id leaves state -1.
    item->SetCheckState(1);
    return 1;
}

int ProjectLoaders::AddTrayPopupItems(_xmlNode* tray, HTREEITEM item)
{
    if (!tray)
        return 0;
    // Old items go first, so a second call does not double them. The first child is asked for anew
    // each time because a deleted item's handle cannot be used to reach the next.
    while (HTREEITEM child = m_tree.GetChildItem(item))
        m_tree.DeleteItem(child);
    CTiObject* project = m_tree.GetItemData(item);
    Cy_Object* trayObject = project ? project->GetObject() : nullptr;
    for (_xmlNode* group = tray->children; group; group = group->next) {
        if (!IsElementNamedNoCase(group, "TrayPopupMenuItems"))
            continue;
        for (_xmlNode* popup = group->children; popup; popup = popup->next) {
            if (!IsElementNamedNoCase(popup, "PopupMenu"))
                continue;
            // Items from several TrayPopupMenuItems groups all go directly below the tray's item;
            // the groups get no level of their own.
            HTREEITEM popupItem = m_model.AddFileItem(AttributeOf(popup, "id").c_str(), popup, kItemTrayPopupItem,
                                                      item);
            m_model.CreateItemObject(popupItem, kItemTrayPopupItem, trayObject);
        }
    }
    return 1;
}

HTREEITEM ProjectLoaders::FindActiveAdlStyleItem(const char* path) const
{
    if (!m_model.m_activeAdlItem || !m_model.m_activeAdlItem->GetFile() || !path)
        return nullptr;
    HTREEITEM application = m_model.m_activeAdlItem->GetTreeItem();
    HTREEITEM styles = nullptr;
    // GetNextItem runs on past the application's last descendant, so its next sibling serves as
    // the stop mark and keeps the walk out of the following application.
    HTREEITEM end = m_tree.GetNextSiblingItem(application);
    for (HTREEITEM item = m_tree.GetChildItem(application); item && item != end && !styles;
         item = m_tree.GetNextItem(item, FALSE))
        styles = m_tree.GetItemType(item) == kItemStyleFolder ? item : nullptr;
    if (!styles)
        return nullptr;
    const Cy_XString adlPath = m_model.m_activeAdlItem->GetFile()->GetFileFullPath();
    for (HTREEITEM style = m_tree.GetChildItem(styles); style; style = m_tree.GetNextSiblingItem(style)) {
        Cy_XString stylePath;
        // A style item's text is a service url, so it is resolved against the application's file
        // before being compared with the full path. One that does not resolve is skipped.
        if (m_model.ResolveServiceUrl(m_tree.GetItemText(style), &stylePath, adlPath)
            && CompareStrNoCase(stylePath, path) == 0)
            return style;
    }
    return nullptr;
}

int ProjectLoaders::OnFileItemSaved(CTiFileItem* item, int previousSavePoint)
{
    if (!item)
        return -1;
    // While the source is open in a text view, the view's document is the
    // one to follow; it tells the engines itself.
    auto* adl = dynamic_cast<CTiADLItem*>(item);
    if (!adl || adl->GetSourceView())
        return 0;
    // The changes since the previous save brought into the application
    // object; one not built yet is built from the saved document.
    auto* application = dynamic_cast<Cy_ApplicationObject*>(adl->GetObject());
    if (application) {
        xmlDocPtr list = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
        _xmlNode* root = xmlNewDocNode(list, nullptr, reinterpret_cast<const xmlChar*>("ChangeList"), nullptr);
        xmlDocSetRootElement(list, root);
        for (const char* section : {"Added", "Edited", "Deleted", "Temp"})
            xmlNewChild(root, nullptr, reinterpret_cast<const xmlChar*>(section), nullptr);
        // The caller passes the save point from before this save, as the undo list already holds
        // the new one. With 3 passed in and 5 now current, the list is built from the changes
        // between those two points.
        BuildChangeList(adl, previousSavePoint, adl->GetUndoList().GetSavePoint(), root);
        m_model.ApplyApplicationChangeList(adl, root, application);
        // Freeing the document frees root and its sections too, so the changes have to be applied
        // before this.
        xmlFreeDoc(list);
    } else {
        BuildApplicationObject(adl);
    }
    // Done last on both paths, after the application object has been updated or built, so the
    // engines are set up again once the object matches the saved file.
    CopyScreenInfo(adl);
    return 0;
}

} // namespace lumide::project
