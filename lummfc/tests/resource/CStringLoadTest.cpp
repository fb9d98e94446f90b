// CString::LoadString and Format from a string id: the strings follow the
// current resource module and fall back to the application's table.
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "lumstrings/strings/CString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The test registers two string tables under made-up module handles and switches the current
// resource module to see which table answers; Narrow gives UTF-8 text to compare with plain
// literals.
std::string Narrow(const CString& text) { return text.ToUtf8(); }

}  // namespace

TEST(CStringLoad, StringsFollowTheCurrentResourceModule)
{
    static char appAnchor, libraryAnchor;
    HINSTANCE app = reinterpret_cast<HINSTANCE>(&appAnchor);
    HINSTANCE library = reinterpret_cast<HINSTANCE>(&libraryAnchor);
    static const STRINGTABLEROW appRows[] = {{61440, u"App %d"}, {61441, u"Only in the app"}};
    static const STRINGTABLEROW libraryRows[] = {{61440, u"Library %s"}};
    lummfc::RegisterStringTable(app, appRows, 2);
    lummfc::RegisterStringTable(library, libraryRows, 1);
    HINSTANCE previous = lummfc::GetApplicationModule();
    lummfc::SetApplicationModule(app);

    CString text;
    EXPECT_TRUE(text.LoadString(61440));
    EXPECT_EQ(Narrow(text), "App %d");
    text.Format(61440, 7);
    EXPECT_EQ(Narrow(text), "App 7");

    AfxSetResourceHandle(library);
    EXPECT_TRUE(text.LoadString(61440));
    EXPECT_EQ(Narrow(text), "Library %s");
    EXPECT_TRUE(text.LoadString(61441));
    EXPECT_EQ(Narrow(text), "Only in the app");
    // Strings are found by blocks of sixteen ids, numbered id / 16 + 1: 61441 gives 3841, and so
    // does 61440. The library owns 61440, so the block search ends there, although the text of
    // 61441 came from the application.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(61441 / 16 + 1), RT_STRING), library);
    EXPECT_FALSE(text.LoadString(1));
    EXPECT_EQ(Narrow(text), "Only in the app");

    char16_t buffer[6];
    // The size counts the terminator: six units hold the five characters of "Only " and the null,
    // and the result is 5.
    EXPECT_EQ(LoadStringW(app, 61441, buffer, 6), 5);
    EXPECT_EQ(std::u16string(buffer), u"Only ");

    AfxSetResourceHandle(nullptr);
    lummfc::SetApplicationModule(previous);
}
