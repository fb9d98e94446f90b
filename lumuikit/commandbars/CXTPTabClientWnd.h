// CXTPTabClientWnd: the document tabs of an MDI frame. Attached to a
// frame, it takes its MDI client over (subclassing it) and keeps a strip
// of tabs, one per document frame in the order they were made, right
// above the client: whenever the frame places the client, the client
// gives the strip's height to the strip. The active document's tab is the
// selected one; a click on a tab activates its document. Mouse messages on
// the strip go first to the frame (XTPWM_TABCLIENT_MOUSEMSG), which may
// take them (a context menu, a double click).
//
// The tabs follow the documents: they are read again when the client
// activates, creates or destroys a child, on the frame's idle update, and
// on Refresh.
#pragma once

#include "lumuikit/tab/CXTPTabPaintManager.h"

#include "lummfc/frame/CMDIFrameWnd.h"

#include <vector>

class CXTPTabClientWnd : public CWnd {
    LUM_DECLARE_DYNAMIC(CXTPTabClientWnd)

public:
    CXTPTabClientWnd();
    ~CXTPTabClientWnd() override;

    // Takes the frame's MDI client over; with bEnableTabs 0 the strip is
    // hidden and the client keeps all its room. FALSE when the frame has
    // no client or another tab client has it.
    BOOL Attach(CMDIFrameWnd* pFrame, BOOL bEnableTabs = TRUE);
    // Gives the client its room and procedure back and removes the strip.
    // Safe after the frame's windows are gone.
    void Detach();
    BOOL IsAttached() const { return m_pFrame != nullptr; }
    void EnableTabs(BOOL bEnable);

    // The kit's tab-client flags and appearance, kept for the caller.
    void SetFlags(DWORD dwFlags) { m_flags = dwFlags; }
    DWORD GetFlags() const { return m_flags; }
    void SetAppearance(int nAppearance) { m_appearance = nAppearance; }
    int GetAppearance() const { return m_appearance; }
    // The strip's paint manager (theme 13 until the caller changes it).
    CXTPTabPaintManager* GetPaintManager() { return &m_paintManager; }

    // Reads the documents again; repaints the strip when they changed.
    void Refresh();
    // Places the client and the strip again (after a change of the paint
    // manager's metrics) and repaints the strip.
    void RecalcLayout();
    int GetItemCount() const { return static_cast<int>(m_frames.size()); }
    // The document frame and caption of a tab; null and empty outside.
    CMDIChildWnd* GetItemFrame(int nIndex) const;
    CString GetItemCaption(int nIndex) const;
    // The active document's tab, -1 for none.
    int GetCurSel() const { return m_active; }
    // The tab at a point of the screen, -1 for none.
    int HitTest(CPoint ptScreen) const;
    // The strip window (null while detached) and its place in the frame.
    CWnd* GetStripWnd() { return m_strip.GetSafeHwnd() ? &m_strip : nullptr; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    class Strip : public CWnd {
    public:
        CXTPTabClientWnd* m_pOwner = nullptr;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    };
    friend class Strip;

    int StripHeight();
    // The client's rectangle in the frame's client coordinates.
    CRect ClientInParent() const;
    void PlaceStrip();
    void LayOutTabs();
    void PaintStrip();
    LRESULT OnStripMouse(UINT message, WPARAM wParam, LPARAM lParam);

    CMDIFrameWnd* m_pFrame = nullptr;
    Strip m_strip;
    CXTPTabPaintManager m_paintManager;
    std::vector<HWND> m_frames;
    std::vector<CXTPTabLayoutItem> m_items;
    int m_active = -1;
    int m_applied = 0;  // the strip height the client gave up
    int m_hot = -1;
    bool m_tracking = false;
    BOOL m_enabled = TRUE;
    DWORD m_flags = 0;
    int m_appearance = 0;
};
