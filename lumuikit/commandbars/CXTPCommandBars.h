// CXTPCommandBars: the command bars of one frame (its site): the menu bar,
// the toolbars, the context menus (popup and mini bars found by id), the
// paint manager and the options they share, and the saving and loading
// of their layout in the profile.
//
// Saved state (SaveCommandBars / LoadCommandBars under a profile name):
// one binary value of our own versioned form (CommandBarsState.h) holding
// every bar's id, title, position and visibility and its controls (class,
// type, id, texts, flags and each control's DoPropExchange properties).
// Loading is all or nothing: a value that fails to read whole, names
// unknown classes or breaks a limit leaves the bars as they are (the
// defaults the code made); bars of ids the code made no bar for are
// dropped.
#pragma once

#include "lumuikit/commandbars/XTPCommandBarsDefines.h"
#include "lummfc/gdi/CGeometry.h"
#include "lummfc/object/CCmdTarget.h"

#include <memory>
#include <vector>

class CFrameWnd;
class CMenu;
class CWnd;
class CXTPCommandBar;
class CXTPCommandBars;
class CXTPControl;
class CXTPImageManager;
class CXTPMenuBar;
class CXTPPaintManager;
class CXTPPopupBar;
class CXTPShortcutManager;
class CXTPToolBar;
struct CRuntimeClass;

// The list of context menus: popup bars (and mini toolbars) by id.
class CXTPCommandBarList {
public:
    CXTPCommandBarList() = default;
    ~CXTPCommandBarList();
    CXTPCommandBarList(const CXTPCommandBarList&) = delete;
    CXTPCommandBarList& operator=(const CXTPCommandBarList&) = delete;

    // Adds pBar (its reference handed over); a bar of the same id already
    // listed is replaced and released.
    CXTPCommandBar* Add(CXTPCommandBar* pBar);
    // The popup bar of menu nIDMenu's submenu 0 titled lpszTitle, under
    // the bar id nIDMenu; null when the menu does not load.
    CXTPPopupBar* Add(UINT nIDMenu, LPCWSTR lpszTitle, CXTPCommandBars* pCommandBars);
    void Remove(CXTPCommandBar* pBar);
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_bars.size()); }
    CXTPCommandBar* GetAt(int nIndex) const;
    CXTPCommandBar* FindCommandBar(UINT nBarID) const;

private:
    std::vector<CXTPCommandBar*> m_bars;
};

class CXTPCommandBars : public CCmdTarget {
    LUM_DECLARE_DYNCREATE(CXTPCommandBars)
public:
    CXTPCommandBars();
    ~CXTPCommandBars() override;

    // A new set of bars of the class for the site (a frame); null when
    // the class is no CXTPCommandBars.
    static CXTPCommandBars* CreateCommandBars(CRuntimeClass* pCommandBarsClass = nullptr);
    void SetSite(CFrameWnd* pFrame) { m_pFrame = pFrame; }
    CFrameWnd* GetSite() const { return m_pFrame; }

    // ---- the bars ----
    // The menu bar (made on the first call, bar id nID), loaded from menu
    // table nID when it exists; the frame's own menu strip is hidden.
    CXTPMenuBar* SetMenu(LPCWSTR lpszName, UINT nID);
    CXTPMenuBar* GetMenuBar() const;
    // A new toolbar of the class (a CXTPToolBar or derived) docked at the
    // position, titled; null when it cannot be made.
    CXTPToolBar* Add(LPCWSTR lpszName, XTPBarPosition barPosition, CRuntimeClass* pToolbarClass = nullptr);
    // Lists a bar made by the caller (its window made, or made here as a
    // child of the site); FALSE when it cannot be.
    BOOL AddCommandBar(CXTPCommandBar* pCommandBar, XTPBarPosition barPosition);
    // Destroys and releases a listed bar.
    void Remove(CXTPCommandBar* pCommandBar);
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_bars.size()); }
    CXTPCommandBar* GetAt(int nIndex) const;
    // The bar of the id among the toolbars and the menu bar, else among
    // the context menus; null when none.
    CXTPCommandBar* FindCommandBar(UINT nBarID) const;
    CXTPToolBar* GetToolBar(UINT nBarID) const;
    CXTPCommandBarList* GetContextMenus() { return &m_contextMenus; }
    // A popup bar of the commands (-1 a separator) listed among the
    // context menus under nBarID.
    CXTPPopupBar* AddPopupMenu(UINT nBarID, const int* pCommands, int nCount, LPCWSTR lpszTitle = nullptr);
    // Shows or hides a bar and lays the site out again.
    void ToggleVisible(int nIndex);
    void ShowCommandBar(CXTPCommandBar* pBar, BOOL bShow);

    // ---- popups ----
    // Tracks a popup bar at the screen point for pWnd (see CXTPPopupBar):
    // with TPM_RETURNCMD the command is only returned; with TPM_NONOTIFY
    // it is returned and sent to pWnd too; otherwise it is sent and the
    // answer is TRUE when one was chosen. 0 when none was (or pWnd, the
    // bar or the menu is missing).
    static UINT TrackPopupMenu(CXTPPopupBar* pPopup, UINT nFlags, int x, int y, CWnd* pWnd,
                               LPCRECT rcExclude = nullptr, CWnd* pWndOwner = nullptr);
    // The same for a menu of the window layer, turned into a popup bar of
    // this set (the default paint manager for a null set).
    static UINT TrackPopupMenu(CMenu* pMenu, UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT rcExclude = nullptr,
                               CWnd* pWndOwner = nullptr, CXTPCommandBars* pCommandBars = nullptr);
    // The context menu of the id, tracked as TrackPopupMenu does.
    UINT TrackContextMenu(UINT nBarID, UINT nFlags, int x, int y, CWnd* pWnd);
    // Whether any popup bar tracks on this thread.
    static BOOL IsTrackingPopup();
    // The innermost popup bar open on this thread, or null.
    static CXTPPopupBar* GetOpenPopup();
    // The window the popups open on this thread serve (their commands and
    // updates go there first), or null.
    static HWND GetOpenPopupOwner();

    // ---- keyboard ----
    // Puts the keyboard selection on the toolbar's first control (the
    // menu bar's when pBar is null); FALSE when it has none.
    BOOL SetToolBarFocus(CXTPToolBar* pBar, BOOL bNext = FALSE);
    // The site's messages before its accelerators: Alt, F10 and the menu
    // bar's mnemonics; TRUE when taken.
    BOOL PreTranslateFrameMessage(MSG* pMsg);
    // The frame's keyboard menu (WM_SYSCOMMAND SC_KEYMENU, as a focused
    // child's Alt+letter or F10 ends there): the menu bar's item of the
    // mnemonic ch opened, or its first item for 0; TRUE when one opened.
    BOOL OnKeyMenu(char16_t ch);

    // ---- look ----
    CXTPPaintManager* GetPaintManager() const;
    // The bars' paint manager (taken over); null restores the default.
    void SetPaintManager(CXTPPaintManager* pPaintManager);
    // A paint manager of the theme's kind (see XTPPaintTheme).
    void SetTheme(XTPPaintTheme paintTheme);
    XTPPaintTheme GetCurrentTheme() const { return m_theme; }
    void RedrawCommandBars();
    void RecalcFrameLayout(BOOL bDelay = FALSE);
    // The process-wide paint manager used where no set gives one.
    static CXTPPaintManager* GetDefaultPaintManager();
    // The icons of the bars' controls: the set's own manager (taken over),
    // else the process's shared one.
    CXTPImageManager* GetImageManager() const;
    void SetImageManager(CXTPImageManager* pImageManager);

    // ---- keyboard shortcuts ----
    // The bars' shortcuts (made with the set): their accelerator table
    // is the site frame's.
    CXTPShortcutManager* GetShortcutManager() const { return m_pShortcutManager.get(); }

    // ---- customisation ----
    void EnableCustomization(BOOL bEnable) { m_bCustomizable = bEnable; }
    BOOL IsCustomizable() const { return m_bCustomizable; }
    BOOL IsCustomizeMode() const { return m_bCustomizeMode; }
    void SetCustomizeMode(BOOL bMode);
    CXTPControl* GetDragControl() const { return m_pDragControl; }
    void SetDragControl(CXTPControl* pControl);
    // A key pressed in customise mode while a popup bar of this set is
    // open, one the popup's tracking does not move by (the arrows, Enter,
    // Space, Escape, Alt and F10 stay its own): Delete, F2, ... TRUE when
    // taken. The tracking holds the keys meanwhile, so an editor of the
    // bars gets its keys here; the default takes none.
    virtual BOOL OnCustomizeKeyDown(UINT nChar);
    // Where a customise drag of a control ended (TrackCustomizeDrag).
    struct CustomizeDropPlace {
        // The pointer left the press's spot with the left button held.
        BOOL bDragged = FALSE;
        // Ended by Escape, another button, a lost capture or a quit; or no
        // drag at all (the button was not held, or went up where it went
        // down): nothing is to be dropped.
        BOOL bCancelled = FALSE;
        // The bar of this set under the release (null: outside every bar)
        // and the release in its client coordinates.
        CXTPCommandBar* pBar = nullptr;
        CPoint ptDrop{0, 0};
    };
    // Runs the drag of pControl, pressed at ptStart (screen), while the
    // left button is held: the mouse is captured and the thread's
    // messages pumped until the button goes up. A pointer resting on a
    // drop-down's control of an open popup chain opens that drop-down, so
    // a control can be carried into another menu. Nothing is dropped here:
    // the caller drops at the place answered (OnCustomizeDrop).
    CustomizeDropPlace TrackCustomizeDrag(CXTPControl* pControl, CPoint ptStart);
    // The bar of this set (docked, floating or an open popup) whose window
    // lies under the screen point, or null.
    CXTPCommandBar* CommandBarFromPoint(CPoint ptScreen) const;

    // ---- saved state ----
    // Writes the bars' state and the shortcuts (see CXTPShortcutManager)
    // under the profile name (section); FALSE when the profile refuses it.
    BOOL SaveCommandBars(LPCWSTR lpszProfileName);
    // Reads it back (see above); FALSE, with the bars untouched, when
    // nothing sound is stored. Sound shortcuts load either way.
    BOOL LoadCommandBars(LPCWSTR lpszProfileName);
    // The state as bytes, and the state applied from bytes (the same
    // all-or-nothing rule), for the profile calls and their tests.
    std::vector<BYTE> SaveState() const;
    BOOL LoadState(const BYTE* pData, size_t nSize);

    // ---- options shared by the bars ----
    struct Options {
        BOOL bShowExpandButtonAlways = TRUE;
        BOOL bAlwaysShowFullMenus = TRUE;
        BOOL bLargeIcons = FALSE;
        BOOL bShowTextBelowIcons = FALSE;
        BOOL bToolBarScreenTips = TRUE;
        BOOL bToolBarAccelTips = FALSE;
        BOOL bShowPopupBarToolTips = FALSE;
        BOOL bSyncFloatingBars = TRUE;
        BOOL bDirtyState = FALSE;
        CSize szIcons{16, 16};
    };
    Options* GetCommandBarsOptions() { return &m_options; }

private:
    friend class CXTPCommandBar;
    BOOL CreateBarWindow(CXTPCommandBar* pBar, XTPBarPosition barPosition);
    // While a drag runs: the drop-down of the popup control under the
    // pointer opens when it hangs from the tracked popup chain.
    void OpenDropDownUnder(CXTPControl* pDragged, CPoint ptScreen);

    CFrameWnd* m_pFrame = nullptr;
    std::vector<CXTPCommandBar*> m_bars;  // toolbars and the menu bar, one reference each
    CXTPCommandBarList m_contextMenus;
    std::unique_ptr<CXTPPaintManager> m_pPaintManager;
    std::unique_ptr<CXTPImageManager> m_pImageManager;
    std::unique_ptr<CXTPShortcutManager> m_pShortcutManager;
    CXTPControl* m_pDragControl = nullptr;
    BOOL m_bCustomizable = TRUE;
    BOOL m_bCustomizeMode = FALSE;
    XTPPaintTheme m_theme = xtpThemeOffice2013;
    Options m_options;
};
