// The project pane's command handlers that are the pane's own (the ones
// that only forward to the model are inline in CBarProject.h): opening
// an owner's child-folder view, the application menu, Edit, Close, Save,
// the tree's expand, rename and refresh, Quick View, parsing forms, the
// selected item's path to the clipboard or its folder opened, and the
// explorer toolbar's filter.
#include "lumide/project/pane/CBarProject.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/controls/tree/QDFilterTree.h"
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lumide/controls/util/DesktopOpen.h"
#include "lummfc/object/CCmdTarget.h"
#include "lummfc/object/CCmdUI.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Clipboard.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <string>

using namespace lumide::project;

namespace {


// Carries out the pane's commands on the tree's selected item. A handler typically reads the
// selection, checks its type or finds its file, and passes the work to the model (m_model), the
// host, or a pane method such as OpenItem, SaveItem or RefreshItem. ElementOf gives
// InsertApplicationMenu the XML element behind an item. OnFilter and OnClearFilter switch the tree
// between its full and filtered copies, and OnTreeEditCommand asks which copy is shown before it
// touches the clipboard.
_xmlNode* ElementOf(CTiTreeCtrl& tree, HTREEITEM item)
{
    CTiObject* object = item ? tree.GetItemData(item) : nullptr;
    return object ? object->GetNode() : nullptr;
}

}  // namespace

// Searches upwards from the selection for an owner of the given type, opens its list view for one
// kind of child, and starts an insert there. Without a selection, an owner or the owner's file
// item it does nothing.
void CBarProject::OpenChildFolderView(int ownerType, int folderType)
{
    HTREEITEM selected = m_wndTree.GetSelectedItem();
    HTREEITEM owner = selected ? m_wndTree.GetParentItem(selected, ownerType) : nullptr;
    CTiFileItem* file = FileItemOf(owner);
    if (!file)
        return;
    // Any non-zero answer stops the command here, while ReloadedOnDisk, used when opening items,
    // stops only on 1.
    if (ConfirmReload(owner))
        return;
    ProjectPaneHost& host = Host();
    if (host.IsSourceControlActive())
        host.PrepareForEdit(selected);
    // The child folder may not exist yet. The view is then opened with a null object, and the
    // insert still goes ahead.
    HTREEITEM first = m_wndTree.GetChildItem(owner, folderType, "", 1);
    CTiObject* object = first ? m_wndTree.GetItemData(first) : nullptr;
    // SendMessageW returns only after the view has handled the insert command. Without a view
    // nothing is sent.
    if (HWND view = host.OpenObjectListView(file, folderType, object))
        ::SendMessageW(view, WM_COMMAND, kObjectListInsertCommand, 0);
}

// Adds an ApplicationMenu element below the application's main frame, then its tree folder and
// object, then the undo entry. Each step uses the result of the one before, so the order matters.
// It works only when the selected item's file item is a CTiADLItem.
void CBarProject::InsertApplicationMenu()
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    auto* adl = dynamic_cast<CTiADLItem*>(FileItemOf(item));
    if (!adl)
        return;
    if (Host().IsSourceControlActive())
        Host().PrepareForEdit(item);
    HTREEITEM mainFrame = m_wndTree.GetChildItem(item, kItemMainFrameFolder, "", 1);
    // The menu lives inside the main frame, so a missing frame is inserted first and looked up
    // again. If it is still not there, ElementOf gives null and the method ends before any XML is
    // added.
    if (!mainFrame) {
        m_model.InsertMainFrame(false);
        mainFrame = m_wndTree.GetChildItem(item, kItemMainFrameFolder, "", 1);
    }
    _xmlNode* frameElement = ElementOf(m_wndTree, mainFrame);
    if (!frameElement)
        return;
    // xmlNewChild links the new element in as the last child of the frame, so it belongs to the
    // document from here on and must not be freed separately.
    _xmlNode* menu = xmlNewChild(frameElement, nullptr, BAD_CAST "ApplicationMenu", nullptr);
    xmlSetProp(menu, BAD_CAST "id", BAD_CAST "ApplicationMenu");
    HTREEITEM folder = m_model.FindOrAddChildFolder(mainFrame, kItemApplicationMenuFolder, "ApplicationMenu", menu);
    CTiObject* frameObject = m_wndTree.GetItemData(mainFrame);
    m_model.CreateItemObject(folder, kItemApplicationMenuFolder, frameObject ? frameObject->GetObject() : nullptr);
    m_wndTree.EnsureVisible(folder);
    // Recorded after the element is linked in, because its index is taken from its place in the
    // document. The local named project holds the new menu folder's object. Without an undo item
    // the menu stays, but no undo point is set.
    if (CTiUndoItem* undo = adl->GetUndoItem()) {
        CTiObject* project = m_wndTree.GetItemData(folder);
        undo->Add(static_cast<__qd_act_area>(GetUndoAreaOfItemType(kItemApplicationMenuFolder)),
                  static_cast<__qd_action_basic>(1), project ? project->GetObject() : nullptr, ElementIndexOf(menu),
                  nullptr, menu, -1);
        adl->OnUndoPoint();
    }
}

void CBarProject::OnInsertMainFrame()
{
    m_model.InsertMainFrame(true);
}

void CBarProject::OnNewTheme()
{
    Host().RunFrameCommand(34607);
}

void CBarProject::OnEdit()
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    if (!item)
        return;
    const int type = m_wndTree.GetItemType(item);
    // Globals and applications are edited as source text. They return here even when they have no
    // file item, so they never go on to OpenItem.
    if (type == kItemGlobals || type == kItemApplication) {
        if (CTiFileItem* file = FileItemOf(item))
            Host().OpenSourceView(file);
        return;
    }
    // The flag 0 makes Edit on a service open the type definition editor instead of toggling its
    // branch.
    OpenItem(item, 0);
}

void CBarProject::OnCloseCommand()
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    // With nothing selected the command applies to the whole project.
    if (!item)
        item = m_wndTree.GetItem(kItemProject, 0);
    if (!item)
        return;
    if (m_wndTree.GetItemType(item) == kItemProject) {
        // Closing the project asks about modified files first; the answer 2 leaves the views open,
        // and every other answer closes them. CloseItemViews gets false here because saving has
        // been dealt with, and true for a single item below.
        if (SaveModified(true, true, true, 0) != 2)
            CloseItemViews(item, false);
        return;
    }
    CloseItemViews(item, true);
}

void CBarProject::OnSave()
{
    SaveItem(m_wndTree.GetSelectedItem());
    // Runs after the save, so that pending targets are generated from what has just been written.
    Host().GeneratePendingTargets();
}

// Serves both the state of the four edit commands and their execution. FALSE means not handled,
// which is the answer for other ids and other notification codes; TRUE means the command ends
// here.
BOOL CBarProject::OnTreeEditCommand(UINT id, int code, void* extra)
{
    constexpr UINT kCopy = 57634, kCut = 57635, kPaste = 57637, kDelete = 32778;
    if (id != kCopy && id != kCut && id != kPaste && id != kDelete)
        return FALSE;
    // The copy the user works in: the filtered one while it is shown.
    CQDTreeCtrl& tree = m_wndTree.IsFilteredVisible() ? static_cast<CQDTreeCtrl&>(m_wndTree.GetFilteredTree())
                                                      : static_cast<CQDTreeCtrl&>(m_wndTree);
    if (code == CN_UPDATE_COMMAND_UI) {
        // The update notification carries its CCmdUI in extra, which is cast and used below, so a
        // null one is refused.
        if (extra == nullptr)
            return FALSE;
        int enable = 0;
        switch (id) {
        case kCopy: enable = m_model.IsSelectedFormOrScript(); break;
        case kCut: enable = m_model.IsSelectedFileClosed(); break;
        case kPaste: enable = m_model.CanPaste(tree.ClipboardRecord()); break;
        // The test at the top lets only four ids through, so default can only be delete, here and
        // in the switch below.
        default: enable = m_model.CanDeleteSelected(); break;
        }
        static_cast<CCmdUI*>(extra)->Enable(enable != 0 ? TRUE : FALSE);
        return TRUE;
    }
    if (code != CN_COMMAND)
        return FALSE;
    switch (id) {
    case kCopy: (void)tree.CopyItemToClipboard(); break;
    case kCut: (void)tree.CutItemToClipboard(); break;
    case kPaste: tree.PasteFromClipboard(); break;
    // Delete goes through the pane's DeleteItem, while copy, cut and paste go to whichever tree
    // copy is shown.
    default: (void)DeleteItem(nullptr); break;
    }
    return TRUE;
}

void CBarProject::OnSaveAll()
{
    Host().RunFrameCommand(32774);
}

void CBarProject::OnRename()
{
    m_wndTree.EditSelectedLabel(0);
}

void CBarProject::OnRefresh()
{
    if (HTREEITEM item = m_wndTree.GetSelectedItem())
        RefreshItem(item);
}

void CBarProject::OnSetActiveAdl()
{
    if (HTREEITEM item = m_wndTree.GetSelectedItem())
        SetActiveAdl(item, true);
}

void CBarProject::OnCollapseAll()
{
    m_wndTree.ExpandAll(m_wndTree.GetSelectedItem(), FALSE);
}

void CBarProject::OnExpandAll()
{
    m_wndTree.ExpandAll(m_wndTree.GetSelectedItem(), TRUE);
}

void CBarProject::OnQuickView()
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    if (!item || m_wndTree.GetItemType(item) != kItemForm)
        return;
    const std::string path = FilePathOf(item);
    // A view that already has the form open gets the first chance. Only when it does not take the
    // request is the form handled without a window.
    if (!path.empty() && Host().QuickViewInOpenView(path.c_str(), item))
        return;
    CTiFileItem* form = FileItemOf(item);
    // Loads the form only when it has no document yet, so one already in memory is used as it is.
    if (form && !form->GetDocument())
        LoadFormItem(item, true, false, true);
    // The file item is fetched again after the load, so the document test sees what the tree holds
    // now. If loading gave no document, nothing is shown.
    form = FileItemOf(item);
    if (form && form->GetDocument())
        Host().QuickViewWithoutWindow(item);
}

void CBarProject::OnParseForms()
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    if (!item)
        return;
    const int type = m_wndTree.GetItemType(item);
    if (type == kItemService) {
        m_model.LoadServiceForms(item, 0);
    } else if (type == kItemProject) {
        // For the project, each service directly below it is parsed and its other children are
        // passed over. Any other selected type leaves without touching the status text.
        for (HTREEITEM child = m_wndTree.GetChildItem(item); child; child = m_wndTree.GetNextSiblingItem(child))
            if (m_wndTree.GetItemType(child) == kItemService)
                m_model.LoadServiceForms(child, 0);
    } else {
        return;
    }
    Host().SetStatusText("Ready");
}

void CBarProject::OnCopyFullPath()
{
    Cy_XString path;
    GetSelectedItemPath(path);
    Cy_Window::CySetClipBoardData(CF_UNICODETEXT, &path);
}

// Linux has no form of "show the file selected in its folder": the
// folder itself is opened, one argument, no shell.
void CBarProject::OnOpenContainingFolder()
{
    Cy_XString path;
    GetSelectedItemPath(path);
    // Building a std::string from a null pointer is undefined, so a null text becomes an empty
    // string first.
    std::string folder = path.GetString() ? path.GetString() : "";
    // Cuts a file path back to its folder and keeps the slash: "/work/app/main.js" becomes
    // "/work/app/". A path that already ends in a slash is left alone. A bare "main.js" has no
    // slash, is erased completely and ends in the message below.
    if (!folder.empty() && folder.back() != '/') {
        const size_t slash = folder.find_last_of('/');
        folder.erase(slash == std::string::npos ? 0 : slash + 1);
    }
    if (folder.empty()) {
        ::MessageBoxW(GetSafeHwnd(), u"The selected item has no file, so it has no folder to open.",
                      lumide::controls::kDesktopOpenCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    lumide::controls::OpenWithDesktop(GetSafeHwnd(), folder, "The folder");
}

void CBarProject::OnFilter()
{
    std::string text = Host().TakeFindText();
    if (text.empty())
        return;
    // Leaves an earlier filter first, so that the marks below are set from the full tree. An empty
    // find text returned before this and keeps the current filter.
    if (m_wndTree.IsFilteredVisible())
        m_wndTree.ShowFiltered(false, false);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string scope;
    const int scopeIndex = Host().GetFindScope(&scope);
    HTREEITEM root = m_wndTree.GetRootItem();
    for (HTREEITEM service = root ? m_wndTree.GetChildItem(root) : nullptr; service;
         service = m_wndTree.GetNextSiblingItem(service)) {
        if (m_wndTree.GetItemType(service) != kItemService)
            continue;
        // Scope index 0 searches every service. Otherwise only the service whose text equals the
        // scope is searched: with scope "Base", the service "Base" is marked by the find text and
        // "Work" is hidden as a whole.
        if (scopeIndex == 0 || scope == m_wndTree.GetItemText(service).GetString())
            m_wndTree.MarkVisible(text.c_str(), service);
        else
            m_wndTree.SetItemVisible(service, 0);
    }
    // Shown only after all services are marked. The host is told too, and OnClearFilter resets
    // both, so the two states stay in step.
    m_wndTree.ShowFiltered(true, true);
    Host().SetFilteredState(true);
}

void CBarProject::OnClearFilter()
{
    m_wndTree.ShowFiltered(false, true);
    Host().SetFilteredState(false);
}

void CBarProject::OnInsertGlobalObject(UINT id)
{
    // Command ids from 38000 up are positions in m_objectClasses: 38002 is the third class. An id
    // below 38000 wraps to a very large unsigned number, so the single size test turns away both
    // ends.
    const size_t index = id - 38000;
    if (index < m_objectClasses.size())
        m_model.InsertGlobalObject(m_objectClasses[index].c_str());
}

void CBarProject::OnEditScript()
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    HTREEITEM application = item ? m_wndTree.GetParentItem(item, kItemApplication) : nullptr;
    const std::string path = FilePathOf(application);
    // The request names the application and not the selected item, and its part is empty, so the
    // script opens without moving to a function.
    if (!path.empty())
        Host().OpenView(OpenRequest{OpenKind::ApplicationScript, path, application, nullptr, {}, 0});
}

void CBarProject::OnSetActiveTheme()
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    // The theme is set by the item's text, and only when the selected item is a theme.
    if (item && m_wndTree.GetItemType(item) == kItemTheme)
        m_model.SetAdlTheme(item, m_wndTree.GetItemText(item).GetString());
}
