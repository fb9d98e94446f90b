// What the design canvas host needs of its form view (FormCtrlView, which
// the view implements, and FormCtrlPageView, what a view with pages adds).
// Every member has an answer meaning "none", so a canvas without a view
// runs. What it needs of the IDE's frame are the sites it is made with
// (lumide/core/CanvasSites.h).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinUser.h"

class CQDPIDFormBase;
class CTiUndoItemList;
class CWnd;
class Cy_Object;
struct _xmlNode;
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
