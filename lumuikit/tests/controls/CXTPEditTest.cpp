// The kit's edit fields: the mask takes only what each place accepts and
// keeps its literals, CXTPEdit selects all, and the browse edit's button
// chooses a folder or a file into the field, with its browsing flag up
// while the dialog shows.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPBrowseEdit.h"

#include "platform/window/HeadlessScript.h"

#include <filesystem>

namespace CXTPEditTest {

using namespace controls_scene;

class KitEdit : public SceneTest {};

// The text as shown, prompts and literals included; GetMaskedText gives only what was typed into
// the places.
CString TextOf(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

TEST_F(KitEdit, MaskTakesWhatEachPlaceAccepts)
{
    struct Row {
        const char16_t* mask;
        const char16_t* literal;
        const char16_t* typed;
        const char16_t* shown;
        const char16_t* data;
        int beeps;
    };
    // For "1a2" the 1 fills the first place, the letter is refused with a beep and leaves the
    // caret where it is, and the 2 fills the second. In "LL-99" the hyphen is stepped over without
    // being typed, and a 9 place takes a space as well as a digit.
    const Row rows[] = {
        {u"00/00/0000", u"__/__/____", u"12311999", u"12/31/1999", u"12311999", 0},
        {u"00/00/0000", u"__/__/____", u"1a2", u"12/__/____", u"12", 1},
        {u"LL-99", u"__-__", u"ab 7", u"ab- 7", u"ab 7", 0},
        {u"LL-99", u"__-__", u"a1", u"a_-__", u"a", 1},
        {u"AAA", u"___", u"x9!z", u"x9z", u"x9z", 1},
        {u"#0", u"__", u"-5x", u"-5", u"-5", 1},
    };
    for (const Row& row : rows) {
        SceneParent parent;
        CXTPEdit edit;
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 32), &parent, 3010);
        ASSERT_TRUE(edit.SetEditMask(row.mask, row.literal));
        edit.SetFocus();
        // Typing must start at the first place, so the caret is put there explicitly.
        edit.SetSel(0, 0);
        // Clears the beep count last before typing, so that the count below belongs to this row's
        // keys only.
        plat::headless::ResetServices();
        Type(row.typed);
        EXPECT_EQ(TextOf(edit), CString(row.shown)) << (&row - rows);
        EXPECT_EQ(edit.GetMaskedText(), CString(row.data));
        EXPECT_EQ(plat::headless::MessageBeepsHeard().count, row.beeps);
    }
}

TEST_F(KitEdit, BackspaceAndDeletePutThePromptBack)
{
    SceneParent parent;
    CXTPEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 32), &parent, 3010);
    // The mask has five characters and the literal two. They must match place by place, so the
    // pair is refused.
    EXPECT_FALSE(edit.SetEditMask(u"00:00", u"__"));
    ASSERT_TRUE(edit.SetEditMask(u"00:00", u"__:__", u"12:34"));
    edit.SetFocus();
    // In "12:34" the caret at 3 stands just after the colon. Backspace steps back over index 2,
    // which is a literal, and puts the prompt at index 1. Delete at 2 does the same forwards and
    // clears index 3.
    edit.SetSel(3, 3);
    Press(VK_BACK);  // over the colon to the 2
    EXPECT_EQ(TextOf(edit), CString(u"1_:34"));
    edit.SetSel(2, 2);
    Press(VK_DELETE);  // skips the colon, clears the 3
    EXPECT_EQ(TextOf(edit), CString(u"1_:_4"));
    // Without a mask the edit types as its base.
    ASSERT_TRUE(edit.SetEditMask(nullptr, nullptr));
    // Clears what the masked text left behind, so that only the typed characters are compared.
    edit.SetWindowText(u"");
    Type(u"a1!");
    EXPECT_EQ(TextOf(edit), CString(u"a1!"));
    edit.SelectAll();
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
}

struct BrowseScene {
    SceneParent parent;
    CXTPBrowseEdit edit;
    BrowseScene()
    {
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 210, 32), &parent, 1014);
    }
    // Clicks the middle of the button in the button's own coordinates, so it does not depend on
    // where the edit places it.
    void ClickButton()
    {
        CRect rc;
        edit.GetBrowseButton().GetClientRect(&rc);
        ClickAt(edit.GetBrowseButton(), rc.Width() / 2, rc.Height() / 2);
    }
};

TEST_F(KitEdit, BrowseButtonChoosesAFolderFromTheFieldOrTheInitialFolder)
{
    // The first row needs a folder that really exists on the machine running the test, because a
    // field naming a missing one is passed over for the initial folder.
    const std::u16string here = std::filesystem::temp_directory_path().u16string();
    struct Row {
        std::u16string text;
        std::u16string initial;
        std::u16string startsAt;
    };
    // The third row has neither an existing folder nor an initial one, and the dialog is then
    // handed the field's text as it stands.
    const Row rows[] = {
        {here, u"/nowhere", here},         // the field's folder
        {u"/no/such", u"/start", u"/start"},  // else the initial folder
        {u"/no/such", u"", u"/no/such"},
    };
    for (const Row& row : rows) {
        // Forgets the dialogs of the row before, so exactly one is expected after the click.
        plat::headless::ResetServices();
        BrowseScene scene;
        scene.edit.SetWindowText(row.text.c_str());
        scene.edit.SetDlgInitialDir(row.initial.c_str());
        scene.edit.SetDlgTitle(u"Output folder");
        // The answer has to be waiting before the click, since the click itself opens the dialog.
        plat::headless::AnswerFileDialog({u"/chosen/folder"});
        scene.ClickButton();
        const auto shown = plat::headless::FileDialogsShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kFolder);
        EXPECT_EQ(shown[0].title, u"Output folder");
        EXPECT_EQ(shown[0].folder, row.startsAt);
        // The dialog belongs to the edit's parent window, not to the edit.
        EXPECT_EQ(shown[0].owner, scene.parent.m_hWnd);
        EXPECT_EQ(TextOf(scene.edit), CString(u"/chosen/folder"));
        EXPECT_FALSE(scene.edit.IsBrowsing());
    }
}

TEST_F(KitEdit, BrowseFileUsesTheSettingsAndACancelKeepsTheText)
{
    BrowseScene scene;
    scene.edit.SetDlgStyle(BES_XTP_CHOOSEFILE);
    scene.edit.SetDlgFilter(u"Images (*.png)|*.png||");
    scene.edit.SetDlgInitialDir(u"/images");
    scene.edit.SetWindowText(u"old.png");
    plat::headless::CancelFileDialog();
    scene.ClickButton();
    EXPECT_EQ(TextOf(scene.edit), CString(u"old.png"));

    plat::headless::AnswerFileDialog({u"/images/new.png"});
    // Setting "old.png" above may have been heard too; clearing here makes the EN_CHANGE counted
    // below come from the chosen file.
    scene.parent.heard.clear();
    scene.ClickButton();
    const auto shown = plat::headless::FileDialogsShown();
    // Both dialogs are on record, the cancelled one at 0 and the answered one at 1.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].kind, plat::FileDialogKind::kOpen);
    EXPECT_EQ(shown[1].folder, u"/images");
    // The filter string holds label and pattern pairs split by bars and ends with two, so this one
    // gives a single pair.
    ASSERT_EQ(shown[1].filters.size(), 1u);
    EXPECT_EQ(shown[1].filters[0].second, u"*.png");
    EXPECT_EQ(TextOf(scene.edit), CString(u"/images/new.png"));
    EXPECT_GE(scene.parent.Count(WM_COMMAND, EN_CHANGE), 1u);

    // A read-only field opens nothing.
    scene.edit.SetReadOnly(TRUE);
    scene.ClickButton();
    // Still the two from before, so the third click opened none.
    EXPECT_EQ(plat::headless::FileDialogsShown().size(), 2u);
}

}  // namespace CXTPEditTest
