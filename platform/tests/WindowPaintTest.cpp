// Painting and presenting: WM_PAINT while the update region is not empty,
// what BeginPaint hands over, the present call's image in the headless back
// end and as the back-end-neutral read-back gives it, and that image saved
// as PNG and read back.
#include "WindowTestSupport.h"

#include "platform/image/PngWrite.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <zlib.h>

using namespace wintest;

namespace {

class WindowPaint : public WindowTest {};

int CountPaints(const std::vector<MSG>& taken)
{
    int n = 0;
    for (const MSG& m : taken) {
        n += m.message == WM_PAINT;
    }
    return n;
}

TEST_F(WindowPaint, PaintComesWhileTheUpdateRegionIsNotEmpty)
{
    HWND h = Top(0, 0, 100, 100);
    EXPECT_EQ(CountPaints(Pump()), 1);  // shown: painted once, DefWindowProcW validates
    EXPECT_EQ(CountPaints(Pump()), 0);

    const RECT a{0, 0, 10, 10};
    const RECT b{5, 5, 15, 15};
    InvalidateRect(h, &a, FALSE);
    InvalidateRect(h, &b, TRUE);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(h, &update, FALSE));
    EXPECT_EQ((std::vector<LONG>{update.left, update.top, update.right, update.bottom}),
              (std::vector<LONG>{0, 0, 15, 15}));

    // A window that does not validate gets WM_PAINT again.
    RECT painted{};
    BOOL erase = FALSE;
    int unvalidated = 1;
    CurrentHandler() = [&](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT& result) {
        if (m != WM_PAINT) {
            return false;
        }
        result = 0;
        if (unvalidated-- > 0) {
            return true;
        }
        PAINTSTRUCT ps{};
        EXPECT_NE(BeginPaint(hwnd, &ps), nullptr);
        painted = ps.rcPaint;
        erase = ps.fErase;
        EndPaint(hwnd, &ps);
        return true;
    };
    MSG m{};
    ASSERT_TRUE(PeekMessageW(&m, h, WM_PAINT, WM_PAINT, PM_REMOVE));
    DispatchMessageW(&m);
    EXPECT_TRUE(GetUpdateRect(h, nullptr, FALSE));
    EXPECT_EQ(CountPaints(Pump()), 1);
    EXPECT_EQ(painted.right, 15);
    EXPECT_EQ(painted.bottom, 15);
    EXPECT_TRUE(erase);  // WM_ERASEBKGND went unanswered
    EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE));

    // Outside the client area, or while hidden, nothing is painted.
    const RECT outside{200, 200, 300, 300};
    InvalidateRect(h, &outside, FALSE);
    EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE));
    ShowWindow(h, SW_HIDE);
    InvalidateRect(h, nullptr, FALSE);
    EXPECT_EQ(CountPaints(Pump()), 0);
    ShowWindow(h, SW_SHOW);
    EXPECT_EQ(CountPaints(Pump()), 1);
}

// UpdateWindow paints at once, through the window procedure, exactly when
// WM_PAINT would come: a visible window with an update region; another
// thread's window is painted by that thread, in its loop.
std::vector<LONG> Sides(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// A child that stops showing somewhere (hidden, destroyed, moved) leaves
// its area there to the parent and to the siblings beneath it to paint
// again; the siblings above keep theirs.
TEST_F(WindowPaint, AChildGoneFromAPlaceLeavesItsAreaToPaintAgain)
{
    struct Row {
        const char* name;
        std::function<void(HWND)> remove;
        bool wasVisible;
    };
    const Row rows[] = {
        {"ShowWindow(SW_HIDE)", [](HWND c) { ShowWindow(c, SW_HIDE); }, true},
        {"SetWindowPos(SWP_HIDEWINDOW)",
         [](HWND c) { SetWindowPos(c, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER); },
         true},
        {"DestroyWindow", [](HWND c) { DestroyWindow(c); }, true},
        {"DestroyWindow of a hidden child", [](HWND c) { DestroyWindow(c); }, false},
        {"moved away", [](HWND c) { SetWindowPos(c, nullptr, 100, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }, true},
    };
    for (const Row& row : rows) {
        plat::headless::Reset();
        HWND parent = Top(100, 100, 200, 150);
        HWND lower = Child(parent, 10, 10, 60, 40);
        HWND child = Child(parent, 30, 20, 50, 30, row.wasVisible ? WS_VISIBLE : 0);
        HWND upper = Child(parent, 70, 40, 30, 30);
        Pump();
        for (HWND h : {parent, lower, child, upper}) {
            ValidateRect(h, nullptr);
        }
        row.remove(child);
        RECT update{};
        if (!row.wasVisible) {
            EXPECT_FALSE(GetUpdateRect(parent, &update, FALSE)) << row.name;
            EXPECT_FALSE(GetUpdateRect(lower, &update, FALSE)) << row.name;
            continue;
        }
        ASSERT_TRUE(GetUpdateRect(parent, &update, FALSE)) << row.name;
        EXPECT_EQ(Sides(update), (std::vector<LONG>{30, 20, 80, 50})) << row.name;
        ASSERT_TRUE(GetUpdateRect(lower, &update, FALSE)) << row.name;
        // The overlap, in the sibling's coordinates.
        EXPECT_EQ(Sides(update), (std::vector<LONG>{20, 10, 60, 40})) << row.name;
        EXPECT_FALSE(GetUpdateRect(upper, &update, FALSE)) << row.name;
        // A child moved paints itself again, whole, where it now is.
        const bool moved = IsWindow(child) && IsWindowVisible(child);
        EXPECT_EQ(GetUpdateRect(child, &update, FALSE) != FALSE, moved) << row.name;
        if (moved) {
            EXPECT_EQ(Sides(update), (std::vector<LONG>{0, 0, 50, 30})) << row.name;
        }
        // The areas come erased.
        Log().Take();
        Pump();
        EXPECT_EQ(Log().Numbers({WM_ERASEBKGND}).size(), moved ? 3u : 2u) << row.name;
    }
}

// A child moved takes its children along on the screen: they paint again
// where they now are, and a child only sized leaves them as they were.
TEST_F(WindowPaint, AMovedChildsChildrenPaintAgainWhereTheyNowAre)
{
    HWND parent = Top(100, 100, 300, 200);
    HWND child = Child(parent, 40, 20, 150, 120);
    HWND grandchild = Child(child, 10, 10, 50, 40);
    HWND deeper = Child(grandchild, 5, 5, 20, 20);
    Pump();
    const auto validateAll = [&] {
        for (HWND h : {parent, child, grandchild, deeper}) {
            ValidateRect(h, nullptr);
        }
    };
    validateAll();
    SetWindowPos(child, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT update{};
    ASSERT_TRUE(GetUpdateRect(grandchild, &update, FALSE));
    EXPECT_EQ(Sides(update), (std::vector<LONG>{0, 0, 50, 40}));
    ASSERT_TRUE(GetUpdateRect(deeper, &update, FALSE));
    EXPECT_EQ(Sides(update), (std::vector<LONG>{0, 0, 20, 20}));
    Pump();
    validateAll();
    SetWindowPos(child, nullptr, 0, 0, 180, 130, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_FALSE(GetUpdateRect(grandchild, &update, FALSE)) << "sized only: the children stay where they are";
}

// Restacking overlapping siblings gives the overlap to the one now on top.
TEST_F(WindowPaint, ARestackedChildOverlapIsPaintedByTheOneNowOnTop)
{
    struct Row {
        const char* name;
        bool raiseLower;  // else the upper one goes to the bottom
        UINT flags;
        bool repaints;
    };
    const Row rows[] = {
        {"the lower raised", true, 0, true},
        {"the upper lowered", false, 0, true},
        {"without redrawing", true, SWP_NOREDRAW, false},
    };
    for (const Row& row : rows) {
        plat::headless::Reset();
        HWND parent = Top(100, 100, 200, 150);
        HWND lower = Child(parent, 10, 10, 60, 40);
        HWND upper = Child(parent, 40, 30, 50, 30);
        Pump();
        for (HWND h : {parent, lower, upper}) {
            ValidateRect(h, nullptr);
        }
        SetWindowPos(row.raiseLower ? lower : upper, row.raiseLower ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | row.flags);
        RECT update{};
        EXPECT_EQ(GetUpdateRect(lower, &update, FALSE) != FALSE, row.repaints) << row.name;
        if (row.repaints) {
            EXPECT_EQ(Sides(update), (std::vector<LONG>{30, 20, 60, 40})) << row.name;
        }
        EXPECT_FALSE(GetUpdateRect(upper, &update, FALSE)) << row.name;
        EXPECT_FALSE(GetUpdateRect(parent, &update, FALSE)) << row.name;
        // A place it already holds changes nothing.
        ValidateRect(lower, nullptr);
        SetWindowPos(GetWindow(parent, GW_CHILD), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EXPECT_FALSE(GetUpdateRect(lower, &update, FALSE)) << row.name;
        EXPECT_FALSE(GetUpdateRect(upper, &update, FALSE)) << row.name;
    }
}

TEST_F(WindowPaint, UpdateWindowPaintsAtOnceWhatAPaintWouldCome)
{
    HWND h = Top(0, 0, 100, 100);
    HWND hiddenChild = Child(h, 0, 0, 10, 10, 0);
    Pump();
    const RECT a{0, 0, 10, 10};
    struct Row {
        const char* what;
        HWND window;
        bool invalidate;
        int paints;
    } rows[] = {{"valid", h, false, 0}, {"invalid", h, true, 1}, {"hidden", hiddenChild, true, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.invalidate)
            InvalidateRect(row.window, &a, FALSE);
        Log().Take();
        EXPECT_TRUE(UpdateWindow(row.window));
        EXPECT_EQ(Log().Take({WM_PAINT}).size(), size_t(row.paints));
        EXPECT_EQ(GetUpdateRect(row.window, nullptr, FALSE) != FALSE, row.invalidate && row.paints == 0);
    }
    EXPECT_FALSE(UpdateWindow(reinterpret_cast<HWND>(uintptr_t{0x7777})));

    std::atomic<HWND> other{nullptr};
    std::atomic<bool> stop{false};
    std::atomic<DWORD> painter{0};
    CurrentHandler() = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_PAINT)
            painter = GetCurrentThreadId();
        return false;
    };
    std::thread owner([&] {
        other = Top(0, 0, 50, 50);
        while (!stop) {
            Pump();
            std::this_thread::yield();
        }
    });
    while (!other || GetUpdateRect(other, nullptr, FALSE)) {
        std::this_thread::yield();
    }
    painter = 0;
    InvalidateRect(other, &a, FALSE);
    EXPECT_TRUE(UpdateWindow(other));
    EXPECT_NE(painter.load(), DWORD{0});
    EXPECT_NE(painter.load(), GetCurrentThreadId());
    stop = true;
    owner.join();
}

// RedrawWindow reaches the children with RDW_ALLCHILDREN, and by default
// unless the window clips them: they are marked, validated and painted at
// once (RDW_UPDATENOW) with the window, a grandchild too, each in its own
// part of the area.
TEST_F(WindowPaint, RedrawWindowReachesTheChildrenItIsAskedTo)
{
    struct Row {
        const char* what;
        DWORD parentStyle;
        UINT flags;
        bool childrenReached;
    } rows[] = {
        {"all, clipping", WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN, true},
        {"all", 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN, true},
        {"default, clipping", WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_UPDATENOW, false},
        {"default", 0, RDW_INVALIDATE | RDW_UPDATENOW, true},
        {"none", 0, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HWND top = Top(0, 0, 100, 100, WS_POPUP | WS_VISIBLE | row.parentStyle);
        HWND child = Child(top, 10, 10, 50, 50);
        HWND grandchild = Child(child, 5, 5, 20, 20);
        HWND away = Child(top, 70, 70, 20, 20);
        Pump();
        Log().Take();
        const RECT area{0, 0, 40, 40};
        EXPECT_TRUE(RedrawWindow(top, &area, nullptr, row.flags));
        std::vector<HWND> painted;
        for (const Msg& m : Log().Take({WM_PAINT}))
            painted.push_back(m.hwnd);
        const std::vector<HWND> expected =
            row.childrenReached ? std::vector<HWND>{top, child, grandchild} : std::vector<HWND>{top};
        EXPECT_EQ(expected, painted);  // `away` lies outside the area
        EXPECT_FALSE(GetUpdateRect(away, nullptr, FALSE));
        EXPECT_EQ(CountPaints(Pump()), 0);

        // Marked and then validated again, without a paint.
        const UINT kept = row.flags & ~UINT(RDW_UPDATENOW);
        EXPECT_TRUE(RedrawWindow(top, nullptr, nullptr, kept));
        EXPECT_EQ(GetUpdateRect(grandchild, nullptr, FALSE) != FALSE, row.childrenReached);
        EXPECT_TRUE(RedrawWindow(top, nullptr, nullptr, (kept & ~UINT(RDW_INVALIDATE | RDW_ERASE)) | RDW_VALIDATE));
        EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
        EXPECT_FALSE(GetUpdateRect(grandchild, nullptr, FALSE));
        InvalidateRect(grandchild, nullptr, FALSE);
        Pump();
        DestroyWindow(top);
    }
}

std::vector<RECT> UpdateRects(HWND h)
{
    RECT rects[plat::kUpdateRects];
    const int count = plat::GetUpdateRects(h, rects, plat::kUpdateRects);
    return std::vector<RECT>(rects, rects + std::min(count, plat::kUpdateRects));
}

std::vector<LONG> Edges(const std::vector<RECT>& rects)
{
    std::vector<LONG> out;
    for (const RECT& r : rects)
        out.insert(out.end(), {r.left, r.top, r.right, r.bottom});
    return out;
}

const char* g_blockedFailure = nullptr;

// A window's own thread finds its paint without being woken, whether it
// invalidated before it asked or while it waited (a scripted step runs on
// the waiting thread); another thread's invalidation wakes the thread that
// waits.
TEST_F(WindowPaint, AnInvalidatedWindowsThreadTakesItsPaint)
{
    HWND h = Top(0, 0, 40, 40);
    Pump();
    g_blockedFailure = nullptr;
    plat::headless::SetBlockGrace(0);
    plat::headless::SetFailureHook([](const char* what) { g_blockedFailure = what; });
    const RECT area{1, 2, 3, 4};
    MSG m{};

    ASSERT_TRUE(InvalidateRect(h, &area, FALSE));
    ASSERT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_PAINT));
    EXPECT_EQ(g_blockedFailure, nullptr);
    ValidateRect(h, nullptr);

    plat::headless::ScriptWhenBlocked([h, area] { InvalidateRect(h, &area, FALSE); });
    ASSERT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_PAINT));
    EXPECT_EQ(g_blockedFailure, nullptr);
    ValidateRect(h, nullptr);

    plat::headless::SetBlockGrace(60'000);
    std::thread other([h, area] { InvalidateRect(h, &area, FALSE); });
    ASSERT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_PAINT));
    EXPECT_EQ(g_blockedFailure, nullptr);
    other.join();
}

TEST_F(WindowPaint, UpdateRegionKeepsItsRectangles)
{
    HWND h = Top(0, 0, 200, 100);
    Pump();
    ASSERT_EQ(plat::GetUpdateRects(h, nullptr, 0), 0);
    const struct {
        const char* what;
        std::vector<RECT> invalidated;
        std::vector<LONG> rects;  // left, top, right, bottom of each
    } rows[] = {
        {"far areas stay apart", {{0, 0, 10, 10}, {150, 80, 160, 90}}, {0, 0, 10, 10, 150, 80, 160, 90}},
        {"overlapping areas whose box costs little more merge", {{0, 0, 10, 10}, {2, 0, 12, 10}}, {0, 0, 12, 10}},
        {"an area inside another adds nothing", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {0, 0, 50, 50}},
        {"an area around others replaces them",
         {{0, 0, 10, 10}, {40, 40, 50, 50}, {0, 0, 60, 60}},
         {0, 0, 60, 60}},
        {"areas are cut to the client area", {{190, 90, 300, 300}}, {190, 90, 200, 100}},
        // An empty rectangle here stands for the whole window.
        {"the whole window", {{0, 0, 10, 10}, {0, 0, 0, 0}}, {0, 0, 200, 100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const RECT& r : row.invalidated)
            InvalidateRect(h, r.right <= r.left ? nullptr : &r, FALSE);
        EXPECT_EQ(Edges(UpdateRects(h)), row.rects);
        ValidateRect(h, nullptr);
    }

    // Past the list's length the region stays a union of few rectangles
    // covering every area, inside the bounding rectangle.
    for (int i = 0; i < 40; ++i) {
        const RECT r{i * 5, (i % 2) * 60, i * 5 + 2, (i % 2) * 60 + 2};
        InvalidateRect(h, &r, FALSE);
    }
    const std::vector<RECT> many = UpdateRects(h);
    EXPECT_LE(plat::GetUpdateRects(h, nullptr, 0), plat::kUpdateRects);
    RECT update{};
    ASSERT_TRUE(GetUpdateRect(h, &update, FALSE));
    EXPECT_EQ(Edges({update}), (std::vector<LONG>{0, 0, 197, 62}));
    for (int i = 0; i < 40; ++i) {
        const POINT p{i * 5, (i % 2) * 60};
        EXPECT_TRUE(std::any_of(many.begin(), many.end(), [&](const RECT& r) {
            return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
        })) << i;
    }
    ValidateRect(h, nullptr);

    // Validating one of two areas leaves the other, and the update
    // rectangle shrinks to it; the window made visible again is invalid
    // whole.
    const RECT a{0, 0, 10, 10}, b{150, 80, 160, 90};
    InvalidateRect(h, &a, FALSE);
    InvalidateRect(h, &b, FALSE);
    ValidateRect(h, &a);
    EXPECT_EQ(Edges(UpdateRects(h)), (std::vector<LONG>{150, 80, 160, 90}));
    EXPECT_TRUE(GetUpdateRect(h, &update, FALSE));
    EXPECT_EQ(Edges({update}), (std::vector<LONG>{150, 80, 160, 90}));
    ShowWindow(h, SW_HIDE);
    ShowWindow(h, SW_SHOW);
    EXPECT_EQ(Edges(UpdateRects(h)), (std::vector<LONG>{0, 0, 200, 100}));
    InvalidateRect(h, &b, FALSE);
    EXPECT_EQ(Edges(UpdateRects(h)), (std::vector<LONG>{0, 0, 200, 100}));
    PAINTSTRUCT ps{};
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    EXPECT_EQ(plat::GetUpdateRects(h, nullptr, 0), 0);
    EXPECT_EQ(plat::GetUpdateRects(nullptr, nullptr, 0), 0);
}

// The paint's begin that takes the rectangles hands over what
// GetUpdateRects would have, up to the capacity, with rcPaint their
// bounding box, and empties the region as BeginPaint does.
TEST_F(WindowPaint, BeginPaintTakesTheUpdateRectangles)
{
    HWND h = Top(0, 0, 200, 100);
    Pump();
    const RECT a{0, 0, 10, 10}, b{150, 80, 160, 90};
    InvalidateRect(h, &a, FALSE);
    InvalidateRect(h, &b, FALSE);
    RECT rects[plat::kUpdateRects] = {};
    int count = -1;
    PAINTSTRUCT ps{};
    EXPECT_NE(plat::BeginPaintTakingRects(h, &ps, rects, plat::kUpdateRects, &count), nullptr);
    EndPaint(h, &ps);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(Edges({rects[0], rects[1]}), (std::vector<LONG>{0, 0, 10, 10, 150, 80, 160, 90}));
    EXPECT_EQ(Edges({ps.rcPaint}), (std::vector<LONG>{0, 0, 160, 90}));
    EXPECT_EQ(plat::GetUpdateRects(h, nullptr, 0), 0);

    // A capacity short of the region: the count says how many it held.
    InvalidateRect(h, &a, FALSE);
    InvalidateRect(h, &b, FALSE);
    RECT one[1] = {};
    EXPECT_NE(plat::BeginPaintTakingRects(h, &ps, one, 1, &count), nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Edges({one[0]}), (std::vector<LONG>{0, 0, 10, 10}));

    // Nothing invalid, no window, no paint structure.
    EXPECT_NE(plat::BeginPaintTakingRects(h, &ps, rects, plat::kUpdateRects, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Edges({ps.rcPaint}), (std::vector<LONG>{0, 0, 0, 0}));
    count = -1;
    EXPECT_EQ(plat::BeginPaintTakingRects(nullptr, &ps, rects, plat::kUpdateRects, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_WINDOW_HANDLE);
    count = -1;
    EXPECT_EQ(plat::BeginPaintTakingRects(h, nullptr, rects, plat::kUpdateRects, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
}

std::vector<uint8_t> Pixels(int width, int height, uint8_t seed)
{
    std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < px.size(); ++i) {
        px[i] = static_cast<uint8_t>(seed + i * 7);
    }
    return px;
}

TEST_F(WindowPaint, PresentFillsTheWindowImage)
{
    HWND h = Top(0, 0, 4, 3);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(h, &image));
    EXPECT_EQ(image.width, 0);  // nothing presented yet

    const std::vector<uint8_t> first = Pixels(4, 3, 1);
    ASSERT_TRUE(plat::PresentWindow(h, RECT{0, 0, 4, 3}, first.data(), 16, 4, 3, false));
    ASSERT_TRUE(plat::headless::GetWindowImage(h, &image));
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 3);
    // An ordinary window shows the colours opaque, as the screen does.
    std::vector<uint8_t> opaque = first;
    for (size_t at = 3; at < opaque.size(); at += 4)
        opaque[at] = 0xFF;
    EXPECT_EQ(image.bgra, opaque);

    // Only the given area changes; the buffer's stride is honoured.
    std::vector<uint8_t> wide(8 * 4 * 3, 0xEE);
    ASSERT_TRUE(plat::PresentWindow(h, RECT{1, 1, 3, 2}, wide.data(), 32, 8, 3, false));
    ASSERT_TRUE(plat::headless::GetWindowImage(h, &image));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool inside = y == 1 && (x == 1 || x == 2);
            const size_t at = (static_cast<size_t>(y) * 4 + static_cast<size_t>(x)) * 4;
            EXPECT_EQ(image.bgra[at], inside ? 0xEE : first[at]) << x << "," << y;
        }
    }

    // Rows long enough for the wide copy, with a tail after it, and a left
    // edge off the buffer's alignment: every pixel but the alpha byte as
    // drawn.
    HWND wideWindow = Top(0, 0, 21, 2);
    const std::vector<uint8_t> drawn = Pixels(21, 2, 3);
    ASSERT_TRUE(plat::PresentWindow(wideWindow, RECT{1, 0, 21, 2}, drawn.data(), 84, 21, 2, false));
    ASSERT_TRUE(plat::headless::GetWindowImage(wideWindow, &image));
    for (size_t at = 0; at < drawn.size(); ++at) {
        const bool presented = at % 84 >= 4;
        const uint8_t want = !presented ? 0 : at % 4 == 3 ? 0xFF : drawn[at];
        ASSERT_EQ(image.bgra[at], want) << "byte " << at;
    }
    DestroyWindow(wideWindow);

    // A layered window takes the whole buffer, alpha and all.
    const std::vector<uint8_t> layered = Pixels(2, 2, 9);
    ASSERT_TRUE(plat::PresentWindow(h, RECT{}, layered.data(), 8, 2, 2, true));
    ASSERT_TRUE(plat::headless::GetWindowImage(h, &image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.bgra, layered);

    // A window resized since: the image takes the new client size, blank
    // but for the area presented.
    ASSERT_TRUE(SetWindowPos(h, nullptr, 0, 0, 3, 2, SWP_NOZORDER | SWP_NOMOVE));
    ASSERT_TRUE(plat::PresentWindow(h, RECT{0, 0, 1, 1}, first.data(), 16, 4, 3, false));
    ASSERT_TRUE(plat::headless::GetWindowImage(h, &image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    std::vector<uint8_t> resized(3 * 2 * 4, 0);
    std::copy_n(opaque.begin(), 4, resized.begin());
    EXPECT_EQ(image.bgra, resized);

    // A window larger than any bitmap section gets no image of its size:
    // the present fails and the window stays, ready for a smaller size.
    HWND huge = Top(0, 0, 32767, 32767);
    plat::SetLastError(0);
    EXPECT_FALSE(plat::PresentWindow(huge, RECT{0, 0, 4, 3}, first.data(), 16, 4, 3, false));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_NOT_ENOUGH_MEMORY);
    ASSERT_TRUE(plat::headless::GetWindowImage(huge, &image));
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(IsWindow(huge));
    ASSERT_TRUE(SetWindowPos(huge, nullptr, 0, 0, 4, 3, SWP_NOZORDER | SWP_NOMOVE));
    EXPECT_TRUE(plat::PresentWindow(huge, RECT{0, 0, 4, 3}, first.data(), 16, 4, 3, false));
    DestroyWindow(huge);

    plat::SetLastError(0);
    EXPECT_FALSE(plat::PresentWindow(h, RECT{0, 0, 4, 3}, nullptr, 16, 4, 3, false));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(plat::PresentWindow(h, RECT{0, 0, 4, 3}, first.data(), 15, 4, 3, false));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
    HWND gone = Top(0, 0, 4, 3);
    DestroyWindow(gone);
    plat::SetLastError(0);
    EXPECT_FALSE(plat::PresentWindow(gone, RECT{0, 0, 4, 3}, first.data(), 16, 4, 3, false));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_WINDOW_HANDLE);
    // Nor does a window presented to before it died take pixels.
    ASSERT_TRUE(plat::PresentWindow(h, RECT{0, 0, 1, 1}, first.data(), 16, 4, 3, false));
    DestroyWindow(h);
    plat::SetLastError(0);
    EXPECT_FALSE(plat::PresentWindow(h, RECT{0, 0, 1, 1}, first.data(), 16, 4, 3, false));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_WINDOW_HANDLE);
}

// The back-end-neutral read-back answers the headless image, alpha kept.
// A window that presented nothing yet gets its due paint first; one that
// presents nothing even then is an error, not an empty picture.
TEST_F(WindowPaint, ReadWindowPixelsAnswersTheWindowImage)
{
    const std::vector<uint8_t> painted = Pixels(4, 3, 9);
    int paints = 0;
    CurrentHandler() = [&](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT& result) {
        if (m != WM_PAINT)
            return false;
        ++paints;
        PAINTSTRUCT ps{};
        BeginPaint(hwnd, &ps);
        EXPECT_TRUE(plat::PresentWindow(hwnd, RECT{0, 0, 4, 3}, painted.data(), 16, 4, 3, false));
        EndPaint(hwnd, &ps);
        result = 0;
        return true;
    };
    HWND presenting = Top(0, 0, 4, 3);
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(presenting, &shown));
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(shown.width, 4);
    std::vector<uint8_t> opaque = painted;
    for (size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    EXPECT_EQ(shown.bgra, opaque);
    DestroyWindow(presenting);
    CurrentHandler() = nullptr;

    HWND h = Top(0, 0, 4, 3);
    plat::SetLastError(0);
    EXPECT_FALSE(plat::ReadWindowPixels(h, &shown));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_NOT_READY);
    HWND empty = Top(0, 0, 0, 0);
    ASSERT_TRUE(plat::ReadWindowPixels(empty, &shown));
    EXPECT_EQ(shown.width, 0);

    const std::vector<uint8_t> layered = Pixels(4, 3, 5);
    ASSERT_TRUE(plat::PresentWindow(h, RECT{}, layered.data(), 16, 4, 3, true));
    ASSERT_TRUE(plat::ReadWindowPixels(h, &shown));
    EXPECT_EQ(shown.width, 4);
    EXPECT_EQ(shown.height, 3);
    EXPECT_EQ(shown.bgra, layered);
    EXPECT_TRUE(shown.alphaKept);

    plat::SetLastError(0);
    EXPECT_FALSE(plat::ReadWindowPixels(h, nullptr));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
    DestroyWindow(h);
    EXPECT_FALSE(plat::ReadWindowPixels(h, &shown));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_WINDOW_HANDLE);
}

uint32_t Big32(const std::string& s, size_t at)
{
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}

TEST_F(WindowPaint, SavedPngReadsBackAsThePresentedPixels)
{
    HWND h = Top(0, 0, 3, 2);
    // B, G, R, A per pixel.
    const std::vector<uint8_t> bgra{
        0x00, 0x00, 0xFF, 0xFF,  0x00, 0xFF, 0x00, 0x80,  0xFF, 0x00, 0x00, 0x00,
        0x10, 0x20, 0x30, 0x40,  0x50, 0x60, 0x70, 0x80,  0x90, 0xA0, 0xB0, 0xC0,
    };
    // Layered, so that the window keeps the alpha the file must carry.
    ASSERT_TRUE(plat::PresentWindow(h, RECT{0, 0, 3, 2}, bgra.data(), 12, 3, 2, true));
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("window-layer-" + std::to_string(GetCurrentProcessId()) + ".png")).string();
    ASSERT_TRUE(plat::headless::SaveWindowPng(h, path));
    std::ifstream file(path, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());

    ASSERT_GT(png.size(), 8u + 25u + 12u + 12u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(Big32(png, 8), 13u);
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(Big32(png, 16), 3u);
    EXPECT_EQ(Big32(png, 20), 2u);
    EXPECT_EQ(png.substr(24, 5), std::string("\x08\x06\x00\x00\x00", 5));  // 8-bit RGBA
    const uint32_t idatLength = Big32(png, 33);
    ASSERT_EQ(png.substr(37, 4), "IDAT");
    const uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(png.data() + 37), static_cast<uInt>(4 + idatLength)));
    EXPECT_EQ(Big32(png, 41 + idatLength), crc);

    std::vector<uint8_t> raw(2 * (1 + 3 * 4));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    ASSERT_EQ(uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(png.data() + 41), idatLength), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    const std::vector<uint8_t> expected{
        0, 0xFF, 0x00, 0x00, 0xFF,  0x00, 0xFF, 0x00, 0x80,  0x00, 0x00, 0xFF, 0x00,
        0, 0x30, 0x20, 0x10, 0x40,  0x70, 0x60, 0x50, 0x80,  0xB0, 0xA0, 0x90, 0xC0,
    };
    EXPECT_EQ(raw, expected);
    EXPECT_EQ(png.substr(png.size() - 12), std::string("\x00\x00\x00\x00IEND\xAE\x42\x60\x82", 12));

    // Nothing presented: nothing to save.
    HWND blank = Top(0, 0, 3, 2);
    EXPECT_FALSE(plat::headless::SaveWindowPng(blank, path));
    EXPECT_TRUE(plat::EncodePng(bgra.data(), 3, 2, 11, plat::PixelOrder::BGRA, true).empty());
}

}  // namespace
