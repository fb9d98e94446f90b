// The state of one "tooltips_class32" window: its tools, the tool under
// the pointer and the timers that show and hide the tip. The window is a
// caption-less popup that is never activated. Painting lives in
// ToolTipPaint.cpp.
//
// The pointer's moves reach the tip through TTM_RELAYEVENT (or, for tools
// with TTF_SUBCLASS, through the tool window's subclassed procedure):
//   a move onto a tool   -> the initial delay, then the tip shows
//                           (TTN_GETDISPINFO for a text callback, TTN_SHOW)
//   a move to another    -> the reshow delay
//   leaving, a press     -> the tip hides (TTN_POP)
//   the autopop delay    -> the tip hides
#pragma once

#include "controlwindows/ControlSupport_p.h"
#include "controlwindows/MessageTable_p.h"

#include <string>
#include <vector>

namespace lummfc::controls {

class ToolTip : public ControlBase {
public:
    explicit ToolTip(HWND hwnd);
    ~ToolTip();
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    struct Tool {
        UINT flags = 0;
        HWND hwnd = nullptr;
        UINT_PTR id = 0;
        RECT rect{};
        std::u16string text;
        bool callback = false;
        LPARAM lParam = 0;
    };

    std::vector<Tool> m_tools;
    int m_current = -1;  // the tool under the pointer
    bool m_shown = false;
    bool m_active = true;
    bool m_tracking = false;
    POINT m_trackPoint{};
    std::u16string m_shownText;
    int m_maxWidth = -1;
    int m_delays[4] = {-1, -1, -1, -1}; // by TTDT_
    COLORREF m_bkColor = CLR_DEFAULT;
    COLORREF m_textColor = CLR_DEFAULT;
    RECT m_margin{};

    int Delay(WPARAM which);
    void Paint();
    // The text and the size the tip takes for it.
    SIZE TipSize(const std::u16string& text);

    // Called by the tool windows' subclass.
    void Relay(const MSG& msg);

private:
    // The members of the message table (ToolTip.cpp).
    LRESULT OnAddToolW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDeltoolw(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateTipTextW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnNewToolRectW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetToolInfoW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetToolInfoW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetToolCount(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEnumToolsW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCurRenttoolw(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnHitTestW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextW(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnRelayEvent(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnActivate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPop(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPopup(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnTrackActivate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnTrackPosItion(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetDelayTime(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDelayTime(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMaxTipWidth(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMaxTipWidth(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTipBkColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTipTextColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTipBkColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTipTextColor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMargin(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMargin(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnWindowFromPoint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFont(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseActivate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnNcHitTest(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam);

    int Find(const TTTOOLINFOW* info);
    int ToolAt(HWND window, POINT point);
    BOOL Add(const TTTOOLINFOW* info);
    void Remove(int index);
    void Fill(const Tool& tool, TTTOOLINFOW* out, bool withText);
    std::u16string TextFor(int index);
    void Show(int index, bool atTrackPoint);
    void Hide();
    void Subclass(HWND window);
};

bool RegisterToolTipClass();

} // namespace lummfc::controls
