// The interpolation graphs as windows: the picture at named points (the
// darkened background, dotted and solid lines, the labels, the white curve,
// the end marker), an empty or unknown name, a disabled graph, the growth
// on the virtual clock with its clicks, curves beyond 0 and 1, and the
// pane's interpolation page with its size, stretch and keys.
#include "lumide/animation/ui/DlgAniInterpolation.h"
#include "lumide/animation/ui/InterpolationGraph.h"

#include "tests/controls/ControlsHarness.h"

#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumuikit/theme/CXTPColorManager.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace InterpolationGraphTest {

using namespace lumide::animation;
using wizardharness::Pump;

// The graph's window: 236 by 140, so the plot is (16, 16)-(216, 120).
constexpr int kWidth = 236;
constexpr int kHeight = 140;
constexpr int kLeft = 16, kTop = 16, kRight = 216, kBottom = 120;
constexpr int kMarkerX = kRight + 10;

COLORREF Background()
{
    const COLORREF c = CXTPColorManager::GetColor(16);
    return RGB(std::max(GetRValue(c) - 40, 0), std::max(GetGValue(c) - 40, 0), std::max(GetBValue(c) - 40, 0));
}

COLORREF LineColour() { return CXTPColorManager::GetColor(15); }

constexpr COLORREF kWhite = RGB(255, 255, 255);

struct Picture {
    plat::headless::Image image;
    COLORREF At(int x, int y) const
    {
        const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
        return RGB(image.bgra[i + 2], image.bgra[i + 1], image.bgra[i]);
    }
    // Pixels of the colour in the rectangle.
    int Count(int left, int top, int right, int bottom, COLORREF colour) const
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += At(x, y) == colour;
        return n;
    }
    // The box of the pixels in the rectangle that are not the colour.
    CRect InkBox(int left, int top, int right, int bottom, COLORREF paper) const
    {
        CRect box(right, bottom, left, top);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (At(x, y) != paper) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
};

Picture Shot(CWnd& window)
{
    window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    Picture p;
    EXPECT_TRUE(plat::headless::GetComposedImage(window.GetSafeHwnd(), &p.image));
    return p;
}

class GraphTest : public controlsharness::HolderTest {
protected:
    void SetUp() override
    {
        HolderTest::SetUp();
        animation = new Cy_MoveAnimation;
        animation->OnCreated();
        placeholder.Create(u"Interpolation Graph", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &holder,
                           CQdInterpolationGraph::kPlaceholderId);
        ASSERT_TRUE(graph.CreateOver(&holder));
        graph.SetOwnerAnimation(animation.Get());
    }
    void TearDown() override
    {
        graph.DestroyWindow();
        HolderTest::TearDown();
    }
    // Ticks of the drawing animation's timer until it stops; their number.
    int RunGrowth()
    {
        int ticks = 0;
        while (graph.IsRunning() && ticks < 200) {
            plat::headless::AdvanceClock(kGraphTimerMs);
            Pump();
            ++ticks;
        }
        return ticks;
    }
    Cy_XString Interpolation() const
    {
        Cy_Variant value;
        animation->GetProperty(Cy_XString("interpolation"), value);
        return value.ToString();
    }
    Cy_ObjectPtrT<Cy_MoveAnimation> animation;
    CStatic placeholder;
    CQdInterpolationGraph graph;
};

TEST_F(GraphTest, LinearAtNamedPoints)
{
    EXPECT_EQ(graph.GetDlgCtrlID(), 1991);
    EXPECT_EQ(static_cast<DWORD>(graph.GetStyle()), CQdInterpolationGraph::kStyle);
    graph.SetInterpolation("linear");
    EXPECT_STREQ(Interpolation().GetString(), "Interpolation.linear");
    RunGrowth();
    const Picture p = Shot(holder);
    wizardharness::ExpectReferencePicture(holder.GetSafeHwnd(), "../animation/ui/expected/graph-linear");

    EXPECT_EQ(p.At(2, 2), Background());
    EXPECT_EQ(p.At(kWidth - 2, kHeight - 2), Background());
    // Solid axes, away from the curve.
    for (int x : {kLeft + 100, kRight - 4})
        EXPECT_EQ(p.At(x, kBottom), LineColour()) << x;
    for (int y : {kTop + 4, kTop + 40})
        EXPECT_EQ(p.At(kLeft, y), LineColour()) << y;
    // The dotted top line and end line: dots and gaps of the background.
    const int topDots = p.Count(kLeft + 4, kTop, kRight - 20, kTop + 1, LineColour());
    const int topGaps = p.Count(kLeft + 4, kTop, kRight - 20, kTop + 1, Background());
    EXPECT_GT(topDots, 40);
    EXPECT_GT(topGaps, 40);
    const int endDots = p.Count(kRight, kTop + 20, kRight + 1, kBottom - 4, LineColour());
    EXPECT_GT(endDots, 20);
    EXPECT_GT(p.Count(kRight, kTop + 20, kRight + 1, kBottom - 4, Background()), 20);
    // The white curve 3 pixels wide from bottom-left to top-right.
    for (int k : {20, 100, 180}) {
        const int y = kBottom - (kBottom - kTop) * k / (kRight - kLeft);
        EXPECT_EQ(p.At(kLeft + k, y), kWhite) << k;
        EXPECT_EQ(p.At(kLeft + k, y - 1), kWhite) << k;
        EXPECT_EQ(p.At(kLeft + k, y + 1), kWhite) << k;
        EXPECT_NE(p.At(kLeft + k, y - 3), kWhite) << k;
    }
    // The end marker in the right margin at the last height.
    const int lastY = kBottom - (kBottom - kTop) * 199 / 200;
    EXPECT_EQ(p.At(kMarkerX, lastY), LineColour());
    EXPECT_EQ(p.At(kMarkerX, lastY + 6), Background());
    // "TIME" centred under the plot.
    const CRect time = p.InkBox(kLeft + 4, kBottom + 3, kRight, kHeight, Background());
    ASSERT_FALSE(time.IsRectEmpty());
    EXPECT_LE(std::abs((time.left + time.right) / 2 - (kLeft + kRight) / 2), 2);
    // "VALUE" turned, left of the axis: taller than wide.
    const CRect value = p.InkBox(0, 0, kLeft - 1, kBottom - 3, Background());
    ASSERT_FALSE(value.IsRectEmpty());
    EXPECT_GT(value.Height(), 2 * value.Width());
}

TEST_F(GraphTest, EmptyAndUnknownNamesDrawNoCurve)
{
    struct Row {
        const char* name;
        const char* interpolation;  // the owner's value afterwards
    };
    graph.SetInterpolation("sineIn");
    RunGrowth();
    EXPECT_GT(Shot(holder).Count(kLeft, kTop, kRight, kBottom, kWhite), 100);
    for (const Row& row : {Row{"", "Interpolation.sineIn"}, Row{"nosuchcurve", "Interpolation.nosuchcurve"}}) {
        graph.SetInterpolation(row.name);
        EXPECT_FALSE(graph.IsRunning()) << row.name;
        EXPECT_STREQ(Interpolation().GetString(), row.interpolation) << row.name;
        const Picture p = Shot(holder);
        EXPECT_EQ(p.Count(0, 0, kWidth, kHeight, kWhite), 0) << row.name;
        // The marker sits on the bottom axis.
        EXPECT_EQ(p.At(kMarkerX, kBottom), LineColour()) << row.name;
        EXPECT_EQ(p.At(kMarkerX, kBottom - 6), Background()) << row.name;
    }
    // A full name is used as it is.
    graph.SetInterpolation("Interpolation.bounceOut");
    EXPECT_STREQ(Interpolation().GetString(), "Interpolation.bounceOut");
    EXPECT_TRUE(graph.IsRunning());
}

TEST_F(GraphTest, DisabledShowsLinesAndLabelsOnly)
{
    graph.SetInterpolation("linear");
    RunGrowth();
    const Picture enabled = Shot(holder);
    graph.EnableWindow(FALSE);
    const Picture p = Shot(holder);
    EXPECT_EQ(p.Count(0, 0, kWidth, kHeight, kWhite), 0);
    EXPECT_EQ(p.At(kMarkerX, kTop + 1), Background());
    EXPECT_EQ(p.At(kRight - 4, kBottom), LineColour());
    // Labels as when enabled.
    EXPECT_EQ(p.InkBox(0, 0, kLeft - 1, kBottom - 3, Background()),
              enabled.InkBox(0, 0, kLeft - 1, kBottom - 3, Background()));
    // Clicks and starts are ignored.
    holder.SendMessage(WM_COMMAND, MAKEWPARAM(1991, STN_CLICKED), reinterpret_cast<LPARAM>(graph.GetSafeHwnd()));
    EXPECT_FALSE(graph.IsRunning());
    graph.SetInterpolation("sineIn");
    EXPECT_FALSE(graph.IsRunning());
}

TEST_F(GraphTest, GrowthOnTheClockAndClicks)
{
    graph.SetInterpolation("linear");
    ASSERT_TRUE(graph.IsRunning());
    EXPECT_EQ(graph.Progress(), 0);
    // Half way: 25 ticks of +2.
    for (int i = 0; i < 25; ++i) {
        plat::headless::AdvanceClock(kGraphTimerMs);
        Pump();
    }
    EXPECT_EQ(graph.Progress(), 50);
    const Picture half = Shot(holder);
    EXPECT_EQ(half.At(kLeft + 80, kBottom - (kBottom - kTop) * 80 / 200), kWhite);
    EXPECT_EQ(half.Count(kLeft + 110, 0, kRight, kHeight, kWhite), 0);
    const int midY = kBottom - (kBottom - kTop) * 100 / 200;
    EXPECT_EQ(half.At(kMarkerX, midY), LineColour());
    // 25 more reach 100, and one tick more stops: 50 steps in 500 ms.
    EXPECT_EQ(RunGrowth(), 26);
    EXPECT_EQ(graph.Progress(), 100);

    // A click while growing shows the whole curve at once.
    graph.SetInterpolation("linear");
    plat::headless::AdvanceClock(kGraphTimerMs);
    Pump();
    const WPARAM clicked = MAKEWPARAM(1991, STN_CLICKED);
    holder.SendMessage(WM_COMMAND, clicked, reinterpret_cast<LPARAM>(graph.GetSafeHwnd()));
    EXPECT_FALSE(graph.IsRunning());
    const Picture whole = Shot(holder);
    EXPECT_EQ(whole.At(kLeft + 180, kBottom - (kBottom - kTop) * 180 / 200), kWhite);
    // The next click starts over from the left.
    holder.SendMessage(WM_COMMAND, clicked, reinterpret_cast<LPARAM>(graph.GetSafeHwnd()));
    EXPECT_TRUE(graph.IsRunning());
    EXPECT_EQ(graph.Progress(), 0);
    EXPECT_EQ(Shot(holder).Count(kLeft + 10, 0, kRight, kHeight, kWhite), 0);
}

TEST_F(GraphTest, ValuesBeyondTheRangeAreNotClipped)
{
    // backIn dips below 0, backOut rises above 1.
    graph.SetInterpolation("backIn");
    RunGrowth();
    EXPECT_GT(Shot(holder).Count(kLeft + 2, kBottom + 2, kRight, kHeight, kWhite), 0);
    graph.SetInterpolation("backOut");
    RunGrowth();
    EXPECT_GT(Shot(holder).Count(kLeft + 2, 0, kRight, kTop - 1, kWhite), 0);
}

MSG Message(CWnd& to, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg{};
    msg.hwnd = to.GetSafeHwnd();
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return msg;
}

class PaneKeys : public PaneKeyFilter {
public:
    bool FilterKey(CWnd*, MSG* msg) override
    {
        ++offered;
        return msg->message == WM_KEYDOWN && msg->wParam == VK_F2;
    }
    int offered = 0;
};

TEST_F(GraphTest, PaneInterpolationPage)
{
    PaneKeys keys;
    CDlgAniInterpolation page(&holder, &keys);
    ASSERT_TRUE(page.Create(CDlgAniInterpolation::IDD, &holder));
    page.ShowWindow(SW_SHOW);
    CRect frame;
    page.GetWindowRect(&frame);
    // 186 by 52 dialog units, 20 pixels taller.
    CDlgAniInterpolation plain(&holder);
    ASSERT_TRUE(plain.Create(CDlgAniInterpolation::IDD, &holder));
    CRect units(0, 0, 186, 52);
    plain.MapDialogRect(&units);
    EXPECT_EQ(frame.Height(), units.Height() + CDlgAniInterpolation::kExtraHeight);
    EXPECT_EQ(frame.Width(), units.Width());
    plain.DestroyWindow();
    EXPECT_FALSE(page.GetDlgItem(CDlgAniInterpolation::kPlaceholderId)->IsWindowVisible());
    CQdInterpolationGraphCtrl& ctrl = page.Graph();
    EXPECT_EQ(ctrl.GetDlgCtrlID(), 9002);
    EXPECT_EQ(wizardharness::RectInParent(ctrl.GetSafeHwnd()), CRect(0, 0, frame.Width(), frame.Height()));

    animation->SetProperty(Cy_XString("interpolation"), Cy_Variant(Cy_XString("Interpolation.linear")));
    page.SetAnimation(animation.Get());
    ASSERT_NE(page.Function(), nullptr);
    EXPECT_FALSE(ctrl.IsRunning());
    page.PlayCurve();
    EXPECT_TRUE(ctrl.IsRunning());
    // A left press anywhere on the page toggles the growth.
    MSG press = Message(page, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    page.PreTranslateMessage(&press);
    EXPECT_FALSE(ctrl.IsRunning());
    EXPECT_GT(Shot(holder).Count(frame.left, frame.top, frame.right, frame.bottom, kWhite), 100);
    // The pane's filter comes first and may keep a message.
    MSG f2 = Message(page, WM_KEYDOWN, VK_F2, 0);
    EXPECT_TRUE(page.PreTranslateMessage(&f2));
    EXPECT_EQ(keys.offered, 2);

    // Enter and Escape leave the page open.
    page.SendMessage(WM_COMMAND, IDOK, 0);
    page.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(page.IsWindowVisible());

    // Wider, the graph stretches; its height stays.
    page.SetWindowPos(nullptr, 0, 0, frame.Width() + 60, frame.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    EXPECT_EQ(wizardharness::RectInParent(ctrl.GetSafeHwnd()), CRect(0, 0, frame.Width() + 60, frame.Height()));

    // The pane's disabled state: no curve, and no growth.
    page.SetGraphEnabled(0);
    page.PlayCurve();
    EXPECT_FALSE(ctrl.IsRunning());
    EXPECT_EQ(Shot(holder).Count(frame.left, frame.top, frame.right, frame.bottom, kWhite), 0);
    // Null changes nothing.
    page.SetAnimation(nullptr);
    EXPECT_NE(page.Function(), nullptr);
    page.DestroyWindow();
}

}  // namespace InterpolationGraphTest
