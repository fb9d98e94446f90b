// A user's road through the image pane's controls, headless, with
// injected input: an image preview in a test window shows each picture,
// zooms through the zoom button's menu and the slider, scrolls with the
// wheel and its bars, and the texts it was told are checked in order; an
// image combo of 30 component classes with their platform tips is opened
// and a class picked with the keys.
#include "lumdesignkit/controls/imagecombo/CTiImageCombo.h"
#include "lumdesignkit/controls/preview/CTiImagePreview.h"

#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"
#include "tests/TiHostWindow.h"
#include "tests/TiTestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace ImagePaneEndToEndTest {

namespace fs = std::filesystem;
namespace headless = plat::headless;

void WritePng(const fs::path& path, int width, int height)
{
    ASSERT_TRUE(TiTestPictures::WriteRampPng(path.string(), width, height));
}

// Keeps the title of every info message the view sends ("" for a clear).
class LoggingPreview : public CTiImagePreview {
public:
    std::vector<std::u16string> titles;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_IMAGE_INFO_CHANGED) {
            const auto* texts = reinterpret_cast<const CString*>(lParam);
            titles.push_back(texts ? texts[3].str() : std::u16string());
        }
        return CTiImagePreview::WindowProc(message, wParam, lParam);
    }
};

void Key(UINT key)
{
    headless::KeyDown(key);
    headless::KeyUp(key);
    TiPumpMessages();
}

}  // namespace ImagePaneEndToEndTest

using namespace ImagePaneEndToEndTest;

TEST(ImagePaneEndToEnd, PreviewShowsZoomsAndScrolls)
{
    headless::Reset();
    char templ[] = "/tmp/tipane.XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(templ));
    const fs::path folder = templ;
    WritePng(folder / "a.png", 200, 100);
    WritePng(folder / "B.PNG", 60, 40);
    WritePng(folder / "c.tga", 10, 10);
    {
        TiHostWindow host{0};
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"pane", WS_POPUP | WS_VISIBLE, CRect(0, 0, 540, 440), nullptr, 0));
        LoggingPreview preview;
        ASSERT_TRUE(preview.Create(&host));
        preview.MoveWindow(0, 0, 520, 420);
        preview.ShowWindow(SW_SHOW);
        TiPumpMessages();
        for (const char* name : {"a.png", "B.PNG", "c.tga", "a.png"})
            preview.ShowPreview(Cy_XString((folder / name).string().c_str()));

        // The zoom button's menu: its "200%" row.
        CTiZoomButton& zoom = preview.GetZoomButton();
        CRect button;
        zoom.GetWindowRect(&button);
        headless::ScriptWhenBlocked([] {
            CXTPPopupBar* popup = CXTPCommandBars::GetOpenPopup();
            ASSERT_NE(nullptr, popup);
            POINT at = popup->GetControl(2)->GetRect().CenterPoint();
            ::ClientToScreen(popup->GetSafeHwnd(), &at);
            headless::Click(at.x, at.y);
        });
        headless::MouseDown(button.right - 4, button.CenterPoint().y);
        TiPumpMessages();
        headless::MouseUp(button.right - 4, button.CenterPoint().y);
        TiPumpMessages();
        EXPECT_EQ(200, preview.GetScalePercentile());

        // The slider: a click on the page right of the thumb.
        CLumcodeeditCommandBarscrollBarCtrl& slider = preview.GetSlider();
        CRect bar;
        slider.GetWindowRect(&bar);
        headless::AdvanceClock(1000);
        headless::Click(bar.right - 22, bar.CenterPoint().y);
        TiPumpMessages();
        EXPECT_EQ(250, preview.GetScalePercentile());

        // a, B, the clear of c.tga, a, and a read again at 200 %, at 250 %
        // and once more when the slider's press ends.
        EXPECT_EQ((std::vector<std::u16string>{u"a.png", u"B.PNG", u"", u"a.png", u"a.png", u"a.png", u"a.png"}),
                  preview.titles);
        // At 400 % (800 x 400) the wheel, then the view's own horizontal
        // bar by a page.
        preview.SetScalePercentile(400);
        CTiImageWindow& view = preview.GetPreviewCtrl().GetView();
        CRect area;
        view.GetWindowRect(&area);
        headless::MouseWheel(area.CenterPoint().x, area.CenterPoint().y, -120);
        TiPumpMessages();
        SCROLLINFO v{};
        v.cbSize = sizeof(v);
        view.GetScrollInfo(SB_VERT, &v, SIF_ALL);
        EXPECT_EQ(std::max(0, std::min(120, v.nMax - int(v.nPage))), view.GetVScroll());
        SCROLLINFO h{};
        h.cbSize = sizeof(h);
        view.GetScrollInfo(SB_HORZ, &h, SIF_ALL);
        ASSERT_GT(h.nMax - int(h.nPage), 0) << "800 pixels wide";
        view.SendMessage(WM_HSCROLL, SB_PAGEDOWN, 0);
        EXPECT_EQ(std::min(120, h.nMax - int(h.nPage)), view.GetHScroll());

        preview.DestroyWindow();
        host.DestroyWindow();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    headless::Reset();
}

TEST(ImagePaneEndToEnd, AComponentClassIsPickedByKeys)
{
    headless::Reset();
    {
        TiHostWindow host{0};
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"dialog", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
        HWND raw = ::CreateWindowExW(0, WC_COMBOBOXW, u"",
                                     WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                     10, 10, 220, 180, host.GetSafeHwnd(), nullptr, nullptr, nullptr);
        CTiImageCombo combo;
        ASSERT_TRUE(combo.SubclassWindow(raw));
        for (int i = 0; i < 30; ++i) {
            CString name;
            name.Format(u"Component%02d", i);
            combo.SetItemData(combo.AddString(name), static_cast<DWORD_PTR>(i % 3));
        }
        combo.SetListTooltip([](const Cy_XString& name) {
            const char last = name.GetString()[name.GetLength() - 1];
            return last == '0' ? 16 : 1;
        });
        EXPECT_EQ(GetObjectTypeTooltip(16, CString(u"Component10"), CString()), combo.GetPopup().GetItemTip(10));
        EXPECT_EQ(GetObjectTypeTooltip(1, CString(u"Component11"), CString()), combo.GetPopup().GetItemTip(11));
        combo.SetCurSel(0);
        CRect rect;
        combo.GetWindowRect(&rect);
        headless::Click(rect.CenterPoint().x, rect.CenterPoint().y);
        TiPumpMessages();
        ASSERT_TRUE(combo.GetDroppedState());
        for (int i = 0; i < 12; ++i)
            Key(VK_DOWN);
        Key(VK_UP);
        Key(VK_RETURN);
        EXPECT_FALSE(combo.GetDroppedState());
        EXPECT_EQ(11, combo.GetCurSel());
        EXPECT_EQ(CString(u"Component11"), combo.GetLBText(combo.GetCurSel()));
        combo.DestroyWindow();
        host.DestroyWindow();
    }
    headless::Reset();
}
