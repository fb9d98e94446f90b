// Popup bars as the user meets them: a popup tracked at a screen point
// shows there as the bars' own caption-less popup (override-redirect on
// GTK), drawn in the bars' look, and a real click on a row answers its
// command while a click outside answers none. Headless by injected input;
// on GTK under an X display by real input made with xdotool (skipped
// without a display or xdotool). The input comes from a timer of the
// frame, which the popup's own loop serves while it tracks.
#include "BarsScene.h"

#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace PopupBarsDisplayTest_ns {

using namespace bars_scene;

bool OnGtk()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0;
}

// The timer's work, run on the UI thread inside the tracking loop until
// it answers true (or the ticks run out and the popup is closed).
std::function<bool()>& TimerWork()
{
    static std::function<bool()> work;
    return work;
}
int g_ticks = 0;
constexpr int kMaxTicks = 400;  // 20 s of 50 ms ticks

void OnTick(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    if (!TimerWork())
        return;
    if (TimerWork()() || ++g_ticks > kMaxTicks) {
        TimerWork() = nullptr;
        ::KillTimer(hwnd, id);
        if (g_ticks > kMaxTicks)
            if (CXTPPopupBar* open = CXTPCommandBars::GetOpenPopup())
                open->SetTrackingMode(FALSE);
    }
}

void ClickAt(POINT p)
{
    if (OnGtk()) {
        const std::string command =
            "xdotool mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1 >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
    } else {
        plat::headless::Click(p.x, p.y);
    }
}

void SavePicture(const plat::WindowPixels& pixels, const char* name)
{
    const char* folder = std::getenv("LUM_TEST_PICTURES");
    if (folder == nullptr)
        return;
    plat::headless::Image image{pixels.width, pixels.height, pixels.bgra};
    for (size_t i = 3; i < image.bgra.size(); i += 4)
        image.bgra[i] = 255;
    plat::headless::SaveImagePng(image, std::string(folder) + "/" + name + "_" + plat::CurrentWindowBackend().Name() +
                                            ".png");
}

COLORREF PixelAt(const plat::WindowPixels& p, int x, int y)
{
    const uint8_t* px = p.bgra.data() + (static_cast<size_t>(y) * p.width + x) * 4;
    return RGB(px[2], px[1], px[0]);
}

class PopupBarsDisplay : public BarsScene {
protected:
    void SetUp() override
    {
        if (OnGtk() && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the GTK back end";
        if (OnGtk() && std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is missing";
        BarsScene::SetUp();
    }
    void TearDown() override
    {
        TimerWork() = nullptr;
        if (app)
            BarsScene::TearDown();
    }
    // Tracks the popup at pt with `work` run on each tick while it tracks.
    UINT TrackWith(CXTPPopupBar* popup, POINT pt, std::function<bool()> work)
    {
        g_ticks = 0;
        TimerWork() = std::move(work);
        ::SetTimer(frame->GetSafeHwnd(), 77, 50, OnTick);
        return CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, pt.x, pt.y, frame);
    }
};

TEST_F(PopupBarsDisplay, APopupShowsAtThePointAndAnswersARealClick)
{
    CXTPPopupBar* popup = PopupOfMenu(0);
    ASSERT_NE(nullptr, popup);
    CRect placed;
    bool drawn = false;
    const UINT answer = TrackWith(popup, POINT{200, 150}, [&] {
        if (!popup->IsPopupOpen())
            return false;
        plat::WindowPixels pixels;
        if (!plat::ReadPresentedPixels(popup->GetSafeHwnd(), &pixels) || pixels.width < 10)
            return false;
        popup->GetWindowRect(&placed);
        const CXTPPaintManager* paint = popup->GetPaintManager();
        drawn = PixelAt(pixels, 0, 0) == paint->m_clrBorder && PixelAt(pixels, 4, 4) == paint->m_clrPopupFace;
        SavePicture(pixels, "PopupBar");
        ClickAt(ControlCentre(popup, 0));
        return true;
    });
    EXPECT_EQ(kOpen, answer);
    EXPECT_EQ(CPoint(200, 150), placed.TopLeft());
    EXPECT_TRUE(drawn) << "the popup presented its frame and face";
    EXPECT_TRUE(frame->commands.empty()) << "answered, not sent";
    EXPECT_FALSE(popup->IsPopupOpen());
    popup->InternalRelease();
}

TEST_F(PopupBarsDisplay, AClickOutsideEndsWithNone)
{
    CXTPPopupBar* popup = PopupOfMenu(1);
    const UINT answer = TrackWith(popup, POINT{300, 200}, [&] {
        if (!popup->IsPopupOpen())
            return false;
        ClickAt(POINT{700, 500});
        return true;
    });
    EXPECT_EQ(0u, answer);
    EXPECT_FALSE(popup->IsPopupOpen());
    popup->InternalRelease();
}

}  // namespace PopupBarsDisplayTest_ns
