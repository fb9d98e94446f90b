// CXTPTaskPanel: a column of collapsible groups, each a caption over its
// items: link items (an icon and a caption, chosen by a click, as the
// component toolbox's tools are) and control items (a child window the
// group holds, as the style and animation panes' pages are). Groups and
// items are owned by the panel and known by id.
//
// With dragging allowed (the panel's and the item's), a link item pulled
// 4 pixels with the left button starts a drag carrying the item's id as
// a process record of the format GetItemClipboardFormat names (a UINT),
// for a drop target of this program.
//
// The owner hears through XTPWM_TASKPANEL_NOTIFY: XTP_TPN_CLICK when an
// item is clicked (and so selected and focused), XTP_TPN_DBLCLICK when an
// item is double-clicked (the panel's focused item is that item),
// XTP_TPN_GROUPEXPANDING before a group opens or closes by a click on its
// caption (a nonzero answer keeps it as it is) and XTP_TPN_GROUPEXPANDED
// after; lParam is the item or the group.
#pragma once

#include "lummfc/gdi/CImageList.h"
#include "lummfc/ole/COleDataObject.h"
#include "lumstrings/strings/CString.h"
#include "lummfc/window/CWnd.h"

#include <memory>
#include <vector>

enum : int {
    XTP_TPN_CLICK = 1,
    XTP_TPN_GROUPEXPANDING = 6,
    XTP_TPN_GROUPEXPANDED = 7,
    XTP_TPN_DBLCLICK = 9,
};

enum XTPTaskPanelItemType : int {
    xtpTaskItemTypeGroup = 0,
    xtpTaskItemTypeLink = 1,
    xtpTaskItemTypeControl = 2,
};

class CXTPTaskPanel;
class CXTPTaskPanelGroup;

class CXTPTaskPanelItem {
public:
    virtual ~CXTPTaskPanelItem();
    XTPTaskPanelItemType GetType() const { return m_type; }
    UINT GetID() const { return m_nID; }
    void SetID(UINT nID) { m_nID = nID; }
    CString GetCaption() const { return m_strCaption; }
    void SetCaption(const CString& caption);
    CString GetTooltip() const { return m_strTooltip; }
    void SetTooltip(const CString& tooltip) { m_strTooltip = tooltip; }
    int GetIconIndex() const { return m_nIconIndex; }
    void SetIconIndex(int index);
    BOOL GetEnabled() const { return m_bEnabled; }
    void SetEnabled(BOOL bEnabled);
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible);
    BOOL IsAllowDrag() const { return m_bAllowDrag; }
    void AllowDrag(BOOL bAllow) { m_bAllowDrag = bAllow; }
    BOOL IsAllowDrop() const { return m_bAllowDrop; }
    void AllowDrop(BOOL bAllow) { m_bAllowDrop = bAllow; }
    CXTPTaskPanel* GetTaskPanel() const { return m_pPanel; }

protected:
    CXTPTaskPanelItem(CXTPTaskPanel* panel, XTPTaskPanelItemType type, UINT id);

private:
    friend class CXTPTaskPanel;
    friend class CXTPTaskPanelGroup;
    CXTPTaskPanel* m_pPanel;
    XTPTaskPanelItemType m_type;
    UINT m_nID;
    CString m_strCaption;
    CString m_strTooltip;
    int m_nIconIndex = -1;
    BOOL m_bEnabled = TRUE;
    BOOL m_bVisible = TRUE;
    BOOL m_bAllowDrag = TRUE;
    BOOL m_bAllowDrop = TRUE;
};

class CXTPTaskPanelGroupItem : public CXTPTaskPanelItem {
public:
    CXTPTaskPanelGroup* GetItemGroup() const { return m_pGroup; }
    BOOL IsItemSelected() const { return m_bSelected; }
    void SetItemSelected(BOOL bSelected);
    // A control item's window, or null.
    HWND GetControlHandle() const { return m_hwndControl; }

private:
    friend class CXTPTaskPanel;
    friend class CXTPTaskPanelGroup;
    CXTPTaskPanelGroupItem(CXTPTaskPanel* panel, CXTPTaskPanelGroup* group, XTPTaskPanelItemType type, UINT id);
    CXTPTaskPanelGroup* m_pGroup;
    BOOL m_bSelected = FALSE;
    HWND m_hwndControl = nullptr;
};

class CXTPTaskPanelGroup : public CXTPTaskPanelItem {
public:
    ~CXTPTaskPanelGroup() override;

    CXTPTaskPanelGroupItem* AddLinkItem(UINT nID, int nImage = -1);
    // The window becomes the group's, shown at its width under the
    // caption, as high as it is.
    CXTPTaskPanelGroupItem* AddControlItem(HWND hWnd);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CXTPTaskPanelGroupItem* GetAt(int index) const;
    CXTPTaskPanelGroupItem* FindItem(UINT nID) const;
    void RemoveItem(CXTPTaskPanelGroupItem* pItem);
    void RemoveAllItems();

    // The group's one selected item: selects it and no other.
    void SetSelectedItem(CXTPTaskPanelGroupItem* pItem);
    CXTPTaskPanelGroupItem* GetSelectedItem() const;

    BOOL IsExpanded() const { return m_bExpanded; }
    void SetExpanded(BOOL bExpanded);

private:
    friend class CXTPTaskPanel;
    CXTPTaskPanelGroup(CXTPTaskPanel* panel, UINT id);
    std::vector<std::unique_ptr<CXTPTaskPanelGroupItem>> m_items;
    BOOL m_bExpanded = TRUE;
};

// The panel's look: colours and the group's outer margins.
class CXTPTaskPanelPaintManager {
public:
    CXTPTaskPanelPaintManager();
    static constexpr int kCaptionHeight = 22;
    static constexpr int kItemHeight = 20;
    COLORREF m_clrBackground;
    COLORREF m_clrCaptionFill;
    COLORREF m_clrCaptionText;
    COLORREF m_clrItemText;
    COLORREF m_clrDisabledText;
    COLORREF m_clrHotFill;
    COLORREF m_clrHotFrame;
    COLORREF m_clrSelectedFill;
    COLORREF m_clrSelectedFrame;
    // Room around each group's items.
    CRect m_rcGroupInnerMargins{4, 4, 4, 4};
    // Room around each group, caption and items.
    CRect m_rcGroupOuterMargins{0, 0, 0, 0};
};

class CXTPTaskPanel : public CWnd {
    LUM_DECLARE_DYNAMIC(CXTPTaskPanel)
public:
    CXTPTaskPanel();
    ~CXTPTaskPanel() override;

    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    CXTPTaskPanelGroup* AddGroup(UINT nID, int nImage = -1);
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    CXTPTaskPanelGroup* GetAt(int index) const;
    CXTPTaskPanelGroup* FindGroup(UINT nID) const;
    void RemoveGroup(CXTPTaskPanelGroup* pGroup);
    void RemoveAllGroups();
    // The first item of that id in any group.
    CXTPTaskPanelGroupItem* FindItem(UINT nID) const;

    CXTPTaskPanelGroupItem* GetFocusedItem() const { return m_pFocused; }
    void SetFocusedItem(CXTPTaskPanelGroupItem* pItem);
    CXTPTaskPanelGroupItem* GetHotItem() const { return m_pHot; }

    // The look and the behaviour the callers choose by number (the
    // toolbox's theme 17, behaviour 2, hot-track style 3); they are
    // kept and answered; this kit draws one look for all.
    void SetTheme(int theme) { m_nTheme = theme; }
    int GetCurrentTheme() const { return m_nTheme; }
    void SetBehaviour(int behaviour) { m_nBehaviour = behaviour; }
    int GetBehaviour() const { return m_nBehaviour; }
    void SetHotTrackStyle(int style) { m_nHotTrackStyle = style; }
    int GetHotTrackStyle() const { return m_nHotTrackStyle; }
    void SetSelectItemOnFocus(BOOL bSelect) { m_bSelectItemOnFocus = bSelect; }
    void SetSingleSelection(BOOL bSingle) { m_bSingleSelection = bSingle; }
    BOOL IsSingleSelection() const { return m_bSingleSelection; }
    void AllowDrag(BOOL bAllow) { m_bAllowDrag = bAllow; }
    BOOL IsAllowDrag() const { return m_bAllowDrag; }
    void EnableAnimation(BOOL bEnable) { m_bAnimation = bEnable; }
    // The images of link items (not owned), drawn at iconSize.
    void SetImageList(CImageList* pImageList, CSize iconSize = CSize(16, 16));
    CImageList* GetImageList() const { return m_pImageList; }
    // The room around the groups (left, top, right, bottom) and between
    // two groups.
    void SetMargins(int left, int top, int right, int bottom, int middle);
    CXTPTaskPanelPaintManager* GetPaintManager() { return &m_paint; }
    // The format of a dragged item's record.
    static CLIPFORMAT GetItemClipboardFormat();

    // While locked nothing is laid out or drawn; unlocking does both.
    void SetLockRedraw(BOOL bLock);
    void Reposition();

    // Layout, in client coordinates: a group's caption, an item's row.
    CRect GetCaptionRect(const CXTPTaskPanelGroup* pGroup) const;
    CRect GetItemRect(const CXTPTaskPanelGroupItem* pItem) const;
    CXTPTaskPanelItem* HitTest(CPoint point) const;

    LUM_DECLARE_MESSAGE_MAP()

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseLeave();

private:
    friend class CXTPTaskPanelItem;
    friend class CXTPTaskPanelGroup;
    friend class CXTPTaskPanelGroupItem;
    LRESULT Notify(int code, CXTPTaskPanelItem* item);
    // Whether a point (client) is past the drag threshold from the press.
    bool PastDragThreshold(CPoint point) const;
    // Ends the press: the mouse goes back, nothing is pressed.
    void ReleasePress();
    // The pressed item's drag, carried to where the pointer goes.
    void StartPressedDrag();
    // Whether the pointer left the press before the panel took it: the
    // moves queued already went to the windows under the pointer.
    bool MovedAwayBeforeThePress();
    // Forgets an item or group that goes (focus, hot).
    void Forget(const CXTPTaskPanelItem* item);
    void Changed();

    struct Place {
        const CXTPTaskPanelItem* item;
        CRect rect;
    };
    std::vector<Place> m_places;
    std::vector<std::unique_ptr<CXTPTaskPanelGroup>> m_groups;
    CXTPTaskPanelPaintManager m_paint;
    CXTPTaskPanelGroupItem* m_pFocused = nullptr;
    CXTPTaskPanelGroupItem* m_pHot = nullptr;
    CImageList* m_pImageList = nullptr;
    CSize m_iconSize{16, 16};
    CRect m_margins{0, 0, 0, 0};
    int m_nMiddleMargin = 0;
    int m_nTheme = 0;
    int m_nBehaviour = 0;
    int m_nHotTrackStyle = 0;
    BOOL m_bSelectItemOnFocus = FALSE;
    BOOL m_bSingleSelection = FALSE;
    BOOL m_bAllowDrag = FALSE;
    BOOL m_bAnimation = FALSE;
    BOOL m_bLocked = FALSE;
    bool m_bTrackingLeave = false;
    // The item pressed for a drag, and where.
    CXTPTaskPanelGroupItem* m_pPressed = nullptr;
    CPoint m_ptPressed;
};
