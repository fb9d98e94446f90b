// The kit's header: sort state and its own painting over the framework
// header's items (README.md, "Buttons, edits and lists", has the colours).
#include "lumuikit/controls/CXTPHeaderCtrl.h"

#include "lumuikit/misc/CXTPBufferDC.h"
#include "lumuikit/theme/KitPalette.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

namespace palette = lumuikit::palette;

// Keeps the sort column, direction, image margin, theme and pressed item, and paints the header
// from them. The setters store a value and, once the window exists, ask for a repaint, so they can
// also be called before creation. WindowProc watches the mouse only to track the pressed item and
// still hands those messages to the base class. OnPaint fills the background and then calls
// DrawItem for the items in display order.
LUM_IMPLEMENT_DYNAMIC(CXTPHeaderCtrl, CHeaderCtrl)

LUM_BEGIN_MESSAGE_MAP(CXTPHeaderCtrl, CHeaderCtrl)
LUM_ON_WM_PAINT()
LUM_END_MESSAGE_MAP()

namespace cxtp_header_ctrl {

// Win32's bitmap-margin messages, which the framework header leaves to us.
constexpr UINT kSetBitmapMargin = HDM_FIRST + 20;
constexpr UINT kGetBitmapMargin = HDM_FIRST + 21;

struct HeaderColours {
    COLORREF face, text, divider, pressedFace, pressedText;
};

HeaderColours ColoursOf(int theme)
{
    if (theme == 13)
        return {palette::kGroundDark, palette::kFaceLight, palette::kGroundLight, palette::kPressedFill,
                palette::kFaceLight};
    return {palette::kFaceLight, RGB(0, 0, 0), palette::kFaceDataset, palette::kPressedFill, palette::kFaceLight};
}

// A 7 x 4 triangle centred on (x, y): point up for an ascending sort.
void DrawSortArrow(CDC* dc, int x, int y, bool up, COLORREF colour)
{
    for (int row = 0; row < 4; ++row) {
        // Counts the pixels on each side of the centre. Pointing up, the rows are 1, 3, 5 and 7
        // pixels wide; pointing down, 7, 5, 3 and 1. They run from y - 2 to y + 1.
        const int half = up ? row : 3 - row;
        dc->FillSolidRect(x - half, y - 2 + row, 2 * half + 1, 1, colour);
    }
}

}  // namespace cxtp_header_ctrl

CXTPHeaderCtrl::CXTPHeaderCtrl() = default;
CXTPHeaderCtrl::~CXTPHeaderCtrl() = default;

void CXTPHeaderCtrl::SetSortImage(int column, BOOL ascending)
{
    // Every negative column is stored as -1, which matches no item index in DrawItem.
    m_sortedColumn = column < 0 ? -1 : column;
    m_ascending = ascending ? TRUE : FALSE;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

int CXTPHeaderCtrl::GetSortedCol(BOOL* ascending) const
{
    if (ascending)
        *ascending = m_ascending;
    return m_sortedColumn;
}

void CXTPHeaderCtrl::ShowSortArrow(BOOL show)
{
    m_showSortArrow = show;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

int CXTPHeaderCtrl::SetBitmapMargin(int margin)
{
    const int previous = m_bitmapMargin;
    // A negative margin counts as 0. The caller gets the former margin back, as does the sender of
    // the set message.
    m_bitmapMargin = std::max(margin, 0);
    if (GetSafeHwnd())
        Invalidate(FALSE);
    return previous;
}

void CXTPHeaderCtrl::SetTheme(int theme)
{
    m_theme = theme;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

LRESULT CXTPHeaderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    using namespace cxtp_header_ctrl;
    switch (message) {
    case kSetBitmapMargin: return SetBitmapMargin(static_cast<int>(wParam));
    case kGetBitmapMargin: return m_bitmapMargin;
    case WM_LBUTTONDOWN: {
        HDHITTESTINFO hit{};
        // The halves of lParam are signed 16-bit values. Without the cast to SHORT, 0xFFFF would
        // read as 65535 instead of -1.
        hit.pt = POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
        const int index = HitTest(&hit);
        // Only a hit on the item's body counts as pressed; pressing on a divider to resize leaves
        // the items looking normal.
        m_pressed = (hit.flags & HHT_ONHEADER) ? index : -1;
        if (m_pressed >= 0)
            Invalidate(FALSE);
        break;
    }
    case WM_LBUTTONUP:
    // Capture can be lost without a button release, and the item would then stay drawn as pressed.
    // When both messages arrive, the second finds -1 and causes no further repaint.
    case WM_CAPTURECHANGED:
        if (m_pressed >= 0) {
            m_pressed = -1;
            Invalidate(FALSE);
        }
        break;
    default: break;
    }
    return CHeaderCtrl::WindowProc(message, wParam, lParam);
}

void CXTPHeaderCtrl::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CXTPBufferDC dc(&paint, client);
    const cxtp_header_ctrl::HeaderColours colours = cxtp_header_ctrl::ColoursOf(m_theme);
    // Covers the whole client area first, so the space beyond the last item has the face colour
    // too.
    dc.FillSolidRect(&client, colours.face);
    if (CFont* font = GetFont())
        dc.SelectObject(font);
    else
        dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    const int count = GetItemCount();
    for (int order = 0; order < count; ++order) {
        // Display position and item index differ once columns have been reordered. The pressed
        // item and the sorted column are both kept by index, so the conversion comes before either
        // is compared.
        const int index = OrderToIndex(order);
        CRect rect;
        if (!GetItemRect(index, &rect))
            continue;
        DrawItem(&dc, index, rect, index == m_pressed);
    }
    // The line under the items.
    dc.FillSolidRect(client.left, client.bottom - 1, client.Width(), 1, colours.divider);
}

void CXTPHeaderCtrl::DrawItem(CDC* dc, int index, const CRect& rect, BOOL pressed)
{
    const cxtp_header_ctrl::HeaderColours colours = cxtp_header_ctrl::ColoursOf(m_theme);
    WCHAR text[260] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE;
    item.pszText = text;
    item.cchTextMax = 260;
    if (!GetItem(index, &item))
        return;
    COLORREF textColour = colours.text;
    if (pressed) {
        dc->FillSolidRect(&rect, colours.pressedFace);
        textColour = colours.pressedText;
    }
    // The divider stops 3 pixels short of the top and bottom, so a 20-pixel item gets a 14-pixel
    // line; a very low item still gets 1 pixel.
    dc->FillSolidRect(rect.right - 1, rect.top + 3, 1, std::max<int>(rect.Height() - 6, 1), colours.divider);

    CRect inner = rect;
    inner.DeflateRect(6, 0);
    CImageList* images = GetImageList();
    if ((item.fmt & HDF_IMAGE) && images && item.iImage >= 0) {
        IMAGEINFO info{};
        if (images->GetImageInfo(item.iImage, &info)) {
            const int width = info.rcImage.right - info.rcImage.left;
            const int height = info.rcImage.bottom - info.rcImage.top;
            const int x = rect.left + m_bitmapMargin;
            images->Draw(dc, item.iImage, CPoint(x, rect.top + (rect.Height() - height) / 2), ILD_TRANSPARENT);
            // Text starts after the image and a margin on both sides, but never left of the usual
            // 6-pixel inset. With margin 3 and a 16-pixel image it starts at 22; without an image,
            // at 6.
            inner.left = std::max<int>(inner.left, x + width + m_bitmapMargin);
        }
    }
    const bool sorted = m_showSortArrow && index == m_sortedColumn;
    // Makes room for the arrow before the text is laid out, so a long title ends in an ellipsis
    // instead of running under it. For an item ending at 100, text stops at 82 and the arrow is
    // centred on 88.
    if (sorted)
        inner.right -= 12;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    if ((item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
        format |= DT_CENTER;
    else if ((item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
        format |= DT_RIGHT;
    dc->SetTextColor(textColour);
    if (item.fmt & HDF_STRING || text[0])
        dc->DrawText(text, -1, &inner, format);
    // An item 18 pixels wide or less has no room left after the inset and the reserved space, so
    // its arrow is left out.
    if (sorted && inner.right > rect.left)
        cxtp_header_ctrl::DrawSortArrow(dc, inner.right + 6, (rect.top + rect.bottom) / 2, m_ascending != FALSE,
                                        textColour);
}
