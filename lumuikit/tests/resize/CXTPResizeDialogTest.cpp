// The resizable dialog: the anchor table of a 200 x 100 dialog grown to
// 300 x 140, the minimum size, the order of the kit's and the derived
// dialog's handling, the size grip's drag, rebased anchors, and placements
// saved, restored, damaged and off-screen.
#include "ResizeHarness.h"

#include "lumuikit/resize/CXTPResizeDialog.h"
#include "lumuikit/resize/ResizePlacement.h"
#include "lumuikit/resources/KitCursors.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

using namespace resizeharness;

namespace CXTPResizeDialogTest {

// Grows and shrinks dialogs on the headless window layer and compares window and control
// rectangles with sums worked out from the rectangles measured first. The fixture registers both
// dialog tables before each test, and each test creates its own dialog, mostly an AnchoredDialog,
// which adds its anchors once the base class has done its set-up. Sizes then change through
// SetWindowPos, injected mouse input or a loaded placement, and ChildRect measures the controls
// afterwards. Placements pass through the fixture's in-memory profile, so a test can compare the
// stored bytes or plant its own before a load.
constexpr UINT kDialogId = 29101;
constexpr UINT kFixedDialogId = 29102;
constexpr int kStretch = 2001;
constexpr int kCorner = 2002;
constexpr int kCentre = 2003;
constexpr int kStay = 2004;
constexpr int kFreeRow = 2005;
constexpr DWORD kResizable = WS_POPUP | WS_CAPTION | WS_THICKFRAME;

CSize WindowSize(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return CSize(r.right - r.left, r.bottom - r.top);
}

void RegisterTables()
{
    // At 9 pixels to 4 units across, 89 units make 200.25 pixels, rounded to 200; at 5 to 2 down,
    // 40 units make 100.
    DialogTemplate t = PixelDialog(89, 40, kResizable);
    t.items = {PixelStatic(kStretch, 9, 10, 54, 20), PixelStatic(kCorner, 153, 70, 36, 20),
               PixelStatic(kCentre, 90, 10, 18, 10), PixelStatic(kStay, 9, 70, 36, 20),
               PixelStatic(kFreeRow, 9, 40, 36, 10)};
    lummfc::RegisterDialogTemplate(nullptr, kDialogId, t);
    // No thick frame and no items, so a child window found in this dialog could only be one the
    // kit added.
    DialogTemplate fixed = PixelDialog(89, 40, WS_POPUP | WS_CAPTION);
    lummfc::RegisterDialogTemplate(nullptr, kFixedDialogId, fixed);
}

// A derived dialog as the IDE writes one: base set-up first, then anchors;
// the base's size handling first, then its own. It records what it saw.
class AnchoredDialog : public CXTPResizeDialog {
public:
    explicit AnchoredDialog(UINT id = kDialogId, UINT flags = 0) : CXTPResizeDialog(id, nullptr, flags) {}

    CSize minAtInit;
    // Overwritten at each WM_SIZE, so it holds the rectangle seen during the latest one.
    CRect stretchSeenInOnSize;
    int sizes = 0;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CXTPResizeDialog::OnInitDialog();
        // Read before any anchor is set, so the value can only come from the base class's set-up.
        minAtInit = GetMinSize();
        // The first point gives the share of the growth added to the control's left and top, the
        // second the share added to its right and bottom. Equal points move a control without
        // changing its size; different ones stretch it.
        SetResize(kStretch, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
        SetResize(kCorner, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
        SetResize(kCentre, CXTPResizePoint(0.5f, 0), CXTPResizePoint(0.5f, 0));
        SetResize(kFreeRow, CXTPResizePoint(0, 0.5f), CXTPResizePoint(1, 0.5f));
        return result;
    }
    void OnSize(UINT nType, int cx, int cy)
    {
        // This has to come before the measurement below: the base call lays the controls out, and
        // a rectangle taken ahead of it would still be the one for the old size.
        CXTPResizeDialog::OnSize(nType, cx, cy);
        stretchSeenInOnSize = ChildRect(m_hWnd, kStretch);
        ++sizes;
    }
    LUM_DECLARE_MESSAGE_MAP()
};

// WM_SIZE reaches the derived OnSize through this map, and the base handler then runs only because
// OnSize calls it. Without the entry the derived handler would not be called and its recorded
// rectangle would stay empty.
LUM_BEGIN_MESSAGE_MAP(AnchoredDialog, CXTPResizeDialog)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

class ResizeDialogTest : public ResizeTest {
protected:
    void SetUp() override
    {
        ResizeTest::SetUp();
        RegisterTables();
    }
};

// The CRect holds four edge offsets, not a place on the dialog: each is added to the matching edge
// of the rectangle measured before the growth.
struct AnchorRow {
    int id;
    CRect moved;  // left, top, right, bottom offsets after growing by 100 x 40
};

TEST_F(ResizeDialogTest, AnchorsFollowTheGrowthByTheirFractions)
{
    AnchoredDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialogId));
    const HWND hwnd = dlg.GetSafeHwnd();
    // The offsets in the rows hold only for a growth of exactly 100 x 40, so a wrong starting size
    // ends the test here.
    ASSERT_EQ(WindowSize(hwnd), CSize(200, 100));
    const AnchorRow rows[] = {
        {kStretch, CRect(0, 0, 100, 40)},   // (0, 0)-(1, 1) grows by 100 x 40
        {kCorner, CRect(100, 40, 100, 40)},  // (1, 1)-(1, 1) moves by (100, 40)
        {kCentre, CRect(50, 0, 50, 0)},      // (0.5, 0)-(0.5, 0) moves 50 right
        {kStay, CRect(0, 0, 0, 0)},          // not anchored: stays
        {kFreeRow, CRect(0, 20, 100, 20)},   // (0, 0.5)-(1, 0.5): half the height, all the width
    };
    // Measured from the live controls rather than copied from the table, so the expected
    // rectangles don't depend on how dialog units were rounded.
    std::vector<CRect> before;
    for (const AnchorRow& row : rows)
        before.push_back(ChildRect(hwnd, row.id));

    SetWindowPos(hwnd, nullptr, 0, 0, 300, 140, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_EQ(WindowSize(hwnd), CSize(300, 140));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const CRect& b = before[i];
        const CRect& m = rows[i].moved;
        // For kCorner, (153, 70)-(189, 90) plus (100, 40, 100, 40) gives (253, 110)-(289, 130):
        // the same 36 x 20 control, still as far from the bottom right corner.
        EXPECT_EQ(ChildRect(hwnd, rows[i].id),
                  CRect(b.left + m.left, b.top + m.top, b.right + m.right, b.bottom + m.bottom))
            << "control " << rows[i].id;
    }

    // Back to the first size: every control is where the table put it.
    SetWindowPos(hwnd, nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(ChildRect(hwnd, rows[i].id), before[i]) << "control " << rows[i].id;
}

TEST_F(ResizeDialogTest, NeverShrinksBelowTheTemplateSize)
{
    AnchoredDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialogId));
    const HWND hwnd = dlg.GetSafeHwnd();
    const CRect stretch = ChildRect(hwnd, kStretch);
    EXPECT_EQ(dlg.GetMinSize(), CSize(200, 100));

    SetWindowPos(hwnd, nullptr, 0, 0, 150, 60, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(WindowSize(hwnd), CSize(200, 100));
    // The minimum holds for each axis by itself: the width of 260 is accepted while the height of
    // 60 is raised to 100, so the stretching control gains 60 across and nothing down.
    SetWindowPos(hwnd, nullptr, 0, 0, 260, 60, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(WindowSize(hwnd), CSize(260, 100));
    EXPECT_EQ(ChildRect(hwnd, kStretch), CRect(stretch.left, stretch.top, stretch.right + 60, stretch.bottom));

    // Starts zeroed, so the 200 and 100 checked below must have been filled in while the message
    // was handled.
    MINMAXINFO info{};
    SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 200);
    EXPECT_EQ(info.ptMinTrackSize.y, 100);
}

TEST_F(ResizeDialogTest, TheKitRunsBeforeTheDerivedHandling)
{
    AnchoredDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialogId));
    // The derived OnInitDialog found the kit's set-up done.
    EXPECT_EQ(dlg.minAtInit, CSize(200, 100));
    // The derived OnSize found the controls already laid out.
    const CRect before = ChildRect(dlg.GetSafeHwnd(), kStretch);
    // Growing by 40 x 20 moves the right edge by 40 and the bottom by 20. Seeing those values
    // inside the derived handler shows that the layout was finished before it measured.
    SetWindowPos(dlg.GetSafeHwnd(), nullptr, 0, 0, 240, 120, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(dlg.stretchSeenInOnSize, CRect(before.left, before.top, before.right + 40, before.bottom + 20));
}

TEST_F(ResizeDialogTest, TheSizeGripDragsTheDialogDownToItsMinimum)
{
    AnchoredDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialogId));
    const HWND hwnd = dlg.GetSafeHwnd();
    // Puts the window's corner at (100, 100) on the screen and keeps its size; the grip points
    // below are screen coordinates built on that origin.
    SetWindowPos(hwnd, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    Pump();
    const CRect corner = ChildRect(hwnd, kCorner);
    // The grip sits in the corner: press there, drag 50 right and 30 down.
    const POINT grip{100 + 200 - 4, 100 + 100 - 4};
    // The point is (296, 196), 4 pixels in from the bottom right corner. The queue is run after
    // each injected step, so the press is handled before the movement that depends on it.
    ASSERT_TRUE(plat::headless::MouseMove(grip.x, grip.y));
    Pump();
    EXPECT_EQ(::GetCursor(), lumuikit::KitCursor(lumuikit::KitCursorShape::SizeDiagonalDown));
    ASSERT_TRUE(plat::headless::MouseDown(grip.x, grip.y));
    Pump();
    ASSERT_TRUE(plat::headless::MouseMove(grip.x + 50, grip.y + 30));
    Pump();
    ASSERT_TRUE(plat::headless::MouseUp(grip.x + 50, grip.y + 30));
    Pump();
    EXPECT_EQ(WindowSize(hwnd), CSize(250, 130));
    EXPECT_EQ(ChildRect(hwnd, kCorner), CRect(corner.left + 50, corner.top + 30, corner.right + 50, corner.bottom + 30));

    // Dragging far up and left stops at the template's size; the grip
    // followed the corner, so it is pressed where it now is.
    const POINT moved{100 + 250 - 4, 100 + 130 - 4};
    ASSERT_TRUE(plat::headless::MouseDown(moved.x, moved.y));
    Pump();
    // Taken literally, this drag would leave 250 - 150 = 100 by 130 - 100 = 30, below the minimum
    // on both axes.
    ASSERT_TRUE(plat::headless::MouseMove(moved.x - 150, moved.y - 100));
    Pump();
    ASSERT_TRUE(plat::headless::MouseUp(moved.x - 150, moved.y - 100));
    Pump();
    EXPECT_EQ(WindowSize(hwnd), CSize(200, 100));
    EXPECT_EQ(ChildRect(hwnd, kCorner), corner);
}

TEST_F(ResizeDialogTest, AFixedFrameGetsNoGripAndTheFlagsAreKept)
{
    CXTPResizeDialog fixed(kFixedDialogId);
    ASSERT_TRUE(fixed.Create(kFixedDialogId));
    EXPECT_EQ(GetWindow(fixed.GetSafeHwnd(), GW_CHILD), nullptr);

    // Without the minimum, GetMinSize reports 0 x 0 and the 150 x 80 asked for below is taken as
    // it is, although the template is 200 x 100.
    AnchoredDialog noGrip(kDialogId, xtpResizeNoSizeGrip | xtpResizeNoMinSize);
    ASSERT_TRUE(noGrip.Create(kDialogId));
    EXPECT_EQ(noGrip.GetMinSize(), CSize(0, 0));
    SetWindowPos(noGrip.GetSafeHwnd(), nullptr, 0, 0, 150, 80, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(WindowSize(noGrip.GetSafeHwnd()), CSize(150, 80));
}

TEST_F(ResizeDialogTest, ResetResizePosRebasesAMovedControl)
{
    AnchoredDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialogId));
    const HWND hwnd = dlg.GetSafeHwnd();
    SetWindowPos(hwnd, nullptr, 0, 0, 240, 100, SWP_NOMOVE | SWP_NOZORDER);
    // The owner moves the corner control 10 left (a split bar, say) and
    // rebases it; growing 20 more moves it from there.
    CRect corner = ChildRect(hwnd, kCorner);
    corner.OffsetRect(-10, 0);
    MoveWindow(GetDlgItem(hwnd, kCorner), corner.left, corner.top, corner.Width(), corner.Height(), TRUE);
    // The control's present place at a width of 240 becomes its new base, so the step to 260 adds
    // 20. The 40 it had already moved is not added again.
    EXPECT_TRUE(dlg.ResetResizePos(kCorner));
    SetWindowPos(hwnd, nullptr, 0, 0, 260, 100, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ChildRect(hwnd, kCorner), CRect(corner.left + 20, corner.top, corner.right + 20, corner.bottom));

    // Both calls name something that can't be used: kStay exists but was given no anchor, and 4242
    // is not a control of this dialog.
    EXPECT_FALSE(dlg.ResetResizePos(kStay));
    EXPECT_FALSE(dlg.SetResize(4242, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1)));
    // A control its owner destroyed is dropped, not moved.
    DestroyWindow(GetDlgItem(hwnd, kCentre));
    SetWindowPos(hwnd, nullptr, 0, 0, 280, 110, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_FALSE(dlg.ResetResizePos(kCentre));
}

TEST_F(ResizeDialogTest, PlacementSavedThenAutoLoadedRestoresTheRectangle)
{
    {
        AnchoredDialog dlg;
        ASSERT_TRUE(dlg.Create(kDialogId));
        // Position and size are both set here: 300 + 320 = 620 and 200 + 150 = 350 are the right
        // and bottom edges expected in the bytes.
        SetWindowPos(dlg.GetSafeHwnd(), nullptr, 300, 200, 320, 150, SWP_NOZORDER);
        EXPECT_TRUE(dlg.SavePlacement(u"DialogLayouts\\Test"));
    }
    const std::vector<BYTE>& stored = m_app.values.at({u"DialogLayouts\\Test", u"Placement"});
    // Six little-endian 32-bit values: version 1, show state 1, then left, top, right and bottom.
    // For example 44, 1 is 44 + 256 = 300, and 108, 2 is 108 + 512 = 620.
    const std::vector<BYTE> expected = {1, 0, 0, 0, 1, 0, 0, 0, 44, 1, 0, 0, 200, 0, 0, 0,
                                        108, 2, 0, 0, 94, 1, 0, 0};
    // Compare before the second dialog is destroyed: stored refers to the map's own vector, which
    // that save overwrites under the same key.
    EXPECT_EQ(stored, expected);

    AnchoredDialog again;
    ASSERT_TRUE(again.Create(kDialogId));
    const CRect stretch = ChildRect(again.GetSafeHwnd(), kStretch);
    EXPECT_TRUE(again.AutoLoadPlacement(u"DialogLayouts\\Test"));
    RECT r{};
    GetWindowRect(again.GetSafeHwnd(), &r);
    EXPECT_EQ(CRect(r), CRect(300, 200, 620, 350));
    EXPECT_EQ(ChildRect(again.GetSafeHwnd(), kStretch),
              CRect(stretch.left, stretch.top, stretch.right + 120, stretch.bottom + 50));

    // Destroying the window saves where it is now under the section.
    SetWindowPos(again.GetSafeHwnd(), nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    again.DestroyWindow();
    lumuikit::ResizePlacement saved;
    const std::vector<BYTE>& after = m_app.values.at({u"DialogLayouts\\Test", u"Placement"});
    ASSERT_TRUE(lumuikit::DecodeResizePlacement(after.data(), after.size(), saved));
    // The size is still the loaded 320 x 150, so from (10, 20) the edges are 330 and 170.
    EXPECT_EQ(CRect(saved.rect), CRect(10, 20, 330, 170));
}

TEST_F(ResizeDialogTest, AnOffScreenPlacementComesBackOntoThePrimaryWorkArea)
{
    plat::MonitorDesc primary;
    primary.monitor = RECT{0, 0, 1920, 1080};
    // The work area starts 40 below the monitor's top, which tells the two apart: centring on the
    // whole monitor would give a top of 465 instead of 485.
    primary.work = RECT{0, 40, 1920, 1080};
    primary.primary = true;
    plat::MonitorDesc second;
    second.monitor = RECT{1920, 0, 3200, 1024};
    second.work = second.monitor;
    plat::headless::SetMonitors({primary, second});

    lumuikit::ResizePlacement away;
    away.rect = RECT{5000, 3000, 5320, 3150};  // where a monitor unplugged since was
    const std::vector<BYTE> bytes = lumuikit::EncodeResizePlacement(away);
    m_app.values[{u"Away", u"Placement"}] = bytes;
    lumuikit::ResizePlacement onSecond;
    onSecond.rect = RECT{2000, 100, 2320, 250};
    m_app.values[{u"Second", u"Placement"}] = lumuikit::EncodeResizePlacement(onSecond);

    AnchoredDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialogId));
    ASSERT_TRUE(dlg.LoadPlacement(u"Away"));
    RECT r{};
    GetWindowRect(dlg.GetSafeHwnd(), &r);
    // Across, (1920 - 320) / 2 = 800; down, 40 + (1040 - 150) / 2 = 485. The saved size of 320 x
    // 150 is kept.
    EXPECT_EQ(CRect(r), CRect(800, 485, 1120, 635));  // centred on (0, 40)-(1920, 1080)

    ASSERT_TRUE(dlg.LoadPlacement(u"Second"));
    GetWindowRect(dlg.GetSafeHwnd(), &r);
    EXPECT_EQ(CRect(r), CRect(2000, 100, 2320, 250));  // on a monitor: kept
}

TEST_F(ResizeDialogTest, ADamagedPlacementLeavesTheDialogAsItIs)
{
    lumuikit::ResizePlacement good;
    good.rect = RECT{10, 10, 400, 300};
    const std::vector<BYTE> whole = lumuikit::EncodeResizePlacement(good);
    struct Row {
        const char* what;
        std::vector<BYTE> bytes;
    };
    std::vector<Row> rows;
    // Each row spoils one thing in an otherwise valid 24-byte value, so a refusal points to that
    // one check.
    rows.push_back({"empty", {}});
    rows.push_back({"short", std::vector<BYTE>(whole.begin(), whole.end() - 1)});
    rows.push_back({"long", whole});
    rows.back().bytes.push_back(0);
    rows.push_back({"version 2", whole});
    rows.back().bytes[0] = 2;
    rows.push_back({"show state 7", whole});
    rows.back().bytes[4] = 7;
    rows.push_back({"inverted", whole});
    rows.back().bytes[16] = 5;  // right 5 < left 10
    // Right was 400, stored as 144, 1. Both bytes must change, since 5, 1 would read as 261 and
    // still lie to the right of 10.
    rows.back().bytes[17] = 0;
    rows.push_back({"huge", whole});
    // Byte 23 is the highest byte of bottom, so 0x40 there adds 0x40000000 to the 300.
    rows.back().bytes[23] = 0x40;  // bottom far beyond the coordinate bound

    AnchoredDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialogId));
    RECT first{};
    GetWindowRect(dlg.GetSafeHwnd(), &first);
    // One dialog serves all the rows and is compared with its first rectangle each time, so a
    // refused load that had still moved it would show.
    for (const Row& row : rows) {
        m_app.values[{u"Bad", u"Placement"}] = row.bytes;
        EXPECT_FALSE(dlg.LoadPlacement(u"Bad")) << row.what;
        RECT now{};
        GetWindowRect(dlg.GetSafeHwnd(), &now);
        EXPECT_EQ(CRect(now), CRect(first)) << row.what;
    }
    EXPECT_FALSE(dlg.LoadPlacement(u"Absent"));
    EXPECT_FALSE(dlg.AutoLoadPlacement(u""));
}

}  // namespace CXTPResizeDialogTest
