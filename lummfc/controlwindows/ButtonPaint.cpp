// How a "Button" window draws itself: a raised face for push buttons
// (sunken while pushed, a dark frame for the default one), a box or a
// ring beside the text for check boxes and radio buttons, an etched
// frame under its caption for group boxes; owner-drawn buttons ask their
// parent (WM_DRAWITEM).
#include "controlwindows/ButtonControl_p.h"

#include "controlwindows/ControlDraw_p.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"

namespace lummfc::controls {

namespace {

// Draws a button along one of four routes chosen by its type: the parent's own drawing, a push
// face, a group frame, or a mark with a label. Paint reads the pushed, check and focus state but
// does not change it. Style bits are turned into one text format, which serves both for drawing a
// label and for measuring its focus frame, so the two agree. Within a route the background comes
// first and the focus frame last, since later steps cover earlier ones.
UINT ButtonTextFormat(DWORD style, UINT horizontalDefault)
{
    UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    // BS_CENTER is the left and right bits together, so it serves as mask and as value. With
    // neither bit set, the caller's default applies: centred on push faces, left beside marks.
    switch (style & BS_CENTER) {
    case BS_LEFT: format |= DT_LEFT; break;
    case BS_RIGHT: format |= DT_RIGHT; break;
    case BS_CENTER: format |= DT_CENTER; break;
    default: format |= horizontalDefault; break;
    }
    switch (style & BS_VCENTER) {
    case BS_TOP: format |= DT_TOP; break;
    case BS_BOTTOM: format |= DT_BOTTOM; break;
    // DT_VCENTER works for single-line text only, so multiline text starts at the top.
    default: format |= (style & BS_MULTILINE) ? DT_TOP : DT_VCENTER; break;
    }
    return format;
}

// The text's own rectangle inside `area` for the format, for the focus
// frame around it.
CRect ButtonTextBounds(CDC& dc, const std::u16string& text, const CRect& area, UINT format)
{
    CRect measured = area;
    // DT_CALCRECT measures without drawing and resizes the rectangle to the text.
    dc.DrawText(text.c_str(), static_cast<int>(text.size()), &measured, (format & ~DT_VCENTER) | DT_CALCRECT);
    int width = measured.Width(), height = measured.Height();
    // Text 40 wide, centred in an area starting at 17 and 100 wide, starts at 17 + 30 = 47.
    int left = (format & DT_CENTER) ? area.left + (area.Width() - width) / 2
             : (format & DT_RIGHT)  ? area.right - width
                                    : area.left;
    int top = (format & DT_VCENTER) ? area.top + (area.Height() - height) / 2 : area.top;
    return CRect(left, top, left + width, top + height);
}

}  // namespace

void ButtonControl::Paint()
{
    // The destructor ends the paint, so the early returns below need no call of their own.
    CPaintDC dc(m_hwnd);
    CRect rect = ClientRect(m_hwnd);
    DWORD type = Type(), style = Style();
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    if (type == BS_OWNERDRAW) {
        UINT state = (m_pushed ? ODS_SELECTED : 0) | (m_focused ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
        DRAWITEMSTRUCT draw{ODT_BUTTON, Id(), 0, ODA_DRAWENTIRE, state, m_hwnd, dc.GetSafeHdc(), rect, 0};
        // SendMessageW returns after the parent has drawn, so the structure on the stack and the
        // device context stay valid throughout.
        SendMessageW(Parent(), WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&draw));
        return;
    }
    SelectControlFont(dc, m_font);
    std::u16string text = Text();
    bool checkKind = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
    bool radioKind = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    // BS_PUSHLIKE counts for check boxes and radio buttons alone; they then take the push face in
    // place of a mark.
    bool pushLike = (style & BS_PUSHLIKE) && (checkKind || radioKind);

    if ((!checkKind && !radioKind && type != BS_GROUPBOX) || pushLike) {
        ParentBrush(*this, dc, WM_CTLCOLORBTN, COLOR_BTNFACE, COLOR_BTNTEXT);
        // Set after ParentBrush, so the label uses the system's button text colour whatever that
        // call left selected.
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        // A push-like button stays sunken while checked or indeterminate, not just while pressed.
        DrawPushFace(dc, rect, m_pushed || (pushLike && m_check != BST_UNCHECKED), type == BS_DEFPUSHBUTTON, false);
        UINT format = ButtonTextFormat(style, DT_CENTER);
        CRect inside = rect;
        inside.DeflateRect(2, 1);
        // Needs both the image and the BS_BITMAP style; otherwise the text is drawn.
        if (m_bitmap != nullptr && (style & BS_BITMAP)) {
            CBitmap* bitmap = CBitmap::FromHandle(static_cast<HBITMAP>(m_bitmap));
            CDC memory;
            if (bitmap != nullptr && memory.CreateCompatibleDC(&dc)) {
                CBitmap* old = memory.SelectObject(bitmap);
                int w = bitmap->GetWidth(), h = bitmap->GetHeight();
                // Centred by halving the spare room; a bitmap larger than the face gets a negative
                // offset and stays centred.
                dc.BitBlt(inside.left + (inside.Width() - w) / 2, inside.top + (inside.Height() - h) / 2, w, h,
                          &memory, 0, 0, SRCCOPY);
                // The bitmap belongs to the caller and must not remain selected when the memory
                // context goes.
                memory.SelectObject(old);
            }
        } else {
            DrawControlText(dc, text, inside, format, enabled);
        }
        if (m_focused) {
            CRect focus = rect;
            focus.DeflateRect(2, 2);
            dc.DrawFocusRect(&focus);
        }
        return;
    }

    HBRUSH background = ParentBrush(*this, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
    FillRect(dc.GetSafeHdc(), &rect, background);
    if (type == BS_GROUPBOX) {
        int textHeight = dc.GetTextExtent(u"Hg", 2).cy;
        // The frame starts half a line down so that its top edge meets the middle of the caption:
        // with text 13 high, 6 pixels below the top.
        CRect frame(rect.left, rect.top + textHeight / 2, rect.right, rect.bottom);
        dc.DrawEdge(&frame, EDGE_ETCHED, BF_RECT);
        if (!text.empty()) {
            CRect caption(rect.left + 8, rect.top, rect.right - 8, rect.top + textHeight);
            CRect bounds = ButtonTextBounds(dc, text, caption, DT_SINGLELINE | DT_LEFT);
            bounds.InflateRect(2, 0);
            // Clears a gap in the frame, 2 pixels wider than the text on each side. It must follow
            // DrawEdge and precede the text, or the line would run through the caption.
            FillRect(dc.GetSafeHdc(), &bounds, background);
            DrawControlText(dc, text, caption, DT_SINGLELINE | DT_LEFT, enabled);
        }
        return;
    }
    constexpr int kMark = 13;
    constexpr int kGap = 4;
    bool markRight = (style & BS_LEFTTEXT) != 0;
    // In a client area 100 wide, the mark takes 0 to 13 and the label 17 to 100; with BS_LEFTTEXT
    // the label takes 0 to 83 and the mark 87 to 100.
    CRect markBox(markRight ? rect.right - kMark : rect.left, rect.top, markRight ? rect.right : rect.left + kMark,
                  rect.bottom);
    if (style & BS_MULTILINE) {
        markBox.top = rect.top;
        // Keeps the mark beside the first line; without BS_MULTILINE its box spans the full
        // height.
        markBox.bottom = rect.top + kMark;
    }
    if (checkKind)
        DrawCheckMark(dc, markBox, m_check, m_pushed, enabled);
    else
        DrawRadioMark(dc, markBox, m_check == BST_CHECKED, m_pushed, enabled);
    CRect label(markRight ? rect.left : rect.left + kMark + kGap, rect.top,
                markRight ? rect.right - kMark - kGap : rect.right, rect.bottom);
    UINT format = ButtonTextFormat(style, DT_LEFT);
    DrawControlText(dc, text, label, format, enabled);
    // Without a label there is nothing to frame, so the focus is not shown.
    if (m_focused && !text.empty()) {
        CRect focus = ButtonTextBounds(dc, text, label, format);
        focus.InflateRect(1, 1);
        // Widening by a pixel can pass the window's edge, where a side of the frame would be lost.
        focus.IntersectRect(&focus, &rect);
        dc.DrawFocusRect(&focus);
    }
}

}  // namespace lummfc::controls
