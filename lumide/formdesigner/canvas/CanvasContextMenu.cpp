// CQDFormCtrl (CQDFormCtrl.h) and CanvasContextMenu.h: the canvas's context
// menu. A request (2128, a menu type and a cursor flag) goes through:
//   1. the type checked (5 and 9 belong to other popups) and the popup of
//      its position taken from menu 281;
//   2. the entries of the selection added (types 0 and 12), the ruler
//      kinds (2), the component commands (3), or the states of the
//      graphic-path (8) and sub-edit (11) popups set;
//   3. the point chosen: the cursor, or from the keyboard the centre of
//      the first selected object kept right of and below the rulers;
//   4. the popup loaded into a popup bar whose commands go to the form
//      view, offered to the mini toolbar for a component menu of an
//      editable form, and tracked while messages are pumped.
#include "lumide/formdesigner/canvas/CanvasContextMenu.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/script/EventHandlers.h"
#include "lumide/formdesigner/canvas/SubLayoutTabs.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <filesystem>
#include <iterator>
#include <mutex>
#include <string>

namespace lumide::formmenus {

namespace {

// These rows are shared by several popups of the table below, so a command keeps one id and one
// caption wherever it appears. The text after the tab is only shown as the shortcut; it does not
// make the key work.
constexpr MENUTABLEROW kCut{0, 57635, u"Cu&t\tCtrl+X"};
constexpr MENUTABLEROW kCopy{0, 57634, u"&Copy\tCtrl+C"};
constexpr MENUTABLEROW kPaste{0, 57637, u"&Paste\tCtrl+V"};
constexpr MENUTABLEROW kDelete{0, 32778, u"&Delete\tDel"};
constexpr MENUTABLEROW kSeparator{MF_SEPARATOR, 0, nullptr};

// Menu 281. The layer's tables are one level deep: the form popup's
// "Layout Resize" cascade is kLayoutResize, put in at kLayoutResizeAt
// when the popup is taken.
const MENUTABLEROW kCanvasMenu[] = {
    {MF_POPUP, 0, u"__POPUP_FORM__"},
    kCut,
    kCopy,
    kPaste,
    {0, 34673, u"Paste &Special\tCtrl+Shift+V"},
    kDelete,
    kSeparator,
    kSeparator,
    {0, 25043, u"Tab &Order Edit\tCtrl+D"},
    {0, 34668, u"Tab Order &View"},
    kSeparator,
    {0, 34672, u"&Hoykey List"},
    {0, 34682, u"&Layout List"},
    {0, 34691, u"Show &Sub Layout Name"},
    {MF_POPUP, 0, u"__POPUP_GRID__"},
    kCut,
    kCopy,
    kPaste,
    kDelete,
    {MF_POPUP, 0, u"__POPUP_RULER__"},
    {0, 34688, u"Remove &All Guide Lines"},
    {0, 34689, u"Remove &Vertical Guide Lines"},
    {0, 34690, u"Remove &Horizontal Guide Lines"},
    {MF_POPUP, 0, u"__POPUP_INVCOMP__"},
    kCut,
    kCopy,
    kPaste,
    kDelete,
    {MF_POPUP, 0, u"__POPUP_INPLACE__"},
    kCut,
    kCopy,
    kPaste,
    kDelete,
    // The drop popup of menu 280 serves binds; this one stays empty.
    {MF_POPUP, 0, u"__POPUP_BIND__"},
    {MF_POPUP, 0, u"__POPUP_TABORDER__"},
    {0, 34669, u"Tab Order &Increase\tPageUp"},
    {0, 34670, u"Tab Order &Decrease\tPageDown"},
    {0, 34541, u"E&nd Edit\tEnter"},
    {0, 34542, u"&Cancel Edit\tESC"},
    {MF_POPUP, 0, u"__POPUP_TRANSFORM__"},
    {0, 26001, u"E&nd Edit\tEnter"},
    {0, 26002, u"&Cancel Edit\tESC"},
    kSeparator,
    {0, 26003, u"Flip &Vertical"},
    {0, 26004, u"Flip &Horizontal"},
    kSeparator,
    {0, 26005, u"&Reset All"},
    kSeparator,
    {0, 26006, u"Center &Origin"},
    {0, 26007, u"Rotate CW&90"},
    {0, 26008, u"Rotate CW&180"},
    {0, 26009, u"Rotate CCW9&0"},
    {0, 26011, u"Scale &Double"},
    {0, 26010, u"Scale Hal&f"},
    {MF_POPUP, 0, u"__POPUP_GRAPHICPATH__"},
    {0, 29511, u"E&nd Edit\tEnter"},
    {0, 29512, u"&Cancel Edit\tESC"},
    kSeparator,
    {0, 29501, u"&Move To"},
    {0, 29502, u"&Line To"},
    {0, 29505, u"&Curve To"},
    {0, 29509, u"Elliptical &Arc"},
    {0, 29510, u"Cl&ose Path"},
    kSeparator,
    {0, 29513, u"&Remove Current\tDel"},
    {0, 29514, u"Remove A&ll\tShift+Del"},
    kSeparator,
    {0, 29516, u"Reset Current Control &Point"},
    {0, 29517, u"Re&set All Control Points"},
    {0, 29515, u"&Edit Elliptical Arc Properties..."},
    // The layout tab bar's own popup serves the tabs; this one stays empty.
    {MF_POPUP, 0, u"__POPUP_LAYOUTTAB__"},
    {MF_POPUP, 0, u"_POPUP_RESIZE_"},
    {0, 34773, u"E&nd Edit\tEnter"},
    {0, 34774, u"&Cancel Edit\tESC"},
    {MF_POPUP, 0, u"_POPUP_SUB_EDIT_"},
    {0, 34782, u"Add Sub Layout"},
    {0, 34784, u"Delete Sub Layout"},
    kSeparator,
    {0, 34785, u"Sub Layout List"},
    {0, 34691, u"Show Sub Layout Name"},
    kSeparator,
    {0, 34692, u"Fit to Component"},
    kSeparator,
    {0, 34779, u"Apply Size && End Edit\tCtrl+Enter"},
    {0, 34780, u"End Edit\tEnter"},
    {0, 34781, u"Cancel Edit\tEsc"},
    {MF_POPUP, 0, u"_POPUP_SUB_EDIT_COMP_"},
    {0, 34691, u"Show Sub Layout Name"},
    kSeparator,
    {0, 34779, u"Apply Size && End Edit\tCtrl+Enter"},
    {0, 34780, u"End Edit\tEnter"},
    {0, 34781, u"Cancel Edit\tEsc"},
    kSeparator,
};

// Counted from zero within the form popup, separators included: Cut 0, Copy 1, Paste 2, Paste
// Special 3, Delete 4, separator 5. Position 6 therefore puts the cascade between the two
// neighbouring separators. Adding or removing a row above them means changing this number too.
constexpr int kLayoutResizeAt = 6;
const MENUTABLEROW kLayoutResize[] = {
    {0, 34748, u"Initialize"},
    {0, 34743, u"Auto Resize"},
    {0, 34758, u"Custom Resize"},
    kSeparator,
    {0, 34761, u"Select Initialize"},
    {0, 34767, u"Select Auto Resize"},
    {0, 34768, u"Select Custom Resize"},
    kSeparator,
    {0, 34752, u"Set Fixed for Resize"},
};

std::u16string U16(const Cy_XString& text)
{
    // A null buffer is replaced by an empty text before CString widens it, so the result may be
    // empty but is built from a valid pointer.
    const CString wide(text.GetString() ? text.GetString() : "");
    return std::u16string(wide.GetString());
}

void AppendText(HMENU menu, UINT flags, UINT id, const Cy_XString& text)
{
    const std::u16string wide = U16(text);
    (void)::AppendMenuW(menu, MF_STRING | flags, id, wide.c_str());
}

void AppendSeparator(HMENU menu) { (void)::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); }

// Appends a filled submenu, or destroys it when it stayed empty; whether
// it went in.
bool AppendSubmenu(HMENU menu, HMENU submenu, const char16_t* caption, UINT flags = 0)
{
    // GetMenuItemCount gives -1 on failure, which takes this branch as well. The submenu has no
    // parent yet, so nothing else would destroy it.
    if (::GetMenuItemCount(submenu) <= 0) {
        (void)::DestroyMenu(submenu);
        return false;
    }
    // Once appended, the submenu belongs to the parent menu and is destroyed with it; callers must
    // not destroy the handle themselves after this call.
    return ::AppendMenuW(menu, MF_POPUP | flags, reinterpret_cast<UINT_PTR>(submenu), caption) != FALSE;
}

void AppendLayoutEntries(HMENU menu, const std::vector<sublayouts::LayoutMenuEntry>& entries)
{
    for (const sublayouts::LayoutMenuEntry& entry : entries) {
        // The state is worked out once and used for a plain entry or for the caption of a submenu.
        // Entries inside a submenu carry their own state.
        const UINT state = entry.enabled ? 0 : MF_GRAYED | MF_DISABLED;
        // The order of the tests matters: an entry with children becomes a submenu whatever its id
        // is, and an id of 0 means a separator only when there are no children. The function calls
        // itself for the children, so any depth works.
        if (!entry.submenu.empty()) {
            HMENU submenu = ::CreatePopupMenu();
            AppendLayoutEntries(submenu, entry.submenu);
            const std::u16string caption = U16(entry.caption);
            (void)AppendSubmenu(menu, submenu, caption.c_str(), state);
        } else if (entry.id == 0) {
            AppendSeparator(menu);
        } else {
            AppendText(menu, state, entry.id, entry.caption);
        }
    }
}

bool HasPropertyOfTypeCode(Cy_Object* object, int32_t typeCode)
{
    // The map is held in a local for the whole loop because the rows are read through pointers
    // obtained from it. Null rows are skipped, and the first match ends the search.
    const Cy_ObjectMapPtr map = GetDerivedPropertyMap(object);
    for (int i = 0; i < CyObjMapCount(map); ++i)
        if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i); row && row->info.typeCode == typeCode)
            return true;
    return false;
}

bool IsLinkContainer(Cy_Object* object)
{
    // A null object gives false, so callers can pass the selection's object without testing it
    // first.
    return object && (object->IsInstanceOf("Div") || object->IsInstanceOf("PopupDiv") ||
                      object->IsInstanceOf("Tabpage"));
}

}  // namespace

void RegisterCanvasMenuResources()
{
    static std::once_flag once;
    // Each menu request comes through here, but the table is registered by the first one only. It
    // must happen before LoadMenu asks for menu 281. The table has static storage, so its rows
    // stay valid afterwards.
    std::call_once(once, [] {
        lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), kCanvasMenuId, kCanvasMenu,
                                  int(std::size(kCanvasMenu)));
    });
}

std::vector<std::pair<Cy_XString, Cy_Object*>> ContextMenuDatasets(CQDFormCtrl& canvas)
{
    // The position in this list becomes part of the command id: the entry at n gets the first id
    // of each dataset submenu plus n. Code that turns such a command back into a dataset needs the
    // same list in the same order.
    std::vector<std::pair<Cy_XString, Cy_Object*>> datasets;
    // The lambda looks at the list as filled so far, so it drops repeated names within the form as
    // well as global names the form already uses. The first object with a name wins.
    auto listed = [&datasets](const Cy_XString& name) {
        for (const auto& entry : datasets)
            if (entry.first == name)
                return true;
        return false;
    };
    if (CQDPIDFormBase* form = canvas.GetDesignForm())
        for (int i = 0; i < form->GetInvisibleObjectCount(); ++i) {
            Cy_Object* object = form->GetInvisibleObject(i);
            if (!object || !CyObjectAs<Cy_Dataset>(object))
                continue;
            // A null name is turned into an empty one here, and objects with an empty name are
            // left out, since the name is the menu caption.
            const Cy_XString name(object->GetName() ? object->GetName() : "");
            if (!name.IsEmpty() && !listed(name))
                datasets.push_back({name, object});
        }
    Cy_PlatformGlobal* global = canvas.GetCanvasSites().engine.PlatformGlobal(Cy_XString());
    Cy_GlobalVariableContext* context = global ? global->GetGlobalVariableContext() : nullptr;
    const Cy_DatasetArray* globals = context ? &context->GetDatasetList() : nullptr;
    // Each step to the global list may give null, in which case the loop does not run and just the
    // form's datasets are returned. The array's content is tested before its count is read.
    for (int i = 0; globals && globals->Get() && i < (*globals)->GetCount(); ++i) {
        const char* name = globals->GetNameAt(i);
        Cy_Dataset* dataset = globals->GetDataset(i);
        if (dataset && name && *name && !listed(Cy_XString(name)))
            datasets.push_back({Cy_XString(name), dataset});
    }
    return datasets;
}

}  // namespace lumide::formmenus

namespace fm = lumide::formmenus;

LRESULT CQDFormCtrl::OnPopupMenuRequest(WPARAM type, LPARAM flag)
{
    // The flag is non-zero for a menu at the cursor and zero for one placed from the keyboard. The
    // result is 0 when the popup was shown and -1 when there was none to show.
    return ShowCanvasContextMenu(int(type), int(flag));
}

bool CQDFormCtrl::IsNamedLayoutShown() const
{
    // Without a view or a page view the answer is false, so the callers treat that case like the
    // default layout.
    const FormCtrlPageView* view = m_pView ? m_pView->GetPageView() : nullptr;
    return view && view->IsNonDefaultLayoutShown();
}

HMENU CQDFormCtrl::BuildCanvasContextMenu(int type)
{
    // The type is used below as a position in menu 281, so this test also keeps out values beyond
    // the table, such as -1 or 13.
    const bool known = (type >= 0 && type <= 4) || (type >= 6 && type <= 8) || (type >= 10 && type <= 12);
    if (!m_pDesignForm || !known)
        return nullptr;
    fm::RegisterCanvasMenuResources();
    CMenu bar;
    if (!bar.LoadMenu(UINT(fm::kCanvasMenuId)))
        return nullptr;
    // GetSubMenu only lends the handle. RemoveMenu then detaches the popup without destroying it,
    // so it outlives the local bar, which takes the remaining popups with it when it goes. From
    // here on the popup must be destroyed by this method or by the caller that receives it.
    HMENU popup = ::GetSubMenu(bar.GetSafeHmenu(), type);
    if (!popup || !::RemoveMenu(bar.GetSafeHmenu(), UINT(type), MF_BYPOSITION))
        return nullptr;
    if (type == fm::kCanvasMenuForm) {
        // Inserting the cascade hands it to the popup, so destroying the popup later destroys
        // both.
        HMENU resize = ::CreatePopupMenu();
        for (const MENUTABLEROW& row : fm::kLayoutResize)
            (void)::AppendMenuW(resize, row.flags ? row.flags : MF_STRING, row.id, row.text);
        (void)::InsertMenuW(popup, fm::kLayoutResizeAt, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(resize),
                            u"Layout Resize");
    }

    const bool readOnly = IsReadOnly() != 0;
    const int selected = m_pDesignForm->GetSelectedItems().GetCount();
    switch (type) {
    case fm::kCanvasMenuForm:
    case fm::kCanvasMenuSubEditComponent: {
        bool refused = false;
        AppendSelectionEntries(popup, refused);
        // The popup no longer belongs to the bar, so it has to be destroyed here. That also frees
        // the submenus already appended to it.
        if (refused) {
            (void)::DestroyMenu(popup);
            return nullptr;
        }
        break;
    }
    case fm::kCanvasMenuRuler:
        fm::AppendSeparator(popup);
        (void)::AppendMenuW(popup, MF_STRING, fm::kCmdShowPixelRuler, u"Show Pi&xel Ruler");
        (void)::AppendMenuW(popup, MF_STRING, fm::kCmdShowPercentRuler, u"Show &Percent Ruler");
        break;
    case fm::kCanvasMenuInvisible:
        // The commands come from one component, so a selection of several objects, or an empty
        // one, shows only the table's rows.
        if (selected == 1)
            (void)AppendComponentCommands(popup);
        break;
    case fm::kCanvasMenuGraphicPath: {
        const Cy_GraphicPathLayout* path = m_pDesignForm->GetGraphicpathLayoutPtr();
        // Without a path the tracker type counts as 0, which matches none of the tests below, so
        // all three entries are greyed.
        const int tracker = path ? path->GetCurrentTrackerType() : 0;
        // The entries are enabled as loaded, so the lambda only ever has to disable. With tracker
        // type 7, for example, the arc properties are greyed and the reset of the current control
        // point stays available.
        auto grey = [popup](UINT id, bool enabled) {
            if (!enabled)
                (void)::EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED);
        };
        grey(fm::kCmdEditArcProperties, tracker == 12);
        grey(fm::kCmdResetControlPoint, tracker == 7 || tracker == 8);
        grey(fm::kCmdResetAllControlPoints, path && path->IsControlPointAvailable());
        break;
    }
    case fm::kCanvasMenuSubEdit:
        // Deleting applies to a named layout, so the entry is greyed while the default one is
        // shown.
        if (!IsNamedLayoutShown())
            (void)::EnableMenuItem(popup, fm::kCmdDeleteSubLayout, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED);
        if (readOnly)
            (void)::EnableMenuItem(popup, fm::kCmdAddSubLayout, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED);
        break;
    // The other types show their rows just as the table has them.
    default:
        break;
    }
    return popup;
}

// The component menus' part that depends on the selection (the design
// form's selected project objects; "the object" is the first of them).
// refused: no menu at all (an object without engine object, a Tab without
// commands).
void CQDFormCtrl::AppendSelectionEntries(HMENU menu, bool& refused)
{
    namespace fs = lumide::formscript;
    const CTiObjectList& items = m_pDesignForm->GetSelectedItems();
    const int selected = items.GetCount();
    auto* first = selected > 0 ? static_cast<CTiObject*>(items.GetAt(0)) : nullptr;
    Cy_Object* object = first ? first->GetObject() : nullptr;
    const bool readOnly = IsReadOnly() != 0;
    const bool named = IsNamedLayoutShown();
    // An empty selection is not refused: the object stays null and the menu still gets the entries
    // that need no object. Past this test, a selected count above zero guarantees an object, and
    // the steps below rely on that.
    if (selected > 0 && !object) {
        refused = true;
        return;
    }

    // 1. The object's own commands, and a Tab's pages.
    if (selected == 1) {
        (void)AppendComponentCommands(menu);
        if (object->IsInstanceOf("Tab") && !m_pDesignForm->IsTabPage(object)) {
            auto* tab = dynamic_cast<Cy_Component*>(object);
            std::vector<Cy_CodeStr> commands;
            // Entries may already have been appended by now. That does no harm, because the caller
            // destroys the whole popup when refused is set.
            if (!tab || tab->GetCommandList(commands) < 0 || commands.empty()) {
                refused = true;
                return;
            }
            HMENU pages = ::CreatePopupMenu();
            // Counts pages, not children, so the ids have no gaps. With the children page, other,
            // page, the two pages get 56051 and 56052.
            int index = 0;
            for (int i = 0; i < object->GetChildCount(); ++i) {
                Cy_Object* page = object->GetChild(i);
                if (!page || !m_pDesignForm->IsTabPage(page))
                    continue;
                fm::AppendText(pages, 0, fm::kCmdGotoTabpageFirst + UINT(index++),
                               Cy_XString(page->GetName() ? page->GetName() : ""));
            }
            fm::AppendSeparator(menu);
            (void)fm::AppendSubmenu(menu, pages, u"Goto Tabpage");
        }
    }

    // 2. A container's layouts; a graphic path.
    if (selected > 0) {
        // Being a form type is not enough: the design form itself, Tabs and objects that are user
        // instance creators are also form types that must not get layout entries.
        const bool container = dynamic_cast<Cy_FormBase*>(object) && object != m_pDesignForm.Get() &&
                               !object->IsInstanceOf("Tab") && !dynamic_cast<Cy_UserInstanceCreator*>(object);
        if (container && first->GetNode())
            fm::AppendLayoutEntries(menu, sublayouts::LayoutMenuItems(first->GetNode(), selected, named));
        if (!readOnly && m_pDesignForm->IsGraphicpathComp(object)) {
            fm::AppendSeparator(menu);
            (void)::AppendMenuW(menu, MF_STRING, fm::kCmdGraphicPathEdit, u"&GraphicPath Edit");
        }
    }

    // 3. The dataset submenus, in a form view of an editable form.
    std::vector<std::pair<Cy_XString, Cy_Object*>> datasets;
    // The list is fetched once and used by steps 3 and 4, so a dataset has the same index in all
    // three submenus. For a read-only form it stays empty, which turns those entries off.
    if (!readOnly)
        datasets = fm::ContextMenuDatasets(*this);
    if (!datasets.empty() && m_pView && m_pView->IsFormDesignView()) {
        HMENU create = ::CreatePopupMenu();
        // With nothing selected there is nothing to bind, so only the create submenu is built.
        HMENU bind = selected > 0 ? ::CreatePopupMenu() : nullptr;
        for (size_t n = 0; n < datasets.size(); ++n) {
            // The third dataset has n = 2 and gets 46003 here, 42003 in the bind submenu and 44003
            // in the inner dataset submenu.
            fm::AppendText(create, 0, fm::kCmdCreateBindDatasetFirst + UINT(n), datasets[n].first);
            if (bind)
                fm::AppendText(bind, 0, fm::kCmdBindDatasetFirst + UINT(n), datasets[n].first);
        }
        // While a named layout is shown the submenus remain visible but cannot be opened.
        const UINT state = named ? MF_GRAYED | MF_DISABLED : 0;
        fm::AppendSeparator(menu);
        (void)fm::AppendSubmenu(menu, create, u"&Create Component && Bind Dataset ...", state);
        if (bind)
            (void)fm::AppendSubmenu(menu, bind, u"&Bind Dataset ...", state);
    }

    // 4. An inner dataset of the one selected component.
    if (selected == 1 && first != m_pFDLItem && !readOnly && fm::HasPropertyOfTypeCode(object, CY_VTINNERDATASET)) {
        if (!datasets.empty()) {
            HMENU inner = ::CreatePopupMenu();
            for (size_t n = 0; n < datasets.size(); ++n)
                fm::AppendText(inner, 0, fm::kCmdBindInnerDatasetFirst + UINT(n), datasets[n].first);
            (void)fm::AppendSubmenu(menu, inner, u"Bind &inner dataset ...");
            (void)::AppendMenuW(menu, MF_STRING, fm::kCmdEditInnerDataset, u"&Edit inner dataset ...");
            fm::AppendSeparator(menu);
        }
    }

    // 5. The events that have a handler.
    if (selected > 0) {
        // The index in this list gives the command id, 43001 for the first entry, so the handler
        // of the command depends on the same order. With no entries the submenu stays empty and
        // AppendSubmenu discards it.
        const auto entries = fs::EventHandlerMenuEntries(fs::ListComponentEvents(first));
        HMENU handlers = ::CreatePopupMenu();
        for (size_t n = 0; n < entries.size(); ++n)
            fm::AppendText(handlers, 0, fm::kCmdGoToEventHandlerFirst + UINT(n), Cy_XString(entries[n].c_str()));
        (void)fm::AppendSubmenu(menu, handlers, u"Go to &Event Handler ...");
    }

    // 6. The bind state and the invisible-object area.
    (void)::AppendMenuW(menu, MF_STRING, fm::kCmdShowBindState, u"Show Bi&nd State\tCtrl+B");
    if (IsInvisiblePaneClosed()) {
        fm::AppendSeparator(menu);
        (void)::AppendMenuW(menu, MF_STRING, fm::kCmdShowInvisibleArea, u"Show &Invisible Object Area");
    }

    // 7. The transformation and a container's linked form.
    if (selected == 1) {
        // Only the first tracker is looked at, and it must be a component tracker; the entry is
        // left out while another kind is active.
        Cy_Tracker* tracker = m_pDesignForm->GetTrackerCount() > 0 ? m_pDesignForm->GetTracker(0) : nullptr;
        if (!readOnly && tracker && tracker->GetTrackerType() == Cy_Tracker::kComponent) {
            fm::AppendSeparator(menu);
            (void)::AppendMenuW(menu, MF_STRING, fm::kCmdTransformComponent, u"&Transform Component\tCtrl+T");
        }
        const Cy_XString url = fm::IsLinkContainer(object) ? first->GetAttrStr("url") : Cy_XString();
        if (!url.IsEmpty()) {
            std::filesystem::path path(std::string(m_sites.engine.ResolveServiceUrl(url).GetString()));
            // A relative path is taken from the folder of the form file, not from the process's
            // working directory: "sub/b" in a form saved as "/p/forms/a" gives "/p/forms/sub/b".
            if (path.is_relative() && !FormFilePath().IsEmpty())
                path = std::filesystem::path(std::string(FormFilePath().GetString())).parent_path() / path;
            // With an error code passed in, is_regular_file reports a failure as false instead of
            // throwing, so an unreachable path just leaves the entry out.
            std::error_code error;
            if (std::filesystem::is_regular_file(path, error)) {
                fm::AppendSeparator(menu);
                // The caption shows the url as the property holds it, not the resolved path used
                // for the test.
                fm::AppendText(menu, 0, fm::kCmdOpenLinked,
                               Cy_XString((std::string("&Open Linked [") + url.GetString() + "]").c_str()));
            }
        }
    }
}

POINT CQDFormCtrl::KeyboardContextMenuPoint()
{
    POINT point{0, 0};
    if (!m_pDesignForm)
        return point;
    const CTiObjectList& items = m_pDesignForm->GetSelectedItems();
    auto* first = items.GetCount() > 0 ? static_cast<CTiObject*>(items.GetAt(0)) : nullptr;
    // With no selection, or a selected item without engine object, the form itself is the target,
    // so the menu opens at the form's centre.
    Cy_Object* target = first && first->GetObject() ? first->GetObject() : m_pDesignForm.Get();
    Cy_Rect rect = m_pDesignForm->GetRectRoot(target, CYGETRECT_ROOT, CYGETSTEPRECT_NONE);
    m_pDesignForm->ConvertToBaseRect(rect, 0, 1);
    int cx = int(rect.left + rect.right) / 2;
    int cy = int(rect.top + rect.bottom) / 2;
    Cy_Point rulers;
    if (Cy_RulerLayout* ruler = m_pDesignForm->GetRulerLayoutPtr())
        rulers = ruler->GetRulerPos();
    const int rx = int(rulers.x);
    const int ry = int(rulers.y);
    bool final = false;
    // An object partly behind a ruler moves the point along that axis only; one wholly behind it
    // sends the point to the rulers' corner. With rulers at 20, 20, an object from x -100 to 60
    // has its centre at -20, which becomes 20, and cy is kept. If it ends at x 10, cy becomes 20
    // too.
    if (cx < rx) {
        cx = rx;
        if (rect.right < rx) {
            cy = ry;
            final = true;
        }
    }
    // The same rule for the other axis: a centre above the ruler is moved down to it, and cx
    // changes as well only when the whole object lies above.
    if (!final && cy < ry) {
        cy = ry;
        if (rect.bottom < ry)
            cx = rx;
    }
    // The rectangle is in the design window's pixels.
    point = {cx, cy};
    // The coordinates belong to the design window, so that window must do the conversion; the
    // canvas window stands in when there is none.
    const HWND form = FormWindow();
    (void)::ClientToScreen(form ? form : m_hWnd, &point);
    return point;
}

int CQDFormCtrl::ShowCanvasContextMenu(int type, int flag)
{
    CMenu menu;
    // Attach fails for a null handle, which covers each case where no menu was built. Otherwise
    // the local CMenu owns the popup and destroys it on every return below.
    if (!menu.Attach(BuildCanvasContextMenu(type)))
        return -1;
    POINT point{0, 0};
    if (flag)
        (void)::GetCursorPos(&point);
    else
        point = KeyboardContextMenuPoint();

    // The owner receives the chosen command. That is the view when it is a window that exists,
    // otherwise the canvas itself.
    CWnd* owner = dynamic_cast<CWnd*>(m_pView);
    if (!owner || !owner->GetSafeHwnd())
        owner = this;
    CXTPPopupBar* bar = CXTPPopupBar::CreatePopupBar(nullptr);
    // From its creation on the bar holds a reference that this method must release, also when
    // loading fails.
    if (!bar || !bar->LoadMenu(&menu, TRUE)) {
        if (bar)
            bar->InternalRelease();
        return -1;
    }
    // The design form needs no test here, because BuildCanvasContextMenu returns no menu without
    // one.
    const CTiObjectList& items = m_pDesignForm->GetSelectedItems();
    auto* first = items.GetCount() > 0 ? static_cast<CTiObject*>(items.GetAt(0)) : nullptr;
    Cy_Object* object = first ? first->GetObject() : nullptr;
    bool taken = false;
    if (type == fm::kCanvasMenuForm && object && object != m_pDesignForm.Get() && !IsReadOnly()) {
        // The format button is asked for with exactly one object selected that is not a tab page.
        const int formatButton = items.GetCount() == 1 && !m_pDesignForm->IsTabPage(object) ? 1 : 0;
        // A non-zero result means the mini toolbar has taken over the bar, so the popup must not
        // be tracked a second time.
        taken = ShowMiniToolbar(point.x, point.y, bar, formatButton) != 0;
    }
    if (!taken)
        TrackCanvasPopup(bar, point.x, point.y, owner);
    // The release comes after tracking has returned, since the bar is in use until then.
    bar->InternalRelease();
    return 0;
}

void CQDFormCtrl::TrackCanvasPopup(CXTPPopupBar* bar, int x, int y, CWnd* owner)
{
    // The bars' tracking sends the command chosen to the owner.
    (void)CXTPCommandBars::TrackPopupMenu(bar, 0, x, y, owner);
}
