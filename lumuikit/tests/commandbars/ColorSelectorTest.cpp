// The colour selector in a colour popup's drop-down: its cells, the pick
// that reaches the site (the notification with the colour, then the
// command) and shows on the popup button, a click between cells that
// chooses nothing, and the picture of the open drop-down.
#include "BarsScene.h"

#include "lumuikit/commandbars/CXTPControlColorSelector.h"
#include "lumuikit/commandbars/CXTPControlPopupColor.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <filesystem>
#include <functional>

namespace ColorSelectorTest_ns {

using namespace bars_scene;

class ColorSelector : public BarsScene {
protected:
    // A colour popup on the Standard bar whose drop-down holds the
    // selector (id kFind) and a "More Colors..." button (kOne).
    void MakeColourPopup()
    {
        CXTPToolBar* standard = nullptr;
        for (int i = 0; i < bars->GetCount() && !standard; ++i)
            standard = dynamic_cast<CXTPToolBar*>(bars->GetAt(i));
        ASSERT_NE(nullptr, standard);
        colour = static_cast<CXTPControlPopupColor*>(standard->GetControls()->Add(new CXTPControlPopupColor, kTwo));
        drop = CXTPPopupBar::CreatePopupBar(bars);
        selector = static_cast<CXTPControlColorSelector*>(drop->GetControls()->Add(new CXTPControlColorSelector, kFind));
        CXTPControl* more = drop->GetControls()->Add(xtpControlButton, kOne);
        more->SetCaption(u"More Colors...");
        more->SetBeginGroup(TRUE);
        colour->SetCommandBar(drop);
        drop->InternalRelease();
    }
    // The screen point of cell nIndex's centre.
    POINT CellCentre(int nIndex) const
    {
        const CPoint centre = selector->GetCellRect(nIndex).CenterPoint();
        POINT p{centre.x, centre.y};
        ::ClientToScreen(drop->GetSafeHwnd(), &p);
        return p;
    }
    // Tracks the drop-down at a point, running `inside` while it is open.
    UINT Track(std::function<void()> inside)
    {
        plat::headless::ScriptWhenBlocked(std::move(inside));
        return CXTPCommandBars::TrackPopupMenu(drop, 0, 200, 150, frame);
    }

    static void Escape()
    {
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    }

    CXTPControlPopupColor* colour = nullptr;
    CXTPPopupBar* drop = nullptr;
    CXTPControlColorSelector* selector = nullptr;
};

TEST_F(ColorSelector, TheCellsAreTheStandardColoursByRows)
{
    MakeColourPopup();
    selector->SetRect(CRect(10, 20, 200, 200));
    struct Row {
        CPoint at;
        int cell;
    };
    const Row rows[] = {
        {{12, 22}, 0}, {{29, 39}, 0}, {{30, 22}, 1}, {{12 + 7 * 18, 22}, 7}, {{12 + 8 * 18, 22}, -1},
        {{12, 22 + 4 * 18}, 32}, {{12 + 7 * 18 + 17, 22 + 4 * 18 + 17}, 39}, {{12, 22 + 5 * 18}, -1},
        {{11, 22}, -1}, {{12, 21}, -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.cell, selector->HitTest(row.at)) << row.at.x << "," << row.at.y;
    EXPECT_EQ(CRect(12 + 18, 22 + 18, 12 + 36, 22 + 36), selector->GetCellRect(9));
    EXPECT_EQ(RGB(0, 0, 0), CXTPControlColorSelector::GetStandardColor(0));
    EXPECT_EQ(RGB(255, 0, 0), CXTPControlColorSelector::GetStandardColor(16));
    EXPECT_EQ(RGB(255, 255, 255), CXTPControlColorSelector::GetStandardColor(39));
    EXPECT_EQ(RGB(0, 0, 0), CXTPControlColorSelector::GetStandardColor(40));
    CDC* none = nullptr;
    EXPECT_EQ(CSize(148, 94), selector->GetSize(none));
}

TEST_F(ColorSelector, APickedColourReachesTheSiteThenItsCommand)
{
    MakeColourPopup();
    const UINT answer = Track([this] {
        ASSERT_TRUE(drop->IsWindowVisible());
        const POINT at = CellCentre(16);  // red
        plat::headless::Click(at.x, at.y);
    });
    EXPECT_EQ(TRUE, answer);
    ASSERT_EQ(1u, frame->colourPicks.size());
    EXPECT_EQ(RGB(255, 0, 0), frame->colourPicks[0].first);
    EXPECT_EQ(0u, frame->colourPicks[0].second) << "the notification comes before the command";
    EXPECT_EQ(std::vector<UINT>{kFind}, frame->commands);
    EXPECT_EQ(RGB(255, 0, 0), selector->GetColor());
    EXPECT_EQ(RGB(255, 0, 0), colour->GetColor()) << "the popup button shows the colour";
    EXPECT_FALSE(drop->IsPopupOpen());

    // Between the cells (the margin) nothing is chosen and the drop-down
    // stays until Escape.
    frame->commands.clear();
    plat::headless::ScriptWhenBlocked([this] {
        CRect rc = selector->GetRect();
        POINT at{rc.left + 1, rc.top + 1};
        ::ClientToScreen(drop->GetSafeHwnd(), &at);
        plat::headless::Click(at.x, at.y);
    });
    const UINT none = Track([this] {
        EXPECT_TRUE(drop->IsWindowVisible()) << "still open";
        Escape();
    });
    EXPECT_EQ(0u, none);
    EXPECT_TRUE(frame->commands.empty());
    EXPECT_EQ(1u, frame->colourPicks.size());
}

TEST_F(ColorSelector, TheKeysMoveOverTheCellsAndOnToTheNextRow)
{
    MakeColourPopup();
    const auto press = [](UINT key) {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
    };
    // Down selects the grid, the first arrow puts the focus on cell 0;
    // then right twice and down once: cell 10 (dark yellow).
    plat::headless::ScriptWhenBlocked([&] {
        for (UINT key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_LEFT, VK_RIGHT, VK_DOWN})
            press(key);
    });
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_EQ(10, selector->GetFocusedCell());
        press(VK_RETURN);
    });
    EXPECT_EQ(TRUE, CXTPCommandBars::TrackPopupMenu(drop, 0, 200, 150, frame));
    ASSERT_EQ(1u, frame->colourPicks.size());
    EXPECT_EQ(RGB(128, 128, 0), frame->colourPicks[0].first);
    EXPECT_EQ(std::vector<UINT>{kFind}, frame->commands);

    // From the chosen colour's cell, down past the last row: "More
    // Colors..." takes the selection and Enter runs it.
    frame->commands.clear();
    selector->SetColor(RGB(255, 255, 255));
    plat::headless::ScriptWhenBlocked([&] {
        for (UINT key : {VK_DOWN, VK_LEFT, VK_DOWN})
            press(key);
    });
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_EQ(-1, selector->GetFocusedCell());
        EXPECT_EQ(drop->GetControl(1), drop->GetSelected());
        press(VK_RETURN);
    });
    EXPECT_EQ(TRUE, CXTPCommandBars::TrackPopupMenu(drop, 0, 200, 150, frame));
    EXPECT_EQ(std::vector<UINT>{kOne}, frame->commands);
    EXPECT_EQ(1u, frame->colourPicks.size());
}

TEST_F(ColorSelector, ThePictureOfTheOpenDropDown)
{
    MakeColourPopup();
    selector->SetColor(RGB(0, 128, 0));
    plat::headless::Image image;
    Track([this, &image] {
        EXPECT_TRUE(plat::headless::GetComposedImage(drop->GetSafeHwnd(), &image));
        Escape();
    });
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "lumuikit-pictures";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(plat::headless::SaveImagePng(image, (folder / "colour-selector.png").string()));
    ASSERT_GT(image.width, 148);
    // The swatch of cell 16 (red) and the chosen cell's frame (green, 11).
    const CRect red = selector->GetCellRect(16);
    const auto pixel = [&image](int x, int y) {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        return RGB(image.bgra[at + 2], image.bgra[at + 1], image.bgra[at]);
    };
    EXPECT_EQ(RGB(255, 0, 0), pixel(red.CenterPoint().x, red.CenterPoint().y));
    const CRect chosen = selector->GetCellRect(11);
    EXPECT_NE(pixel(red.left, red.top), pixel(chosen.left, chosen.top)) << "the chosen cell is framed";
    EXPECT_EQ(RGB(0, 128, 0), pixel(chosen.CenterPoint().x, chosen.CenterPoint().y));
}

}  // namespace ColorSelectorTest_ns
