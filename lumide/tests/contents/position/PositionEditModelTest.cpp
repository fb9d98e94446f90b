// The position editor's model over a real Button inside a Div of a design
// form: the rows it reads, clearing a member from the geometry, units,
// typed values, the change list and the values put back on every close.
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumide/contents/core/position/PositionEditModel.h"
#include "lumide/contents/ui/DlgEditPosition.h"

#include "tests/wizards/base/WizardHarness.h"

#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contents_test {

using lumide::contents::PositionEditModel;
using lumide::contents::PositionRowState;

// The expected numbers in the tests come from this layout. The Div is 300 wide and the button sits
// at left 10 with width 100, so right works out as 300 - 10 - 100 = 190 and the width as 100 / 300
// = 33.33%. A changed size here changes those literals too.
constexpr char kDivLayout[] =
    "    <Layout>\n"
    "      <Div id=\"Div00\" left=\"0\" top=\"0\" width=\"300\" height=\"200\"><Layout>\n"
    "        <Button id=\"Button00\" left=\"10\" top=\"12\" width=\"100\" height=\"20\"/>\n"
    "      </Layout></Div>\n"
    "    </Layout>\n";

class PositionEditModelTest : public form_design_view_test::FormViewTreeFixture {
protected:
    std::string FormText() const override { return form_design_view_test::FormWith("FDL", "1.5", kDivLayout); }
    Cy_Object* Button() { return form->GetObjectByIDList(Cy_XString("Div00.Button00")); }
    // The property is read off the object itself, not the model, so a test sees what the model has
    // done to the button. A null string comes back as "". The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    static std::string Position2(Cy_Object* object)
    {
        Cy_Variant value;
        EXPECT_GE(object->GetProperty(Cy_XString("position2"), value), 0);
        return value.ToString().GetString() ? value.ToString().GetString() : "";
    }
    // Puts the six rows on one line: left, top, right, bottom, width, height. Each starts with "+"
    // when checked or "-" when not, then its text, then "px" for unit 0, "%" for a higher unit and
    // nothing for a negative one. A set left of 10 gives "+10px"; an unset member gives a bare
    // "-".
    static std::string Rows(const PositionEditModel& model)
    {
        std::string text;
        for (int k = 0; k < 6; ++k) {
            const PositionRowState row = model.Row(k);
            text += (k ? " " : "") + std::string(row.checked ? "+" : "-") + row.text +
                    (row.unit < 0 ? "" : row.unit == 0 ? "px" : "%");
        }
        return text;
    }
};

TEST_F(PositionEditModelTest, RowsReadTheSetMembers)
{
    ASSERT_NE(Button(), nullptr);
    PositionEditModel model(Button());
    ASSERT_TRUE(model.Open());
    EXPECT_EQ(model.Units(), (std::vector<std::string>{"px", "%"}));
    EXPECT_EQ(Rows(model), "+10px +12px - - +100px +20px");
    // Right is not set on the button, so the plain read is empty. With the flag true the value is
    // worked out from the geometry instead: 300 - 10 - 100 = 190.
    EXPECT_EQ(model.ReadMember(2, false), "");
    EXPECT_EQ(model.ReadMember(2, true), "190");
    EXPECT_FALSE(model.DigitsOnly());
}

// Only digits and "." show (the sign goes); another position type takes
// digits only.
TEST_F(PositionEditModelTest, AnotherPositionTypeTakesDigitsOnly)
{
    Cy_Object* button = Button();
    // Both properties are set before the model is opened, so its rows and DigitsOnly are read from
    // the changed button.
    ASSERT_GE(button->SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString("-5"))), 0);
    ASSERT_GE(button->SetProperty(Cy_XString("positiontype"), Cy_Variant(Cy_XString("position"))), 0);
    PositionEditModel model(button);
    ASSERT_TRUE(model.Open());
    EXPECT_EQ(model.Row(0).text, "5");
    EXPECT_TRUE(model.DigitsOnly());
}

TEST_F(PositionEditModelTest, ClearingLeftSetsRightAndWidthFromTheGeometry)
{
    const std::string start = Position2(Button());
    PositionEditModel model(Button());
    ASSERT_TRUE(model.Open());
    // With left gone, width alone would not place the button, so right is checked and filled with
    // 190. Top and height belong to the other axis and keep their values.
    model.Check(0, false);
    EXPECT_EQ(Rows(model), "- +12px +190px - +100px +20px");
    // Checking left again reads it back from the geometry: 300 - 190 - 100 = 10.
    model.Check(0, true);
    EXPECT_EQ(model.Row(0).text, "10");
    model.Cancel();
    EXPECT_EQ(Position2(Button()), start);
}

TEST_F(PositionEditModelTest, WidthInPercentShowsTwoDecimals)
{
    PositionEditModel model(Button());
    ASSERT_TRUE(model.Open());
    // 100 of 300 is 33.333..., cut to two decimals. The unit is then 1, the index of "%" in
    // Units().
    model.ChangeUnit(4, "%");
    EXPECT_EQ(model.Row(4).text, "33.33");
    EXPECT_EQ(model.Row(4).unit, 1);
}

TEST_F(PositionEditModelTest, ATypedValueMovesAtOnceAndComesBackAsTheChange)
{
    const std::string start = Position2(Button());
    PositionEditModel model(Button());
    ASSERT_TRUE(model.Open());
    model.Commit(0, "20", "px");
    auto* component = CyObjectAs<Cy_Component>(Button());
    ASSERT_NE(component, nullptr);
    // The moved position has to be read before Ok, because Ok puts the old one back on the object.
    // It is compared with the change list below.
    const std::string moved = Position2(Button());
    EXPECT_NE(moved, start);
    ASSERT_TRUE(model.Ok());
    ASSERT_EQ(model.ChangeList().size(), 1u);
    EXPECT_EQ(std::string(model.ChangeList()[0].first.GetString()), "position2");
    EXPECT_EQ(std::string(model.ChangeList()[0].second.GetString()), moved);
    // The caller writes the change; the object is back where it started.
    EXPECT_EQ(Position2(Button()), start);
}

// The change is judged by where the value ends, not by how many edits were made: 10 to 20 and back
// to 10 leaves nothing to write, so Ok answers false.
TEST_F(PositionEditModelTest, AValueChangedAndBackIsNoChange)
{
    PositionEditModel model(Button());
    ASSERT_TRUE(model.Open());
    model.Commit(0, "20", "px");
    model.Commit(0, "10", "px");
    EXPECT_FALSE(model.Ok());
    EXPECT_TRUE(model.ChangeList().empty());
}

TEST_F(PositionEditModelTest, AnObjectThatIsNoComponentLeavesEverythingDisabled)
{
    // Each query must cope with a null object, and a failed Open does not stop the later calls
    // from being made.
    PositionEditModel none(nullptr);
    EXPECT_FALSE(none.Open());
    EXPECT_FALSE(none.Enabled());
    EXPECT_FALSE(none.Row(0).enabled);
    EXPECT_FALSE(none.Ok());
}

// The dialog run modally: 20 typed into left and Enter applies it, moves
// the button at once and closes with the change; Cancel puts it back.
TEST_F(PositionEditModelTest, TheDialogAppliesATypedValueOnEnter)
{
    // Taken once, before both passes, so the second pass also shows that the first one left the
    // button where it was.
    const std::string start = Position2(Button());
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "enter" : "cancel");
        CDlgEditPosition dialog(Button());
        std::string moved, caption, shownLeft;
        bool okEnabled = false;
        // The script is set before DoModal, which does not return until the dialog closes. It runs
        // while the dialog waits, and the results go into locals that are checked afterwards.
        plat::headless::ScriptWhenBlocked([&] {
            HWND h = dialog.GetSafeHwnd();
            char16_t text[64] = {};
            (void)GetWindowTextW(h, text, 64);
            caption = CString(text).ToUtf8();
            CString left;
            dialog.GetDlgItemText(2133, left);
            shownLeft = left.ToUtf8();
            okEnabled = dialog.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
            // The picture is taken before anything is typed, and in the first pass alone, since
            // both passes open the same way.
            if (enter)
                wizardharness::ExpectReferencePicture(h, "contents/position_editor");
            dialog.GetDlgItem(2133)->SetFocus();
            dialog.SetDlgItemText(2133, u"20");
            if (enter) {
                MSG msg{};
                // The key is addressed to the edit, not the dialog, as it would be with the focus
                // in the left field.
                msg.hwnd = dialog.GetDlgItem(2133)->GetSafeHwnd();
                msg.message = WM_KEYDOWN;
                msg.wParam = VK_RETURN;
                (void)dialog.PreTranslateMessage(&msg);
                moved = Position2(Button());
                (void)SendMessageW(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            } else {
                // Moving the focus off the field applies the typed value as well, so the button
                // has already moved when Cancel comes. That is why moved must differ from start in
                // both passes.
                dialog.SetFocus();
                moved = Position2(Button());
                (void)SendMessageW(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }
        });
        const INT_PTR answer = dialog.DoModal();
        EXPECT_EQ(caption, "Position Editor");
        EXPECT_EQ(shownLeft, "10");
        EXPECT_TRUE(okEnabled);
        EXPECT_NE(moved, start);
        EXPECT_EQ(Position2(Button()), start);
        EXPECT_EQ(answer, enter ? IDOK : IDCANCEL);
        // The size is asserted so that the index below is not reached with an empty list.
        ASSERT_EQ(dialog.ChangeList().size(), enter ? 1u : 0u);
        if (enter)
            EXPECT_EQ(std::string(dialog.ChangeList()[0].second.GetString()), moved);
    }
}

}  // namespace contents_test
