// What the menu bar paints, read back from the windows: its top items in
// their states' item styles (the hot item in the mouseover style, a
// disabled item greyed), and the open drop-down below the selected item
// in the popup* styles the bar lends it. The bar's window and the
// drop-down's window are put together at their places on the screen and
// compared with scenes/menubar.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen (scenes/
// menubar-gtk.png is such a screenshot, taken under Xvfb); a scene that
// differs writes what the windows showed to menubar-actual.png in the
// working folder.
#include "tests/Menu/MenuScene.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace lum_menu_test;

namespace {

constexpr uint32_t kBar = 0xFFEDF2F7;
constexpr uint32_t kHot = 0xFF2B6CB0;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kFrame = 0xFF4A5568;

// One image of the windows: the bar's window at its place and the
// drop-down's window over it at its own, in the bar window's
// coordinates.
struct Composite {
    plat::WindowPixels image;

    void Over(const plat::WindowPixels& part, int left, int top)
    {
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x) {
                const int tx = left + x, ty = top + y;
                if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height)
                    continue;
                std::copy_n(&part.bgra[(size_t(y) * part.width + x) * 4], 4,
                            &image.bgra[(size_t(ty) * image.width + tx) * 4]);
            }
    }
    uint32_t At(int x, int y) const
    {
        const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
};

class MenuBarPaint : public MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        if (IsSkipped())
            return;
        BuildBar(260, 120, 0, 0, 260);
        ASSERT_FALSE(HasFatalFailure());
        Bind({{0, "File"}, {1, "Open"}, {1, "Save"}, {1, "Close", "false"}, {0, "Edit"}, {0, "View"},
              {1, "Zoom"}, {0, "Help", "false"}});
        // The drop-down's states come from the bar's popup* rules.
        Set("style", ":mouseover{itembackground:#2b6cb0;color:#ffffff;popupitembackground:#2b6cb0;"
                     "popupcolor:#ffffff} :disabled{color:#a0aec0;popupcolor:#a0aec0}");
        for (const auto& [name, value] : {std::pair<const char*, const char*>{"font", "antialias 11 DejaVu Sans"},
                                          {"color", "#1a202c"},
                                          {"background", "#edf2f7"},
                                          {"itempadding", "0 10 0 10"},
                                          {"itembackground", "#edf2f7"},
                                          {"popupfont", "antialias 11 DejaVu Sans"},
                                          {"popupcolor", "#1a202c"},
                                          {"popupbackground", "#ffffff"},
                                          {"popupborder", "1px solid #4a5568"},
                                          {"popuppadding", "2"},
                                          {"popupitemheight", "20"},
                                          {"popupitempadding", "0 6 0 6"},
                                          {"popupitembackground", "#ffffff"}})
            Set(name, value);
    }

    // The windows as one image; the drop-down's place in it in where.
    Composite Shown(Cy_Rect& where)
    {
        Composite all{Presented()};
        Cy_Rect root;
        Window()->GetWindowRect(root);
        Cy_PopupMenu* popup = bar->GetPopupMenu();
        where = Cy_Rect();
        if (popup && popup->IsPopup()) {
            Cy_Window* inner = popup->GetPopupWindow()->innerWindow.Get();
            plat::WindowPixels part;
            EXPECT_TRUE(plat::ReadWindowPixels(inner->GetWindowHandle(), &part));
            Cy_Rect rect;
            inner->GetWindowRect(rect);
            where = Cy_Rect(rect.left - root.left, rect.top - root.top, rect.right - root.left,
                            rect.bottom - root.top);
            all.Over(part, where.left, where.top);
        }
        return all;
    }
};

TEST_F(MenuBarPaint, ABarWithItsDropDownOpen)
{
    // View is hot, File open with its first row hot.
    Press(ItemPoint(0));
    Release(ItemPoint(0));
    ASSERT_EQ(bar->IsPopupShown(), 1);
    // The pointer rests on the drop-down's first row.
    const Cy_Rect open = PopupRect();
    MoveTo(Cy_Point(open.left + 8, open.top + 3 + 10));
    ASSERT_EQ(bar->GetPopupMenu()->hotRow, 1);
    bar->hotRow = 5;
    PaintAll();
    bar->GetPopupMenu()->GetComponentCanvas()->RedrawCanvas(4);
    bar->GetPopupMenu()->GetPopupWindow()->innerWindow->UpdateWindow();
    Pump();

    Cy_Rect where;
    const Composite shown = Shown(where);
    Cy_Rect file, view;
    ASSERT_EQ(bar->GetItemRect(0, file), 0);
    ASSERT_EQ(bar->GetItemRect(5, view), 0);
    EXPECT_EQ(shown.At(file.left + 2, 2), kBar) << "the open item keeps the item background";
    EXPECT_EQ(shown.At(view.left + 2, 2), kHot) << "the hot item";
    EXPECT_EQ(shown.At(view.right + 2, 2), kBar);
    // The drop-down below File, framed, its hot row in the mouseover look
    // it takes from the bar.
    EXPECT_EQ(where.left, file.left);
    EXPECT_EQ(where.top, 24);
    EXPECT_EQ(where.Height(), 1 + 2 + 3 * 20 + 2 + 1);
    EXPECT_EQ(shown.At(where.left, where.top + 10), kFrame);
    EXPECT_EQ(shown.At(where.left + 4, where.top + 3 + 10), kHot);
    EXPECT_EQ(shown.At(where.left + 4, where.top + 3 + 30), kWhite);

    plat::WindowPixels image = shown.image;
    const std::string png =
        plat::EncodePng(image.bgra.data(), image.width, image.height, image.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Menu/scenes/menubar.png";
    if (const char* save = std::getenv("LUM_MENUBAR_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file_(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file_)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("menubar-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the windows differ from " << reference << "; what they showed is in menubar-actual.png";
    }
}

// Where a caption stands in its item: without itemalign in the middle
// both ways; a horizontal part alone keeps it in the middle vertically.
TEST_F(MenuBarPaint, ItemAlignPlacesTheCaption)
{
    Set("itempadding", "0 40 0 40");
    // The first and last columns and rows of File's caption in its cell.
    const auto inked = [&](int& left, int& top, int& right, int& bottom) {
        PaintAll();
        Cy_Rect cell;
        ASSERT_EQ(bar->GetItemRect(0, cell), 0);
        left = top = 10000, right = bottom = -1;
        // One read of the window: on the screen each read is a capture.
        const Composite shown{Presented()};
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x)
                if (shown.At(x, y) != kBar) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
    };
    int left, top, right, bottom;
    inked(left, top, right, bottom);
    ASSERT_LT(left, right);
    Cy_Rect cell;
    ASSERT_EQ(bar->GetItemRect(0, cell), 0);
    EXPECT_LE(std::abs((left - cell.left) - (cell.right - 1 - right)), 2) << "centred";
    EXPECT_LE(std::abs((top - cell.top) - (cell.bottom - 1 - bottom)), 3) << "middle";
    const int centredTop = top;
    Set("itemalign", "left");
    inked(left, top, right, bottom);
    EXPECT_LE(left - cell.left, 2) << "left";
    EXPECT_EQ(top, centredTop) << "still in the middle";
    Set("itemalign", "right bottom");
    inked(left, top, right, bottom);
    EXPECT_LE(cell.right - 1 - right, 2) << "right";
    EXPECT_GT(top, centredTop) << "bottom";
}

}  // namespace
