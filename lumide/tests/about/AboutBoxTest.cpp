// The About box and its agreement box headless: the EULA button one pixel
// left of OK, the version statics from the program file's note (empty
// without one), the orange product name, the agreement text black on grey,
// and the box's picture under the bundled font set.
#include "lumide/about/CAboutDlg.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"
#include "tests/controls/ControlScenes.h"
#include "lumuikit/tests/controls/ControlsScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace about_box_test {

using namespace lumide::about;

// Returns the control's text as UTF-8, so it compares directly with narrow literals and with the
// raw bytes of a resource.
std::string Text(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text.ToUtf8();
}

// Gives a control's rectangle in the parent's client coordinates: the screen rectangle is mapped
// as two points, its corners. Right and bottom are exclusive, so right minus left is the width.
RECT RectIn(HWND parent, int id)
{
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(parent, id), &rect);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Shown and painted, as the screen would have it.
void Show(CWnd& dialog)
{
    dialog.ShowWindow(SW_SHOW);
    // Paints at once rather than when the queue gets to it, because the tests read the pixels
    // straight after Show.
    dialog.UpdateWindow();
    controls_scene::Pump();
}

// What the window shows: the headless composition, or on a display what
// the back end last presented.
plat::WindowPixels Shown(HWND window)
{
    plat::WindowPixels shown;
    if (controlscenes::OnDisplay()) {
        EXPECT_TRUE(plat::ReadWindowPixels(window, &shown));
    } else {
        plat::headless::Image image;
        EXPECT_TRUE(plat::headless::GetComposedImage(window, &image));
        shown.width = image.width;
        shown.height = image.height;
        shown.bgra = std::move(image.bgra);
    }
    return shown;
}

// Counts exact matches and ignores alpha. Pixels blended at a glyph's edge do not count, so a test
// on text asks only for more than zero. The bytes lie blue, green, red, hence the reversed
// indices.
int CountColour(HWND window, COLORREF colour)
{
    const std::vector<uint8_t> bgra = Shown(window).bgra;
    int count = 0;
    // Adding to i rather than subtracting from the unsigned size keeps an empty buffer at zero
    // rounds.
    for (size_t i = 0; i + 3 < bgra.size(); i += 4)
        count += RGB(bgra[i + 2], bgra[i + 1], bgra[i]) == colour;
    return count;
}

// Gives each test a small program file that carries a version note, and removes it afterwards.
class AboutBoxSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side from sharing one file.
        m_noted = (std::filesystem::temp_directory_path() / ("lumide-about-" + std::to_string(::getpid()))).string();
        // The literal is split because the hex escape would otherwise take the E of ELF as another
        // digit. The length 8 covers the escape, ELF and four dots. The temporary stream closes at
        // the end of the statement, so the file is complete before a dialog reads it.
        std::ofstream(m_noted, std::ios::binary) << std::string("\x7f" "ELF....", 8)
                                                 << "lumetra-file-version:2.5.0.17" << std::string(4, '\0');
    }
    void TearDown() override { std::filesystem::remove(m_noted); }
    std::string m_noted;
};

TEST_F(AboutBoxSuite, TheBoxShowsTheProgramFilesVersion)
{
    CAboutDlg box(nullptr, m_noted);
    ASSERT_TRUE(box.Create(kAboutDialog));
    Show(box);
    const RECT ok = RectIn(box.m_hWnd, IDOK);
    const RECT eula = RectIn(box.m_hWnd, kEulaButton);
    // Right is exclusive: with OK at 200 the EULA button ends at 199, its last column is 198, and
    // column 199 stays free.
    EXPECT_EQ(ok.left - 1, eula.right) << "one pixel apart";
    EXPECT_EQ(ok.top, eula.top);
    EXPECT_EQ(ok.bottom - ok.top, eula.bottom - eula.top);
    // The note holds a single version, and both lines show it.
    EXPECT_EQ("2.5.0.17", Text(box, kFileVersion));
    EXPECT_EQ("2.5.0.17", Text(box, kProductVersion));
    EXPECT_EQ("", Text(box, kLegalNotice)) << "a note states no copyright";
    EXPECT_GT(CountColour(box.m_hWnd, kProductNameColour), 0) << "the product name in orange";
    controlscenes::ExpectShownReference(box.m_hWnd, "about/box");
    box.DestroyWindow();

    const std::string bare = m_noted + ".bare";
    std::ofstream(bare) << "no note here";
    CAboutDlg plain(nullptr, bare);
    ASSERT_TRUE(plain.Create(kAboutDialog));
    for (int id : {kFileVersion, kProductVersion, kLegalNotice})
        EXPECT_EQ("", Text(plain, id)) << id << ": never the table's placeholder";
    plain.DestroyWindow();
    // TearDown removes only m_noted, so this second file is removed here.
    std::filesystem::remove(bare);
}

// The IDE's own program states the versions the build gave it, each in
// its line.
TEST_F(AboutBoxSuite, TheIdeProgramStatesItsVersions)
{
    CAboutDlg box(nullptr, LUM_IDE_PROGRAM);
    ASSERT_TRUE(box.Create(kAboutDialog));
    // The box is never shown here: its texts are in place once Create returns.
    EXPECT_EQ(LUM_IDE_FILE_VERSION, Text(box, kFileVersion));
    EXPECT_EQ(LUM_IDE_PRODUCT_VERSION, Text(box, kProductVersion));
    box.DestroyWindow();
}

// Bitmap 392 across the box's top, drawn as the picture holds it.
TEST_F(AboutBoxSuite, TheBannerAcrossTheTop)
{
    CAboutDlg box(nullptr, m_noted);
    ASSERT_TRUE(box.Create(kAboutDialog));
    Show(box);
    // The picture is loaded from the resource apart from the box, so the comparison does not lean
    // on the box's own drawing.
    const lummfc::ResourceBlock* block = lummfc::FindResourceBlockInModules(RT_BITMAP, MAKEINTRESOURCEW(kBannerBitmap));
    ASSERT_NE(nullptr, block);
    CBitmap banner;
    ASSERT_TRUE(banner.LoadFromMemory(block->data, block->size));
    const RECT place = RectIn(box.m_hWnd, kBanner);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.right - place.left, banner.GetWidth());
    EXPECT_EQ(place.bottom - place.top, banner.GetHeight());
    CRect client;
    box.GetClientRect(&client);
    EXPECT_EQ(banner.GetWidth(), client.Width()) << "across the whole top";
    EXPECT_LT(place.bottom, RectIn(box.m_hWnd, kProductName).top);

    const plat::WindowPixels image = Shown(box.m_hWnd);
    // The loop below indexes the shown image by the banner's size, so a smaller image has to stop
    // the test here.
    ASSERT_GE(image.height, banner.GetHeight());
    ASSERT_GE(image.width, banner.GetWidth());
    int differing = 0;
    for (int y = 0; y < banner.GetHeight(); ++y)
        for (int x = 0; x < banner.GetWidth(); ++x) {
            // Each image is indexed with its own width, as the window may be wider than the
            // banner. For x 3, y 2 and a width of 400 the offset is (2 * 400 + 3) * 4 = 3212.
            const uint8_t* shown = &image.bgra[(size_t(y) * image.width + x) * 4];
            const uint8_t* drawn = banner.GetPixels() + (size_t(y) * banner.GetWidth() + x) * 4;
            // Three bytes are compared, leaving alpha out, and a pixel counts once however many of
            // them differ.
            differing += !std::equal(shown, shown + 3, drawn);
        }
    EXPECT_EQ(differing, 0);
    box.DestroyWindow();
}

TEST_F(AboutBoxSuite, TheAgreementBlackOnGrey)
{
    CAboutEula eula(nullptr, m_noted);
    ASSERT_TRUE(eula.Create(kEulaDialog));
    Show(eula);
    const lummfc::ResourceBlock* text = lummfc::FindResourceBlockInModules(RT_HTML, MAKEINTRESOURCEW(kAgreementText));
    ASSERT_NE(nullptr, text);
    // The expected string takes the block's stated size, so the edit must hold the resource byte
    // for byte, line ends included.
    EXPECT_EQ(std::string(static_cast<const char*>(text->data), text->size), Text(eula, kAgreementEdit));
    EXPECT_EQ("2.5.0.17", Text(eula, kFileVersion));
    // The high count asks for a filled area; a few stray pixels of that colour would not do.
    EXPECT_GT(CountColour(eula.m_hWnd, kAgreementGround), 1000) << "the edit's ground";
    eula.DestroyWindow();
}

} // namespace about_box_test
