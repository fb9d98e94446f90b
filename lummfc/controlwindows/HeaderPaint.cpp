// Painting of "SysHeader32": raised items (sunken while pressed), their
// texts, images (before the text, or after it with HDF_BITMAP_ON_RIGHT)
// and sort arrows; owner-drawn items ask the parent (WM_DRAWITEM).
#include "controlwindows/CommonControlDraw_p.h"
#include "controlwindows/Header_p.h"

#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMessages.h"

#include <algorithm>

namespace lummfc::controls {

// Draws the items from left to right, each in the rectangle ItemRect gives, narrowing an inner
// rectangle as the image and the arrow take their room; the text gets what is left.
void Header::Paint()
{
    // Created before the redraw check because BeginPaint validates the window; returning without
    // it would bring WM_PAINT back again and again.
    CPaintDC dc(m_hwnd);
    if (!m_redraw.IsOn())
        return;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    SelectControlFont(dc, m_font);
    dc.SetBkMode(TRANSPARENT);
    const bool buttons = (Style() & HDS_BUTTONS) != 0;
    // Goes over a copy, because an owner-draw handler may insert, delete or reorder items during
    // the loop. The next line catches indices that no longer exist.
    for (int index : std::vector<int>(m_order)) {
        if (index >= static_cast<int>(m_items.size()))
            break;
        const RECT rect = ItemRect(index);
        const Item& item = m_items[index];
        const bool pressed = buttons && index == m_pressed && m_pressedIn;
        if (item.format & HDF_OWNERDRAW) {
            DRAWITEMSTRUCT owner{};
            owner.CtlType = ODT_HEADER;
            owner.CtlID = Id();
            owner.itemID = static_cast<UINT>(index);
            owner.itemAction = ODA_DRAWENTIRE;
            owner.itemState = pressed ? ODS_SELECTED : 0;
            owner.hwndItem = m_hwnd;
            owner.hDC = dc.GetSafeHdc();
            owner.rcItem = rect;
            owner.itemData = static_cast<ULONG_PTR>(item.lParam);
            SendMessageW(Parent(), WM_DRAWITEM, owner.CtlID, reinterpret_cast<LPARAM>(&owner));
            // The parent may destroy the window while it draws.
            if (!IsWindow(m_hwnd))
                return;
            continue;
        }
        if (pressed)
            dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
        else
            dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        // A pressed item's contents move one pixel right and down, to go with the sunken edge.
        RECT inner = rect;
        inner.left += 6 + (pressed ? 1 : 0);
        inner.right -= 6;
        inner.top += pressed ? 1 : 0;
        if ((item.format & HDF_IMAGE) && m_images) {
            const int imageWidth = ImageWidthOf(m_images);
            const int imageTop = (rect.top + rect.bottom - ImageHeightOf(m_images)) / 2;
            if (item.format & HDF_BITMAP_ON_RIGHT) {
                // Right after the text, never past the item's right margin.
                const int textWidth =
                    dc.GetTextExtent(item.text.c_str(), static_cast<int>(item.text.size())).cx;
                // With inner from 6 to 94, a 16-pixel image and text 40 wide, x is min(52, 78) =
                // 52. Text 100 wide gives 78, and the text is then cut at 75. In a very narrow
                // item the image stays at the left margin.
                const int x = std::max<int>(inner.left, std::min<int>(inner.left + textWidth + 6, inner.right - imageWidth));
                ImageList_Draw(m_images, item.image, dc.GetSafeHdc(), x, imageTop, ILD_NORMAL);
                inner.right = x - 3;
            } else {
                ImageList_Draw(m_images, item.image, dc.GetSafeHdc(), inner.left, imageTop, ILD_NORMAL);
                inner.left += imageWidth + 3;
            }
        }
        const bool sorted = (item.format & (HDF_SORTUP | HDF_SORTDOWN)) != 0;
        if (sorted) {
            // Takes 12 pixels off the text's room for the arrow, so a right edge of 94 becomes 82
            // and the arrow is drawn at 89.
            inner.right -= 12;
            DrawSortArrow(dc, inner.right + 7, (rect.top + rect.bottom) / 2, (item.format & HDF_SORTUP) != 0,
                          GetSysColor(COLOR_BTNSHADOW));
        }
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        UINT align = DT_LEFT;
        if ((item.format & HDF_JUSTIFYMASK) == HDF_RIGHT)
            align = DT_RIGHT;
        else if ((item.format & HDF_JUSTIFYMASK) == HDF_CENTER)
            align = DT_CENTER;
        // DT_NOPREFIX shows an ampersand as it is, and text that is too long ends in an ellipsis.
        dc.DrawText(item.text.c_str(), static_cast<int>(item.text.size()), &inner,
                    align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

} // namespace lummfc::controls
