// The kit's string table: its texts load by number from the kit's module,
// and an application's table with the same numbers does not shadow them.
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
