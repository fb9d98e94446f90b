// A small scene of every kind of drawing a control face uses, compared
// whole with its reference picture under the bundled fonts (tolerance 0).
// The picture drawn is written as gdi_scene.png beside the others.
#include "GdiFixture.h"

#include "lummfc/gdi/CImageList.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace gdi_scene_test {

using gdi_fixture::MemoryCanvas;

// DrawScene paints a fixed 160 x 80 picture into the DC it is given, and the test compares it
// pixel by pixel with a stored PNG. The picture depends on the system colours, the font and the
// order of drawing, so a change to any of them can call for a new reference. The result is saved
// before the reference is opened, and so is there to look at even when no reference exists.
void DrawScene(CDC& dc)
{
    dc.FillSolidRect(0, 0, 160, 80, GetSysColor(COLOR_BTNFACE));
    CRect edge(4, 4, 156, 76);
    // BF_MIDDLE fills the inside and BF_ADJUST shrinks edge itself, but the later coordinates are
    // fixed and do not use it.
    dc.DrawEdge(&edge, EDGE_SUNKEN, BF_RECT | BF_ADJUST | BF_MIDDLE);
    CFont font;
    font.CreatePointFont(80, u"MS Shell Dlg");
    CFont* oldFont = dc.SelectObject(&font);
    // Keeps the face colour visible behind the text and in the gaps of the dashed line.
    dc.SetBkMode(TRANSPARENT);
    CRect title(8, 6, 152, 22);
    // A single & underlines the next letter and && draws one &, so this reads "Orders & Co".
    dc.DrawText(CString(u"&Orders && Co"), &title, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 128));
    CBrush brush(RGB(255, 220, 120));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(10, 26, 50, 46);
    dc.Ellipse(56, 26, 86, 46);
    const POINT triangle[] = {{96, 46}, {111, 26}, {126, 46}};
    dc.Polygon(triangle, 3);
    CPen dash(PS_DASH, 1, RGB(128, 0, 0));
    // The pen this returns is not kept, since oldPen already holds the caller's.
    dc.SelectObject(&dash);
    dc.MoveTo(10, 52);
    dc.LineTo(150, 52);
    dc.SetTextColor(RGB(0, 0, 160));
    CRect ellipsis(10, 56, 80, 72);
    dc.DrawText(CString(u"A long caption that ends"), &ellipsis, DT_SINGLELINE | DT_END_ELLIPSIS);
    const CRect focus(84, 56, 150, 72);
    dc.DrawFocusRect(focus);
    // The DC outlives the local pens, brush and font, so the caller's objects go back before those
    // are destroyed.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldFont);
}

TEST(GdiScene, ControlFaceMatchesItsReferencePicture)
{
    MemoryCanvas canvas(160, 80);
    DrawScene(canvas.dc);
    ASSERT_TRUE(canvas.SavePng("gdi_scene"));
    std::ifstream file(std::string(LUM_MFC_FIXTURES) + "/gdi/scene.png", std::ios::binary);
    ASSERT_TRUE(file) << "no reference picture; compare gdi_scene.png by eye and store it as tests/fixtures/gdi/scene.png";
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CBitmap reference;
    ASSERT_TRUE(reference.LoadFromMemory(bytes.data(), bytes.size()));
    ASSERT_EQ(reference.GetWidth(), 160);
    ASSERT_EQ(reference.GetHeight(), 80);
    int differing = 0;
    // Three bytes are compared, leaving out alpha, which SavePng writes as 255 whatever the canvas
    // holds.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 160; ++x)
            differing += std::memcmp(canvas.Bytes(x, y), reference.GetPixels() + (size_t(y) * 160 + x) * 4, 3) != 0;
    EXPECT_EQ(differing, 0);
}

}  // namespace gdi_scene_test
