// What the popup menu paints, read back from the window: its items in
// their states' item styles (the hot item in the mouseover style, a
// disabled item greyed even while hot), the separator line, the check
// column, the expand arrow and the hot-key text. The scene is compared
// with scenes/popupmenu.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen (scenes/
// popupmenu-gtk.png is such a screenshot, taken under Xvfb); a scene that
// differs writes what the window showed to popupmenu-actual.png in the
// working folder.
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "tests/Button/ButtonScene.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace lum_button_test;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kHot = 0xFF2B6CB0;
constexpr uint32_t kLine = 0xFF1A202C;

// The rows: id, caption, level, enable, check, hotkey.
const char* const kRows[][6] = {
    {"open", "Open", "0", "", "", "Ctrl+O"}, {"sep", "-", "0", "", "", ""},
    {"recent", "Recent", "0", "", "", ""},   {"a", "a.txt", "1", "", "", ""},
    {"saved", "Autosave", "0", "", "true", ""}, {"quit", "Quit", "0", "false", "", "Alt+F4"},
};

std::string Dataset()
{
    const char* columns[] = {"id", "caption", "level", "enable", "check", "hotkey"};
    std::string xml = "&lt;Dataset&gt;&lt;ColumnInfo&gt;";
    for (const char* column : columns)
        xml += std::string("&lt;Column id=&quot;") + column + "&quot; type=&quot;STRING&quot; size=&quot;20&quot;/&gt;";
    xml += "&lt;/ColumnInfo&gt;&lt;Rows&gt;";
    for (const auto& row : kRows) {
        xml += "&lt;Row&gt;";
        for (int i = 0; i < 6; ++i)
            xml += std::string("&lt;Col id=&quot;") + columns[i] + "&quot;&gt;" + row[i] + "&lt;/Col&gt;";
        xml += "&lt;/Row&gt;";
    }
    return xml + "&lt;/Rows&gt;&lt;/Dataset&gt;";
}

class PopupMenuPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(200, 140, R"(<PopupMenu id="menu" left="10" top="10" width="170" height="116"/>)");
        menu = Get<Cy_PopupMenu>("menu");
        ASSERT_NE(menu, nullptr);
        const char* names[] = {"id", "caption", "level", "enable", "", "check", "hotkey", ""};
        for (int column = 0; column < Cy_PopupMenu::kColumnCount; ++column)
            menu->SetColumnName(column, Cy_XString(names[column]));
        std::string text = Dataset();
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"},
                                       {"&quot;", "\""}})
            for (size_t at; (at = text.find(from)) != std::string::npos;)
                text.replace(at, from.size(), to);
        ASSERT_EQ(menu->set_innerdataset(Cy_Variant(Cy_XString(text.c_str()))), 0);
        // The states' rules first: setting the style replaces the inline
        // values.
        ASSERT_EQ(menu->SetProperty(Cy_XString("style"),
                                    Cy_Variant(Cy_XString(":mouseover{itembackground:#2b6cb0;color:#ffffff} "
                                                          ":disabled{color:#a0aec0}"))),
                  0);
        for (const auto& [name, value] : {std::pair<const char*, const char*>{"font", "antialias 11 DejaVu Sans"},
                                          {"padding", "2"},
                                          {"border", "1px solid #4a5568"},
                                          {"background", "#ffffff"},
                                          })
            ASSERT_EQ(menu->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
        ASSERT_EQ(menu->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("#1a202c"))), 0);
        ASSERT_EQ(menu->SetItemStyle(menu->itempadding, "Padding", Cy_Variant(Cy_XString("0 6 0 4"))), 0);
        ASSERT_EQ(menu->SetItemStyle(menu->itemheight, "Scalar", Cy_Variant(Cy_XString("20"))), 0);
        Cy_Size size;
        menu->MeasureMenu(size);
        ASSERT_EQ(menu->iconColumnShown, 1);
        menu->hotRow = 2;
        PaintAll();
    }

    // The window point dx, dy into the padded client area (inside the
    // border and the padding of 2).
    Cy_Point At(int dx, int dy) const
    {
        const Cy_Rect rect = menu->GetRect();
        return Cy_Point(rect.left + 3 + dx, rect.top + 3 + dy);
    }

    Cy_PopupMenu* menu = nullptr;
};

TEST_F(PopupMenuPaint, ItemsInTheirStatesWithSeparatorArrowAndKeys)
{
    // Open 0..20, separator 20..23 (its line at 21), Recent 23..43 (hot),
    // Autosave 43..63, Quit 63..83 (disabled).
    EXPECT_EQ(PixelAt(At(2, 2).x, At(2, 2).y), kWhite);
    EXPECT_EQ(PixelAt(At(5, 21).x, At(5, 21).y), kLine);
    EXPECT_EQ(PixelAt(At(5, 20).x, At(5, 20).y), kWhite);
    EXPECT_EQ(PixelAt(At(2, 25).x, At(2, 25).y), kHot);
    EXPECT_EQ(PixelAt(At(2, 45).x, At(2, 45).y), kWhite);
    EXPECT_EQ(menu->Pos2Index(At(30, 10)), 0);
    EXPECT_EQ(menu->Pos2Index(At(30, 21)), -1);
    EXPECT_EQ(menu->Pos2Index(At(30, 30)), 2);
    EXPECT_EQ(menu->Pos2Index(At(30, 70)), 5);
    // Hot and disabled: not drawn hot.
    menu->hotRow = 5;
    PaintAll();
    EXPECT_EQ(PixelAt(At(2, 65).x, At(2, 65).y), kWhite);
    menu->hotRow = 2;
    PaintAll();

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Menu/scenes/popupmenu.png";
    if (const char* save = std::getenv("LUM_POPUPMENU_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("popupmenu-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in popupmenu-actual.png";
    }
}

}  // namespace
