// The kit's string table: its texts load by number from the kit's module,
// and an application's table with the same numbers does not shadow them;
// the split cursors, found through the framework's resource lookup.
#include "lumuikit/resources/KitResources.h"

#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"

#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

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

TEST(KitResources, SplitCursorsAreTheSizingCursors)
{
    EXPECT_EQ(lumuikit::LoadKitCursor(XTP_IDC_VSPLITBAR), LoadCursorW(nullptr, IDC_SIZEWE));
    EXPECT_EQ(lumuikit::LoadKitCursor(XTP_IDC_HSPLITBAR), LoadCursorW(nullptr, IDC_SIZENS));
    EXPECT_NE(lumuikit::LoadKitCursor(XTP_IDC_VSPLITBAR), nullptr);
    EXPECT_EQ(lumuikit::LoadKitCursor(30982), nullptr);
}

TEST(KitResources, SplitCursorsLoadFromTheResourceChain)
{
    // As a splitter of the application loads them: find the module that
    // holds the group cursor, then load the cursor from it.
    struct Case {
        UINT id;
        LPCWSTR standard;
    };
    for (const Case& c : {Case{XTP_IDC_VSPLITBAR, IDC_SIZEWE}, Case{XTP_IDC_HSPLITBAR, IDC_SIZENS}}) {
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(c.id), RT_GROUP_CURSOR);
        EXPECT_EQ(module, lumuikit::KitModule()) << c.id;
        EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(c.id), RT_GROUP_CURSOR), nullptr) << c.id;
        EXPECT_EQ(LoadCursorW(module, MAKEINTRESOURCEW(c.id)), LoadCursorW(nullptr, c.standard)) << c.id;
    }
    // An application's own cursor of the number comes first.
    static const BYTE appCursor[] = {0};
    lummfc::RegisterResource(lummfc::GetApplicationModule(), RT_GROUP_CURSOR, MAKEINTRESOURCEW(XTP_IDC_HSPLITBAR),
                             appCursor, sizeof appCursor);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(XTP_IDC_HSPLITBAR), RT_GROUP_CURSOR),
              lummfc::GetApplicationModule());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(XTP_IDC_VSPLITBAR), RT_GROUP_CURSOR), lumuikit::KitModule());
}
