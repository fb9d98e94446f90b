// What typing one character into a style sheet offers, over a small table
// of component classes.
#include "lumide/views/css/CssAssist.h"

#include <gtest/gtest.h>

#include <map>

namespace CssAssistTest_ns {

using namespace lumide::css;

// A fixed answer for each query AssistTyping can make. Only "Combo" has sub-controls and only
// "Button" has pseudo states, so the other types exercise the "nothing known" answers. The
// property and sub-control lists are unsorted here but are expected sorted in the offers; type
// names are expected in the order given.
struct TableSource : CssAssistSource {
    std::map<std::u16string, std::vector<CString>> styles{
        {u"Button", {CString(u"font"), CString(u"color"), CString(u"align")}},
        {u"Edit", {CString(u"color")}},
        {u"Combo", {CString(u"color")}},
    };
    std::map<std::u16string, std::vector<CString>> subControls{
        {u"Combo", {CString(u"comboedit"), CString(u"combolist"), CString(u"buttonbar")}},
    };
    std::vector<CString> TypeNames() override { return {CString(u"Button"), CString(u"Edit"), CString(u"Combo")}; }
    // An unknown type returns false and leaves out untouched. The lookup is case-sensitive.
    static bool Lookup(const std::map<std::u16string, std::vector<CString>>& table, const CString& type,
                       std::vector<CString>& out)
    {
        auto found = table.find(type.str());
        if (found == table.end())
            return false;
        out = found->second;
        return true;
    }
    bool StyleProperties(const CString& type, std::vector<CString>& out) override { return Lookup(styles, type, out); }
    bool SubControls(const CString& type, std::vector<CString>& out) override { return Lookup(subControls, type, out); }
    bool PseudoStates(const CString& type, std::vector<CString>& out) override
    {
        if (type != CString(u"Button"))
            return false;
        // The two entries with an empty name must vanish and "Enabled" must come out in lower
        // case: the offer for "Button:" is "enabled focused".
        out = PseudoStateNames({{CString(u""), 1}, {CString(u"focused"), 2}, {CString(u"Enabled"), 1}, {CString(u""), 5}});
        return true;
    }
};

TEST(CssAssist, TypedCharacterOffers)
{
    // "|" marks the caret, just after the typed character.
    const struct {
        const char16_t* text;
        const char* list;  // null: nothing offered
        // True where the typed character already begins the word, as the "B" in "Button {B", so a
        // chosen entry takes its place. False after "#" and ":", which must stay in front of the
        // entry.
        bool replacesWord;
    } rows[] = {
        {u"Edit {}\nB|\nCombo {}", "Button Edit Combo", true},
        {u"Button {B|}\nEdit {}", "align color font", true},
        {u"Button { color: red;B|}\nEdit {}", "align color font", true},
        {u"Button { color: r|}\nEdit {}", nullptr, false},
        {u"Button { a:1;|}\nEdit {}", nullptr, false},
        {u"Combo>#|", "buttonbar comboedit combolist", false},
        {u"Combo #|", nullptr, false},
        {u"Combo>|", nullptr, false},
        {u"Button:|", "enabled focused", false},
        {u"Button:focused:|", nullptr, false},
        {u"Nothing:|", nullptr, false},
        {u":|", nullptr, false},
        {u"/* B| */\nEdit {}", nullptr, false},
        // The last rule: no "{" follows, so its block reads as outside.
        {u"Edit {}\nButton {B|}", "Button Edit Combo", true},
        {u"Edit { \u00e9|}\nA {}", "color", true},
        {u"Edit {}\n$|", nullptr, false},
        {u"Div Button {a|}\nA {}", nullptr, false},
    };
    TableSource source;
    for (const auto& row : rows) {
        std::u16string text = row.text;
        // Each row holds one "|". In "Button {B|}" it stands at 9; once it is erased, 9 is the
        // offset just behind the typed "B" at 8.
        const size_t caret = text.find(u'|');
        text.erase(caret, 1);
        const bool inComment = text.find(u"/*") != std::u16string::npos && caret > text.find(u"/*");
        const CssAssistOffer offer = AssistTyping(source, text, static_cast<int>(caret), inComment);
        const std::string label = CString(row.text).ToUtf8();
        EXPECT_EQ(row.list != nullptr, offer.show) << label;
        if (row.list) {
            EXPECT_EQ(row.list, offer.list.ToUtf8()) << label;
            EXPECT_EQ(row.replacesWord, offer.replacesWord) << label;
        }
        // Text to insert comes with an opening brace, which none of these rows types.
        EXPECT_TRUE(offer.insert.IsEmpty()) << label;
    }
}

TEST(CssAssist, OpenBraceWritesTheBlock)
{
    TableSource source;
    std::u16string text = u"Edit{";
    const CssAssistOffer offer = AssistTyping(source, text, 5, false);
    ASSERT_FALSE(offer.show);
    // Five characters precede the insertion, so the line break lands at 5 and the tab at 6.
    // caretAfter is 7, an offset into the whole text that puts the caret right behind the tab on
    // the empty line.
    text.insert(5, offer.insert.str());
    EXPECT_EQ(u"Edit{\n\t\n}\n", text);
    EXPECT_EQ(7, offer.caretAfter);
    EXPECT_EQ(u'\t', text[6]);
    // A brace with only blanks before it has no selector, so no block is written.
    EXPECT_TRUE(AssistTyping(source, u"  {", 3, false).insert.IsEmpty());
}

TEST(CssAssist, SelectorTextBeforeTheCaret)
{
    // The selector starts after the previous "}", with leading white space dropped. With the caret
    // inside an open block, as in the next case, the selector in front of its "{" is returned;
    // directly after a "}" the result is empty.
    EXPECT_EQ(CString(u"Combo>#"), SelectorTextBefore(u"A {}\n Combo>#", 13));
    EXPECT_EQ(CString(u"Div Button"), SelectorTextBefore(u"A {} Div Button { color", 23));
    EXPECT_EQ(CString(u""), SelectorTextBefore(u"A {}", 4));
    // A selector longer than the scan is cut at its front, not read past.
    const std::u16string longText = u"A {}" + std::u16string(3000, u'x');
    EXPECT_EQ(kSelectorScanLimit, SelectorTextBefore(longText, static_cast<int>(longText.size())).GetLength());
    // The type name ends at the first ":", ">" or ".", but a selector that starts with "." or "#"
    // comes back whole. Only the first entry has to spell out std::pair, as it fixes the element
    // type for the rest.
    for (const auto& [selector, type] : {std::pair{u"Button:focused", u"Button"}, {u"Combo>#comboedit", u"Combo"},
                                         {u"Edit.a[x]", u"Edit"}, {u".cls", u".cls"}, {u"#id", u"#id"}})
        EXPECT_EQ(CString(type), SelectorTypeName(CString(selector))) << CString(selector).ToUtf8();
}

}  // namespace CssAssistTest_ns
