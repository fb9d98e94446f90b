// What the design canvas host needs of its form view (FormCtrlView, which
// the view implements, and FormCtrlPageView, what a view with pages adds)
// and of the IDE's frame (FormCtrlSite, one for the
// process, filled by the frame; a test fills it with its recorders). Every
// member has an answer meaning "none", so a canvas without a frame runs.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinUser.h"

#include <array>
#include <functional>
#include <string>

class CAppProfile;
class CImageList;
class CQDPIDFormBase;
class CTiFDLItem;
class CTiObject;
class CTiUndoItemList;
class CWnd;
class CXTPCommandBars;
class Cy_PlatformEventHandler;
class Cy_Object;
class Cy_PlatformGlobal;
struct _xmlNode;
struct AFX_CMDHANDLERINFO;
class CString;
class SubLayoutTabs;

// What the canvas's contents editors and context menu ask of a form view
// with design, source and script pages.
class FormCtrlPageView {
public:
    virtual ~FormCtrlPageView() = default;
    // The page shown (0 design, 1 source, 2 script).
    virtual int GetCurrentPage() const = 0;
    virtual void GetTitle(CString& out, BOOL decorate) const = 0;
    // The source page takes the design's document again.
    virtual void UpdateSourceFromDesign() = 0;
    // The sub layout tabs of the view; null before the view made them.
    virtual SubLayoutTabs* GetSubLayoutTabs() = 0;
    // A layout other than the default one is on the layout strip.
    virtual bool IsNonDefaultLayoutShown() const = 0;
};

// The owning form view as its canvas sees it.
class FormCtrlView {
public:
    virtual ~FormCtrlView() = default;
    // Only a form design view loads forms into its canvas.
    virtual bool IsFormDesignView() const { return true; }
    // The toolbox command picked now: 21000 the pointer, above it a class.
    virtual int GetToolboxCommand() const { return 21000; }
    virtual void SetToolboxCommand(int /*command*/) {}
    // The view's zoom display shows a new value.
    virtual void ShowZoom(int /*percent*/) {}
    // The view's zoom tab control, offered every message; null without one.
    virtual CWnd* GetZoomTab() { return nullptr; }
    // The design tab's undo list; null without one.
    virtual CTiUndoItemList* GetDesignUndoList() { return nullptr; }
    // The composite component the form defines; empty when none.
    virtual Cy_XString GetCompositeCompId(CQDPIDFormBase* /*form*/) { return Cy_XString(); }
    // The service of the form file, which keys its options.
    virtual Cy_XString GetServiceId() const { return Cy_XString(); }
    // The undo list of sub-layout editing; null without one.
    virtual CTiUndoItemList* GetSubEditUndoList() { return nullptr; }
    // The page tab shown (0 design, 1 source, 2 script).
    virtual int GetCurrentPageTab() { return 0; }
    // The design form's double-click on a component.
    virtual void OnComponentDoubleClicked(Cy_Object* /*component*/) {}
    // The layout the property pane's and the canvas's edits go to: whether
    // a layout other than the default one is shown (a named form layout, or
    // a named sub layout of the sub-edited container), the form's named
    // `Layout` on the layout bar (null for the default one) and the name of
    // the selected sub layout tab ("default" for the default one).
    virtual bool ShowsNonDefaultLayout() { return false; }
    virtual _xmlNode* GetShownFormLayout() { return nullptr; }
    virtual Cy_XString GetSubLayoutTabName() { return Cy_XString("default"); }
    // The view's layout strip: a layout's tab caption after its attributes
    // changed.
    virtual void UpdateLayoutTab(_xmlNode* /*layout*/) {}
    // A dataset dropped onto a component: the view's drop popup for it
    // (column empty when the whole dataset came); false when the view has
    // none and the canvas binds by itself.
    virtual bool ShowDropMenu(Cy_Object* /*component*/, Cy_Object* /*dataset*/, const Cy_XString& /*column*/,
                              bool /*ctrl*/)
    {
        return false;
    }
    // The design form's sub-edit ended, however it was ended.
    virtual void OnSubEditEnded() {}
    // The view's pages; null for a view without them.
    virtual FormCtrlPageView* GetPageView() { return nullptr; }
};

struct FormCtrlSite {
    // The per-user store of the pane layout; empty: the application's.
    std::function<CAppProfile*()> profile;
    // The main frame's command routing; false when it took no command.
    std::function<BOOL(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)> routeCommand;
    // The main frame's accelerators, tried on the canvas window.
    std::function<HACCEL()> accelerators;
    // The main frame's command bars (the mini toolbar 498 among its
    // context menus).
    std::function<CXTPCommandBars*()> commandBars;
    std::function<void(int pane, const Cy_XString& text)> setStatusText;
    // The component list's image index of a toolbox command; -1 when none.
    std::function<int(int command)> imageIndexOfCommand;
    std::function<int(const char* className)> imageIndexOfClass;
    // The IDE's image list of an index of its array (0 the first, 18 the
    // second list of component icons).
    std::function<CImageList*(int index)> imageList;
    // The design-time engine global of a screen (empty: the default one),
    // made when needed.
    std::function<Cy_PlatformGlobal*(const Cy_XString& screen)> platformGlobal;
    // The designer's one host callback object, given to every form.
    std::function<Cy_PlatformEventHandler*()> eventHandler;
    // The definition's version checked and upgraded with the user's
    // consent; 0 refuses the form. Empty: a form needs a Form under FDL.
    std::function<int(CTiFDLItem* item)> confirmUpgrade;
    // A project URL (perhaps service-prefixed) as a file path.
    std::function<Cy_XString(const Cy_XString& url)> resolveServiceUrl;
    // The project pane rebuilds the form item's subtree from its document.
    std::function<void(CTiFDLItem* item)> rebuildFormItem;
    // The main frame's current application item.
    std::function<CTiObject*()> currentApplication;
    // The main frame sets its title again and repaints.
    std::function<void()> refreshFrameTitle;
    // The main frame's lock while a dataset source is edited.
    std::function<int(HWND window, unsigned message)> filterInputWhileDatasetEditing;
    // A line in the output pane.
    std::function<void(const Cy_XString& line)> addMessage;
    // One of the load's two stages ended (the definition built, the styles
    // applied): the open's progress moves on.
    std::function<void()> loadStageDone;
    // The elliptical-arc dialog over the five values of an arc (x radius,
    // y radius, rotation, large-arc flag, sweep flag): true on OK with the
    // edited values. Empty: no dialog, as if cancelled.
    std::function<bool(std::array<int, 5>& values)> editEllipticalArc;
    // The project pane's item of one of the form's objects, a new last
    // child of the folder prepared as the pane prepares its file items;
    // null when none was made.
    std::function<HTREEITEM(const char* text, _xmlNode* element, int type, HTREEITEM folder)> addProjectItem;
    // A project item deleted from both of the project pane's trees (the
    // full tree and its filtered copy). Empty: deleted from the tree that
    // holds it.
    std::function<void(HTREEITEM item)> deleteProjectItem;
    // The property pane lists a new object under the dotted path of the
    // containers between the form and it.
    std::function<void(const std::string& path, Cy_Object* object)> addPropertyObject;
};

// The handler of the layout tab control's news while the control serves a
// sub-edited container; every member does nothing by default.
class FormCtrlLayoutTabs {
public:
    virtual ~FormCtrlLayoutTabs() = default;
    // 10048: the user picked a tab (by click or Ctrl+Page Down/Up); the
    // answer goes back to the control.
    virtual LRESULT OnLayoutTabChanged() { return 0; }
    // 2227: the control placed over its container again.
    virtual LRESULT OnPlaceLayoutTabs() { return 0; }
    // A right-button release on the control, at a client point of it.
    virtual void OnLayoutTabRightClick(POINT /*client*/) {}
};
