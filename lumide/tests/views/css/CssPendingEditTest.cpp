// The edit in progress over a real sheet and editor text: what commits at
// once (another rule), what waits for the timer (another line of the same
// rule), and what the rewrite guard and a rule-less item hold back.
#include "lumide/views/css/CssPendingEdit.h"
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssRuleText.h"

#include "CssTestSheet.h"

#include <algorithm>
#include <vector>

namespace CssPendingEditTest_ns {

using namespace lumide::css;
using csstest::Utf8;

struct Editor : CssPendingEdit::Host {
    csstest::Sheet& sheet;
    std::u16string text;
    struct Commit {
        int pos;
        bool refresh;
    };
    std::vector<Commit> commits;

    Editor(csstest::Sheet& sheet, const char* text) : sheet(sheet), text(CString(text).str()) {}
    int LineOf(int pos) override
    {
        return static_cast<int>(std::count(text.begin(), text.begin() + std::min<size_t>(pos, text.size()), u'\n'));
    }
    CssTreeItem* RuleItemAt(int pos) override { return RuleItemAtPosition(sheet.tree, sheet.loader, text, pos); }
    void CommitRule(int pos, CssTreeItem* item, bool refresh) override
    {
        commits.push_back({pos, refresh});
        CString error;
        (void)CommitRuleEdit(sheet.loader, sheet.tree, item->GetRule(), text, pos, [](int) { return true; }, error);
    }
    // Replaces `from` with `to` once, as the user types it; the position of
    // the change.
    int Type(const char16_t* from, const char16_t* to)
    {
        size_t at = text.find(from);
        text.replace(at, std::char_traits<char16_t>::length(from), to);
        return static_cast<int>(at);
    }
};

TEST(CssPendingEdit, CaretInAnotherRuleCommitsAtOnceWithoutRefresh)
{
    csstest::Sheet sheet("A { x:1 }\nB { y:2 }");
    Editor editor(sheet, "A { x:1 }\nB { y:2 }");
    CssPendingEdit pending(editor);
    pending.Record(editor.Type(u"x:1", u"x:5"));
    EXPECT_EQ(sheet.tree.GetRoot()->GetChild(0), pending.GetItem());
    EXPECT_FALSE(pending.CaretMoved(pending.GetItem()));
    EXPECT_TRUE(editor.commits.empty());
    EXPECT_TRUE(pending.CaretMoved(sheet.tree.GetRoot()->GetChild(1)));
    ASSERT_EQ(1u, editor.commits.size());
    EXPECT_FALSE(editor.commits[0].refresh);
    EXPECT_EQ(-1, pending.GetPosition());
    EXPECT_EQ("A { x:5 }\nB { y:2 }", Utf8(sheet.Saved()));
}

TEST(CssPendingEdit, AnotherLineCommitsOnlyInAnotherRule)
{
    const char* text = "A {\n  x:1;\n  y:2\n}\nB { z:3 }";
    csstest::Sheet sheet(text);
    Editor editor(sheet, text);
    CssPendingEdit pending(editor);
    pending.Record(editor.Type(u"x:1", u"x:4"));
    pending.Record(editor.Type(u"y:2", u"y:6"));
    EXPECT_TRUE(editor.commits.empty());
    EXPECT_EQ(2, pending.GetLine());
    pending.Record(editor.Type(u"z:3", u"z:7"));
    ASSERT_EQ(1u, editor.commits.size());
    EXPECT_FALSE(editor.commits[0].refresh);
    EXPECT_EQ(sheet.tree.GetRoot()->GetChild(1), pending.GetItem());
    // The timer commits the rest, with refresh.
    pending.Commit(true);
    ASSERT_EQ(2u, editor.commits.size());
    EXPECT_TRUE(editor.commits[1].refresh);
    EXPECT_EQ("A {\n  x:4;\n  y:6\n}\nB { z:7 }", Utf8(sheet.Saved()));
}

TEST(CssPendingEdit, GuardAndRulelessItemsHoldBack)
{
    csstest::Sheet sheet("Div Button {}");
    Editor editor(sheet, "Div Button {}");
    CssPendingEdit pending(editor);
    pending.SetRewriting(true);
    pending.Record(5);
    EXPECT_EQ(-1, pending.GetPosition());
    pending.SetRewriting(false);
    pending.Record(5);
    pending.SetRewriting(true);
    pending.Commit(true);
    EXPECT_EQ(5, pending.GetPosition());
    pending.SetRewriting(false);
    // "Div" carries no rule: nothing to commit, but the edit is cleared.
    pending.ForgetItem(pending.GetItem());
    pending.Commit(true);
    EXPECT_TRUE(editor.commits.empty());
    EXPECT_EQ(-1, pending.GetPosition());
    pending.Record(5);
    pending.Record(-1);
    EXPECT_EQ(-1, pending.GetPosition());
    EXPECT_EQ(nullptr, pending.GetItem());
}

}  // namespace CssPendingEditTest_ns
