// The menu editor's bars and items, on the UI kit's command bars held in
// customise mode: the kit lays the items out, tracks the drop-downs and
// moves the drag control; these classes add what editing a menu needs.
//
// Every item of the edited menu is a CQDMEControlPopup whose drop-down (a
// CQDMEPopupBar) holds its child items and then one CQDMEControlButton
// "[Click here To Add]"; the menu bar holds the top-level items and its own
// closing entry. An item captioned "-" is a separator.
//
// The items and bars tell the site (the editor frame) what happened by
// SendMessage, with the codes of MenuEditorSiteMessage.
//
// A drag within the editor is a copy and a removal: the bar the item is
// dropped on inserts a clone, and the dragged item then leaves its bar. A
// drop into the item's own drop-down (or one below it) is refused, so the
// menu stays a tree.
#pragma once

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"

#include <cstdint>
#include <functional>

namespace lumide::menueditor {

// The command id of every "[Click here To Add]" entry.
inline constexpr int kClickToAddId = 2;
// The height of a separator inside a drop-down.
inline constexpr int kSeparatorHeight = 10;
// What a drop that inserts nothing reports.
inline constexpr DWORD kDropRefused = 5;

enum MenuEditorSiteMessage : uint32_t {
    kSiteAddClicked = 1028,    // WPARAM the closing entry
    kSiteBarClicked = 1029,    // WPARAM the bar
    kSiteCopyDropped = 1030,   // WPARAM the clone, LPARAM its source
    kSiteItemRemoved = 1031,   // WPARAM the control now selected
    kSiteContextMenu = 1033,   // WPARAM the item, LPARAM the click point's address
    kSiteFocusControl = 10326, // WPARAM the control to focus
    kSiteDragMoved = 10327,
};

// Where a message to the site goes: the bars' site frame, or the hook the
// tests and the frame's headless users set.
void SendToSite(CXTPCommandBars* bars, UINT message, WPARAM wParam, LPARAM lParam);
// The site's parent window (the view) gets 1032 after a move.
void SendToSiteParent(CXTPCommandBars* bars, UINT message, WPARAM wParam, LPARAM lParam);

class CQDMECommandBars : public CXTPCommandBars {
    LUM_DECLARE_DYNCREATE(CQDMECommandBars)
public:
    using SiteHook = std::function<void(UINT message, WPARAM wParam, LPARAM lParam, bool toParent)>;
    // Taken before the site window: a bar set without a window still
    // reports what happened.
    void SetSiteHook(SiteHook hook) { m_siteHook = std::move(hook); }
    const SiteHook& GetSiteHook() const { return m_siteHook; }
    // The editor's keys while one of its drop-downs is open (the popup's
    // tracking holds the keys then): TRUE when the key was taken.
    using KeyHandler = std::function<BOOL(UINT key)>;
    void SetKeyHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }
    BOOL OnCustomizeKeyDown(UINT nChar) override { return m_keyHandler ? m_keyHandler(nChar) : FALSE; }
    // Whether the frame draws the drag control's frame (off when read-only).
    BOOL GetFrameDragControl() const { return m_bFrameDragControl; }
    void SetFrameDragControl(BOOL bFrame) { m_bFrameDragControl = bFrame; }

    // How a drag of pControl ends: the bar and point it was dropped on
    // (null: outside every bar), or nothing at all (cancelled: Escape, or
    // a press let go where it went down). Without a runner of its own the
    // kit's drag loop answers it from the mouse (TrackCustomizeDrag).
    struct DropPlace {
        CXTPCommandBar* bar = nullptr;
        CPoint point{0, 0};
        bool cancelled = false;
    };
    using DragRunner = std::function<DropPlace(CXTPControl* pControl, CPoint ptStart)>;
    void SetDragRunner(DragRunner runner) { m_dragRunner = std::move(runner); }
    BOOL HasDragRunner() const { return m_dragRunner ? TRUE : FALSE; }
    // Runs the drag from ptStart (in the client area of the control's
    // bar): the drop effect (0 dropped outside, 1 a move, 5 refused or
    // cancelled).
    DWORD RunDrag(CXTPControl* pControl, CPoint ptStart);
    // Whether the last drag left the press's spot (a press let go where it
    // went down is a click).
    BOOL GetLastDragMoved() const { return m_bLastDragMoved; }

private:
    DropPlace TrackWithMouse(CXTPControl* pControl, CPoint ptStart);

    SiteHook m_siteHook;
    KeyHandler m_keyHandler;
    DragRunner m_dragRunner;
    BOOL m_bFrameDragControl = TRUE;
    BOOL m_bLastDragMoved = FALSE;
};

class CQDMEControlPopup : public CXTPControlPopup {
    LUM_DECLARE_DYNCREATE(CQDMEControlPopup)
public:
    CQDMEControlPopup();
    ~CQDMEControlPopup() override;

    // Non-zero: the item does not drag (the view sets it from read-only).
    int locked = 0;

    CString GetItemId() const { return m_id; }
    void SetItemId(LPCWSTR id) { m_id = id ? id : u""; }
    CString GetIcon() const { return m_icon; }
    void SetIcon(LPCWSTR icon) { m_icon = icon ? icon : u""; }
    int GetEnable() const { return m_enable; }
    void SetEnable(int enable) { m_enable = enable; }
    int GetCheckbox() const { return m_checkbox; }
    void SetCheckbox(int checkbox) { m_checkbox = checkbox; }
    CString GetHotkey() const { return m_hotkey; }
    void SetHotkey(LPCWSTR hotkey) { m_hotkey = hotkey ? hotkey : u""; }
    CString GetUserdata() const { return m_userdata; }
    void SetUserdata(LPCWSTR userdata) { m_userdata = userdata ? userdata : u""; }
    int GetLevel() const { return m_level; }
    void SetLevel(int level) { m_level = level; }

    BOOL IsSeparator() const { return m_strCaption == u"-"; }
    // The drop-down bars between the item and the menu bar.
    int GetDepth() const;

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    BOOL OnSetPopup(BOOL bPopup) override;
    BOOL OnRButtonDown(CPoint point) override;
    void CustomizeStartDrag(CPoint pt) override;
    // TRUE when pControlPopup is this item or lies in its drop-down or one
    // below it: such a drop would put the item inside itself.
    BOOL IsContainPopup(CXTPControlPopup* pControlPopup) override;
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;

private:
    // The click's drop-down: closed when open from a docked bar, else opened.
    void OpenOnClick(BOOL bKeyboard);

    CString m_id;
    CString m_icon;
    int m_enable = 1;
    int m_checkbox = 0;
    CString m_hotkey;
    CString m_userdata;
    int m_level = 0;
};

// The closing entry of a bar.
class CQDMEControlButton : public CXTPControlButton {
    LUM_DECLARE_DYNCREATE(CQDMEControlButton)
public:
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
};

class CQDMEControls : public CXTPControls {
    LUM_DECLARE_DYNCREATE(CQDMEControls)
public:
    CXTPControl* AddMenuItem(CMenu* pMenu, int nIndex) override;
};

// Makes the bar's control at index the drag control and the selected
// one; FALSE when there is none.
BOOL SelectItem(CXTPCommandBar* bar, int index);
// After an item left index of the bar: selects the control now there (the
// item before it, when that is the closing entry) and sends 1031 with it.
void SelectAfterRemoval(CXTPCommandBar* bar, int index);

// The drop shared by both bars; TRUE when a clone went in.
BOOL DropOnEditorBar(CXTPCommandBar* bar, CXTPControl* dragged, DWORD& dropEffect, CPoint ptDrop);
// The drag control's frame, unless read-only.
void FrameDragControl(CXTPCommandBar* bar, CDC* pDC);

class CQDMEMenuBar : public CXTPMenuBar {
    LUM_DECLARE_DYNCREATE(CQDMEMenuBar)
public:
    CQDMEMenuBar();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
    BOOL LoadMenu(CMenu* pMenu, BOOL bRemoveControls = TRUE) override;
    void OnCustomizeDrop(CXTPControl* pDataObject, DWORD& dropEffect, CPoint ptDrop, CPoint ptDrag) override;
    void OnTrackLost() override;
    void DrawCommandBar(CDC* pDC, CRect rcClipBox) override;
};

class CQDMEPopupBar : public CXTPPopupBar {
    LUM_DECLARE_DYNCREATE(CQDMEPopupBar)
public:
    CQDMEPopupBar();
    ~CQDMEPopupBar() override;
    BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
    BOOL LoadMenu(CMenu* pMenu, BOOL bRemoveControls = TRUE) override;
    void OnCustomizeDrop(CXTPControl* pDataObject, DWORD& dropEffect, CPoint ptDrop, CPoint ptDrag) override;
    void OnTrackLost() override;
    void DrawCommandBar(CDC* pDC, CRect rcClipBox) override;
};

} // namespace lumide::menueditor
