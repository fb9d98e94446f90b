// The shared drawing pieces of the controls.
#include "controlwindows/ControlDraw_p.h"

#include "lummfc/gdi/GdiCalls.h"

namespace lummfc::controls {

HBRUSH ParentBrush(const ControlBase& control, CDC& dc, UINT ctlColor, int background, int text)
{
    dc.SetTextColor(GetSysColor(text));
    dc.SetBkColor(GetSysColor(background));
    HWND parent = control.Parent();
    LRESULT answer = parent != nullptr ? SendMessageW(parent, ctlColor, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                      reinterpret_cast<LPARAM>(control.Handle()))
                                       : 0;
    auto brush = reinterpret_cast<HBRUSH>(answer);
    if (brush == nullptr || GetObjectType(brush) != OBJ_BRUSH)
        brush = GetSysColorBrush(background);
    return brush;
}

void SelectControlFont(CDC& dc, HANDLE font)
{
    dc.SelectObject(font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
}

CRect ClientRect(HWND hwnd)
{
    CRect rect;
    GetClientRect(hwnd, &rect);
    return rect;
}

void DrawPushFace(CDC& dc, CRect& rect, bool pushed, bool isDefault, bool focused)
{
    dc.FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    if (isDefault || focused) {
        dc.Draw3dRect(&rect, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        rect.DeflateRect(1, 1);
    }
    if (pushed) {
        dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
        rect.DeflateRect(1, 1);
        rect.OffsetRect(1, 1);
    } else {
        dc.DrawEdge(&rect, EDGE_RAISED, BF_RECT | BF_ADJUST);
    }
}

void DrawCheckMark(CDC& dc, const CRect& box, UINT check, bool pushed, bool enabled)
{
    CRect mark(box.left, box.top + (box.Height() - 13) / 2, box.left + 13, box.top + (box.Height() - 13) / 2 + 13);
    CRect inside = mark;
    dc.DrawEdge(&inside, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    bool grey = pushed || !enabled || check == BST_INDETERMINATE;
    dc.FillSolidRect(&inside, GetSysColor(grey ? COLOR_BTNFACE : COLOR_WINDOW));
    if (check == BST_UNCHECKED)
        return;
    // The tick: three pixels thick, from the left third down and up.
    COLORREF ink = GetSysColor(!enabled || check == BST_INDETERMINATE ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    int x = inside.left + 1, y = inside.top + 3;
    for (int i = 0; i < 7; ++i) {
        int dy = i < 3 ? i : 4 - i + 2;
        dc.FillSolidRect(x + i, y + dy, 1, 3, ink);
    }
}

void DrawRadioMark(CDC& dc, const CRect& box, bool checked, bool pushed, bool enabled)
{
    int top = box.top + (box.Height() - 12) / 2;
    CRect ring(box.left, top, box.left + 12, top + 12);
    // The classic ring: grey and dark above left, white and light below
    // right, a white (or grey) inside.
    auto arc = [&dc](const CRect& r, COLORREF fill, COLORREF pen) {
        CPen line(PS_SOLID, 1, pen);
        CBrush brush(fill);
        CPen* oldPen = dc.SelectObject(&line);
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.Ellipse(&r);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    };
    arc(ring, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    CRect inner = ring;
    inner.DeflateRect(1, 1);
    arc(inner, GetSysColor(pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW), GetSysColor(COLOR_3DDKSHADOW));
    inner.DeflateRect(1, 1);
    arc(inner, GetSysColor(pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW),
        GetSysColor(pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW));
    if (checked) {
        COLORREF ink = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
        CRect dot(ring.left + 4, ring.top + 4, ring.left + 8, ring.top + 8);
        arc(dot, ink, ink);
    }
}

void DrawArrowGlyph(CDC& dc, const CRect& rect, Arrow arrow, bool enabled)
{
    int size = std::max(2, std::min(rect.Width(), rect.Height()) / 4);
    int cx = rect.left + rect.Width() / 2, cy = rect.top + rect.Height() / 2;
    auto row = [&](int offset, COLORREF ink, int shift) {
        for (int i = 0; i < size; ++i) {
            int half = i;
            switch (arrow) {
            case Arrow::kUp:
                dc.FillSolidRect(cx - half + shift, cy - size / 2 + i + offset + shift, 2 * half + 1, 1, ink);
                break;
            case Arrow::kDown:
                dc.FillSolidRect(cx - half + shift, cy + size / 2 - i + offset + shift, 2 * half + 1, 1, ink);
                break;
            case Arrow::kLeft:
                dc.FillSolidRect(cx - size / 2 + i + offset + shift, cy - half + shift, 1, 2 * half + 1, ink);
                break;
            case Arrow::kRight:
                dc.FillSolidRect(cx + size / 2 - i + offset + shift, cy - half + shift, 1, 2 * half + 1, ink);
                break;
            }
        }
    };
    if (!enabled)
        row(0, GetSysColor(COLOR_BTNHIGHLIGHT), 1);
    row(0, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT), 0);
}

void DrawArrowButton(CDC& dc, const CRect& rect, Arrow arrow, bool pushed, bool enabled)
{
    CRect face = rect;
    dc.FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
    if (pushed) {
        dc.Draw3dRect(&face, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
        face.OffsetRect(1, 1);
    } else {
        dc.DrawEdge(&face, EDGE_RAISED, BF_RECT | BF_ADJUST);
    }
    DrawArrowGlyph(dc, face, arrow, enabled);
}

void DrawControlText(CDC& dc, const std::u16string& text, CRect rect, UINT format, bool enabled)
{
    if (text.empty())
        return;
    dc.SetBkMode(TRANSPARENT);
    if (!enabled) {
        COLORREF was = dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        CRect emboss = rect;
        emboss.OffsetRect(1, 1);
        dc.DrawText(text.c_str(), static_cast<int>(text.size()), &emboss, format);
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        dc.DrawText(text.c_str(), static_cast<int>(text.size()), &rect, format);
        dc.SetTextColor(was);
        return;
    }
    dc.DrawText(text.c_str(), static_cast<int>(text.size()), &rect, format);
}

}  // namespace lummfc::controls
