// The docking panes' vocabulary: the sides a pane docks at, the kinds of
// containers a pane sits in, the codes the manager tells its owner, the
// actions an action notification reports and the enable options of a
// pane. The numbers are the ones the IDE's code passes and compares.
#pragma once

#include "platform/window/WinDef.h"

// A side of the site, or of a neighbour pane.
enum XTPDockingPaneDirection : int {
    xtpPaneDockLeft = 0,
    xtpPaneDockRight = 1,
    xtpPaneDockTop = 2,
    xtpPaneDockBottom = 3,
};

// What a docking object is (CXTPDockingPaneBase::GetType).
enum XTPDockingPaneType : int {
    xtpPaneTypeDockingPane = 0,
    xtpPaneTypeTabbedContainer = 1,
    xtpPaneTypeSplitterContainer = 2,
    xtpPaneTypeMiniWnd = 4,
    xtpPaneTypeAutoHidePanel = 5,
};

// The notification codes of XTPWM_DOCKINGPANE_NOTIFY (wParam); lParam is
// the pane, or the action record for xtpPaneNotifyAction.
enum : int {
    // The pane's window is about to be shown: an owner that has not given
    // the pane its window yet attaches it now (CXTPDockingPane::Attach).
    XTP_DPN_SHOWWINDOW = 1,
    // The user asked to close the pane from its caption; a nonzero answer
    // keeps it open.
    XTP_DPN_CLOSEPANE = 3,
    // Something happened to a pane: lParam an XTP_DOCKINGPANE_ACTION.
    XTP_DPN_ACTION = 4,
};

// The actions XTP_DPN_ACTION reports. A "...ing" action comes before the
// change and may be refused with bCancel; the others come after it, save
// xtpPaneActionPinned, which comes while the pane still sits in its
// auto-hide panel so that the owner may dock it where it chooses.
enum XTPDockingPaneAction : int {
    xtpPaneActionFloating = 0,
    xtpPaneActionFloated = 1,
    xtpPaneActionClosing = 2,
    xtpPaneActionClosed = 3,
    xtpPaneActionDocking = 4,
    xtpPaneActionDocked = 5,
    xtpPaneActionAttaching = 6,
    xtpPaneActionAttached = 7,
    xtpPaneActionPinning = 8,
    xtpPaneActionPinned = 9,
    xtpPaneActionCollapsing = 10,
    xtpPaneActionCollapsed = 11,
    xtpPaneActionExpanding = 12,
    xtpPaneActionExpanded = 13,
    xtpPaneActionActivated = 14,
    xtpPaneActionDeactivated = 15,
};

// A pane's enable options (CXTPDockingPane::SetEnabled), bits:
// 1 its window takes input, 2 its caption acts (close, pin, drag, float),
// 4 the pane is held where it is (its caption does not act even with 2).
// So 0 is disabled, 3 fully enabled and 7 the window alone.
enum : int {
    xtpPaneDisabled = 0,
    xtpPaneEnableClient = 1,
    xtpPaneEnableActions = 2,
    xtpPaneEnabled = 3,
    xtpPaneHoldPlace = 4,
    xtpPaneEnableClientOnly = 7,
};

// The docking themes CXTPDockingPaneManager::SetTheme knows.
enum XTPDockingPanePaintTheme : int {
    xtpPaneThemeDefault = 0,
    xtpPaneThemeOffice2013 = 19,
};

class CXTPDockingPane;
class CXTPDockingPaneBase;

// The record of XTP_DPN_ACTION.
struct XTP_DOCKINGPANE_ACTION {
    XTPDockingPaneAction action;
    CXTPDockingPane* pPane;
    // The container the pane sits in (or goes to), when there is one.
    CXTPDockingPaneBase* pDockContainer;
    // Set by the owner to refuse a "...ing" action.
    BOOL bCancel;
};
