// The font enumerator under the bundled font set: every face once, sorted
// without regard to case, each with its record and type word.
#include "lumuikit/misc/CXTPFontEnum.h"

#include <gtest/gtest.h>

namespace font_enum_test {

TEST(FontEnumKit, ListsTheFacesOnceSortedWithTheirRecords)
{
    CXTPFontEnum& fonts = CXTPFontEnum::Get();
    fonts.Init();
    CList<CXTPLogFont, CXTPLogFont&>& list = fonts.GetFontList();
    ASSERT_GT(list.GetCount(), 0);
    CString previous;
    for (POSITION at = list.GetHeadPosition(); at != nullptr;) {
        const CXTPLogFont& record = list.GetNext(at);
        const CString face(record.lfFaceName);
        EXPECT_FALSE(face.IsEmpty());
        EXPECT_EQ(record.dwType, DWORD(TRUETYPE_FONTTYPE));
        EXPECT_EQ(record.lfCharSet, BYTE(DEFAULT_CHARSET));
        if (!previous.IsEmpty())
            EXPECT_LT(previous.CompareNoCase(face), 0) << "sorted, once each";
        previous = face;
    }
    const CString first(list.GetHead().lfFaceName);
    CString shouted = first;
    shouted.MakeUpper();
    EXPECT_TRUE(fonts.DoesFontExist(shouted)) << "found without regard to case";
    ASSERT_NE(fonts.FindFont(first), nullptr);
    EXPECT_EQ(CString(fonts.FindFont(first)->lfFaceName), first);
    EXPECT_FALSE(fonts.DoesFontExist(u"No Such Face 12345"));
    EXPECT_GT(fonts.GetMaxWidth(), 0);
}

}  // namespace font_enum_test
