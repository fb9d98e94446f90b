// The layout rules: the name rule in its order with its exact messages, the
// size texts read and rewritten, the 50x50 floor and the size suggestions.
#include "lumide/wizards/core/layout/LayoutRules.h"
#include "tests/wizards/layout/LayoutDialogFixture.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/util/TiNames.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumide::wizards;

namespace LayoutRulesTest {

using layoutdialogfixture::Find;

struct Form {
    explicit Form(const char* layouts)
        : doc(new Cy_XmlDoc())
    {
        std::string text = std::string(R"(<FDL version="1.5"><Form><Layouts>)") + layouts + "</Layouts></Form></FDL>";
        EXPECT_TRUE(doc->LoadXML(text.c_str(), -1));
    }
    _xmlNode* Element() const { return Find(doc->GetRootNode(), "Form"); }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

// Fetches the message from the identifier check itself, so the table below follows its wording and
// holds no copy of it. The call must return 0, which means the name was refused.
CString IdMessage(const char16_t* name)
{
    CString message;
    EXPECT_EQ(CheckValidIDString(name, &message, 0), 0) << CString(name).ToUtf8();
    return message;
}

TEST(LayoutRules, TheNameRuleRefusesInItsOrderWithItsExactMessages)
{
    // The unnamed layout is the default one. "layout01" differs from the tested "Layout01" only in
    // case, and "Wide" is an exact duplicate.
    Form form(R"(<Layout/><Layout name="layout01"/><Layout name="Wide"/>)");
    struct Row {
        const char16_t* name;
        LayoutDialog dialog;
        bool accepted;
        CString text;
        const char16_t* caption;
        UINT icon;
    };
    // The rows follow the order of the checks: empty name, invalid identifier, the reserved word
    // Default in either spelling, duplicate. An accepted name leaves text and caption empty and
    // the icon 0. Only the wording for an empty name depends on the dialog.
    const Row rows[] = {
        {u"", LayoutDialog::AddLayout, false, u"Name is Empty. Enter Name.", u"Warning", MB_ICONEXCLAMATION},
        {u"", LayoutDialog::AddSubLayout, false, u"Name is empty. Enter Name.", u"Warning", MB_ICONEXCLAMATION},
        {u"1a", LayoutDialog::AddLayout, false, IdMessage(u"1a"), u"Error", MB_ICONERROR},
        {u"a.b", LayoutDialog::AddLayout, false, IdMessage(u"a.b"), u"Error", MB_ICONERROR},
        {u"a b", LayoutDialog::AddSubLayout, false, IdMessage(u"a b"), u"Error", MB_ICONERROR},
        {u"Default", LayoutDialog::AddLayout, false,
         u"Cannot use the name. The name 'Default' is invalid identifier.", u"Error", MB_ICONERROR},
        {u"DEFAULT", LayoutDialog::AddSubLayout, false,
         u"Cannot use the name. The name 'DEFAULT' is invalid identifier.", u"Error", MB_ICONERROR},
        {u"Layout01", LayoutDialog::AddLayout, true, u"", u"", 0},
        {u"Wide", LayoutDialog::AddLayout, false, u"The name 'Wide' is already exist.", u"Error", MB_ICONERROR},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CString(row.name).ToUtf8());
        LayoutVerdict verdict = CheckLayoutName(row.name, form.Element(), row.dialog);
        EXPECT_EQ(verdict.accepted, row.accepted);
        // Both sides are converted to UTF-8, so a failure prints readable text.
        EXPECT_EQ(verdict.text.ToUtf8(), row.text.ToUtf8());
        EXPECT_EQ(verdict.caption.ToUtf8(), CString(row.caption).ToUtf8());
        EXPECT_EQ(verdict.icon, row.icon);
    }
    // The identifier messages are the identifier check's own, not empty.
    EXPECT_FALSE(IdMessage(u"1a").IsEmpty());
}

// Without an owner there are no layouts to compare with, so a name that would be a duplicate
// passes. The checks of the name itself do not need the form.
TEST(LayoutRules, TheDuplicateTestIsCaseSensitiveAndSkippedWithoutAnOwner)
{
    Form form(R"(<Layout/><Layout name="Layout01"/>)");
    LayoutVerdict verdict = CheckLayoutName(u"Layout01", form.Element(), LayoutDialog::AddLayout);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_EQ(verdict.text.ToUtf8(), "The name 'Layout01' is already exist.");
    EXPECT_TRUE(CheckLayoutName(u"layout01", form.Element(), LayoutDialog::AddLayout).accepted);
    EXPECT_TRUE(CheckLayoutName(u"Layout01", nullptr, LayoutDialog::AddLayout).accepted);
    // The name rule still runs without an owner.
    EXPECT_FALSE(CheckLayoutName(u"default", nullptr, LayoutDialog::AddSubLayout).accepted);
}

TEST(LayoutRules, SizeTextsReadAsTheLibraryReadsAWideIntegerAndRewriteWithPercentD)
{
    struct Row {
        const char16_t* text;
        int value;
        const char* normalised;
    };
    // Leading blanks and a sign are accepted, and reading stops at the first character that is not
    // a digit: "320px" gives 320, "px320" gives 0. A leading zero does not mean octal, so "0320"
    // is 320. Values beyond the range of int stop at its limits.
    const Row rows[] = {
        {u"0320", 320, "320"}, {u"320px", 320, "320"},   {u"12px", 12, "12"},  {u"px320", 0, "0"},
        {u"", 0, "0"},         {u"  -5", -5, "-5"},      {u"+64", 64, "64"},   {u"300abc", 300, "300"},
        {u"\t 480", 480, "480"}, {u"99999999999999999999", 2147483647, "2147483647"},
        {u"-99999999999999999999", -2147483647 - 1, "-2147483648"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CString(row.text).ToUtf8());
        EXPECT_EQ(LayoutSizeValue(row.text), row.value);
        EXPECT_EQ(NormaliseLayoutSize(row.text).ToUtf8(), row.normalised);
    }
}

TEST(LayoutRules, SizesBelowFiftyAreRefusedAndFiftyByFiftyIsAccepted)
{
    // One side below 50 is enough to refuse the pair, whichever side it is. Zero and negative
    // numbers, which the size reader can return, are covered by the same check.
    for (auto [width, height] : {std::pair{49, 300}, std::pair{300, 49}, std::pair{0, 0}, std::pair{-5, 640}}) {
        LayoutVerdict verdict = CheckLayoutSize(width, height);
        EXPECT_FALSE(verdict.accepted) << width << "x" << height;
        EXPECT_EQ(verdict.text.ToUtf8(), "Enter a size larger than 50x50.");
        EXPECT_EQ(verdict.caption.ToUtf8(), "Error");
        EXPECT_EQ(verdict.icon, static_cast<UINT>(MB_ICONERROR));
    }
    EXPECT_TRUE(CheckLayoutSize(50, 50).accepted);
    EXPECT_TRUE(CheckLayoutSize(360, 640).accepted);
    // A refused text is refused after its rewrite.
    EXPECT_FALSE(CheckLayoutSize(LayoutSizeValue(u"px320"), 640).accepted);
}

TEST(LayoutRules, TheSizeSuggestionsAreTheTwentyEightSizesAscending)
{
    std::string joined;
    // Starting from 0 makes the loop prove that the sizes are positive, strictly ascending and
    // free of duplicates.
    int previous = 0;
    for (int size : LayoutSizeSuggestions()) {
        EXPECT_GT(size, previous);
        previous = size;
        joined += (joined.empty() ? "" : ",") + std::to_string(size);
    }
    // Comparing the joined text fixes values, order and number of the sizes in one check.
    EXPECT_EQ(joined, "240,320,360,384,400,480,512,540,600,640,720,768,800,854,960,1024,1050,1080,1280,1536,1600,"
                      "1920,2048,2100,2400,2560,2800,3200");
}

}  // namespace LayoutRulesTest
