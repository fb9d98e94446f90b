// The new selector dialog's texts: what each mode composes, and which
// texts it accepts.
#include "lumide/views/css/CssNewSelector.h"

#include "lumdesignmodel/css/cssLoader.h"

#include <gtest/gtest.h>

namespace CssNewSelectorTest_ns {

using namespace lumide::css;

TEST(CssNewSelector, ComposesByMode)
{
    const struct {
        // Filled by position: mode, base text, typed name, the flag that leaves out the "#" of a
        // sub-control, whether the id edit is enabled, and the id text.
        NewSelectorChoice choice;
        const char* text;
    } rows[] = {
        {{NewSelectorMode::New, CString(), CString(u"Button"), false, false, CString()}, "Button"},
        {{NewSelectorMode::Descendant, CString(u"Div"), CString(u"Button"), false, false, CString()}, "Div Button"},
        {{NewSelectorMode::SubControl, CString(u"Combo"), CString(u"comboedit"), false, false, CString()}, "Combo>#comboedit"},
        {{NewSelectorMode::SubControl, CString(u"Combo"), CString(u"comboedit"), true, false, CString()}, "Combo>comboedit"},
        {{NewSelectorMode::Child, CString(u"Form"), CString(u"Button"), false, false, CString()}, "Form>Button"},
        {{NewSelectorMode::New, CString(), CString(u"Button"), false, true, CString(u"btn1")}, "Button#btn1"},
        // An id edit that is not enabled adds nothing.
        {{NewSelectorMode::New, CString(), CString(u"Button"), false, false, CString(u"btn1")}, "Button"},
        {{NewSelectorMode::SubControl, CString(u"Combo"), CString(), false, false, CString()}, "Combo>"},
    };
    // The modes differ in the joint: a space for Descendant, ">" for Child, ">#" for SubControl.
    // With an empty name SubControl stops at "Combo>" and adds no "#".
    for (const auto& row : rows)
        EXPECT_EQ(row.text, ComposeSelectorText(row.choice).ToUtf8()) << row.text;
    EXPECT_EQ(std::u16string(u"Add Child Selector"), NewSelectorCaption(NewSelectorMode::Child));
    EXPECT_EQ(std::u16string(u"New Selector"), NewSelectorCaption(NewSelectorMode::New));
}

// The Add commands start from the rule's last selector, its pseudo part
// cut off (a leading ":" is no cut).
TEST(CssNewSelector, TheBaseTextIsTheLastSelectorBeforeItsPseudoPart)
{
    const struct {
        const char16_t* sheet;
        NewSelectorMode mode;
        // For "A, Div Edit:focused" the part after the last comma is "Div Edit:focused", and
        // cutting at the ":" leaves "Div Edit". The line break before a "{" is dropped as well, so
        // "Div\n" gives "Div".
        const char* base;
    } rows[] = {
        {u"A, Div Edit:focused { x:1; }", NewSelectorMode::Descendant, "Div Edit"},
        {u"Combo:disabled { x:1; }", NewSelectorMode::SubControl, "Combo"},
        {u"Div\n{ x:1; }", NewSelectorMode::SubControl, "Div"},
        {u":hover { x:1; }", NewSelectorMode::Descendant, ":hover"},
    };
    for (const auto& row : rows) {
        cssLoader sheet;
        // A negative result is a failed load. The assertion ends the test there, before the
        // sheet's first rule is asked for.
        ASSERT_GE(sheet.LoadCSS(CString(row.sheet)), 0) << row.base;
        EXPECT_EQ(row.base, NewSelectorBaseText(sheet.GetCssObject(0), row.mode).ToUtf8());
    }
    // Without a rule to start from, the base text is empty.
    EXPECT_TRUE(NewSelectorBaseText(nullptr, NewSelectorMode::Descendant).IsEmpty());
}

TEST(CssNewSelector, AcceptsOneSelectorPerCheckedItem)
{
    std::vector<CString> selectors;
    // "(none)" stands for the text without a pseudo part; another item is appended after a ":".
    // The results follow the order of the items.
    ASSERT_TRUE(AcceptSelectors(CString(u"Button"), {CString(u"(none)"), CString(u"focused")}, selectors));
    ASSERT_EQ(2u, selectors.size());
    EXPECT_EQ(CString(u"Button"), selectors[0]);
    EXPECT_EQ(CString(u"Button:focused"), selectors[1]);

    // The upper-case "(NONE)" shows that this item is matched without regard to case.
    for (const char16_t* text : {u"Div Button", u"Combo>#comboedit", u"Form>Button", u"Button#btn1"}) {
        EXPECT_TRUE(AcceptSelectors(CString(text), {CString(u"(NONE)")}, selectors)) << CString(text).ToUtf8();
        // Exactly one selector is expected although the vector still holds the previous results,
        // so each call must replace its content and not append to it.
        EXPECT_EQ(std::vector<CString>{CString(text)}, selectors);
    }

    // No items: accepted with no selectors.
    EXPECT_TRUE(AcceptSelectors(CString(u"Button"), {}, selectors));
    EXPECT_TRUE(selectors.empty());

    // Refused, nothing returned: a "{" or "," of the text's own would
    // make a rule that does not read back.
    for (const char16_t* text : {u"", u"Button{", u"Button,,", u"[x"}) {
        // Filled beforehand, so that the empty vector after a refusal proves that the call cleared
        // it.
        selectors = {CString(u"left over")};
        EXPECT_FALSE(AcceptSelectors(CString(text), {CString(u"(none)")}, selectors)) << CString(text).ToUtf8();
        EXPECT_TRUE(selectors.empty());
    }
    EXPECT_EQ(std::u16string(u"Cannot apply. Wrong syntax."), kWrongSyntaxText);
}

}  // namespace CssNewSelectorTest_ns
