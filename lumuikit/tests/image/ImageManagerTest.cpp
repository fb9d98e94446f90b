// The image manager: icons are copied (the caller's handle may go), looked
// up by width, cut from image lists and bitmaps with their mask colour;
// the disabled form is made grey; PNG resources load with their alpha.
#include "lumuikit/image/CXTPImageManager.h"

#include "lummfc/resource/ResourceModule.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace image_manager_test {

// A square icon of one opaque colour, with a transparent top-left pixel.
HICON SolidIcon(int side, COLORREF colour)
{
    // Four bytes per pixel, rows packed without padding. The cast comes first so that the whole
    // product is computed in size_t; a side of 16 gives 1024 bytes.
    std::vector<uint8_t> bgra(size_t(side) * side * 4);
    for (size_t i = 0; i < bgra.size(); i += 4) {
        // A COLORREF holds red in its lowest byte while the pixel buffer wants blue first, so the
        // channels are taken apart and stored in the order blue, green, red, alpha.
        bgra[i] = GetBValue(colour);
        bgra[i + 1] = GetGValue(colour);
        bgra[i + 2] = GetRValue(colour);
        bgra[i + 3] = 255;
    }
    // Byte 3 is the alpha of the very first pixel. Its colour bytes stay set, so a draw that
    // ignored alpha would show the icon's colour in the corner. Colour probes therefore have to
    // stay away from pixel (0, 0); the tests mostly read (8, 8).
    bgra[3] = 0;
    return plat::CreateIconFromPixels(side, side, bgra.data());
}

// Gives each test a white 64 x 64 memory DC to draw on. The white ground is what shows through
// transparent pixels.
class ImageManagerKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 64, 64));
        // The bitmap has to be selected before the fill, or the white would not land on the
        // surface the tests read from.
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 64, 64, RGB(255, 255, 255));
    }
    CDC dc;
    CBitmap bitmap;
};

TEST_F(ImageManagerKit, IconsAreCopiedAndFoundByWidth)
{
    CXTPImageManager manager;
    HICON red = SolidIcon(16, RGB(200, 0, 0));
    HICON blue = SolidIcon(24, RGB(0, 0, 200));
    // The count is taken while both of the caller's icons exist. After they are destroyed it must
    // be exactly two lower, which also shows that SetIcon left no counted handle behind: a count
    // of 2 here has to end at 0.
    const size_t madeBefore = plat::MadeIconCount();
    ASSERT_TRUE(manager.SetIcon(red, 3902));
    // The same command with a second width. The two icons become sizes of one entry, which is why
    // GetCount is 1 further down.
    ASSERT_TRUE(manager.SetIcon(blue, 3902));
    ::DestroyIcon(red);
    ::DestroyIcon(blue);
    EXPECT_EQ(plat::MadeIconCount(), madeBefore - 2) << "the manager keeps no handle of the caller's";

    ASSERT_NE(manager.GetImage(3902, 16), nullptr);
    EXPECT_EQ(manager.GetImage(3902, 16)->GetWidth(), 16);
    // Widths 16 and 24 are held. A request for 20 lies between them and takes 24; a request for 32
    // lies beyond both and falls back to 24.
    EXPECT_EQ(manager.GetImage(3902, 20)->GetWidth(), 24) << "the nearest wider";
    EXPECT_EQ(manager.GetImage(3902, 32)->GetWidth(), 24) << "else the widest narrower";
    EXPECT_EQ(manager.GetImage(1, 16), nullptr);
    EXPECT_EQ(manager.GetCount(), 1);

    // Drawn at (10, 10), the icon covers 10 to 25 in both directions. Pixel (15, 15) is thus its
    // own pixel (5, 5), and (10, 10) is its transparent corner.
    manager.GetImage(3902, 16)->Draw(&dc, CPoint(10, 10));
    EXPECT_EQ(dc.GetPixel(15, 15), RGB(200, 0, 0));
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 255, 255)) << "its transparent pixel";

    // A standard icon has no pixels to copy.
    EXPECT_FALSE(manager.SetIcon(::LoadIconW(nullptr, MAKEINTRESOURCEW(32512)), 5));
    // Both refused calls must leave nothing under command 5, otherwise the manager would not be
    // empty once 3902 is removed.
    EXPECT_FALSE(manager.SetIcon(nullptr, 5));
    manager.RemoveIcon(3902);
    EXPECT_TRUE(manager.IsEmpty());

    // The shared manager, drawn from, lives to the end of the process.
    HICON shared = SolidIcon(16, RGB(1, 1, 1));
    ASSERT_TRUE(XTPImageManager()->SetIcon(shared, 8000));
    XTPImageManager()->GetImage(8000)->Draw(&dc, CPoint(0, 0));
    EXPECT_EQ(XTPImageManager(), XTPImageManager());
    // The shared manager outlives this test, so the entry is taken out again to keep it from
    // showing up in later tests of the same process.
    XTPImageManager()->RemoveIcon(8000);
    ::DestroyIcon(shared);
}

TEST_F(ImageManagerKit, TheDisabledFormIsGreyAndAGivenOneWins)
{
    CXTPImageManager manager;
    HICON orange = SolidIcon(16, RGB(255, 126, 0));
    ASSERT_TRUE(manager.SetIcon(orange, 10));
    // No disabled form has been given, so drawing in the disabled state has to derive one from the
    // orange icon. Equal red, green and blue then prove that it is grey, whatever its brightness.
    CXTPImageManagerIcon* icon = manager.GetImage(10);
    icon->Draw(&dc, CPoint(0, 0), xtpImageDisabled);
    const COLORREF made = dc.GetPixel(8, 8);
    EXPECT_EQ(GetRValue(made), GetGValue(made));
    EXPECT_EQ(GetGValue(made), GetBValue(made)) << "grey";

    icon->CreateDisabledIconDrak(COLORREF(-1), COLORREF(-1));
    // The ground is made white again so that both disabled forms are compared over the same
    // background and not over what the earlier draw left.
    dc.FillSolidRect(0, 0, 64, 64, RGB(255, 255, 255));
    icon->Draw(&dc, CPoint(0, 0), xtpImageDisabled);
    EXPECT_LT(GetRValue(dc.GetPixel(8, 8)), GetRValue(made)) << "the dark form is darker";

    HICON grey = SolidIcon(16, RGB(90, 90, 90));
    // A given form is drawn as it is, hence the exact comparison with 90, 90, 90 below, where the
    // derived forms are checked by their relation alone.
    ASSERT_TRUE(icon->SetDisabledIcon(grey));
    icon->Draw(&dc, CPoint(0, 0), xtpImageDisabled);
    EXPECT_EQ(dc.GetPixel(8, 8), RGB(90, 90, 90));
    // A missing hot form draws the normal one.
    icon->Draw(&dc, CPoint(20, 0), xtpImageHot);
    // The icon was drawn at x 20, so (28, 8) is its own pixel (8, 8).
    EXPECT_EQ(dc.GetPixel(28, 8), RGB(255, 126, 0));
    ::DestroyIcon(orange);
    ::DestroyIcon(grey);
}

// Refreshing lets go of every form made for drawing and makes the made
// disabled forms again as they were: the images look the same after, and
// a given form stays the one given.
TEST_F(ImageManagerKit, RefreshingEveryImageDrawsThemAfresh)
{
    CXTPImageManager manager;
    HICON orange = SolidIcon(16, RGB(255, 126, 0));
    HICON grey = SolidIcon(16, RGB(90, 90, 90));
    ASSERT_TRUE(manager.SetIcon(orange, 10));
    // One handle serves three commands, and the disabled form comes about differently in each: 10
    // leaves it to be made on drawing, 11 has the dark one made, 12 is given the grey icon.
    ASSERT_TRUE(manager.SetIcon(orange, 11));
    ASSERT_TRUE(manager.SetIcon(orange, 12));
    manager.GetImage(11)->CreateDisabledIconDrak(COLORREF(-1), COLORREF(-1));
    ASSERT_TRUE(manager.GetImage(12)->SetDisabledIcon(grey));
    // Draws the three commands in two states at one spot and returns six colours: normal at
    // indexes 0, 2 and 4, disabled at 1, 3 and 5. So first[1] is the made form of 10, first[3] the
    // dark form of 11 and first[5] the given form of 12.
    const auto drawAll = [&] {
        std::vector<COLORREF> seen;
        dc.FillSolidRect(0, 0, 64, 64, RGB(255, 255, 255));
        for (UINT command : {10u, 11u, 12u})
            for (XTPImageState state : {xtpImageNormal, xtpImageDisabled}) {
                manager.GetImage(command)->Draw(&dc, CPoint(0, 0), state);
                seen.push_back(dc.GetPixel(8, 8));
            }
        return seen;
    };
    // Counted after the icons and disabled forms are set up, so that the six extra handles can
    // come from drawing alone: three commands times two states.
    const size_t before = plat::MadeIconCount();
    const std::vector<COLORREF> first = drawAll();
    EXPECT_EQ(before + 6, plat::MadeIconCount()) << "a drawn form for each icon and state";
    manager.RefreshAll();
    // The count must return to the exact starting value. A higher one would mean that a drawn form
    // was kept, a lower one that something set up beforehand was lost.
    EXPECT_EQ(before, plat::MadeIconCount()) << "every drawn form let go";
    EXPECT_EQ(3, manager.GetCount());
    // Drawing again has to build the forms anew, and all six pixels must match the first round.
    EXPECT_EQ(first, drawAll());
    EXPECT_EQ(RGB(90, 90, 90), first[5]) << "the given form";
    EXPECT_LT(GetRValue(first[3]), GetRValue(first[1])) << "the dark made form stays dark";
    ::DestroyIcon(orange);
    ::DestroyIcon(grey);
}

TEST_F(ImageManagerKit, IconsCutFromImageListsAndKeyedBitmaps)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1));
    HICON first = SolidIcon(16, RGB(0, 128, 0));
    HICON second = SolidIcon(16, RGB(0, 0, 128));
    // The order of adding fixes the indexes: green is image 0 and blue is image 1.
    list.Add(first);
    list.Add(second);
    CXTPImageManager manager;
    const UINT commands[] = {100, 101, 102};
    EXPECT_FALSE(manager.SetIcons(list, commands, 3, CSize(16, 16))) << "more commands than images";
    const UINT two[] = {100, 101};
    // Commands and images are paired by position, so 101 gets the second image, the blue one.
    ASSERT_TRUE(manager.SetIcons(list, two, 2, CSize(16, 16)));
    manager.GetImage(101)->Draw(&dc, CPoint(0, 0));
    EXPECT_EQ(dc.GetPixel(8, 8), RGB(0, 0, 128));

    // A bitmap strip without alpha: magenta is the mask; without ids the
    // images are ids 0 and 1.
    CBitmap strip;
    std::vector<uint8_t> pixels(32 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            // Pixel (x, y) starts at byte (y * 32 + x) * 4, as the strip is 32 pixels wide with no
            // padding between rows.
            uint8_t* px = &pixels[(size_t(y) * 32 + x) * 4];
            // Column 20 lies in the second 16-pixel cell, which spans 16 to 31, and is column 4 of
            // that cell. That is why (4, 0) is probed after drawing image 1.
            const bool key = x == 20;
            // Blue, green, red: the key column becomes RGB(255, 0, 255) and the other pixels
            // RGB(30, 20, 10), which is the colour expected below.
            px[0] = key ? 255 : 10;
            px[1] = key ? 0 : 20;
            px[2] = key ? 255 : 30;
            px[3] = 255;
        }
    ASSERT_TRUE(strip.CreateBitmap(32, 16, 1, 32, pixels.data()));
    ASSERT_TRUE(manager.SetIcons(strip, nullptr, 2, CSize(16, 16)));
    EXPECT_TRUE(manager.Lookup(0));
    // The blue icon drawn earlier still covers this spot. Without the fresh white ground, the
    // transparent column would show that blue instead of white.
    dc.FillSolidRect(0, 0, 64, 64, RGB(255, 255, 255));
    manager.GetImage(1)->Draw(&dc, CPoint(0, 0));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(30, 20, 10));
    EXPECT_EQ(dc.GetPixel(4, 0), RGB(255, 255, 255)) << "the magenta column is transparent";
    ::DestroyIcon(first);
    ::DestroyIcon(second);
}

// A PNG strip of opaque flat 16 x 16 cells.
std::string FlatStrip(std::initializer_list<COLORREF> cells)
{
    const int width = 16 * static_cast<int>(cells.size());
    // Filling with 255 sets the alpha of all pixels at once, so the loops below need to write the
    // three colour bytes alone.
    std::vector<uint8_t> bgra(static_cast<size_t>(width) * 16 * 4, 255);
    int cell = 0;
    for (COLORREF colour : cells) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // The cells lie side by side, so a row spans the whole strip. In a strip of two
                // cells, pixel (0, 1) of the second cell is (1 * 32 + 1 * 16 + 0) * 4 = byte 192.
                uint8_t* px = &bgra[(static_cast<size_t>(y) * width + cell * 16 + x) * 4];
                px[0] = GetBValue(colour), px[1] = GetGValue(colour), px[2] = GetRValue(colour);
            }
        ++cell;
    }
    return plat::EncodePng(bgra.data(), width, 16, width * 4, plat::PixelOrder::BGRA, true);
}

TEST_F(ImageManagerKit, PicturesOnDemandKeepTheOrderOfSets)
{
    // The manager is handed just an address and a length and may decode later. Static strings
    // outlast the local manager, so the bytes are there whenever it asks for them.
    static const std::string redGreen = FlatStrip({RGB(200, 0, 0), RGB(0, 160, 0)});
    static const std::string blue = FlatStrip({RGB(0, 0, 220)});
    static const std::string garbage = "not a picture at all";
    // Asks for the icon by id, which is what makes a waiting picture be decoded, and returns its
    // middle pixel. CLR_INVALID differs from all RGB values, so a missing icon cannot be mistaken
    // for a drawn colour.
    const auto colour = [this](CXTPImageManager& manager, UINT id) {
        CXTPImageManagerIcon* icon = manager.GetImage(id);
        if (icon == nullptr)
            return CLR_INVALID;
        icon->Draw(&dc, CPoint(0, 0));
        return dc.GetPixel(8, 8);
    };
    CXTPImageManager manager;
    const UINT ids[] = {10, 11, 12};
    // A null picture and a command count of zero are refused, and neither may leave an entry
    // behind.
    EXPECT_FALSE(manager.SetIconsOnDemand(nullptr, 4, ids, 2));
    EXPECT_FALSE(manager.SetIconsOnDemand(redGreen.data(), redGreen.size(), ids, 0));
    EXPECT_TRUE(manager.IsEmpty());

    // A later set of a waiting command wins over the waiting picture; a
    // picture handed over later wins over an earlier one; the picture's
    // missing third cell leaves command 12 without an icon.
    ASSERT_TRUE(manager.SetIconsOnDemand(redGreen.data(), redGreen.size(), ids, 3));
    HICON yellow = SolidIcon(16, RGB(220, 220, 0));
    ASSERT_TRUE(manager.SetIcon(yellow, 11));
    ::DestroyIcon(yellow);
    // A count of 1 hands the blue picture to command 10 alone. Traced: 10 goes from red to blue,
    // 11 from green to yellow, and 12 points past the strip's last cell.
    ASSERT_TRUE(manager.SetIconsOnDemand(blue.data(), blue.size(), ids, 1));
    EXPECT_EQ(RGB(0, 0, 220), colour(manager, 10));
    EXPECT_EQ(RGB(220, 220, 0), colour(manager, 11));
    EXPECT_EQ(CLR_INVALID, colour(manager, 12));
    EXPECT_EQ(2, manager.GetCount());

    // Bytes that are no picture are taken (nothing is decoded yet) and
    // give no icon when asked; RemoveIcon and RemoveAll drop waiting ones.
    const UINT more[] = {20, 21};
    ASSERT_TRUE(manager.SetIconsOnDemand(garbage.data(), garbage.size(), more, 1));
    EXPECT_FALSE(manager.Lookup(20));
    // Command 20 gets a good picture in place of the garbage, so its absence after RemoveIcon is
    // due to the removal and not to unreadable bytes.
    ASSERT_TRUE(manager.SetIconsOnDemand(redGreen.data(), redGreen.size(), more, 2));
    manager.RemoveIcon(20);
    EXPECT_FALSE(manager.Lookup(20));
    // Command 21 shares its strip with the removed 20 and must still get the second cell.
    EXPECT_EQ(RGB(0, 160, 0), colour(manager, 21));
    ASSERT_TRUE(manager.SetIconsOnDemand(redGreen.data(), redGreen.size(), more, 2));
    manager.RemoveAll();
    EXPECT_FALSE(manager.Lookup(21));
    EXPECT_TRUE(manager.IsEmpty());
}

TEST(ImageManagerResourceKit, PngResourcesLoadWithTheirAlpha)
{
    // A 3 x 2 picture, one pixel half transparent, written as PNG bytes.
    plat::headless::Image image;
    image.width = 3;
    image.height = 2;
    image.bgra.assign(3 * 2 * 4, 255);
    // Byte 3 is the alpha of the first pixel. The other five stay at 255, so a single half
    // transparent pixel has to be enough for the loader to report alpha.
    image.bgra[3] = 128;
    // The process id keeps test processes running at the same time from writing to the same file.
    const std::string path = "/tmp/lumuikit-png-" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(plat::headless::SaveImagePng(image, path));
    std::ifstream in(path, std::ios::binary);
    // RegisterResource is given the address of these bytes and nothing here takes the entry back,
    // so they are static and stay valid after the test ends.
    static std::vector<char> bytes;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The file goes as soon as its bytes are in memory and before the assertion below, so a
    // failure there leaves nothing on disk.
    std::remove(path.c_str());
    ASSERT_FALSE(bytes.empty());

    // The address of a static object serves as a module handle that no other object can share.
    static char module;
    lummfc::RegisterResource(reinterpret_cast<HINSTANCE>(&module), u"PNG", MAKEINTRESOURCEW(3047), bytes.data(),
                             bytes.size());
    // The loader is passed an id but no module, so the resource handle has to point at the module
    // registered above during the call. It is reset before the assertion, which could otherwise
    // return with it still set.
    AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(&module));
    BOOL alpha = FALSE;
    HBITMAP loaded = CXTPImageManagerIcon::LoadBitmapFromResource(3047, &alpha);
    AfxSetResourceHandle(nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(alpha);
    CBitmap bitmap;
    // Attach hands the loaded handle to the CBitmap, whose destructor then deletes it.
    bitmap.Attach(loaded);
    EXPECT_EQ(bitmap.GetWidth(), 3);
    EXPECT_EQ(bitmap.GetHeight(), 2);

    // Set to TRUE beforehand, so that the check below shows the failed load clearing the flag.
    alpha = TRUE;
    EXPECT_EQ(CXTPImageManagerIcon::LoadBitmapFromResource(3999, &alpha), nullptr);
    EXPECT_FALSE(alpha);
}

}  // namespace image_manager_test
