// The command bars' shared vocabulary: control types, bar positions, button
// styles, control and bar flags, tracking flags, and the record a site
// fills when the bars build a control (XTP_COMMANDBARS_CREATECONTROL).
// The numbers are those callers store and pass by value (control type 3 a
// button with a popup, 4 a split button with a popup; control flag 8 a
// control its update handler never touches).
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinMenu.h"

class CMenu;
class CXTPCommandBar;
class CXTPControl;

enum XTPControlType {
    xtpControlError = 0,
    xtpControlButton = 1,
    xtpControlPopup = 2,
    xtpControlButtonPopup = 3,
    xtpControlSplitButtonPopup = 4,
    xtpControlComboBox = 5,
    xtpControlEdit = 6,
    xtpControlCustom = 7,
    xtpControlLabel = 8,
    xtpControlCheckBox = 9,
    xtpControlGallery = 10,
    xtpControlRadioButton = 11,
};

enum XTPBarPosition {
    xtpBarTop = 0,
    xtpBarBottom = 1,
    xtpBarLeft = 2,
    xtpBarRight = 3,
    xtpBarFloating = 4,
    xtpBarPopup = 5,
    xtpBarListBox = 6,
    xtpBarNone = 7,
};

enum XTPBarType {
    xtpBarTypeNormal = 0,
    xtpBarTypeMenuBar = 1,
    xtpBarTypePopup = 2,
};

enum XTPButtonStyle {
    xtpButtonAutomatic = 0,
    xtpButtonCaption = 1,
    xtpButtonIcon = 2,
    xtpButtonIconAndCaption = 3,
    xtpButtonIconAndCaptionBelow = 4,
    xtpButtonCaptionAndDescription = 5,
};

// The bars' themes (CXTPCommandBars::SetTheme): the flat theme for
// xtpThemeOffice2013 and later, the plain base look for the others.
enum XTPPaintTheme {
    xtpThemeOffice2000 = 0,
    xtpThemeOfficeXP = 1,
    xtpThemeOffice2003 = 2,
    xtpThemeNativeWinXP = 3,
    xtpThemeWhidbey = 4,
    xtpThemeOffice2007 = 5,
    xtpThemeRibbon = 6,
    xtpThemeVisualStudio2008 = 7,
    xtpThemeOffice2010 = 8,
    xtpThemeVisualStudio2010 = 9,
    xtpThemeOffice2013 = 10,
    xtpThemeCustom = 11,
};

// Control flags (CXTPControl::SetFlags).
enum XTPControlFlags : DWORD {
    xtpFlagRightAlign = 0x0001,
    xtpFlagSkipFocus = 0x0002,
    xtpFlagLeftPopup = 0x0004,
    // The control keeps the state the code gives it: the bars' update
    // pass leaves it alone.
    xtpFlagManualUpdate = 0x0008,
    xtpFlagNoMovable = 0x0010,
    xtpFlagControlStretched = 0x0020,
    xtpFlagShowPopupBarTip = 0x0040,
    xtpFlagWrapRow = 0x0080,
};

// Why a control is hidden (CXTPControl::SetHideFlags); 0 shows it.
enum XTPHideFlags : DWORD {
    xtpNoHide = 0x0000,
    xtpHideGeneric = 0x0001,
    xtpHideWrap = 0x0002,
    xtpHideCustomize = 0x0004,
    xtpHideDocTemplate = 0x0008,
    xtpHideScroll = 0x0010,
};

// Bar flags (CXTPCommandBar::SetFlags).
enum XTPToolBarFlags : DWORD {
    xtpFlagAlignTop = 0x0001,
    xtpFlagAlignBottom = 0x0002,
    xtpFlagAlignLeft = 0x0004,
    xtpFlagAlignRight = 0x0008,
    xtpFlagAlignAny = 0x000F,
    xtpFlagFloating = 0x0010,
    xtpFlagHideWrap = 0x0020,
    xtpFlagStretched = 0x0040,
    xtpFlagSmartLayout = 0x0080,
    xtpFlagHideMinimizeBox = 0x0100,
    xtpFlagHideMaximizeBox = 0x0200,
    xtpFlagIgnoreSetMenuMessage = 0x0400,
    xtpFlagHideClose = 0x0800,
    xtpFlagAddMDISysPopup = 0x1000,
    xtpFlagBarNoMovable = 0x2000,
};

// Tracking flags of CXTPCommandBars::TrackPopupMenu beyond the window
// layer's TPM_ ones. TPM_RECURSE (1) lets a popup open while another
// tracks; TPM_NONOTIFY (0x80) returns the chosen command and still sends
// it to the owner; TPM_RETURNCMD (0x100) only returns it.
inline constexpr UINT TPM_RECURSE = 0x0001;
inline constexpr UINT TPM_VERTICAL = 0x0040;

// What the bars ask their site while they build a control from a toolbar
// table or a menu (WM_XTP_CREATECONTROL, lParam the record): the site may
// put its own control in pControl, change controlType or buttonStyle, and
// answers TRUE when it did anything.
struct XTP_COMMANDBARS_CREATECONTROL {
    HWND hWndParent = nullptr;
    CXTPCommandBar* pCommandBar = nullptr;
    CMenu* pMenu = nullptr;  // the menu being converted, or null for a toolbar
    int nIndex = 0;          // the item's index in the toolbar table or menu
    UINT nID = 0;
    CString strCaption;
    XTPControlType controlType = xtpControlButton;
    XTPButtonStyle buttonStyle = xtpButtonAutomatic;
    BOOL bToolBar = FALSE;
    BOOL bPopup = FALSE;
    BOOL bExpandControls = FALSE;
    CXTPControl* pControl = nullptr;  // the site's control (one reference handed over)
};

// What a control's CBN_XTP_EXECUTE notification carries.
struct NMXTPCONTROL {
    NMHDR hdr;
    CXTPControl* pControl;
};
