// The colour picker control in a headless scene: its layout in a 200 x 100
// client, the luminance bar's clicks above and below, the alpha bar's
// notification with the new alpha over the unchanged colour, SetColor's
// silence against message 10050's notification, and the picture.
#include "lumide/controls/colour/CQdColorPickerCtrl.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/theme/CXTPColorManager.h"
#include "lumuikit/tests/controls/ControlsScene.h"
#include "tests/controls/ControlScenes.h"

namespace color_picker_test {

using namespace controls_scene;

class IdeColourPicker : public SceneTest {};

CRect ChildRect(CWnd& child, CWnd& picker)
{
    CRect rect;
    child.GetWindowRect(&rect);
    picker.ScreenToClient(&rect);
    return rect;
}

TEST_F(IdeColourPicker, LayoutAndNotifications)
{
    SceneParent parent(300, 160);
    parent.answers[CQdColorPickerCtrl::kColorChanged] = [](WPARAM, LPARAM) { return 0; };
    CQdColorPickerCtrl picker;
    ASSERT_TRUE(picker.Create(u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &parent, 7));
    EXPECT_EQ(ChildRect(picker.m_wndField, picker), CRect(0, 4, 156, 96));
    EXPECT_EQ(ChildRect(picker.m_wndLum, picker), CRect(160, 0, 178, 100));
    EXPECT_EQ(ChildRect(picker.m_wndAlpha, picker), CRect(182, 0, 200, 100));
    EXPECT_EQ(picker.m_wndAlpha.m_nAlpha, 255);

    // SetColor is silent; 10050 with lParam 0 notifies once.
    picker.SetColor(RGB(255, 0, 0));
    EXPECT_EQ(picker.m_nHue, 0);
    EXPECT_EQ(picker.m_nSat, 255);
    EXPECT_EQ(picker.m_nLum, 127);
    EXPECT_TRUE(parent.heard.empty());
    picker.SendMessage(XTP_WM_UPDATECOLOR, RGB(0, 0, 255), 0);
    ASSERT_EQ(parent.heard.size(), 1u);
    EXPECT_EQ(parent.heard[0].wParam, 0xFF000000u | RGB(0, 0, 255));
    EXPECT_EQ(parent.heard[0].lParam, 9001);
    EXPECT_EQ(picker.m_nBlue, 255);
    picker.SetBackColor(RGB(240, 240, 240));  // no effect

    // A pick on the alpha bar: the new alpha over the unchanged colour.
    parent.heard.clear();
    COLORREF before = CXTPColorManager::HLStoRGB(picker.m_nHue / 255.0, picker.m_nLum / 255.0, picker.m_nSat / 255.0);
    ClickAt(picker.m_wndAlpha, 5, 50);
    ASSERT_EQ(parent.heard.size(), 1u);
    int alpha = picker.m_wndAlpha.m_nAlpha;
    EXPECT_EQ(alpha, int(double(92 - (50 - 4)) / 92 * 255));
    EXPECT_EQ(parent.heard[0].wParam, static_cast<WPARAM>(DWORD(alpha) << 24 | before));
    EXPECT_EQ(parent.heard[0].lParam, 9001);

    // Above the luminance bar: luminance 1, marker at the top; below: 0.
    ClickAt(picker.m_wndLum, 5, -30 + 4);
    CPoint above(0, -30);
    picker.m_wndLum.SetMarkerFromPoint(above);
    EXPECT_DOUBLE_EQ(picker.m_wndLum.m_dLuminance, 1.0);
    EXPECT_EQ(picker.m_wndLum.m_nMarkerY, 4);
    EXPECT_EQ(picker.m_nLum, 255);
    CPoint below(0, 500);
    picker.m_wndLum.SetMarkerFromPoint(below);
    EXPECT_DOUBLE_EQ(picker.m_wndLum.m_dLuminance, 0.0);
    EXPECT_EQ(picker.m_wndLum.m_nMarkerY, 96);

    picker.SetColor(RGB(40, 160, 90));
    Pump();
    plat::headless::Image image = Picture(parent);
    Save(image, "ide-colour-picker");
    controlscenes::ExpectReference(image, "colour/picker");
    // The luminance bar's top row is white; its marker's outline grey.
    EXPECT_EQ(PixelAt(image, 10 + 160, 10 + 4), RGB(255, 255, 255));
    int markerY = 10 + picker.m_wndLum.m_nMarkerY;
    EXPECT_EQ(PixelAt(image, 10 + 160 + 13, markerY), RGB(88, 88, 88));
}

}  // namespace color_picker_test
