// The member list as the script views drive it: the completion word at
// the caret, the owner's entries and tips, showing on command 98451,
// filtering by the typed word, choosing with the keyboard, closing.
#include "../view/EditorHarness.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/assist/MemberList.h"

#include <string>

namespace member_list_test {

using editor_harness::EditorTest;
using editor_harness::Scene;
using namespace codeedit;

using editor_harness::Units;

TEST_F(EditorTest, MemberListCompletionWord)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    struct Row {
        const char16_t* text;
        int position;
        BOOL found;
        const char16_t* word;
        const char16_t* expression;
    } rows[] = {
        {u"this.ds1.set", 12, TRUE, u"set", u"this.ds1"},
        {u"this.ds1.set", 10, TRUE, u"s", u"this.ds1"},
        {u"a = this.ds1.", 13, TRUE, u"", u"this.ds1"},
        {u"value", 5, TRUE, u"value", u""},
        {u"x + ", 4, FALSE, u"", u""},
    };
    for (const Row& row : rows) {
        edit.SetText(row.text);
        CString word;
        CString expression;
        EXPECT_EQ(edit.GetAutoCompleteWord(row.position, word, expression), row.found) << Units(CString(row.text)).size();
        EXPECT_EQ(Units(word), row.word);
        EXPECT_EQ(Units(expression), row.expression);
    }
}

TEST_F(EditorTest, MemberListChoosesWithTheKeyboard)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SetText(u"this.ds1.");
    edit.SetCurrentPos(edit.GetLength());
    scene.Type(u"se");
    edit.ClearMemberString();
    edit.AddMemberString(u"set?1 setX?2 get?1 plain", u"tip1;tip2;tip3", 7);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    MemberListView list = DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_EQ(list.rows, (std::vector<std::u16string>{u"set", u"setX"}));
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(list.tip, u"tip1");
    scene.Press(VK_DOWN);
    EXPECT_EQ(DescribeMemberList(edit).tip, u"tip2");
    scene.Press(VK_UP);
    scene.Press(VK_RETURN);
    EXPECT_EQ(Units(edit.GetText()), u"this.ds1.set") << "the entry replaces the typed word";
    EXPECT_FALSE(DescribeMemberList(edit).shown);

    // Typing narrows the list; case counts until 2115 says otherwise.
    edit.SetText(u"a.");
    edit.SetCurrentPos(2);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    EXPECT_EQ(DescribeMemberList(edit).rows.size(), 4u);
    scene.Type(u"S");
    EXPECT_FALSE(DescribeMemberList(edit).shown) << "no entry starts with S";
    edit.SendMessage(kMsgAutoCompleteIgnoreCase, 1);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    scene.Type(u"etx");
    list = DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_EQ(list.rows, (std::vector<std::u16string>{u"setX"}));
    scene.Press(VK_TAB);
    EXPECT_EQ(Units(edit.GetText()), u"a.setX");

    // Escape closes and types nothing; a character outside names closes and
    // is typed.
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    ASSERT_TRUE(DescribeMemberList(edit).shown);
    scene.Press(VK_ESCAPE);
    EXPECT_FALSE(DescribeMemberList(edit).shown);
    edit.SetText(u"b.");
    edit.SetCurrentPos(2);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    scene.Type(u"(");
    EXPECT_FALSE(DescribeMemberList(edit).shown);
    EXPECT_EQ(Units(edit.GetText()), u"b.(");
}

TEST_F(EditorTest, MemberListBoundsTheOwnersTexts)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    std::u16string many;
    for (int i = 0; i < 100; ++i)
        many += u"n" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u" ";
    many += std::u16string(5000, u'z');
    edit.AddMemberString(many.c_str(), nullptr, 500);
    edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    const MemberListView list = DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_EQ(list.rows.size(), 101u);
    EXPECT_EQ(list.rows.back().size(), 1024u) << "an entry is cut to its bound";
    EXPECT_EQ(list.rowsVisible, 50) << "the rows shown are bounded";
    // The list does not take the focus from the editor.
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
}

}  // namespace member_list_test
