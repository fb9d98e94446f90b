// The source view and the property pane: switching to "Design Source" and
// back with and without typing, applying a text that does not parse, the
// "/" key, and what the pane and its state list show for a selection.
#include "EditorScene.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "platform/window/WinControls.h"

namespace gridctse_ui_test {

using namespace lumide;
using gridctse_test::Sized;

using EditorViews = EditorScene;

namespace {

// Tab 0 is the design view, tab 1 the source. Going back to 0 after typing raises a question
// inside this call, so its answer must be prepared first, and on Cancel the view does not change.
void ShowView(CDlgEditGridCtse& dialog, int tab) { (void)dialog.ViewTabs()->SelectTab(tab); }

}  // namespace

// Each row opens an editor, goes to the source view and tries to come back. The typed flag decides
// whether a question is asked at all, and the answer decides both which view is left showing and
// whether the contents change.
TEST_F(EditorViews, DesignSourceShowsTheRealContentsAndComesBackAsAsked)
{
    const std::string start = Sized(1, 1, 0, 2);
    const struct {
        const char* name;
        bool typed;
        const char16_t* answer;
        bool sourceStays;
        bool applied;
    } rows[] = {
        {"nothing typed asks nothing", false, nullptr, false, false},
        {"Cancel keeps the source view", true, u"Cancel", true, false},
        {"Yes applies", true, u"&Yes", false, true},
        {"No discards", true, u"&No", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TiBoxAnswer::ResetBoxes();
        OpenEditor(start);
        // The contents are taken before the switch, as the measure for what the source view must
        // show and for what has to be left when nothing is applied.
        const std::string real = Editing().RealContents();
        ShowView(*editor, 1);
        CLumcodeedit& source = editor->SourceEditor();
        ASSERT_TRUE(editor->IsSourceShown());
        EXPECT_TRUE(source.IsWindowVisible());
        EXPECT_FALSE(IsWindowVisible(Editing().DesignForm()->GetWindowHandle()));
        EXPECT_EQ(source.GetTextUtf8(), real);
        // Filling the source view must not count as typing. Otherwise the row that types nothing
        // would be asked to apply changes on the way back.
        EXPECT_FALSE(source.GetModify());
        EXPECT_FALSE(source.CanUndo());
        // One attribute edited: body cell (0, 0) reads "zz".
        std::string edited = real;
        // The start text must contain "b00": if find came back empty, replace would throw instead
        // of editing.
        edited.replace(edited.find("b00"), 3, "zz");
        if (row.typed) {
            // Replacing the whole selection stands in for typing: it changes the text as an edit,
            // which the question on leaving the view depends on.
            source.SetSel(0, source.GetLength());
            source.ReplaceSel(CString::FromUtf8(edited).GetString());
            TiBoxAnswer::AnswerBox(row.answer);
        }
        ShowView(*editor, 0);
        const auto boxes = TiBoxAnswer::BoxesShown();
        ASSERT_EQ(boxes.size(), row.typed ? 1u : 0u);
        if (row.typed) {
            EXPECT_EQ(boxes[0].text, u"Do you want to apply this changes?");
            EXPECT_EQ(boxes[0].caption, u"Confirm");
        }
        EXPECT_EQ(editor->IsSourceShown(), row.sourceStays);
        // After Cancel the tab must be back on 1 along with the view, and the edited text must
        // still be there, so that the user can go on typing.
        if (row.sourceStays) {
            EXPECT_EQ(editor->ViewTabs()->GetCurSel(), 1);
            EXPECT_EQ(source.GetTextUtf8(), edited);
        } else {
            EXPECT_TRUE(IsWindowVisible(Editing().DesignForm()->GetWindowHandle()));
        }
        const std::string after = Editing().RealContents();
        if (row.applied)
            EXPECT_NE(after.find("text=\"zz\""), std::string::npos) << after;
        else
            EXPECT_EQ(after, real);
        editor->DestroyWindow();
    }
}

// The text leaves both elements unclosed, so it cannot be parsed. OK must then report the error,
// keep the window open and leave the old formats whole.
TEST_F(EditorViews, OkWithBrokenSourceKeepsTheDialogAndTheFormats)
{
    const HWND h = OpenEditor(Sized(1, 1, 0, 2));
    const std::string real = Editing().RealContents();
    ShowView(*editor, 1);
    editor->SourceEditor().SetTextUtf8("<Formats><Format id=\"x\">");
    // The answer is prepared before the click, since the box opens and closes within the
    // SendMessage call.
    TiBoxAnswer::AnswerBox(u"OK");
    SendMessageW(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(h, IDOK)));
    const auto boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Cannot apply. Wrong syntax.");
    EXPECT_EQ(boxes[0].caption, u"Error");
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_EQ(Editing().RealContents(), real);
    // The tab still reads "default" and not "x", so nothing of the broken text was taken over in
    // part.
    EXPECT_EQ(editor->FormatTabs()->GetTabText(0), u"default");
}

// Close is pressed while the source view holds unsaved typing. One answer has to be enough: "Save
// changes?" is asked, the question about applying the source is not, and the edit still reaches
// the saved contents.
TEST_F(EditorViews, SavingOnCloseTakesTheSourceTextFirst)
{
    const HWND h = OpenEditor(Sized(1, 1, 0, 2));
    const std::string real = Editing().RealContents();
    ShowView(*editor, 1);
    std::string edited = real;
    edited.replace(edited.find("b00"), 3, "zz");
    editor->SourceEditor().SetSel(0, editor->SourceEditor().GetLength());
    editor->SourceEditor().ReplaceSel(CString::FromUtf8(edited).GetString());
    TiBoxAnswer::AnswerBox(u"&Yes");
    SendMessageW(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(GetDlgItem(h, IDCANCEL)));
    const auto boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Save changes?");
    EXPECT_EQ(boxes[0].caption, u"Confirm");
    // The contents are read from the dialog object, which the fixture holds until TearDown, so
    // they can be read after Close.
    EXPECT_NE(editor->GetContents().find("text=\"zz\""), std::string::npos) << editor->GetContents();
}

// The same command is sent twice, first with a bare caret and then with a selection, and finally
// undone through the frame's command.
TEST_F(EditorViews, SlashTypesItselfWithoutASelection)
{
    const HWND h = OpenEditor(Sized(1, 1, 0, 2));
    ShowView(*editor, 1);
    CLumcodeedit& source = editor->SourceEditor();
    source.SetCurrentPos(0);
    SendMessageW(h, WM_COMMAND, MAKEWPARAM(32919, 0), 0);
    // The text began with "<" and the caret stood at 0, so the "/" goes in front and the caret
    // moves on to 1.
    EXPECT_EQ(source.GetTextUtf8().substr(0, 2), "/<");
    EXPECT_EQ(source.GetCurrentPos(), 1);
    // With a selection the command is the editor's own (it comments
    // nothing here): no "/" is typed over the selection.
    const std::string typed = source.GetTextUtf8();
    source.SetSel(1, 4);
    SendMessageW(h, WM_COMMAND, MAKEWPARAM(32919, 0), 0);
    EXPECT_EQ(source.GetTextUtf8(), typed);
    // An empty selection at 1 puts the caret back behind the "/" before the undo.
    source.SetSel(1, 1);
    // The editor's undo through the frame's command while the source shows.
    SendMessageW(h, WM_COMMAND, MAKEWPARAM(57643, 0), 0);
    // The "/" is gone again, so the undo went to the source editor. The grid's own undo list has
    // stayed empty throughout.
    EXPECT_EQ(source.GetTextUtf8().substr(0, 1), "<");
    EXPECT_EQ(Editing().UndoList().Count(), 0);
}

// One head cell is followed through the pane and the state list, then a column, which has no
// states, and last a spot that selects nothing.
TEST_F(EditorViews, ThePaneShowsTheRealObjectAndItsStates)
{
    const HWND h = OpenEditor(Sized(2, 1, 0, 2));
    CTiPropGrid& pane = editor->PropertyGrid();
    // A head cell in design row 2, column 1: the real head cell (1, 0).
    const int index = [&] {
        Cy_CellBand* band = Editing().DesignGrid()->GetDesignHeadBand();
        // Design rows and columns lie one past the real ones here: design (2, 1) is real (2 - 1, 1
        // - 1) = (1, 0), which is checked below. A missing band or cell gives -1 and stops the
        // test.
        for (int i = 0; band && i < band->Count(); ++i)
            if (band->Get(i)->GetRow() == 2 && band->Get(i)->GetCol() == 1)
                return i;
        return -1;
    }();
    ASSERT_GE(index, 0);
    // Row -1 is the head band; the cell is passed as its index within that band.
    EXPECT_EQ(Select(lumide::contents::kMsgCellSelected, -1, index), 0);
    Cy_Object* shown = pane.m_pObject;
    EXPECT_EQ(shown, Editing().DesignGrid()->GetRealCellObject(-1, index));
    auto* cell = dynamic_cast<Cy_Cell*>(shown);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetRow(), 1);
    EXPECT_EQ(cell->GetCol(), 0);
    // Its states listed, the base state as "enabled" (data 1), enabled.
    CComboBox* states = static_cast<CComboBox*>(CWnd::FromHandle(GetDlgItem(h, kIdGridCtsePseudo)));
    ASSERT_GT(states->GetCount(), 0);
    EXPECT_TRUE(states->IsWindowEnabled());
    const int enabled = states->FindStringExact(-1, u"enabled");
    ASSERT_GE(enabled, 0);
    EXPECT_EQ(states->GetItemData(enabled), 1u);
    EXPECT_EQ(states->GetCurSel(), enabled);
    // Choosing the shown state changes nothing; another one is taken.
    const int builds = pane.GetBuildCount();
    SendMessageW(h, WM_COMMAND, MAKEWPARAM(kIdGridCtsePseudo, CBN_SELCHANGE), LPARAM(states->GetSafeHwnd()));
    EXPECT_EQ(Editing().GetSelectedPseudo(), 1);
    // This picks an index other than the one of "enabled": 1 if that is at 0, otherwise 0. With a
    // single state in the list the step is left out.
    const int other = enabled == 0 ? 1 : 0;
    if (other < states->GetCount()) {
        states->SetCurSel(other);
        // SetCurSel sends no notification itself, so the message a user's choice would cause is
        // sent by hand.
        SendMessageW(h, WM_COMMAND, MAKEWPARAM(kIdGridCtsePseudo, CBN_SELCHANGE), LPARAM(states->GetSafeHwnd()));
        EXPECT_EQ(Editing().GetSelectedPseudo(), int(states->GetItemData(other)));
        EXPECT_EQ(pane.m_strPseudo, states->GetLBText(other));
    }
    EXPECT_EQ(pane.GetBuildCount(), builds);

    // A column's size object has no states: the list is empty and off.
    ASSERT_EQ(Select(lumide::contents::kMsgColumnSelected, -1, 1), 0);
    EXPECT_EQ(states->GetCount(), 0);
    EXPECT_FALSE(states->IsWindowEnabled());
    // The cell is selected again to fill the list. Without this, the check that the corner empties
    // it would pass on the list the column had already emptied.
    ASSERT_EQ(Select(lumide::contents::kMsgCellSelected, -1, index), 0);
    EXPECT_GT(states->GetCount(), 0);

    // The label row's top-left corner: the pane is emptied (-1).
    SetArea(-1, 0, 0, 0, 0);
    Cy_ObjectPtrT<Cy_GridSelectEventInfo> press(new Cy_GridSelectEventInfo());
    // The event has no fields set, so the area set above is what marks the spot.
    EXPECT_EQ(SendMessageW(h, 2025, 0, LPARAM(press.Get())), -1);
    EXPECT_EQ(states->GetCount(), 0);
    EXPECT_FALSE(states->IsWindowEnabled());
    // Without event information nothing is recorded.
    EXPECT_EQ(SendMessageW(h, 2025, 0, 0), -1);
    EXPECT_EQ(SendMessageW(h, lumide::contents::kMsgCellSelected, 0, 0), -1);
}

}  // namespace gridctse_ui_test
