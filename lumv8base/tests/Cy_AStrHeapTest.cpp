// Code-page text blocks both ways, through the platform's code pages.
#include "lumv8base/text/Cy_AStrHeap.h"
#include "lumv8base/text/Cy_XStrHeap.h"

#include <gtest/gtest.h>

#include <string>

namespace lumrt {
namespace {

// Converts each row's UTF-16 text to code-page bytes and back, comparing both results, then checks
// refused code pages and counted lengths. Each block is handed back with Release once its checks
// are done.
TEST(CyAStrHeap, TextInACodePageAndBack)
{
    struct Row {
        uint32_t codePage;
        std::u16string text;
        std::string bytes;
    } rows[] = {
        {65001, u"\u00E9\U0001F600", "\xC3\xA9\xF0\x9F\x98\x80"},
        {932, u"\u3042A", "\x82\xA0" "A"},
        {949, u"\uD55C", "\xC7\xD1"},
        {65001, u"", ""},
    };
    for (const Row& row : rows) {
        // Length -1 reads up to the terminating zero. The first row is three units, one for the
        // accented letter and a surrogate pair, and gives 2 + 4 = 6 bytes.
        Cy_AStrHeap* bytes = Cy_AStrHeap::CreateAStrHeapFromXStr(row.text.c_str(), -1, row.codePage);
        ASSERT_NE(nullptr, bytes) << row.codePage;
        EXPECT_EQ(row.bytes, std::string(bytes->GetData(), static_cast<size_t>(bytes->GetLength())));
        EXPECT_EQ(0, bytes->GetData()[bytes->GetLength()]);
        bytes->Release();
        Cy_XStrHeap* text = Cy_XStrHeap::CreateXStrHeapFromAStr(row.bytes.data(), static_cast<int32_t>(row.bytes.size()),
                                                                row.codePage);
        ASSERT_NE(nullptr, text) << row.codePage;
        EXPECT_EQ(row.text, std::u16string(text->GetData(), static_cast<size_t>(text->GetLength())));
        text->Release();
    }
    // A refused code page gives null both ways, which stays distinct from the empty row, where a
    // block of length 0 comes back.
    EXPECT_EQ(nullptr, Cy_AStrHeap::CreateAStrHeapFromXStr(u"x", 1, 4242));
    EXPECT_EQ(nullptr, Cy_XStrHeap::CreateXStrHeapFromAStr("x", 1, 4242));
    // A length counts units or bytes, not up to a zero.
    Cy_AStrHeap* part = Cy_AStrHeap::CreateAStrHeapFromXStr(u"abc", 2, 65001);
    ASSERT_NE(nullptr, part);
    EXPECT_EQ(std::string("ab"), part->GetData());
    part->Release();
}

}  // namespace
}  // namespace lumrt
