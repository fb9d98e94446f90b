// What the layout tab strip of a form view needs of the view that owns it:
// the design form it moves between layouts and screens, the toolbox, the
// main frame's current layout, the project tree's layout items, the Add
// Layout popup, the undo step of a layout added or deleted, and the strip's
// context menu. The form view implements it; tests give a recording owner.
//
// Activating a tab runs, in this order (nothing on a refused special edit):
//   named tab:   SetToolboxTool(21000), ResetClickMode, EnableToolboxPane(0)
//                then (7), SetCurrentLayout(element, false),
//                SetNamedLayoutMode(1), [screen switch], ApplyLayout(default,
//                element), OnLayoutShown(true)
//   Default tab: EnableToolboxPane(3), SetCurrentLayout(default, true),
//                SetNamedLayoutMode(0), [screen switch], ApplyLayout(default,
//                null), OnLayoutShown(false)
//   both:        RecalcDesignLayout(4)
// The screen switch (MoveToScreen) runs only when the layout's `screenid`
// differs from the one the strip shows.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

struct _xmlNode;

namespace lumide::wizards {

// The commands of the strip and of its context menu.
inline constexpr UINT kCmdAddLayout = 34696;
inline constexpr UINT kCmdDeleteLayout = 34697;
inline constexpr UINT kCmdCopyAddLayout = 34700;
inline constexpr UINT kCmdLayoutListOfStrip = 34682;
// Sent to the strip: fit the tabs to the strip again and reselect.
inline constexpr UINT kMsgFitLayoutStrip = 3027;
// The project tree's item type of a form's named layout.
inline constexpr int kLayoutTreeItemType = 92;
// The first command of the component toolbox (the pointer).
inline constexpr int kToolboxPointer = 21000;

class LayoutStripOwner {
public:
    virtual ~LayoutStripOwner() = default;

    // The view shows the strip and has a design form: activation needs both.
    virtual bool CanActivateLayouts() = 0;
    virtual bool IsReadOnly() = 0;
    // The tab text of a layout (the view's caption style).
    virtual CString CaptionOf(_xmlNode* layout) = 0;
    // Ends a pending transform, tab-order, resize or sub-layout edit, which
    // may ask "Save changes?"; false when the user cancelled.
    virtual bool EndSpecialEdit() = 0;

    // --- activation, in the order the header states ---
    virtual void SetToolboxTool(int command) = 0;
    virtual void ResetClickMode() = 0;
    // The component toolbox pane's enable value (0, 3 or 7).
    virtual void EnableToolboxPane(int value) = 0;
    virtual void SetCurrentLayout(_xmlNode* layout, bool isDefault) = 0;
    virtual void SetNamedLayoutMode(int named) = 0;
    // The design form moved to the engine instance of a screen id, its
    // theme and style sheets applied again and repainted.
    virtual void MoveToScreen(const Cy_XString& screenId) = 0;
    // The layout manager moves the design form's components: named null
    // for the default layout.
    virtual void ApplyLayout(_xmlNode* defaultLayout, _xmlNode* named) = 0;
    virtual void OnLayoutShown(bool named) = 0;
    virtual void RecalcDesignLayout(int how) = 0;

    // --- the property pane ---
    // Whether the view shows a layout or sub layout other than the default.
    virtual bool ShowsNonDefaultLayout() = 0;
    virtual void ShowObjectProperties(int selection) = 0;

    // --- adding, copying and deleting ---
    // Runs the Add Layout popup over a `Layout` just appended to the list
    // element: IDOK with its attributes written, IDCANCEL with it removed.
    virtual int RunAddLayoutPopup(_xmlNode* layout) = 0;
    // One undo step of a layout added (before null) or deleted (after
    // null), closed as the form's edits are.
    virtual void RecordLayoutChange(_xmlNode* before, _xmlNode* after) = 0;
    // The strip has no named layout left: the view hides it.
    virtual void OnStripEmptied() = 0;

    // --- the project tree's items of the named layouts ---
    virtual void DeleteLayoutTreeItems() = 0;
    virtual void AddLayoutTreeItem(_xmlNode* layout) = 0;
    virtual void DeleteLayoutTreeItem(_xmlNode* layout) = 0;

    // The context menu at a screen point: Copy & Add and Delete enabled as
    // asked; the command chosen, 0 for none.
    virtual UINT TrackContextMenu(POINT screen, bool copyAndDeleteEnabled) = 0;
};

}  // namespace lumide::wizards
