// The scene: a test window draws each made picture at 20 %, 100 % and
// 400 % (ImageKitScene.h); the headless window's picture of each band is
// compared with its stored hash (no text in it, tolerance 0), and all the
// bands are written as imagekit_scene.png to look at. The same scene on
// the GTK back end must show the same pixels on the screen (the display
// pass, ImageKitDisplay.*).
#include "ImageKitFixtures.h"
#include "ImageKitScene.h"

#include "lummfc/window/CPaintDC.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

namespace cx_image_scene_test {

using namespace image_kit_fixtures;
using namespace image_kit_scene;

// Puts made pictures on a real window and checks the pixels it shows. g_shown is the only link
// between the tests and the window procedure: ShowPicture points it at a CxImage in the test's
// loop body, SceneProc draws from it on WM_PAINT, and the loop sets it back to null once the
// pixels are read. One test reads them from the headless back end, the other from a GTK screen;
// both compare them with DrawnInMemory and with the hashes in scene_hashes.txt.
const CxImage* g_shown = nullptr;

LRESULT SceneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // DrawBand fills the whole band itself, so a separate erase would add nothing.
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_PAINT) {
        // The paint DC is made even when there is no picture, so a paint request is answered
        // either way.
        CPaintDC dc(hwnd);
        if (g_shown)
            DrawBand(dc, *g_shown);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The registration's result is not looked at: a failure shows as a null window, which both tests
// assert on. A popup without a border has a client area of its full size, and the tests' size
// checks count on that.
HWND MakeSceneWindow()
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &SceneProc;
    wc.lpszClassName = u"ImageKitScene";
    RegisterClassExW(&wc);
    return CreateWindowExW(0, u"ImageKitScene", u"", WS_POPUP | WS_VISIBLE, 120, 120, kBandWidth, kBandHeight,
                           nullptr, nullptr, nullptr, nullptr);
}

// The band as a memory DC draws it, whatever the back end.
std::vector<uint8_t> DrawnInMemory(const CxImage& image)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, kBandWidth, kBandHeight);
    CBitmap* old = dc.SelectObject(&bitmap);
    DrawBand(dc, image);
    // The bitmap is destroyed before dc, so it must be selected out first. Its pixels are copied
    // whole: 212 * 100 * 4 = 84800 bytes.
    dc.SelectObject(old);
    return std::vector<uint8_t>(bitmap.GetPixels(), bitmap.GetPixels() + size_t(kBandWidth) * kBandHeight * 4);
}

// Reads pairs of words, not lines: a '#' at the start of the first word skips that pair, not the
// rest of its line. A name given twice keeps its last hash. A file that can't be opened gives an
// empty map, and then each picture fails its lookup.
std::map<std::string, uint64_t> StoredHashes()
{
    std::map<std::string, uint64_t> hashes;
    std::ifstream in(std::string(LUM_IMAGEKIT_TESTS) + "/scene_hashes.txt");
    std::string name, hex;
    while (in >> name >> hex)
        if (name[0] != '#')
            hashes[name] = std::strtoull(hex.c_str(), nullptr, 16);
    return hashes;
}

// Pads to 16 digits, so 255 gives 00000000000000ff; with the terminator that is 17 of the 20
// chars.
std::string Hex(uint64_t value)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

// Loads the made picture and has the window paint it; the window keeps
// painting it (a GTK expose may come) until the caller clears g_shown.
bool ShowPicture(HWND hwnd, CxImage& image, const std::string& name)
{
    const std::string path = FixturePath(name);
    if (!image.Load(std::u16string(path.begin(), path.end()).c_str()))
        return false;
    // Set only after a successful load and before the repaint. UpdateWindow sends WM_PAINT
    // straight to SceneProc, so the band has been drawn when this returns.
    g_shown = &image;
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    return true;
}

bool OnGtk() { return std::getenv("DISPLAY") && std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0; }

TEST(ImageKitScene, EachPictureAtThreeZoomsMatchesItsStoredPicture)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0)
        GTEST_SKIP() << "the stored pictures are the headless back end's";
    const std::map<std::string, uint64_t> stored = StoredHashes();
    HWND hwnd = MakeSceneWindow();
    ASSERT_NE(hwnd, nullptr);
    plat::headless::Image strip;
    strip.width = kBandWidth;
    std::ostringstream found;
    for (const std::string& name : MadeFixtures()) {
        SCOPED_TRACE(name);
        CxImage image;
        ASSERT_TRUE(ShowPicture(hwnd, image, name));
        plat::headless::Image shot;
        ASSERT_TRUE(plat::headless::GetWindowImage(hwnd, &shot));
        // image dies at the end of this pass, and a later paint must not reach it.
        g_shown = nullptr;
        ASSERT_EQ(shot.width, kBandWidth);
        ASSERT_EQ(shot.height, kBandHeight);
        // This compares all four bytes of a pixel, alpha included; the hash below leaves alpha
        // out.
        EXPECT_TRUE(shot.bgra == DrawnInMemory(image)) << "the window shows other pixels than a memory DC draws";
        const uint64_t hash = ColourHash(shot.bgra);
        found << name << " " << Hex(hash) << "\n";
        // A picture with no stored hash fails too. The loop still goes on, so the strip and the
        // printed list cover the remaining pictures.
        const auto it = stored.find(name);
        EXPECT_TRUE(it != stored.end() && it->second == hash) << "look at imagekit_scene.png";
        // Bands are equally wide, so appending rows stacks them: three pictures make a strip 300
        // rows high.
        strip.bgra.insert(strip.bgra.end(), shot.bgra.begin(), shot.bgra.end());
        strip.height += kBandHeight;
    }
    DestroyWindow(hwnd);
    // Bytes 3, 7, 11 and so on are alpha. They are made opaque only for the PNG, after the
    // comparisons are done.
    for (size_t i = 3; i < strip.bgra.size(); i += 4)
        strip.bgra[i] = 255;
    const char* folder = std::getenv("LUM_TEST_PNG_DIR");
    EXPECT_TRUE(plat::headless::SaveImagePng(strip, std::string(folder ? folder : "/tmp") + "/imagekit_scene.png"));
    // The printed lines have the same form that StoredHashes reads.
    if (HasFailure())
        std::printf("scene hashes drawn now:\n%s", found.str().c_str());
}

TEST(ImageKitDisplay, TheScreenShowsTheHeadlessPixels)
{
    if (!OnGtk())
        GTEST_SKIP() << "not on the GTK back end with a display";
    const std::map<std::string, uint64_t> stored = StoredHashes();
    HWND hwnd = MakeSceneWindow();
    ASSERT_NE(hwnd, nullptr);
    for (const std::string& name : MadeFixtures()) {
        SCOPED_TRACE(name);
        CxImage image;
        ASSERT_TRUE(ShowPicture(hwnd, image, name));
        plat::WindowPixels screen;
        ASSERT_TRUE(plat::ReadWindowPixels(hwnd, &screen));
        g_shown = nullptr;
        ASSERT_EQ(screen.width, kBandWidth);
        ASSERT_EQ(screen.height, kBandHeight);
        const std::vector<uint8_t> want = DrawnInMemory(image);
        int differing = 0;
        // Counts pixels, not bytes: each step of 4 adds at most 1, and only B, G and R are
        // compared.
        for (size_t i = 0; i < want.size(); i += 4)
            differing += std::memcmp(&screen.bgra[i], &want[i], 3) != 0;
        EXPECT_EQ(differing, 0);
        const auto it = stored.find(name);
        // ColourHash skips alpha as well, so a screen's hash can equal one stored from the
        // headless back end.
        EXPECT_TRUE(it != stored.end() && it->second == ColourHash(screen.bgra));
    }
    DestroyWindow(hwnd);
}

}  // namespace cx_image_scene_test
