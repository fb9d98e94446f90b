// SubLayoutTabs: the sub layouts of a container (Div, PopupDiv, Tab page)
// while the design canvas sub-edits it. A container keeps its layouts as
// "Layout" elements of its own element, as a form does: the first one
// without a name is its default layout, every named one a sub layout. The
// canvas host's tab bar (its layout tab control) then lies on top of the
// container with one tab per layout and a last tab "+":
//
//   tab 0 "default" | tab 1 .. n: the named layouts in element order | "+"
//
// The selected tab reads its caption with the size ("Sub1 [300x200]"),
// the others their bare names. Choosing a tab shows that layout in the
// container; "+" adds one. The tab bar's menu adds, deletes and lists sub
// layouts; copying the shown layout and fitting it to the edited area are
// commands of their own. Outside sub-editing, LayoutMenuItems gives the
// canvas context menu's layout entries of a container.
//
// Every change records one undo group in the canvas's pending group
// (design area 1): action 16 for a layout added (no element before, the
// new one after) or deleted (the element before, none after), action 11
// for a named layout changed (its copy before, the element after) and
// action 12 for an attribute of the default layout (name, old and new
// value).
//
// What the tabs need of the form view, the frame and the form view's
// layout tab strip (the add and template dialogs) comes through
// SubLayoutTabsPort, whose every member means "none" by default.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/formdesigner/canvas/FormCtrlPorts.h"
#include "platform/window/WinDef.h"

#include <array>
#include <cstdint>
#include <vector>

struct _xmlNode;
class CQDFormCtrl;
class CQdSubTabCtrl;
class CTiObject;
class Cy_FormBase;
class Cy_Object;

// The commands of this part.
enum : UINT {
    SUBLAYOUT_CMD_EDIT = 29518,
    SUBLAYOUT_CMD_SELECTALL = 29204,
    SUBLAYOUT_CMD_ADD = 34782,
    SUBLAYOUT_CMD_COPY = 34783,
    SUBLAYOUT_CMD_DELETE = 34784,
    SUBLAYOUT_CMD_LIST = 34785,
    SUBLAYOUT_CMD_FIT = 34692,
    SUBLAYOUT_CMD_DEFAULT = 34887,
    SUBLAYOUT_CMD_FIRSTNAMED = 34888,
    SUBLAYOUT_CMD_LASTNAMED = 34986,
    SUBLAYOUT_CMD_APPLYSIZE = 34779,
    SUBLAYOUT_CMD_ENDEDIT = 34780,
    SUBLAYOUT_CMD_CANCELEDIT = 34781,
};

// --- layout elements and their names ------------------------------------------------
namespace sublayouts {

// The container's "Layout" elements in order (direct ones before 1.4, the
// "Layouts" holder's from 1.4 on).
std::vector<_xmlNode*> LayoutElements(_xmlNode* container);
// The first "Layout" without a name, or null.
_xmlNode* DefaultLayout(_xmlNode* container);
// The "Layout" whose name is name exactly (the empty name: the default).
_xmlNode* FindLayout(_xmlNode* container, const Cy_XString& name);
// The name a tab shows: "default" for the empty name.
Cy_XString DisplayName(_xmlNode* layout);
// "name [width x height]"; an absent size attribute leaves its part empty.
Cy_XString CaptionWithSize(_xmlNode* layout);
// base followed by two digits from "00" on ("%s%02d"): the first that no
// "Layout" of the owner carries as its name (compared exactly).
Cy_XString MakeUniqueLayoutName(_xmlNode* owner, const Cy_XString& base);
// A new "Layout" at the end of the container's layouts, in the structure
// its definition's version uses.
_xmlNode* AppendLayout(_xmlNode* container);
// Takes the layout out of its parent and frees it.
void RemoveLayout(_xmlNode* layout);

// What the add dialog checks on OK, in order: a refusal's text, caption
// and icon, or an empty text when the name and size are accepted.
struct NewLayoutRefusal {
    Cy_XString text;
    const char16_t* caption = u"";
    UINT icon = 0;
};
NewLayoutRefusal CheckNewSubLayout(_xmlNode* container, _xmlNode* added, const Cy_XString& name, int width,
                                   int height);

// One entry of the canvas context menu's layout part.
struct LayoutMenuEntry {
    UINT id = 0;  // 0: a separator; SUBLAYOUT_CMD_DEFAULT..: the submenu's entries
    Cy_XString caption;
    bool enabled = true;
    std::vector<LayoutMenuEntry> submenu;
};
// The entries appended for a selected component: a separator, "Sub Layout
// Edit", the layouts' submenu when it has layouts, a separator and
// "Select &All (Tab/Div)". namedLayoutShown: a form layout other than the
// default one is shown.
std::vector<LayoutMenuEntry> LayoutMenuItems(_xmlNode* component, int selectedCount, bool namedLayoutShown);

}  // namespace sublayouts

// What the sub layout tabs need around them; every member does nothing or
// answers "none" by default.
class SubLayoutTabsPort {
public:
    virtual ~SubLayoutTabsPort() = default;
    // The project object of an engine object on the design form; the
    // default asks the canvas's form item.
    virtual CTiObject* ItemOf(CQDFormCtrl& canvas, Cy_Object* object);
    // The add dialog over the new "Layout" (the proposed name and size
    // given): true on OK, when it has written name, width and height into
    // the element. On false the element is removed by the caller.
    virtual bool RunAddDialog(CTiObject* /*container*/, _xmlNode* /*layout*/, const Cy_XString& /*proposed*/,
                              int /*width*/, int /*height*/)
    {
        return false;
    }
    // The layout template dialog ("Layout Template") of the container:
    // true on OK.
    virtual bool RunTemplateDialog(CTiObject* /*container*/) { return false; }
    // The view's undo: the switch from one sub-edited container to another,
    // and the pending group committed as one step.
    virtual void RecordSubEditSwitch(CTiObject* /*from*/, CTiObject* /*to*/, int /*flag*/) {}
    virtual void CommitUndoGroup() {}
    // The property pane: emptied, or showing a component (null: none).
    virtual void ClearProperties() {}
    virtual void ShowProperties(Cy_Object* /*component*/) {}
    // The main frame's current layout and the invisible-object list.
    virtual void SetCurrentLayout(_xmlNode* /*layout*/, bool /*isDefault*/) {}
    virtual void EnableInvisibleList(bool /*enable*/) {}
    // The project tree's layout items (item type 92) under a container.
    virtual void InsertLayoutItem(CTiObject* /*container*/, _xmlNode* /*layout*/) {}
    virtual void DeleteLayoutItem(CTiObject* /*container*/, _xmlNode* /*layout*/) {}
    virtual void DeleteLayoutItems(CTiObject* /*container*/) {}
    // The selection reduced to the container's direct children.
    virtual void ReduceSelectionTo(Cy_Object* /*container*/) {}
    virtual void RefreshRulers() {}
    // The tab bar's context menu at a screen point: (id, enabled) of its
    // commands in menu order.
    virtual void ShowTabMenu(const std::vector<std::pair<UINT, bool>>& /*entries*/, POINT /*screen*/) {}
    // The design form re-sizes an embedded form after its layout changed.
    virtual void SizeFormComponent(Cy_Object* /*component*/) {}
};

// It hears the canvas's layout tab control for as long as it lives.
class SubLayoutTabs : public FormCtrlLayoutTabs {
public:
    static constexpr int kMinSize = 50;

    // The canvas and port are not owned; null port: the defaults.
    explicit SubLayoutTabs(CQDFormCtrl& canvas, SubLayoutTabsPort* port = nullptr);
    ~SubLayoutTabs() override;
    SubLayoutTabs(const SubLayoutTabs&) = delete;
    SubLayoutTabs& operator=(const SubLayoutTabs&) = delete;

    // --- FormCtrlLayoutTabs -----------------------------------------------------
    LRESULT OnLayoutTabChanged() override { return OnSubLayoutTabChanged(); }
    LRESULT OnPlaceLayoutTabs() override { return OnPlaceSubLayoutTabs(); }
    void OnLayoutTabRightClick(POINT client) override { OnSubLayoutTabRightClick(client); }

    // Enters sub-edit mode on the container and shows the tab bar: 1, or
    // 0 when the design form refuses or the container has no project
    // object.
    int StartSubLayoutEdit(Cy_Object* container, int flag);
    // Fills the tab bar and shows the selected layout: keep 0 keeps the
    // selected tab and rebuilds the tree items, 1 builds the first time.
    void BuildSubLayoutTabs(int keep);
    // Tab 0 the default layout, tab i the i-th named one; empty without a
    // sub-edited container or such a layout.
    Cy_XString GetSubLayoutTabCaption(int index, int withSize);
    void UpdateSubLayoutTabCaptions();
    // Window message 2227: the bar placed over the container again. 0.
    LRESULT OnPlaceSubLayoutTabs();
    // Message 10048 from the tab bar after a tab was picked. Always 0.
    LRESULT OnSubLayoutTabChanged();
    void SelectSubLayoutByName(const Cy_XString& name);
    // The selected tab's name ("default" for tab 0).
    Cy_XString GetCurrentSubLayoutName();
    // Shows the layout in the sub-edited container: 1, or 0 without the
    // engine's layout manager or the container's form.
    int ApplySubLayout(_xmlNode* layout);
    // A right-button release at a point of the tab bar's client area.
    void OnSubLayoutTabRightClick(POINT client);
    int OnAddSubLayout();
    void OnCopySubLayout();
    void OnDeleteSubLayout();
    void OnSubLayoutList();
    void OnFitSubLayoutToComponent();

    CTiObject* GetSubEditItem() const { return m_pItem; }
    int GetPreviousTab() const { return m_nPrevTab; }
    // The Tab's size over its page's while a Tab page is edited.
    std::array<int32_t, 2> GetTabOffset() const { return {m_nOffsetX, m_nOffsetY}; }

private:
    CQdSubTabCtrl& Bar();
    SubLayoutTabsPort& Port() { return m_pPort ? *m_pPort : m_defaultPort; }
    _xmlNode* ContainerNode() const;
    Cy_Object* ContainerObject() const;
    int LastTab();
    void SetTabText(int tab, const Cy_XString& text);
    Cy_XString TabText(int tab);
    void InsertTab(int tab, const Cy_XString& text, const Cy_XString& tip);
    // The bar placed, the captions refreshed, the rulers refreshed and the
    // selected tab remembered: the tail of every switch.
    void Settle();
    void Commit();

    CQDFormCtrl& m_canvas;
    SubLayoutTabsPort* m_pPort;
    SubLayoutTabsPort m_defaultPort;
    CTiObject* m_pItem = nullptr;  // the sub-edited container's, not counted
    int m_nPrevTab = 0;
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;
};
