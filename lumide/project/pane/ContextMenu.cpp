// The project tree's context menu. The base menu (the first popup of
// menu 154) is changed by the selected item's type and by the state of
// its file: entries inserted after or before a command (found by id, -1
// when missing), "Delete" appended after a separator, submenus built
// here. A project, global-variables or application file whose status
// cannot be read, and a form or style folder owner without its file,
// show no menu at all. The menu is shown as the kit's popup bar owned by
// the pane, so its commands and enable tests are the pane's.
#include "lumide/project/pane/CBarProject.h"

#include "lumide/controls/util/ListUtils.h"
#include "lumide/project/pane/EngineKinds.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/WinMenu.h"

#include <libxml/tree.h>
#include <sys/stat.h>

#include <iterator>
#include <string>

using namespace lumide::project;

namespace {

// Builds the menu for the selected tree item and shows it at the mouse or below the item's label.
// OnContextMenu passes an empty CMenu to BuildContextMenu, which loads the base entries and edits
// them by item type, leaving applications, forms and components to builders of their own. A
// builder that returns false cancels the menu; true with nothing added shows the base entries.
// Many entries are placed by looking up a command id already in the menu, so that command has to
// be inserted first. OnContextMenu destroys the menu on both ways out.
constexpr UINT kTreeMenuId = 154;

// Menu 154, "_TREE_POPUP_PRJ_". The menu tables hold one level of popups:
// the "&Generate" submenu at index 17 is added as the menu loads.
const MENUTABLEROW kTreeMenu[] = {
    {MF_POPUP, 0, u"_TREE_POPUP_PRJ_"},
    {0, 32899, u"&Edit\tCtrl+E"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57634, u"&Copy\tCtrl+C"},
    {0, 57635, u"Cu&t\tCtrl+X"},
    {0, 57637, u"&Paste\tCtrl+V"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 32900, u"Collapse A&ll"},
    {0, 32902, u"E&xpand All\t*"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 41001, u"Copy Full &Path"},
    {0, 41002, u"&Open Containing Folder"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57602, u"Cl&ose"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57603, u"&Save\tCtrl+S"},
    {0, 57604, u"Save &As..."},
    {0, 32910, u"&Rename\tF2"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 32912, u"Refres&h"},
};

struct Entry {
    UINT id;
    const char16_t* text;
};

// A popup of plain entries, or null.
HMENU MakeSubmenu(std::initializer_list<Entry> entries)
{
    // The caller owns the popup until it is inserted into another menu, after which destroying
    // that menu destroys it too.
    HMENU menu = ::CreatePopupMenu();
    for (const Entry& entry : entries)
        ::AppendMenuW(menu, MF_STRING, entry.id, entry.text);
    return menu;
}

// The base menu: a copy of menu 154's first popup with its Generate
// submenu, owned by the caller.
bool LoadBaseMenu(CMenu& menu)
{
    static const bool registered = [] {
        lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), kTreeMenuId, kTreeMenu,
                                  static_cast<int>(std::size(kTreeMenu)));
        return true;
    }();
    (void)registered;
    HMENU bar = lummfc::LoadMenuFromModules(kTreeMenuId);
    if (!bar)
        return false;
    HMENU popup = ::GetSubMenu(bar, 0);
    // Detach the popup from its bar so the bar can go.
    ::RemoveMenu(bar, 0, MF_BYPOSITION);
    ::DestroyMenu(bar);
    if (!popup || !menu.Attach(popup))
        return false;
    HMENU generate = MakeSubmenu({{32932, u"Generate A&pplication"},
                                  {32936, u"Generate &Themes"},
                                  {32934, u"Generate &Service"},
                                  {32933, u"Generate &File"}});
    // Position 17 counts from 0 without the table's own popup row: Edit is 0, Expand All 7, Rename
    // 16. Generate therefore lands between Rename and the separator before Refresh.
    menu.InsertMenu(17, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(generate), u"&Generate");
    return true;
}

void InsertAt(CMenu& menu, int index, UINT flags, UINT_PTR id, const char16_t* text)
{
    // A negative index means the anchor command was not found, and the entry is then dropped.
    if (index < 0)
        return;
    menu.InsertMenu(static_cast<UINT>(index), MF_BYPOSITION | flags, id, text);
}

void InsertAfter(CMenu& menu, UINT after, UINT id, const char16_t* text, UINT flags = MF_STRING)
{
    const int at = lumide::controls::FindMenuItemPosition(&menu, after);
    // The missing case is kept at -1, since -1 + 1 would be 0 and put the entry at the top.
    InsertAt(menu, at < 0 ? -1 : at + 1, flags, id, text);
}

void InsertBefore(CMenu& menu, UINT before, UINT id, const char16_t* text)
{
    InsertAt(menu, lumide::controls::FindMenuItemPosition(&menu, before), MF_STRING, id, text);
}

void InsertSubmenuAfter(CMenu& menu, UINT after, HMENU submenu, const char16_t* text, bool enabled)
{
    const int at = lumide::controls::FindMenuItemPosition(&menu, after);
    // Nothing takes the submenu over when the anchor is missing, so it is destroyed here; callers
    // give up the handle in either case.
    if (at < 0) {
        ::DestroyMenu(submenu);
        return;
    }
    InsertAt(menu, at + 1, MF_POPUP | (enabled ? 0u : MF_GRAYED), reinterpret_cast<UINT_PTR>(submenu), text);
}

void AppendDelete(CMenu& menu)
{
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 32778, u"&Delete\tDel");
}

// Separator, the entry (and its enabling) and separator after command
// 32902 (Expand All).
void InsertGroupAfterExpand(CMenu& menu, std::initializer_list<Entry> entries, bool enabled = true)
{
    int at = lumide::controls::FindMenuItemPosition(&menu, 32902);
    if (at < 0)
        return;
    // The position advances before each insertion to keep the given order. With Expand All at 7
    // and one entry, the separators go to 8 and 10 and the entry to 9.
    InsertAt(menu, ++at, MF_SEPARATOR, 0, nullptr);
    for (const Entry& entry : entries)
        InsertAt(menu, ++at, MF_STRING | (enabled ? 0u : MF_GRAYED), entry.id, entry.text);
    InsertAt(menu, ++at, MF_SEPARATOR, 0, nullptr);
}

// The status of a file: false when it cannot be read; read-only when no
// one may write it.
bool FileStatus(const std::string& path, bool* readOnly)
{
    struct stat info {};
    // On failure readOnly keeps its old value, so the result has to be tested first. Mode 0444
    // gives read-only, 0644 does not.
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return false;
    *readOnly = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return true;
}

// The "Set Layout" entries of a component's element: the named layouts
// 34887 + n (n counting the named ones from 1), an unnamed one "default"
// with 34887. False when the element has no layout child.
bool BuildLayoutMenu(_xmlNode* element, HMENU submenu)
{
    _xmlNode* first = element ? GetChildLayoutNode(element, 0) : nullptr;
    if (!first)
        return false;
    // An unnamed layout does not advance the count: an unnamed one followed by wide and narrow
    // gives 34887, 34888 and 34889.
    int named = 0;
    for (_xmlNode* node = first; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || CompareStrNoCase(reinterpret_cast<const char*>(node->name), "Layout"))
            continue;
        const std::string name = AttributeOf(node, "name");
        if (name.empty()) {
            ::AppendMenuW(submenu, MF_STRING, 34887, u"default");
        } else if (named < 99) {
            // At most 99 named layouts are listed, so the ids end at 34887 + 99 = 34986 and later
            // named ones are left out.
            const CString caption = CString::FromUtf8(name.c_str());
            ::AppendMenuW(submenu, MF_STRING, 34887 + ++named, caption.GetString());
        }
    }
    return true;
}

}  // namespace

// False can come after the base menu is already attached, so the caller has to destroy the menu
// then too. A type without a case keeps the base entries.
bool CBarProject::BuildContextMenu(HTREEITEM item, CMenu& menu)
{
    if (!item || !LoadBaseMenu(menu))
        return false;
    CQDFilterTree& tree = m_wndTree;
    // Accepts null: when no ancestor of the wanted type exists, writableAbove answers false and
    // the entry that depends on it is not offered.
    auto writable = [this](HTREEITEM target) { return target && IsItemEditable(target); };
    auto writableAbove = [&](int type) { return writable(tree.GetParentItem(item, type)); };
    CTiObject* object = tree.GetItemData(item);
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    bool readOnly = false;
    switch (tree.GetItemType(item)) {
    case kItemProject:
        if (!FileStatus(FilePathOf(item), &readOnly))
            return false;
        InsertAfter(menu, 32899, 33192, u"&Insert ADL", MF_STRING | (readOnly ? MF_GRAYED : 0u));
        // Anchored on the entry just inserted, so the two calls cannot be swapped.
        InsertAfter(menu, 33192, 0, nullptr, MF_SEPARATOR);
        InsertGroupAfterExpand(menu, {{34406, u"Project &Template"}, {34684, u"Screen Template"}});
        InsertBefore(menu, 32912, 38200, u"Parsing &FDL");
        break;
    case kItemService: {
        // A bs service gets its entry at the end, a form service gets one before Refresh, and
        // other types keep the base menu.
        const std::string type = AttributeOf(object ? object->GetNode() : nullptr, "type");
        if (CompareStrNoCase(type.c_str(), "bs") == 0)
            menu.AppendMenu(MF_STRING, 34544, u"Refresh &Filtered");
        else if (CompareStrNoCase(type.c_str(), "form") == 0)
            InsertBefore(menu, 32912, 38200, u"Parsing &FDL");
        break;
    }
    case kItemScriptComponent:
    case kItemScript:
        if (writable(item))
            InsertSubmenuAfter(menu, 32899, MakeSubmenu({{33149, u"&Function"}, {33148, u"&Property"}}), u"Add",
                               true);
        AppendDelete(menu);
        break;
    case kItemGlobals: {
        CTiFileItem* file = FileItemOf(item);
        if (!file || !writable(item))
            break;
        // Edit sits at position 0. Its replacement keeps id 32899, so the command stays the same
        // and insertions anchored on it still work.
        menu.DeleteMenu(0, MF_BYPOSITION);
        InsertAt(menu, 0, MF_STRING, 32899, u"Ed&it Source\tCtrl+E");
        RefreshObjectClasses();
        // Tested before the submenu is made, so this return leaves no loose popup behind.
        if (!FileStatus(FilePathOf(item), &readOnly))
            return false;
        // The object list (33169) is the one road to a global object of a
        // chosen class, so it is offered beside the other global items.
        HMENU insert =
            MakeSubmenu({{33108, u"&Dataset"}, {33170, u"&Variable"}, {33174, u"&Image"}, {33169, u"&Object..."}});
        // Grayed rather than left out when the file is read-only or its source is open in a view.
        InsertAt(menu, 1, MF_POPUP | (readOnly || Host().HasSourceView(file) ? MF_GRAYED : 0u),
                 reinterpret_cast<UINT_PTR>(insert), u"Insert &GlobalVariables Item");
        break;
    }
    case kItemDatasetFolder:
        if (writableAbove(kItemGlobals))
            InsertAfter(menu, 32899, 33108, u"&Insert Dataset");
        // Independent of the test above: a dataset folder below a service's dataset group gets
        // this entry whether or not its file is editable.
        if (tree.GetParentItem(item, kItemServiceDatasetGroup))
            menu.AppendMenu(MF_STRING, 34552, u"Choose display parameter te&xt");
        break;
    case kItemDataset:
        if (object && object->GetGlobalvarsItem(0) && writableAbove(kItemGlobals))
            AppendDelete(menu);
        if (tree.GetParentItem(item, kItemServiceDatasetGroup))
            menu.AppendMenu(MF_STRING, 34553, u"Choose display column te&xt");
        break;
    case kItemVariableFolder:
        if (writableAbove(kItemGlobals))
            InsertAfter(menu, 32899, 33170, u"&Insert Variable");
        break;
    case kItemVariable:
    case kItemImage:
        if (writableAbove(kItemGlobals))
            AppendDelete(menu);
        break;
    case kItemImageFolder:
        if (writableAbove(kItemGlobals))
            InsertAfter(menu, 32899, 33174, u"&Insert Image");
        break;
    case kItemObjectFolder:
        if (writableAbove(kItemGlobals))
            RefreshObjectClasses();
        break;
    case kItemObject:
        if (writableAbove(kItemGlobals))
            AppendDelete(menu);
        if (IsDatabaseConnection(engine))
            InsertAfter(menu, 32899, 33545, u"Ope&n");
        break;
    case kItemApplication:
        return BuildApplicationMenu(item, menu);
    case kItemMainFrameFolder:
    case 23:
    case 24:
    case 25:
    case 26: {
        if (!writableAbove(kItemApplication))
            break;
        // A main frame folder takes a frame only while it has no children except the application's
        // menu folder; a single other child grays the frame kinds. Items of types 23 to 26 skip
        // the check and stay enabled.
        bool enabled = true;
        if (tree.GetItemType(item) == kItemMainFrameFolder)
            for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
                if (tree.GetItemType(child) != kItemApplicationMenuFolder)
                    enabled = false;
        // The entries carry the graying, not the submenu, so it still opens and shows them.
        const UINT state = enabled ? MF_STRING : MF_STRING | MF_GRAYED;
        HMENU frames = ::CreatePopupMenu();
        for (const Entry& entry : {Entry{33159, u"&FrameSet"}, Entry{33160, u"&VFrameSet"},
                                   Entry{33161, u"&HFrameSet"}, Entry{33162, u"&TileFrameSet"},
                                   Entry{33163, u"&ChildFrame"}})
            ::AppendMenuW(frames, state, entry.id, entry.text);
        InsertSubmenuAfter(menu, 32899, frames, u"&Insert Frame", true);
        AppendDelete(menu);
        break;
    }
    case 27:
    case kItemApplicationMenuFolder:
    case kItemWidget:
    case kItemTray:
    case kItemScreen:
        if (writableAbove(kItemApplication))
            AppendDelete(menu);
        break;
    case kItemWidgetFolder:
        if (writableAbove(kItemApplication))
            InsertAfter(menu, 32899, 33181, u"&Insert Widget");
        break;
    case kItemStyleFolder: {
        HTREEITEM parent = tree.GetParentItem(item);
        const int parentType = parent ? tree.GetItemType(parent) : -1;
        // A folder whose parent is neither a form nor an application keeps the base menu.
        if (parentType != kItemForm && parentType != kItemApplication)
            break;
        const std::string path = FilePathOf(parent);
        if (path.empty())
            return false;
        if (writable(parent) && !Host().IsFileOpenInView(path.c_str()))
            InsertAfter(menu, 32899, 33185, u"&Insert Style");
        break;
    }
    case kItemStyleSheet: {
        // For a style sheet not below a form this is null, and writable then refuses Delete; a
        // form's sheet that is open in a view keeps the base menu as well.
        HTREEITEM form = tree.GetParentItem(item, kItemForm);
        const std::string path = FilePathOf(item);
        if (form && !path.empty() && Host().IsFileOpenInView(path.c_str()))
            break;
        if (writable(form))
            AppendDelete(menu);
        break;
    }
    case kItemTrayFolder:
        if (writableAbove(kItemApplication))
            InsertAfter(menu, 32899, 32769, u"&Insert Tray");
        break;
    case kItemForm:
        return BuildFormMenu(item, menu);
    case kItemComponent:
        return BuildComponentMenu(item, menu);
    case kItemThemeFolder:
        InsertAfter(menu, 32899, 33501, u"&New Theme");
        InsertAfter(menu, 33501, 33502, u"&Insert Theme");
        break;
    case kItemTheme:
        if (writableAbove(kItemApplication))
            InsertAfter(menu, 32899, 32771, u"Set as Acti&ve Theme");
        AppendDelete(menu);
        break;
    case kItemServiceDatasetGroup: {
        HTREEITEM service = tree.GetParentItem(item, kItemService);
        CTiObject* serviceObject = service ? tree.GetItemData(service) : nullptr;
        if (serviceObject && CompareStrNoCase(AttributeOf(serviceObject->GetNode(), "type").c_str(), "bs") == 0)
            menu.AppendMenu(MF_STRING, 34551, u"Choose display service te&xt");
        break;
    }
    case kItemScreenFolder:
        if (writableAbove(kItemApplication))
            InsertAfter(menu, 32899, 34693, u"&Insert Screen");
        break;
    default:
        break;
    }
    return true;
}

bool CBarProject::BuildApplicationMenu(HTREEITEM item, CMenu& menu)
{
    auto* adl = dynamic_cast<CTiADLItem*>(FileItemOf(item));
    if (!adl)
        return true;
    const bool sourceOpen = Host().HasSourceView(adl);
    const UINT sourceState = MF_STRING | (sourceOpen ? MF_GRAYED : 0u);
    menu.DeleteMenu(0, MF_BYPOSITION);
    InsertAt(menu, 0, sourceState, 32899, u"Ed&it Source\tCtrl+E");
    // Without a document, Delete is the only further entry; script editing and the insert submenu
    // are skipped.
    if (!adl->GetDocument()) {
        AppendDelete(menu);
        return true;
    }
    InsertAfter(menu, 32899, 34411, u"Edit Script", sourceState);
    bool readOnly = false;
    if (IsItemEditable(item)) {
        const bool hasMainFrame = m_wndTree.GetChildItem(item, kItemMainFrameFolder, "", 0) != nullptr;
        HMENU insert = ::CreatePopupMenu();
        ::AppendMenuW(insert, MF_STRING, 33185, u"&Style");
        ::AppendMenuW(insert, MF_STRING | (hasMainFrame ? MF_GRAYED : 0u), 33180, u"&MainFrame");
        ::AppendMenuW(insert, MF_STRING, 32769, u"&Tray");
        ::AppendMenuW(insert, MF_STRING, 33502, u"T&heme");
        ::AppendMenuW(insert, MF_STRING, 34693, u"Screen");
        // The submenu is not part of the menu yet, so destroying the menu would not free it.
        if (!FileStatus(FilePathOf(item), &readOnly)) {
            ::DestroyMenu(insert);
            return false;
        }
        InsertSubmenuAfter(menu, 34411, insert, u"&Insert ADL Item", !readOnly && !sourceOpen);
        InsertGroupAfterExpand(menu, {{34684, u"Screen Template"}});
    }
    HTREEITEM project = m_wndTree.GetParentItem(item, kItemProject);
    // From here readOnly speaks of the project file, not the application's: the entry that sets
    // the active ADL depends on whether the project can be written.
    if (!FileStatus(FilePathOf(project), &readOnly))
        return false;
    if (!readOnly) {
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
            // The entry goes in front of the first separator. With Edit Source, Edit Script and
            // Insert ADL Item at 0 to 2, the separator is at 3 and the entry takes 3. The loop
            // stops there, as the insertion has shifted the positions.
            if (menu.GetMenuState(i, MF_BYPOSITION) & MF_SEPARATOR) {
                InsertAt(menu, static_cast<int>(i), MF_STRING, 33088, u"Set as Acti&ve ADL");
                break;
            }
        }
    }
    AppendDelete(menu);
    return true;
}

bool CBarProject::BuildFormMenu(HTREEITEM item, CMenu& menu)
{
    const std::string path = FilePathOf(item);
    if (path.empty())
        return false;
    const FormViewState view = Host().GetFormViewState(path.c_str());
    if (IsItemEditable(item)) {
        // An editable form that is not open in a view can take a style; an open one offers
        // BindItem instead, and only on its design tab.
        if (!Host().IsFileOpenInView(path.c_str()))
            InsertAfter(menu, 32899, 33185, u"&Insert Style");
        else if (view.designTab)
            InsertAfter(menu, 32899, 33087, u"&BindItem");
    }
    // The entry is shown even when these tests fail, but enabled only for a writable design view
    // on its design tab.
    const bool layouts = view.isFormDesignView && !view.readOnly && view.designTab;
    InsertGroupAfterExpand(menu, {{34682, u"Layout List"}}, layouts);
    AppendDelete(menu);
    menu.AppendMenu(MF_SEPARATOR);
    HMENU quick = MakeSubmenu({{25047, u"QuickView\tCtrl+F6"}, {25048, u"QuickView (&Variable)"}});
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(quick), u"&Quick View");
    return true;
}

bool CBarProject::BuildComponentMenu(HTREEITEM item, CMenu& menu)
{
    CTiObject* object = m_wndTree.GetItemData(item);
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    if (!engine)
        return true;
    if (IsDatabaseConnection(engine))
        InsertAfter(menu, 32899, 33545, u"Ope&n");
    // Other components stop here with the base menu, plus Open for a connection.
    if (!IsFormObject(engine))
        return true;
    const std::string path = FilePathOf(m_wndTree.GetParentItem(item, kItemForm));
    if (path.empty())
        return false;
    const FormViewState view = Host().GetFormViewState(path.c_str());
    if (!view.isFormDesignView)
        return true;
    // No design view keeps the base menu, while a design view without its form shows no menu at
    // all.
    if (!view.hasDesignForm)
        return false;
    if (!view.designTab || view.subEdit)
        return true;
    HMENU layouts = ::CreatePopupMenu();
    // Nothing owns the popup yet, so it is freed by hand when the element has no layouts.
    if (!BuildLayoutMenu(object->GetNode(), layouts)) {
        ::DestroyMenu(layouts);
        return true;
    }
    // A component with a url attribute shows both entries grayed. They take positions 0 and 1,
    // which moves Edit to 2.
    const bool fromUrl = !AttributeOf(object->GetNode(), "url").empty();
    InsertAt(menu, 0, MF_STRING | (fromUrl ? MF_GRAYED : 0u), 29518, u"Sub Layout Edit");
    InsertAt(menu, 1, MF_POPUP | (fromUrl ? MF_GRAYED : 0u), reinterpret_cast<UINT_PTR>(layouts), u"Set Layout");
    return true;
}

void CBarProject::RefreshObjectClasses()
{
    // Cleared first so that classes from an earlier call do not stay in the list.
    m_objectClasses.clear();
    Host().CollectNonVisualClasses(m_objectClasses);
}

bool CBarProject::GetContextMenuPoint(HTREEITEM item, CPoint& point)
{
    // The menu key sends -1, -1 instead of a mouse position, so the menu is then placed below the
    // item's label.
    if (point.x < 0 && point.y < 0) {
        CRect text;
        if (!item || !m_wndTree.GetItemRect(item, &text, TRUE))
            return false;
        // The corner is converted from the window of whichever tree is visible, the filtered or
        // the full one.
        HWND visible = m_wndTree.IsFilteredVisible() ? m_wndTree.GetFilteredTree().GetSafeHwnd()
                                                      : m_wndTree.GetSafeHwnd();
        POINT corner{text.left, text.bottom};
        ::ClientToScreen(visible, &corner);
        point = CPoint(corner.x, corner.y);
    }
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // The comparisons are strict: with a client left of 100, x = 100 is refused and 101 accepted.
    // Outside the pane, for instance at a label scrolled out of view, no menu is shown.
    return point.x > client.left && point.x < client.right && point.y > client.top && point.y < client.bottom;
}

void CBarProject::OnContextMenu(CWnd*, CPoint point)
{
    HTREEITEM item = m_wndTree.GetSelectedItem();
    CMenu menu;
    if (!item || !BuildContextMenu(item, menu)) {
        menu.DestroyMenu();
        return;
    }
    m_wndTree.SetFocus();
    m_wndTree.SelectItem(item, TRUE, FALSE);
    // Appended after the item's own entries, when the insertions by position are finished.
    if (Host().IsSourceControlActive())
        Host().AppendSourceControlMenu(menu);
    CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(nullptr);
    // The tests run in this order: GetContextMenuPoint may rewrite point, and TrackPopupMenu must
    // see the new value.
    if (popup && popup->LoadMenu(&menu, TRUE) && GetContextMenuPoint(item, point))
        CXTPCommandBars::TrackPopupMenu(popup, 0, point.x, point.y, this, nullptr);
    // Gives back the reference from CreatePopupBar whether or not the menu was shown.
    if (popup)
        popup->InternalRelease();
    menu.DestroyMenu();
}
