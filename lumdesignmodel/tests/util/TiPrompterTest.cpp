// The model's messages and its file and folder choices reach the installed
// prompter, worded and captioned as the window side shows them, and without
// a prompter nothing is shown: a scripted answerer stands for the window
// side.
#include "lumdesignmodel/util/TiMessages.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiPrompter.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Answers each question with the next scripted answer and keeps what it
// was asked, one line a call: "kind|text|caption|style".
class ScriptedPrompter : public TiPrompter {
public:
    // Stands for the application's string table; an id missing here fails to load just as it does
    // without an application.
    std::map<int, CString> strings;
    // Switches off both the strings and the application name when false.
    bool hasApp = true;
    // Used up from the front, one for each call of Ask.
    std::vector<int> answers;
    std::vector<std::string> asked;
    // The text the user would leave in the edit box; empty plays a cancelled edit.
    CString edited;

    bool LoadAppString(int id, CString& text) override
    {
        auto found = strings.find(id);
        if (!hasApp || found == strings.end())
            return false;
        text = found->second;
        return true;
    }
    bool GetAppName(CString& name) override
    {
        // The name is filled in even when the result is false, so a caller has to go by the
        // result.
        name = u"lumdesign";
        return hasApp;
    }
    int Ask(HWND owner, const CString& text, const CString& caption, UINT style) override
    {
        Note("ask", text, caption, style);
        // With the script used up the question counts as cancelled, so calls whose answer does not
        // matter need no entry.
        if (answers.empty())
            return IDCANCEL;
        int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    void AskWithList(const CString& text, const Cy_XStrArray& list, const CString& caption, UINT style) override
    {
        // The list's own rows are not noted; the line shows the text, caption and style.
        Note("list", text, caption, style);
    }
    void TellPlain(const CString& text) override { Note("plain", text, CString(), 0); }
    bool EditText(CString& value, const CString& title) override
    {
        // Noted before value is overwritten, so the line shows the text that was offered.
        Note("edit", value, title, 0);
        if (edited.IsEmpty())
            return false;
        value = edited;
        return true;
    }

    int ChooseFolder(HWND owner, const Cy_XString& title, Cy_XString& folder) override
    {
        // The folder is noted first as well: the line has the starting folder, the caller gets the
        // chosen one.
        Note("folder", CString(title.GetString()), CString(folder.GetString()), 0);
        folder = "/prj/chosen";
        return 1;
    }
    int ChooseFilePath(const Cy_XString& title, const Cy_XString& filter, const Cy_XString& initialFolder,
                       Cy_XString& path, int open, int wantFilterIndex) override
    {
        // The open flag takes the style's place in the line, and the filter takes the caption's.
        Note("file", CString(title.GetString()), CString(filter.GetString()), UINT(open));
        // Whatever path held is dropped: "/prj" gives "/prj/main.jfdl".
        path = initialFolder;
        path += "/main.jfdl";
        // The two results differ so that a test can see whether wantFilterIndex came through.
        return wantFilterIndex ? 2 : 1;
    }

private:
    void Note(const char* kind, const CString& text, const CString& caption, UINT style)
    {
        asked.push_back(std::string(kind) + "|" + text.ToUtf8() + "|" + caption.ToUtf8() + "|" + std::to_string(style));
    }
};

class TiPrompterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One text and one number, so the tests cover both kinds of argument.
        m_prompter.strings[100] = u"Delete %s (%d items)?";
        // The prompter is shared by the whole process, so the one in place is kept for TearDown.
        m_previous = TiSetPrompter(&m_prompter);
    }
    // Runs before the fixture's members are destroyed, so the installed pointer does not outlive
    // m_prompter; it also undoes a test's own TiSetPrompter(nullptr).
    void TearDown() override { TiSetPrompter(m_previous); }

    ScriptedPrompter m_prompter;
    TiPrompter* m_previous = nullptr;
};

TEST_F(TiPrompterTest, MessagesReachThePrompterWordedAndCaptioned)
{
    // Four answers for the four calls whose result is checked; the later MsgBox finds the script
    // empty and its result is ignored.
    m_prompter.answers = {IDYES, IDNO, IDOK, IDYES};
    EXPECT_EQ(IDYES, MsgBox(CString(u"Plain"), u"Error", MB_ICONSTOP));
    // A null caption is shown as "Message".
    EXPECT_EQ(IDNO, MsgBox(CString(u"No caption"), nullptr, MB_YESNO));
    // String 100 is loaded through the prompter and then filled in: "form1" and 3 give "Delete
    // form1 (3 items)?".
    EXPECT_EQ(IDOK, ResourceMsgBox(u"Confirm", MB_OK, 100, {"form1", 3}));
    // This box takes no caption and shows the application's name instead.
    EXPECT_EQ(IDYES, ConfirmMsgBox(MB_YESNO, CString(u"Keep %s?"), {"it"}));
    MsgBox(100, {"x", 1});
    MsgListBox(CString(u"Files"), Cy_XStrArray(), u"Open", MB_OK);
    MsgBox_MFC(100, {"y", 2});
    const std::vector<std::string> expected = {
        "ask|Plain|Error|" + std::to_string(MB_ICONSTOP),
        "ask|No caption|Message|" + std::to_string(MB_YESNO),
        "ask|Delete form1 (3 items)?|Confirm|" + std::to_string(MB_OK),
        "ask|Keep it?|lumdesign|" + std::to_string(MB_YESNO),
        "ask|Delete x (1 items)?|Message|0",
        "list|Files|Open|" + std::to_string(MB_OK),
        "plain|Delete y (2 items)?||0",
    };
    EXPECT_EQ(expected, m_prompter.asked);
}

TEST_F(TiPrompterTest, EditsOfATextComeBackOnlyWhenAccepted)
{
    Cy_XString value("old");
    // edited is still empty, so the edit is refused and value has to stay as it was.
    EXPECT_FALSE(EditStringValue("Title", value));
    EXPECT_STREQ("old", value.GetString());
    // The accented letter checks the way back to UTF-8: U+00E9 becomes the bytes C3 A9.
    m_prompter.edited = u"new \u00e9";
    EXPECT_TRUE(EditStringValue("Title", value));
    EXPECT_STREQ("new \xc3\xa9", value.GetString());
    // The refused edit was asked too, hence two lines.
    ASSERT_EQ(2u, m_prompter.asked.size());
    EXPECT_EQ("edit|old|Title|0", m_prompter.asked[0]);
}

TEST_F(TiPrompterTest, FileAndFolderChoicesAreThePrompters)
{
    Cy_XString folder("/prj/start");
    EXPECT_EQ(1, CTiFile::GetFolder(nullptr, "Project folder", folder));
    EXPECT_STREQ("/prj/chosen", folder.GetString());
    Cy_XString path("draft.jfdl");
    // Open is 0 and the filter index is wanted, so the result is 2, and "draft.jfdl" gives way to
    // the chosen path.
    EXPECT_EQ(2, CTiFile::GetFilePath("Save form", "Form|*.jfdl", "/prj", path, 0, 1));
    EXPECT_STREQ("/prj/main.jfdl", path.GetString());
    const std::vector<std::string> expected = {"folder|Project folder|/prj/start|0", "file|Save form|Form|*.jfdl|0"};
    EXPECT_EQ(expected, m_prompter.asked);

    // From here both choices count as cancelled; path still holds the earlier choice, which shows
    // it was left alone.
    TiSetPrompter(nullptr);
    EXPECT_EQ(0, CTiFile::GetFolder(nullptr, "Project folder", folder));
    EXPECT_EQ(0, CTiFile::GetFilePath("Open form", "Form|*.jfdl", "/prj", path, 1, 0));
    EXPECT_STREQ("/prj/main.jfdl", path.GetString());
}

// Without an application the boxes that need its strings or its name show
// nothing; without a prompter no box shows at all.
TEST_F(TiPrompterTest, NothingShowsWithoutAnApplicationOrAPrompter)
{
    // Neither string 100 nor the application name can be had now, so these boxes give up before
    // asking.
    m_prompter.hasApp = false;
    EXPECT_EQ(-1, ResourceMsgBox(u"Confirm", MB_OK, 100));
    EXPECT_EQ(IDCANCEL, ConfirmMsgBox(MB_YESNO, 100));
    EXPECT_EQ(IDCANCEL, ConfirmMsgBox(MB_YESNO, CString(u"Keep?")));
    MsgBox_MFC(100);
    EXPECT_TRUE(m_prompter.asked.empty());

    // The second half has no prompter at all; the scripted one stays around to show that nothing
    // reaches it.
    TiSetPrompter(nullptr);
    EXPECT_EQ(IDCANCEL, MsgBox(CString(u"Plain"), u"Error", MB_YESNO));
    MsgListBox(CString(u"Files"), Cy_XStrArray(), u"Open", MB_OK);
    MsgBox(100);
    CString text(u"kept");
    EXPECT_FALSE(EditStringValue(text, CString(u"Title")));
    EXPECT_EQ(CString(u"kept"), text);
    EXPECT_TRUE(m_prompter.asked.empty());
}

} // namespace
