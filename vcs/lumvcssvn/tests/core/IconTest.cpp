// The status icons drawn headless: each status code's cell shrunk to 8 x 8
// at (left, top + 8) and each lock's overlay at (left, top), white
// transparent, compared pixel by pixel with the strips.
#include "core/CSvnProc.h"
#include "core/StatusIcons.h"
#include "resources/SvnResources.h"

#include "CoreFixture.h"

#include "lummfc/gdi/CDC.h"

namespace {

using namespace lumvcssvn;
using svntest::CoreTest;

constexpr COLORREF kBackground = RGB(10, 200, 30);
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct Canvas {
    Canvas()
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(24, 24, 1, 32, nullptr);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 24, 24, kBackground);
    }
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y) & 0xFFFFFF; }
    CDC dc;
    CBitmap bitmap;
};

COLORREF StripPixel(const CBitmap& strip, int x, int y)
{
    const uint8_t* p = strip.GetPixels() + (size_t(y) * size_t(strip.GetWidth()) + size_t(x)) * 4;
    return RGB(p[2], p[1], p[0]);
}

void LoadStrip(CBitmap& bitmap, int id)
{
    const StripBytes bytes = FindStrip(id);
    EXPECT_TRUE(bitmap.LoadFromMemory(bytes.data, bytes.size));
}

// Where the strip's cell is not white, the canvas shows it; elsewhere the
// background stays. The shrunk cell takes the pixel under each centre.
void ExpectCell(const Canvas& canvas, const CBitmap& strip, int cell, int cellSize, int left, int top,
                const std::string& what)
{
    const int scale = cellSize / 8;
    int differences = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const COLORREF source = StripPixel(strip, cell * cellSize + x * scale + scale / 2, y * scale + scale / 2);
            const COLORREF expected = source == kWhite ? kBackground : source;
            differences += canvas.At(left + x, top + y) != expected;
        }
    }
    EXPECT_EQ(differences, 0) << what;
}

TEST_F(CoreTest, StatusIconsAndLockOverlays)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    CBitmap status;
    CBitmap locks;
    LoadStrip(status, kStatusStripId);
    LoadStrip(locks, kLockStripId);
    ASSERT_EQ(status.GetWidth(), 112);
    ASSERT_EQ(status.GetHeight(), 16);
    ASSERT_EQ(locks.GetWidth(), 24);
    ASSERT_EQ(locks.GetHeight(), 8);
    const int codes[][2] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {5, 4}, {7, 5}, {4, 6}, {0xFFFF, 6}};
    for (const auto& [code, cell] : codes) {
        for (int lock : {0, 1, 2, 0xFFFF}) {
            Canvas canvas;
            const int word = int((unsigned(code) << 16) | unsigned(lock));
            EXPECT_EQ(proc.DrawStatusIcon(word, &canvas.dc, 4, 2), 0);
            const std::string what = std::to_string(code) + "/" + std::to_string(lock);
            ExpectCell(canvas, status, cell, 16, 4, 10, what);
            if (lock <= 2)
                ExpectCell(canvas, locks, lock, 8, 4, 2, what + " lock");
            else
                for (int y = 2; y < 10; ++y)
                    for (int x = 4; x < 12; ++x)
                        EXPECT_EQ(canvas.At(x, y), kBackground) << what;
        }
    }
    // Inactive: nothing.
    proc.ProjectClose();
    Canvas idle;
    proc.DrawStatusIcon(0x00030001, &idle.dc, 4, 2);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(idle.At(x, y), kBackground);
}

}  // namespace
