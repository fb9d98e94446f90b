// The paint manager's item ground by state (pressed over hot over checked,
// nothing while disabled and unchecked) and the text colour that goes with
// it, read back from a memory picture.
#include "lumuikit/commandbars/CXTPPaintManager.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"

#include <gtest/gtest.h>

namespace PaintManagerRectangleTest {

// Stands for "nothing drawn", so it has to differ from the fills and frames the rows expect.
constexpr COLORREF kPaper = RGB(1, 2, 3);

TEST(PaintManagerRectangle, GroundFrameAndTextByState)
{
    CXTPPaintManager paint;
    // Has to come before the rows, which copy the colours when they are built.
    paint.RefreshMetrics();
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap picture;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&dc, 40, 20));
    // Kept so the picture can be taken out of the context before it is destroyed; GDI does not
    // delete a bitmap that is still selected.
    CBitmap* previous = dc.SelectObject(&picture);
    struct Row {
        BOOL selected, pressed, enabled, checked, popuped;
        COLORREF fill, frame, text;
    };
    // Row 2 has every state but popuped and gets the pressed ground with the hot text. Row 4 is
    // hovered, checked and disabled: it keeps the checked ground, but its text is the disabled
    // colour.
    const Row rows[] = {
        {TRUE, FALSE, TRUE, FALSE, FALSE, paint.m_clrHotFill, paint.m_clrHotFrame, paint.m_clrHotText},
        {FALSE, FALSE, TRUE, FALSE, TRUE, paint.m_clrHotFill, paint.m_clrHotFrame, paint.m_clrHotText},
        {TRUE, TRUE, TRUE, TRUE, FALSE, paint.m_clrPressedFill, paint.m_clrPressedFrame, paint.m_clrHotText},
        {FALSE, FALSE, TRUE, TRUE, FALSE, paint.m_clrCheckedFill, paint.m_clrCheckedFill, paint.m_clrText},
        {TRUE, FALSE, FALSE, TRUE, FALSE, paint.m_clrCheckedFill, paint.m_clrCheckedFill, paint.m_clrTextDisabled},
        {TRUE, FALSE, FALSE, FALSE, FALSE, kPaper, kPaper, paint.m_clrTextDisabled},
        {FALSE, FALSE, TRUE, FALSE, FALSE, kPaper, kPaper, paint.m_clrText},
    };
    int n = 0;
    for (const Row& row : rows) {
        // Wipes the last row's drawing; otherwise row 5, which expects bare paper, would show row
        // 4's checked fill.
        dc.FillSolidRect(0, 0, 40, 20, kPaper);
        paint.DrawRectangle(&dc, CRect(0, 0, 40, 20), row.selected, row.pressed, row.enabled, row.checked,
                            row.popuped, xtpBarTypePopup, xtpBarPopup);
        // The middle pixel shows the fill, the corner pixel the frame.
        EXPECT_EQ(row.fill, dc.GetPixel(20, 10)) << "row " << n;
        EXPECT_EQ(row.frame, dc.GetPixel(0, 0)) << "row " << n;
        EXPECT_EQ(row.text, paint.GetRectangleTextColor(row.selected, row.pressed, row.enabled, row.checked,
                                                        row.popuped, xtpBarTypePopup, xtpBarPopup))
            << "row " << n;
        ++n;
    }
    dc.SelectObject(previous);
}

}  // namespace PaintManagerRectangleTest
