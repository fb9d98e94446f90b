// LoadString and Format from a string id over the installed lookup: with
// none a program on the strings alone finds no string and keeps its text;
// with one, the module's and the default roads each ask their own member.
#include "lumstrings/strings/CString.h"
#include "lumstrings/strings/StringLookup.h"

#include <gtest/gtest.h>

namespace {

class OneStringLookup : public lummfc::StringLookup {
public:
    const char16_t* Find(HINSTANCE module, UINT id) const override
    {
        return module == kModule && id == 7 ? u"module %d" : nullptr;
    }
    const char16_t* Find(UINT id) const override { return id == 7 ? u"default %d" : nullptr; }

    static inline const HINSTANCE kModule = reinterpret_cast<HINSTANCE>(0x10);
};

class StringLookupTest : public ::testing::Test {
protected:
    void SetUp() override { m_saved = lummfc::GetStringLookup(); }
    void TearDown() override { lummfc::SetStringLookup(m_saved); }

private:
    const lummfc::StringLookup* m_saved = nullptr;
};

TEST_F(StringLookupTest, WithoutALookupNoStringLoadsAndTheTextStays)
{
    lummfc::SetStringLookup(nullptr);
    CString text(u"kept");
    EXPECT_FALSE(text.LoadString(7));
    EXPECT_FALSE(text.LoadString(OneStringLookup::kModule, 7));
    text.Format(7u, 1);
    EXPECT_EQ(text.ToUtf8(), "kept");
}

TEST_F(StringLookupTest, TheLookupAnswersBothRoads)
{
    const OneStringLookup lookup;
    lummfc::SetStringLookup(&lookup);
    CString text(u"kept");
    EXPECT_TRUE(text.LoadString(7));
    EXPECT_EQ(text.ToUtf8(), "default %d");
    EXPECT_TRUE(text.LoadString(OneStringLookup::kModule, 7));
    EXPECT_EQ(text.ToUtf8(), "module %d");
    text = u"kept";
    EXPECT_FALSE(text.LoadString(8));
    EXPECT_FALSE(text.LoadString(nullptr, 7));
    EXPECT_EQ(text.ToUtf8(), "kept");
    text.Format(7u, 3);
    EXPECT_EQ(text.ToUtf8(), "default 3");
}

}  // namespace
