// The kit's string table: its texts load by number from the kit's module,
// and an application's table with the same numbers does not shadow them;
// the kit's cursor pictures, and the split cursors found through the
// framework's resource lookup.
#include "lumuikit/resources/KitResources.h"

#include "lumuikit/resources/KitCursors.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"

#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(KitResources, StringsLoadFromTheKitModuleOnly)
{
    static const STRINGTABLEROW appRows[] = {{XTP_IDS_ALLCOMMANDS, u"Application text"}};
    lummfc::RegisterStringTable(lummfc::GetApplicationModule(), appRows, 1);

    EXPECT_EQ(lumuikit::LoadKitString(XTP_IDS_NEWMENU), CString(u"New Menu"));
    EXPECT_EQ(lumuikit::LoadKitString(XTP_IDS_ALLCOMMANDS), CString(u"All Commands"));
    EXPECT_EQ(lumuikit::LoadKitString(XTP_IDS_BUILTINMENUS), CString(u"Built-in Menus"));
    EXPECT_TRUE(lumuikit::LoadKitString(1).IsEmpty());
    // The style names: a style's text is tested for the bold and the
    // italic name, so the last must hold both and the first neither.
    const CString bold = lumuikit::LoadKitString(XTP_IDS_FONTSTYLE_BOLD);
    const CString italic = lumuikit::LoadKitString(XTP_IDS_FONTSTYLE_ITALIC);
    const CString regular = lumuikit::LoadKitString(XTP_IDS_FONTSTYLE_REGULAR);
    const CString both = lumuikit::LoadKitString(XTP_IDS_FONTSTYLE_BOLDITALIC);
    EXPECT_EQ(regular, CString(u"Regular"));
    EXPECT_GE(both.Find(bold), 0);
    EXPECT_GE(both.Find(italic), 0);
    EXPECT_LT(regular.Find(bold), 0);
    EXPECT_LT(regular.Find(italic), 0);
    EXPECT_FALSE(lumuikit::LoadKitString(XTP_IDS_TABNAVIGATE_TIP).IsEmpty());

    WCHAR buffer[32];
    EXPECT_EQ(LoadStringW(lumuikit::KitModule(), XTP_IDS_NEWMENU, buffer, 32), 8);
}

// The kit's cursors are its own pictures, not the standard shapes: each is
// 32 x 32 with its hot spot where the shape acts, and its black pixels lie
// where the shape says (the bars of a splitter, the tip of a pointer, the
// slash of no-drop).
TEST(KitResources, CursorsAreTheKitsOwnPictures)
{
    EXPECT_NE(lumuikit::LoadKitCursor(XTP_IDC_VSPLITBAR), LoadCursorW(nullptr, IDC_SIZEWE));
    EXPECT_NE(lumuikit::LoadKitCursor(XTP_IDC_HSPLITBAR), LoadCursorW(nullptr, IDC_SIZENS));
    EXPECT_EQ(lumuikit::LoadKitCursor(XTP_IDC_VSPLITBAR), lumuikit::KitCursor(lumuikit::KitCursorShape::SplitLeftRight));
    EXPECT_EQ(lumuikit::LoadKitCursor(30982), nullptr);
    using lumuikit::KitCursorShape;
    struct Row {
        KitCursorShape shape;
        int hotX, hotY;
        // Points that are black and points that are clear.
        std::vector<std::pair<int, int>> black, clear;
    };
    const Row rows[] = {
        // Bars at x 12-13 and 18-19, arrows out to x 4 and 27.
        {KitCursorShape::SplitLeftRight, 16, 16, {{12, 10}, {19, 22}, {5, 16}, {26, 16}}, {{16, 10}, {16, 2}}},
        {KitCursorShape::SplitUpDown, 16, 16, {{10, 12}, {22, 19}, {16, 5}, {16, 26}}, {{10, 16}, {2, 16}}},
        {KitCursorShape::DividerLeftRight, 16, 16, {{15, 8}, {16, 24}}, {{13, 10}, {18, 10}}},
        {KitCursorShape::DividerHidden, 16, 16, {{14, 8}, {17, 24}}, {{12, 10}, {19, 10}}},
        {KitCursorShape::Hand, 5, 0, {{5, 0}, {4, 5}}, {{0, 0}, {20, 0}}},
        {KitCursorShape::DropMove, 0, 0, {{0, 0}, {0, 10}}, {{25, 0}, {0, 28}}},
        {KitCursorShape::DropCopy, 0, 0, {{0, 0}, {15, 21}, {12, 21}, {15, 19}}, {{25, 0}, {0, 28}}},
        {KitCursorShape::NoDrop, 16, 16, {{16, 16}, {9, 9}, {6, 16}}, {{20, 12}, {0, 0}}},
        {KitCursorShape::Move, 16, 16, {{3, 16}, {16, 3}, {28, 16}, {16, 28}, {16, 16}}, {{3, 3}, {28, 28}}},
        {KitCursorShape::SizeUpDown, 16, 16, {{16, 3}, {16, 28}}, {{3, 16}, {28, 16}}},
        {KitCursorShape::SizeLeftRight, 16, 16, {{3, 16}, {28, 16}}, {{16, 3}, {16, 28}}},
        {KitCursorShape::SizeDiagonalDown, 16, 16, {{5, 5}, {26, 26}, {16, 16}}, {{26, 5}, {5, 26}}},
        {KitCursorShape::SizeDiagonalUp, 16, 16, {{26, 5}, {5, 26}, {15, 16}}, {{5, 5}, {26, 26}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.shape));
        HCURSOR cursor = lumuikit::KitCursor(row.shape);
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor, lumuikit::KitCursor(row.shape)) << "made once";
        plat::IconPixels pixels;
        ASSERT_TRUE(plat::GetCursorPixels(cursor, pixels));
        ASSERT_EQ(pixels.width, 32);
        ASSERT_EQ(pixels.height, 32);
        EXPECT_EQ(pixels.hotX, row.hotX);
        EXPECT_EQ(pixels.hotY, row.hotY);
        auto at = [&](int x, int y) { return &pixels.bgra[(size_t(y) * 32 + size_t(x)) * 4]; };
        for (const auto& [x, y] : row.black) {
            EXPECT_EQ(at(x, y)[3], 255) << x << "," << y;
            EXPECT_EQ(at(x, y)[0], 0) << x << "," << y;
        }
        for (const auto& [x, y] : row.clear)
            EXPECT_EQ(at(x, y)[3], 0) << x << "," << y;
    }
}

TEST(KitResources, SplitCursorsLoadFromTheResourceChain)
{
    // As a splitter of the application loads them: find the module that
    // holds the group cursor, then load the cursor from it.
    struct Case {
        UINT id;
        lumuikit::KitCursorShape shape;
    };
    for (const Case& c : {Case{XTP_IDC_VSPLITBAR, lumuikit::KitCursorShape::SplitLeftRight},
                          Case{XTP_IDC_HSPLITBAR, lumuikit::KitCursorShape::SplitUpDown}}) {
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(c.id), RT_GROUP_CURSOR);
        EXPECT_EQ(module, lumuikit::KitModule()) << c.id;
        EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(c.id), RT_GROUP_CURSOR), nullptr) << c.id;
        EXPECT_EQ(LoadCursorW(module, MAKEINTRESOURCEW(c.id)), lumuikit::KitCursor(c.shape)) << c.id;
    }
    // An application's own cursor of the number comes first.
    static const BYTE appCursor[] = {0};
    lummfc::RegisterResource(lummfc::GetApplicationModule(), RT_GROUP_CURSOR, MAKEINTRESOURCEW(XTP_IDC_HSPLITBAR),
                             appCursor, sizeof appCursor);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(XTP_IDC_HSPLITBAR), RT_GROUP_CURSOR),
              lummfc::GetApplicationModule());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(XTP_IDC_VSPLITBAR), RT_GROUP_CURSOR), lumuikit::KitModule());
}
