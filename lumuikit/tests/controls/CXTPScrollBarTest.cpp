// The kit's scroll bar: the geometry its paint manager draws from, the
// scroll codes a press, a held press and a thumb drag tell the parent,
// the pressed and hot parts, and a derived bar's own paint manager.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPCommandBarScrollBarCtrl.h"
#include "controls/ControlsLook_p.h"

namespace CXTPScrollBarTest {

using namespace controls_scene;
namespace look = lumuikit::controls_look;

// Drives a horizontal bar with injected mouse input and a clock moved by hand, and compares the
// scroll messages its parent hears with exact lists. BarScene builds the usual bar and logs code
// and position; the tests that need another lifetime or paint manager build their own. The
// parent's answer never moves the bar, so outside a thumb drag the position stays as it was set.
// Client points are turned into screen points before they are injected.
class KitScrollBar : public SceneTest {};

// The parent is declared before the bar and so outlives it. The answer keeps a pointer to the
// scene, which must therefore stay where it was built.
struct BarScene {
    SceneParent parent{400, 100};
    CXTPCommandBarScrollBarCtrl bar;
    std::vector<std::pair<int, int>> scrolls;  // code, position
    BarScene(int page = 10, int pos = 0)
    {
        parent.answers[WM_HSCROLL] = [this](WPARAM wParam, LPARAM) {
            // The high word is read as signed 16 bits, enough for positions up to 231 here. Arrow
            // and page codes are expected with position 0.
            scrolls.emplace_back(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            return 0;
        };
        bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 10, 250, 27), &parent, 3039);
        // Positions 0 to 240 are 241 steps, so a page of 10 leaves 240 - 10 + 1 = 231 as the
        // highest position.
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 240, static_cast<UINT>(page), pos, 0};
        bar.SetScrollInfo(&info);
        // The geometry test reads the position info straight after construction, with no paint
        // between, so it is refreshed here.
        bar.UpdateScrollBarInfo();
    }
};

// Divisions round down. A page of 120 gives a thumb of 206 * 120 / 241 = 102, from 17 to 119;
// position 120 with a page of 10 gives 198 * 120 / 231 = 102, so the thumb starts at 119.
TEST_F(KitScrollBar, GeometryFollowsRangePageAndPosition)
{
    struct Row {
        int page, pos;
        int thumbTop, thumbBottom;
    };
    // A 240-pixel bar 17 high: arrows of 17, a 206-pixel track; range 241.
    const Row rows[] = {
        {10, 0, 17, 25},      // 206 * 10 / 241 = 8
        {10, 231, 215, 223},  // at the limit 231
        {10, 120, 119, 127},  // 17 + 198 * 120 / 231
        {120, 0, 17, 119},
        {241, 0, 17, 17},     // the page holds the range: no thumb
    };
    for (const Row& row : rows) {
        BarScene scene(row.page, row.pos);
        const XTP_SCROLLBAR_POSINFO& spi = scene.bar.GetScrollBarPosInfo();
        EXPECT_EQ(spi.pxUpArrow, 17);
        EXPECT_EQ(spi.pxDownArrow, 223);
        EXPECT_EQ(spi.pxThumbTop, row.thumbTop) << row.page << "/" << row.pos;
        EXPECT_EQ(spi.pxThumbBottom, row.thumbBottom) << row.page << "/" << row.pos;
        EXPECT_FALSE(spi.fVert);
    }
}

TEST_F(KitScrollBar, PressesTellTheParentAndRepeatWhileHeld)
{
    BarScene scene(10, 120);
    struct Row {
        int x;
        int code;
    };
    // The thumb lies at 119 to 127: 5 and 235 hit the arrows, 60 and 180 the track on either side
    // of it. One bar serves all four rows because no press moves the thumb.
    const Row rows[] = {{5, SB_LINELEFT}, {235, SB_LINERIGHT}, {60, SB_PAGELEFT}, {180, SB_PAGERIGHT}};
    for (const Row& row : rows) {
        scene.scrolls.clear();
        ClickAt(scene.bar, row.x, 8);
        ASSERT_EQ(scene.scrolls.size(), 2u) << row.x;
        EXPECT_EQ(scene.scrolls[0].first, row.code);
        EXPECT_EQ(scene.scrolls[1].first, SB_ENDSCROLL);
    }
    // Held: the first repeat after 400 ms, then every 50 ms.
    scene.scrolls.clear();
    POINT p{5, 8};
    ClientToScreen(scene.bar, &p);
    plat::headless::MouseMove(p.x, p.y);
    plat::headless::MouseDown(p.x, p.y);
    Pump();
    EXPECT_TRUE(scene.bar.GetScrollBarTrackInfo().bTracking);
    EXPECT_EQ(scene.bar.GetScrollBarTrackInfo().nPressedPart, XTP_HTSCROLLUP);
    // Each step is pumped before the clock moves on, so each repeat is delivered by itself: one at
    // 400 ms and one at 450, which with the press makes three line codes.
    plat::headless::AdvanceClock(400);
    Pump();
    plat::headless::AdvanceClock(50);
    Pump();
    plat::headless::MouseUp(p.x, p.y);
    Pump();
    const std::vector<std::pair<int, int>> expected = {
        {SB_LINELEFT, 0}, {SB_LINELEFT, 0}, {SB_LINELEFT, 0}, {SB_ENDSCROLL, 0}};
    EXPECT_EQ(scene.scrolls, expected);
    EXPECT_FALSE(scene.bar.GetScrollBarTrackInfo().bTracking);
}

TEST_F(KitScrollBar, ThumbDragTracksThenSetsThePosition)
{
    BarScene scene(10, 0);
    POINT p{20, 8};  // in the thumb at 17-25
    ClientToScreen(scene.bar, &p);
    plat::headless::MouseMove(p.x, p.y);
    plat::headless::MouseDown(p.x, p.y);
    Pump();
    EXPECT_EQ(scene.bar.GetScrollBarTrackInfo().nPressedPart, XTP_HTSCROLLTHUMB);
    // 231 * 99 / 198 = 115.5, told as 116. The distance counts from the press, so grabbing the
    // thumb 3 pixels in causes no jump.
    plat::headless::MouseMove(p.x + 99, p.y);  // half the free track (198)
    Pump();
    // This point is below the 17-pixel bar as well as past its end; the drag must go on outside
    // the window.
    plat::headless::MouseMove(p.x + 500, p.y + 40);  // past the end: the limit
    Pump();
    plat::headless::MouseUp(p.x + 500, p.y + 40);
    Pump();
    const std::vector<std::pair<int, int>> expected = {
        {SB_THUMBTRACK, 116}, {SB_THUMBTRACK, 231}, {SB_THUMBPOSITION, 231}, {SB_ENDSCROLL, 0}};
    EXPECT_EQ(scene.scrolls, expected);
}

TEST_F(KitScrollBar, DisabledOrFullBarTakesNoPress)
{
    // A page of 241 covers the whole range, so there is nowhere to scroll and even the arrows stay
    // silent.
    BarScene full(241, 0);
    ClickAt(full.bar, 5, 8);
    EXPECT_TRUE(full.scrolls.empty());
    BarScene off(10, 0);
    off.bar.EnableWindow(FALSE);
    ClickAt(off.bar, 5, 8);
    EXPECT_TRUE(off.scrolls.empty());
    // The bar stands at (10, 10) in the parent, so its track from 17 to 223 is 27 to 233 in the
    // picture.
    const auto image = Picture(off.parent);
    // No thumb on a disabled bar.
    EXPECT_FALSE(Holds(image, CRect(27, 10, 233, 27), look::kFaceDark));
}

// The parent deletes the bar inside the first scroll message, so the bar must touch nothing of
// itself when that call returns. No repeat and no end code may follow.
TEST_F(KitScrollBar, BarDestroyedByTheParentWhileHeldStopsQuietly)
{
    SceneParent parent{400, 100};
    auto* bar = new CXTPCommandBarScrollBarCtrl;
    bar->Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 10, 250, 27), &parent, 1);
    bar->SetScrollRange(0, 240);
    int heard = 0;
    parent.answers[WM_HSCROLL] = [&](WPARAM, LPARAM) {
        ++heard;
        if (bar != nullptr) {
            bar->DestroyWindow();
            delete bar;
            bar = nullptr;
        }
        return 0;
    };
    POINT p{5, 8};
    // The screen point is taken once, up front, because the bar is gone by the time of the
    // release.
    ClientToScreen(bar->m_hWnd, &p);
    plat::headless::MouseMove(p.x, p.y);
    plat::headless::MouseDown(p.x, p.y);
    Pump();
    // Beyond the 400 ms of the first repeat, so a timer left running would be heard.
    plat::headless::AdvanceClock(500);
    Pump();
    plat::headless::MouseUp(p.x, p.y);
    Pump();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(::GetCapture(), nullptr);
}

// Draws nothing; remembers what it was shown.
struct WatchingManager : CXTPScrollBarPaintManager {
    std::vector<XTP_SCROLLBAR_TRACKINFO> tracks;
    std::vector<int> hots;
    void DrawScrollBar(CDC*, CXTPScrollBase* pScrollBar) override
    {
        // Stored by value at each draw, so the last entry shows the state as painted, whatever the
        // bar does later.
        tracks.push_back(pScrollBar->GetScrollBarTrackInfo());
        hots.push_back(pScrollBar->GetScrollBarPosInfo().ht);
    }
};

// The manager is borrowed: it must be set before the bar first draws and must outlive the bar.
struct OwnBar : CXTPCommandBarScrollBarCtrl {
    WatchingManager* manager = nullptr;
    CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override { return manager; }
};

TEST_F(KitScrollBar, DerivedBarDrawsWithItsOwnManager)
{
    SceneParent parent;
    WatchingManager manager;
    OwnBar bar;
    bar.manager = &manager;
    bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 10, 250, 27), &parent, 1);
    bar.SetScrollRange(0, 240);
    MoveTo(bar, 235, 8);
    Picture(parent);
    ASSERT_FALSE(manager.hots.empty());
    EXPECT_EQ(manager.hots.back(), XTP_HTSCROLLDOWN);
    EXPECT_FALSE(manager.tracks.back().bTracking);
    POINT p{235, 8};
    ClientToScreen(bar, &p);
    plat::headless::MouseDown(p.x, p.y);
    Pump();
    // The press shows in the log only once the bar has been painted again.
    Picture(parent);
    EXPECT_TRUE(manager.tracks.back().bTracking);
    EXPECT_EQ(manager.tracks.back().nPressedPart, XTP_HTSCROLLDOWN);
    plat::headless::MouseUp(p.x, p.y);
    Pump();
}

TEST_F(KitScrollBar, PlainLookShowsHotAndPressedParts)
{
    BarScene scene(10, 120);
    MoveTo(scene.bar, 5, 8);
    auto image = Picture(scene.parent);
    Save(image, "scrollbar_hot");
    EXPECT_EQ(PixelAt(image, 10, 10), look::kHotFrame);
    EXPECT_EQ(PixelAt(image, 12, 12), look::kHotFill);
    // Bar point (120, 8) lies in the thumb at 119 to 127; the picture adds the bar's offset of 10
    // to both.
    EXPECT_EQ(PixelAt(image, 10 + 120, 18), look::kFaceDark);  // the thumb
    POINT p{120, 8};
    ClientToScreen(scene.bar, &p);
    plat::headless::MouseMove(p.x, p.y);
    plat::headless::MouseDown(p.x, p.y);
    Pump();
    image = Picture(scene.parent);
    Save(image, "scrollbar_pressed");
    EXPECT_EQ(PixelAt(image, 10 + 120, 18), look::kPressedFill);
    EXPECT_EQ(PixelAt(image, 12, 12), look::kFace);  // no part is hot while pressing
    plat::headless::MouseUp(p.x, p.y);
    Pump();
}

}  // namespace CXTPScrollBarTest
