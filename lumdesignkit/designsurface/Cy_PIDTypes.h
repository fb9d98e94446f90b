// The enumerations the form design surface, its overlays and its hosts
// share: the measure unit of the rulers and the grid's dots, the overlay
// kinds the host is asked a context menu for, the selection marks' kinds
// and handles, and the surface's input mode and click state. The values
// are the ones hosts store and switch on; they never change.
#pragma once

// The unit of both ruler scales and of the grid's dot matrix; the host
// switches the ruler style and the grid's matrix style together.
enum _CYPIDMEASURETYPE : int {
    CYPIDMEASURE_PIXEL = 0,
    CYPIDMEASURE_PERCENT = 16,
};

// The overlay or area a context menu is asked for (the surface's
// OnPopupMenu); the host uses the value as the position of its sub-menu.
enum _CYPIDLAYOUTKIND : int {
    CY_PIDLAYOUT_FORM = 0,
    CY_PIDLAYOUT_GRID = 1,
    CY_PIDLAYOUT_RULER = 2,
    CY_PIDLAYOUT_INVCOMP = 3,
    CY_PIDLAYOUT_INPLACE = 4,
    CY_PIDLAYOUT_BIND = 5,
    CY_PIDLAYOUT_TABORDER = 6,
    CY_PIDLAYOUT_TRANSFORM = 7,
    CY_PIDLAYOUT_GRAPHICPATH = 8,
    CY_PIDLAYOUT_LAYOUTTAB = 9,  // the form's layout tabs; no overlay sends it
    CY_PIDLAYOUT_RESIZE = 10,
    CY_PIDLAYOUT_SUBEDIT = 11,      // sub-edit overlay, outside any inner component
    CY_PIDLAYOUT_SUBEDITCOMP = 12,  // sub-edit overlay, on an inner component
};

// What a selection mark stands for.
enum _CYTRCKTYPE : int {
    CYTRCK_COMPONENT = 0,  // a component; its rectangle is the component's root rectangle
    CYTRCK_OBJECT = 1,     // an object without a rectangle
    CYTRCK_FORM = 2,       // the form itself
};

// The handle of a selection mark under a point.
enum _CYTRCKNODE : int {
    CYTRCKNODE_NONE = 0,
    CYTRCKNODE_BODY = 1,
    CYTRCKNODE_LEFTTOP = 2,
    CYTRCKNODE_RIGHTTOP = 3,
    CYTRCKNODE_RIGHTBOTTOM = 4,
    CYTRCKNODE_LEFTBOTTOM = 5,
    CYTRCKNODE_LEFT = 6,
    CYTRCKNODE_TOP = 7,
    CYTRCKNODE_RIGHT = 8,
    CYTRCKNODE_BOTTOM = 9,
};

// 0 selecting, 1 inserting a component of the insert class; any other
// value leaves presses to the host.
using _CYPIDINPUTMODE = int;

// The gesture in progress: 0 idle, 1 rubber band, 2 pressed on a
// component, 3 moving, 4 drawing a new component, 5 pressed on a resize
// handle, 6 resizing.
using _CYCLICKTYPE = int;
