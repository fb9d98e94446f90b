// The effect editor driven as a user would: the list and its buttons, the
// "+" menu's entries and kinds, the pages loading and saving records, a
// bad item on the Syntax page and its correction, Check Syntax, and OK's
// check with its question (missing attributes, and values that would read
// back as something else).
#include "lumide/animation/ui/DlgEditEffect.h"
#include "lumide/animation/ui/EffectEditorIds.h"

#include "tests/controls/ControlsHarness.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EffectEditorTest {

using namespace lumide::animation;
using wizardharness::Pump;

// Runs the effect editor modeless, with a fake site answering its lookups and questions and a
// subclass answering its "+" menu, so nothing waits for a user. Open turns an effect text into a
// list of entries, one record each, and the selected entry is shown on the page of its kind.
// Fields changed on a page reach the record when the selection moves or OK is pressed. OK then
// checks the entries, asks through the site if some are not valid, and on acceptance composes the
// text that Result gives.
constexpr int kMoveCommand = 21005;
constexpr int kTransitionCommand = 21006;
constexpr int kPropertyCommand = 21007;

// Stands for the IDE behind the editor. The tests set withClasses and answer, and read back the
// questions and the styled script editor.
class FakeSite : public EffectEditorSite {
public:
    // A false return leaves the record as it was and means that the class is not offered. The
    // record's values are the menu command, the list image and the menu caption, in that order.
    bool FindAnimationClass(const char* typeName, AnimationClassRecord& record) override
    {
        const std::string name(typeName);
        if (name == "Cy_MoveAnimation" && withClasses)
            record = {kMoveCommand, 7, "MoveAnimation"};
        else if (name == "Cy_TransitionAnimation" && withClasses)
            record = {kTransitionCommand, 8, "TransitionAnimation"};
        else if (name == "Cy_PropertyAnimation" && withClasses)
            record = {kPropertyCommand, 9, "PropertyAnimation"};
        else
            return false;
        return true;
    }
    // The answer is no unless a test changes it, so an OK that meets an invalid entry leaves the
    // editor open by default.
    bool AskYesNo(const CString& text) override
    {
        questions.push_back(text);
        return answer;
    }
    // Just the address is kept, to be compared with the Syntax page's editor.
    void ApplyScriptEditorStyle(CLumcodeedit* editor) override { styled = editor; }
    bool withClasses = true;
    bool answer = false;
    CLumcodeedit* styled = nullptr;
    std::vector<CString> questions;
};

// The editor with the "+" menu answered by the test.
class Editor : public CDlgEditEffect {
public:
    using CDlgEditEffect::CDlgEditEffect;
    // Replaces the menu that would wait for the mouse. The offered commands are noted afresh on
    // each call, and the return value is the command chosen, 0 standing for a menu closed without
    // a choice.
    UINT TrackAddMenu(CMenu& menu, int, int) override
    {
        offered.clear();
        for (int i = 0; i < int(menu.GetMenuItemCount()); ++i) {
            CString caption;
            menu.GetMenuString(i, caption, MF_BYPOSITION);
            offered.emplace_back(menu.GetMenuItemID(i), caption);
        }
        return choose;
    }
    // SendMessage returns after the command has been handled, so the result can be read on the
    // next line.
    void Ok() { SendMessage(WM_COMMAND, IDOK, 0); }
    UINT choose = 0;
    std::vector<std::pair<UINT, CString>> offered;
};

// The site is declared before the editor that uses it, so it is destroyed after it.
class EffectEditorSuite : public controlsharness::HolderTest {
protected:
    // A second Open in one test replaces the editor object, so an editor still open should have
    // its window destroyed first. The ASSERT leaves this helper alone, not the test that called
    // it.
    void Open(const char* value)
    {
        editor = std::make_unique<Editor>(&holder, site, nullptr, Cy_XString(value));
        ASSERT_TRUE(editor->Create(kIdEffectDialog, &holder));
        editor->ShowWindow(SW_SHOW);
        Pump();
    }
    // The window goes before its C++ object, and both go before the base class takes down the
    // holder that is their parent.
    void TearDown() override
    {
        if (editor && editor->GetSafeHwnd())
            editor->DestroyWindow();
        editor.reset();
        HolderTest::TearDown();
    }
    bool Enabled(int id) { return editor->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    CDlgEditEffectPage& Page(int32_t kind) { return *editor->PageOfKind(kind); }
    void SetField(int32_t kind, int id, const char16_t* text) { Page(kind).GetDlgItem(id)->SetWindowText(text); }
    // The text must match an entry in full; the search starts at the top because of the -1.
    // CB_SETCURSEL sends no notification, so the choice counts when the page is saved and not at
    // once.
    void Choose(int32_t kind, int id, const char16_t* text)
    {
        const LRESULT found = Page(kind).SendDlgItemMessage(id, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text));
        ASSERT_GE(found, 0) << CString(text).ToUtf8();
        Page(kind).SendDlgItemMessage(id, CB_SETCURSEL, WPARAM(found), 0);
    }
    std::string Result() const { return editor->Result().GetString(); }
    // The command goes straight to the editor even if the button is disabled, so tests check the
    // enabled state separately.
    void Press(int id) { editor->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    FakeSite site;
    std::unique_ptr<Editor> editor;
};

TEST_F(EffectEditorSuite, EmptyValueOpensAnEmptyList)
{
    Open("");
    EXPECT_EQ(editor->GetEntryCount(), 0);
    for (int id : {kIdRemoveEffect, kIdEffectUp, kIdEffectDown})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(kIdAddEffect));
    EXPECT_TRUE(editor->GetDlgItem(kIdNoSelection)->IsWindowVisible());
    // With no entries there is nothing to find missing, so OK closes without a question and the
    // result is empty.
    editor->Ok();
    EXPECT_FALSE(editor->IsWindowVisible());
    EXPECT_EQ(Result(), "");
    EXPECT_TRUE(site.questions.empty());
}

// Reading a text does not depend on the classes: the move entry is there although no class could
// add it.
TEST_F(EffectEditorSuite, WithoutAnimationClassesPlusIsDisabled)
{
    site.withClasses = false;
    Open("move 500 linear");
    EXPECT_FALSE(Enabled(kIdAddEffect));
    EXPECT_EQ(editor->GetEntryCount(), 1);
}

TEST_F(EffectEditorSuite, PlusMenuAddsTheKindOfItsCommand)
{
    Open("");
    // A menu closed without a choice still records what it offered, and must add no entry.
    editor->choose = 0;
    Press(kIdAddEffect);
    // Property, transition, move, each with its "Objects" command.
    ASSERT_EQ(editor->offered.size(), 3u);
    EXPECT_EQ(editor->offered[0], (std::pair<UINT, CString>{kPropertyCommand, u"PropertyAnimation"}));
    EXPECT_EQ(editor->offered[1], (std::pair<UINT, CString>{kTransitionCommand, u"TransitionAnimation"}));
    EXPECT_EQ(editor->offered[2], (std::pair<UINT, CString>{kMoveCommand, u"MoveAnimation"}));
    EXPECT_EQ(editor->GetEntryCount(), 0);

    struct Row {
        UINT command;
        int32_t kind;
        int image;
    };
    const Row rows[] = {{kPropertyCommand, kKindProperty, 9}, {kTransitionCommand, kKindTransition, 8},
                        {kMoveCommand, kKindMove, 7}};
    int n = 0;
    for (const Row& row : rows) {
        editor->choose = row.command;
        Press(kIdAddEffect);
        ASSERT_EQ(editor->GetEntryCount(), n + 1);
        EXPECT_EQ(editor->EntryRecord(n)->GetKind(), row.kind);
        CString label;
        // Labels count from zero, so the first entry is Item00 and the third Item02.
        label.Format(u"Item%02d", n);
        EXPECT_EQ(editor->List().GetItemText(n, 0), label);
        LVITEMW item{};
        item.mask = LVIF_IMAGE;
        item.iItem = n;
        ASSERT_TRUE(editor->List().GetItem(&item));
        // The image comes from the site's class record: 9, 8 and 7 for property, transition and
        // move.
        EXPECT_EQ(item.iImage, row.image);
        EXPECT_EQ(editor->CurrentIndex(), n);
        EXPECT_TRUE(Page(row.kind).IsWindowVisible());
        ++n;
    }
    // A command of no class adds nothing.
    EXPECT_FALSE(editor->AddByCommand(21999));
    // Still the three entries of the loop, after the unknown command was refused.
    EXPECT_EQ(editor->GetEntryCount(), 3);
    // The last is selected: "-" and "▲" on, "▼" off.
    EXPECT_TRUE(Enabled(kIdRemoveEffect));
    EXPECT_TRUE(Enabled(kIdEffectUp));
    EXPECT_FALSE(Enabled(kIdEffectDown));
}

// The selection does not move between filling the fields and OK, so OK has to save the shown page
// before it checks. Otherwise the new entry would still lack its duration and the site would be
// asked.
TEST_F(EffectEditorSuite, MoveEntryWrittenFromItsPage)
{
    Open("");
    editor->choose = kMoveCommand;
    Press(kIdAddEffect);
    SetField(kKindMove, kIdDuration, u"500");
    Choose(kKindMove, kIdInterpolation, u"sineIn");
    editor->Ok();
    EXPECT_EQ(Result(), "move 500 sineIn");
    EXPECT_TRUE(site.questions.empty());
}

TEST_F(EffectEditorSuite, RequiredLabelsAreBold)
{
    Open("");
    struct Row {
        int32_t kind;
        int label;
    };
    // Pages share control ids between kinds, so a row names the page as well as the label.
    for (const Row& row : {Row{kKindMove, kIdDurationLabel}, Row{kKindMove, kIdInterpolationLabel},
                           Row{kKindProperty, kIdTargetPropLabel}, Row{kKindProperty, kIdByValueLabel},
                           Row{kKindTransition, kIdTransitionTypeLabel}}) {
        LOGFONTW font{};
        ASSERT_TRUE(Page(row.kind).GetDlgItem(row.label)->GetFont()->GetLogFont(&font)) << row.label;
        EXPECT_EQ(font.lfWeight, FW_BOLD) << row.label;
    }
    // Numeric fields take at most six digits.
    SetField(kKindMove, kIdDuration, u"");
    // EM_REPLACESEL inserts as typing does and obeys the length limit, which SetWindowText would
    // pass over. The field was emptied first, so "12345678" is cut to its first six digits.
    Page(kKindMove).GetDlgItem(kIdDuration)->SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(u"12345678"));
    CString typed;
    Page(kKindMove).GetDlgItem(kIdDuration)->GetWindowText(typed);
    EXPECT_EQ(typed, CString(u"123456"));
}

// Follows one bad item from reading to correction: it opens as an error entry, passes Check
// Syntax, becomes a move entry when the selection leaves it, and is written out with its
// neighbour.
TEST_F(EffectEditorSuite, UnknownKeywordOnTheSyntaxPage)
{
    Open("fade 500 linear | move 300 linear");
    // An unreadable item does not cost the others: both are listed, the first as an error entry
    // and the second as a normal one.
    ASSERT_EQ(editor->GetEntryCount(), 2);
    EXPECT_EQ(editor->EntryRecord(0)->GetKind(), kKindError);
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = 0;
    ASSERT_TRUE(editor->List().GetItem(&item));
    EXPECT_EQ(item.iImage, 18);
    auto& syntax = static_cast<CDlgEditEffectSyntax&>(Page(kKindError));
    EXPECT_EQ(site.styled, &syntax.Editor()) << "the IDE's script editor look";
    EXPECT_TRUE(syntax.IsWindowVisible());
    EXPECT_TRUE(editor->GetDlgItem(kIdCheckSyntax)->IsWindowVisible());
    // The page puts one word on a line. In a bad item the first word is indented like the rest;
    // after a successful check the keyword stands at the margin and only its attributes are
    // indented.
    EXPECT_EQ(syntax.Editor().GetText(), CString(u"\tfade\r\n\t500\r\n\tlinear\r\n"));
    const std::string result(syntax.ResultText().ToUtf8());
    // The message is followed by the offending word between two rules of 62 dashes.
    EXPECT_EQ(result, "Unknown animation type.\r\n(Must input in trans, property, move)\r\n" +
                          std::string(62, '-') + "\r\nfade\r\n" + std::string(62, '-'));

    // Check Syntax on a valid text: one word a line, "Success", still an
    // error entry until the selection moves.
    syntax.Editor().SetText(u"move   500\tsineIn");
    Press(kIdCheckSyntax);
    EXPECT_EQ(syntax.Editor().GetText(), CString(u"move\r\n\t500\r\n\tsineIn\r\n"));
    EXPECT_EQ(syntax.ResultText(), CString(u"Success"));
    // The check rewrites the text on the page but leaves the record alone; the kind changes when
    // the page is saved.
    EXPECT_EQ(editor->EntryRecord(0)->GetKind(), kKindError);

    // Selecting another entry turns the corrected one into a move entry.
    editor->SelectEntry(1);
    EXPECT_EQ(editor->EntryRecord(0)->GetKind(), kKindMove);
    // The entry is changed in place, so it keeps its label and its position while kind and image
    // change.
    EXPECT_EQ(editor->List().GetItemText(0, 0), CString(u"Item00"));
    // The mask and index set earlier are still in the structure, so the call just refreshes the
    // image.
    ASSERT_TRUE(editor->List().GetItem(&item));
    EXPECT_EQ(item.iImage, 7);
    EXPECT_FALSE(editor->GetDlgItem(kIdCheckSyntax)->IsWindowVisible());
    editor->Ok();
    // The corrected item is written from its new record, so the tabs and double spaces typed on
    // the page do not reach the result.
    EXPECT_EQ(Result(), "move 500 sineIn | move 300 linear");
}

// The added move entry has neither duration nor interpolation, so OK must ask once in both rounds.
// No keeps the editor open with the entry marked, and yes closes it and drops that entry.
TEST_F(EffectEditorSuite, MissingAttributeAtOkAsksAndMarks)
{
    struct Row {
        bool yes;
    };
    for (const Row& row : {Row{false}, Row{true}}) {
        // The site serves both rounds, so the first round's question is cleared before the count
        // of one is checked again.
        site.questions.clear();
        site.answer = row.yes;
        Open("move 300 linear");
        editor->choose = kMoveCommand;
        Press(kIdAddEffect);
        editor->Ok();
        ASSERT_EQ(site.questions.size(), 1u);
        EXPECT_EQ(site.questions[0], CString(kMissingItemQuestion));
        if (row.yes) {
            EXPECT_FALSE(editor->IsWindowVisible());
            EXPECT_EQ(Result(), "move 300 linear");
        } else {
            EXPECT_TRUE(editor->IsWindowVisible());
            EXPECT_EQ(editor->GetEntryCount(), 2);
            // After a no, nothing is handed out, not even the valid first entry.
            EXPECT_EQ(Result(), "");
            EXPECT_EQ(editor->EntryRecord(0)->m_valid, 1);
            EXPECT_EQ(editor->EntryRecord(1)->m_valid, 0);
            // The marked entry's text background is light magenta.
            CRect entry;
            ASSERT_TRUE(editor->List().GetItemRect(1, &entry, LVIR_LABEL));
            editor->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            Pump();
            plat::headless::Image image;
            ASSERT_TRUE(plat::headless::GetComposedImage(editor->List().GetSafeHwnd(), &image));
            // Samples a point 2 below the top and 3 in from the right edge of the label, away from
            // the text at its left, so that the background is read and not a glyph.
            const size_t at = (size_t(entry.top + 2) * image.width + size_t(entry.right - 3)) * 4;
            EXPECT_EQ(RGB(image.bgra[at + 2], image.bgra[at + 1], image.bgra[at]), kInvalidEntryColour);
            // The no round leaves the window open, and the next Open would replace the object
            // under it.
            editor->DestroyWindow();
        }
    }
}

// All four entries are filled in first and judged together at OK. The first OK is refused so that
// the marks can be read, and the second is accepted to show what is left.
TEST_F(EffectEditorSuite, EntriesThatComposeBadlyAreMarked)
{
    struct Row {
        const char16_t* target;
        const char16_t* from;
        const char16_t* to;
        int valid;
    };
    // Only "From Value :" composes to nothing; "|" and ":" are values the
    // syntax cannot hold unquoted: each item reads well alone, but the text
    // written would read back as something else.
    const Row rows[] = {{u"", u"10", u"", 0},
                        {u"left|top", u"", u"20", 0},
                        {u"left", u"", u"a:b", 0},
                        {u"left", u"", u"30", 1}};
    site.answer = true;
    Open("");
    editor->choose = kPropertyCommand;
    for (const Row& row : rows) {
        // Adding an entry moves the selection, which saves the fields of the previous row into its
        // record; the last row is saved by OK.
        Press(kIdAddEffect);
        SetField(kKindProperty, kIdDuration, u"400");
        Choose(kKindProperty, kIdInterpolation, u"linear");
        SetField(kKindProperty, kIdTargetProp, row.target);
        SetField(kKindProperty, kIdFromValue, row.from);
        SetField(kKindProperty, kIdToValue, row.to);
    }
    std::vector<int> valid;
    site.answer = false;
    editor->Ok();
    for (int i = 0; i < editor->GetEntryCount(); ++i)
        valid.push_back(editor->EntryRecord(i)->m_valid);
    // Taking row two as an example, "property 400 linear left|top tovalue:20" would be read back
    // as two items, split at the bar. The fourth row holds no such character and stays valid.
    EXPECT_EQ(valid, (std::vector<int>{0, 0, 0, 1}));
    site.answer = true;
    // The marked entries fail again and a second question is asked. The yes drops those three, and
    // the fourth is the whole result.
    editor->Ok();
    EXPECT_EQ(site.questions.size(), 2u);
    EXPECT_EQ(Result(), "property 400 linear left tovalue:30");
}

// The checkbox knows reverse or nothing, so a repeat type of normal cannot be shown and is lost.
TEST_F(EffectEditorSuite, ReverseRepeatUncheckedEmptiesRepeatType)
{
    Open("move 500 linear [repeattype normal] [repeatcount 2]");
    ASSERT_EQ(editor->EntryRecord(0)->GetKind(), kKindMove);
    EXPECT_EQ(Page(kKindMove).SendDlgItemMessage(kIdReverseRepeat, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The record is already empty before OK: opening the entry on its page was enough. The repeat
    // count is held separately and survives.
    EXPECT_STREQ(editor->EntryRecord(0)->Get(kAttrRepeatType).GetString(), "");
    editor->Ok();
    EXPECT_EQ(Result(), "move 500 linear [repeatcount 2]");
}

TEST_F(EffectEditorSuite, RemoveAndMoveEntries)
{
    // The durations tell the entries apart. Moving the first one down gives 200, 100, 300 with
    // index 1 selected; removing there leaves 200, 300, and once more leaves 200.
    Open("move 100 linear | move 200 linear | move 300 linear");
    editor->SelectEntry(0);
    Press(kIdEffectDown);
    EXPECT_EQ(editor->CurrentIndex(), 1);
    // The label travels with its entry and is not renumbered by the move.
    EXPECT_EQ(editor->List().GetItemText(1, 0), CString(u"Item00"));
    Press(kIdRemoveEffect);
    ASSERT_EQ(editor->GetEntryCount(), 2);
    // The entry now at the same place is selected.
    EXPECT_EQ(editor->CurrentIndex(), 1);
    Press(kIdRemoveEffect);
    // No entry is left at index 1, so the selection falls back to the last one.
    EXPECT_EQ(editor->CurrentIndex(), 0);
    editor->Ok();
    EXPECT_EQ(Result(), "move 200 linear");
}

TEST_F(EffectEditorSuite, MovePagePicture)
{
    Open("move 500 sineIn [starttime 100] [repeatcount 2] [repeattype reverse]");
    auto& move = static_cast<CDlgEditEffectAttributes&>(Page(kKindMove));
    // The graph plays its curve on a timer, so the headless clock is moved on by one period at a
    // time until it stops. A picture taken earlier would depend on how far the curve had got.
    while (move.Graph().IsRunning()) {
        plat::headless::AdvanceClock(kGraphTimerMs);
        Pump();
    }
    editor->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    wizardharness::ExpectReferencePicture(editor->GetSafeHwnd(), "../animation/ui/expected/effect-editor-move");
}

}  // namespace EffectEditorTest
