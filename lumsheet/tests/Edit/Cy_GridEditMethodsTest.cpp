// The grid's script methods on its cell editor and its control
// properties: each method's answer without an editor, the text, caret and
// selection of a shown edit, the commit, the drop-downs of a combo and a
// calendar editor, and the controls handed out on first read.
#include "CellEditScene_p.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/List/Cy_Combo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cell_edit_test::Str;

// A combo's two items as an inline dataset, escaped for an attribute.
const char kItems[] =
    "&lt;Dataset id=&quot;items&quot;&gt;&lt;ColumnInfo&gt;&lt;Column id=&quot;code&quot; type=&quot;STRING&quot;"
    " size=&quot;10&quot;/&gt;&lt;Column id=&quot;data&quot; type=&quot;STRING&quot; size=&quot;40&quot;/&gt;"
    "&lt;/ColumnInfo&gt;&lt;Rows&gt;"
    "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;alpha&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;Alpha&lt;/Col&gt;&lt;/Row&gt;"
    "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;beta&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;Beta&lt;/Col&gt;&lt;/Row&gt;"
    "&lt;/Rows&gt;&lt;/Dataset&gt;";

Cy_Variant V(int32_t value) { return Cy_Variant(value); }
Cy_Variant V(const char* text) { return Cy_Variant(Cy_XString(text)); }

class GridEditMethods : public cell_edit_test::CellEditScene {
protected:
    // A text, a combo, a date and a button cell.
    Cy_Grid* BuildEditors()
    {
        Cy_Grid* grid = BuildGrid(
            R"(<Col size="80"/><Col size="80"/><Col size="80"/><Col size="80"/>)",
            R"(<Cell col="0" text="bind:s" edittype="text"/>)"
            R"(<Cell col="1" text="bind:s" edittype="combo" combocodecol="code" combodatacol="data" combodataset=")" +
                std::string(kItems) +
                R"("/><Cell col="2" text="bind:d" edittype="date"/><Cell col="3" text="bind:s" edittype="button"/>)",
            360);
        if (grid)
            m_dataset = Bind(*grid, {{"s", CY_COLTYPE_STRING}, {"d", CY_COLTYPE_STRING}},
                             {{"alpha", "20240305"}, {"beta", "20240306"}});
        return grid;
    }

    // A method by name; the result as text ("true", "2", "1,3").
    static std::string Call(Cy_Grid& grid, const char* name, std::vector<Cy_Variant> args, int32_t code = 0,
                            Cy_Variant result = Cy_Variant(Cy_XString("kept")))
    {
        EXPECT_EQ(grid.CallMethod(Cy_XString(name), args.data(), int(args.size()), result), code) << name;
        return Str(result.Deref().ToString());
    }

    Cy_NormalDataset* m_dataset = nullptr;
};

// Without an editor the setters, the drop-downs and the commit answer
// false, the caret -1; the readers leave the result as it was passed.
// The setters without their argument are refused.
TEST_F(GridEditMethods, WithoutAnEditor)
{
    Cy_Grid* grid = BuildEditors();
    ASSERT_NE(grid, nullptr);
    struct Case {
        const char* method;
        std::vector<Cy_Variant> args;
        const char* answer;
    } const cases[] = {
        {"dropdownCombo", {}, "false"},      {"dropdownCalendar", {}, "false"},
        {"isDropdownCombo", {}, "false"},    {"isDropdownCalendar", {}, "false"},
        {"closeDropdownCombo", {}, "kept"},  {"closeDropdownCalendar", {}, "kept"},
        {"getEditCaret", {}, "-1"},          {"setEditCaret", {V(1)}, "false"},
        {"setEditSelect", {V(0)}, "false"},  {"setEditText", {V("x")}, "false"},
        {"setEditSelectedText", {V("x")}, "false"},
        {"updateToDataset", {}, "false"},    {"getEditText", {}, "kept"},
        {"getEditSelectedText", {}, "kept"}, {"getEditSelect", {}, "kept"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call(*grid, c.method, c.args), c.answer) << c.method;
    for (const char* setter : {"setEditCaret", "setEditSelect", "setEditText", "setEditSelectedText"})
        EXPECT_EQ(Call(*grid, setter, {}, static_cast<int32_t>(0x8500012b)), "kept") << setter;
}

// The current cell's edit type by its keyword, nothing while read-only.
TEST_F(GridEditMethods, TheCurrentCellsEditType)
{
    Cy_Grid* grid = BuildEditors();
    ASSERT_NE(grid, nullptr);
    for (const auto& [cell, type] : std::vector<std::pair<int32_t, const char*>>{
             {0, "text"}, {1, "combo"}, {2, "date"}, {3, "button"}, {7, ""}}) {
        (void)grid->ChangeCurrent(cell, 1, 0);
        EXPECT_EQ(Call(*grid, "getCurEditType", {}), type) << cell;
    }
    (void)grid->ChangeCurrent(0, 1, 0);
    grid->m_bReadOnly = 1;
    EXPECT_EQ(Call(*grid, "getCurEditType", {}), "");
}

// A shown edit's text, selection and caret through the methods, and the
// commit into the dataset.
TEST_F(GridEditMethods, TheShownEditsTextSelectionAndCaret)
{
    Cy_Grid* grid = BuildEditors();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(Open(*grid, 0, 0), 1);
    struct Step {
        const char* method;
        std::vector<Cy_Variant> args;
        const char* answer;
    } const steps[] = {
        {"getEditText", {}, "alpha"},
        {"setEditSelect", {V(1), V(3)}, "true"},
        {"getEditSelect", {}, "1,3"},
        {"getEditSelectedText", {}, "lp"},
        {"setEditSelectedText", {V("XY")}, "true"},
        {"getEditText", {}, "aXYha"},
        {"setEditCaret", {V(2)}, "true"},
        {"getEditCaret", {}, "2"},
        {"setEditSelect", {V(4)}, "true"},  // to the end
        {"getEditSelectedText", {}, "a"},
        {"setEditText", {V("gamma")}, "true"},
        {"getEditText", {}, "gamma"},
        {"updateToDataset", {}, "true"},
    };
    for (const Step& s : steps)
        EXPECT_EQ(Call(*grid, s.method, s.args), s.answer) << s.method;
    Cy_Variant written;
    ASSERT_GE(m_dataset->GetColumn(0, 0, written), 0);
    EXPECT_EQ(Str(written.ToString()), "gamma");
    EXPECT_EQ(grid->m_cellEdit.IsEditing(), 1) << "the commit leaves the editor open";

    // A button editor takes no text: nothing to read or change.
    ASSERT_EQ(Open(*grid, 3, 0), 1);
    EXPECT_EQ(Call(*grid, "getEditText", {}), "");
    EXPECT_EQ(Call(*grid, "getEditCaret", {}), "-1");
    EXPECT_EQ(Call(*grid, "setEditText", {V("x")}), "false");
}

// The combo and calendar editors drop down and close through the grid;
// read-only and a running select event keep them shut.
TEST_F(GridEditMethods, DropDownsOfTheComboAndCalendarEditors)
{
    Cy_Grid* grid = BuildEditors();
    ASSERT_NE(grid, nullptr);
    // Without a theme the list has no item height to lay out with: the
    // script styles the editor's combo through the grid.
    Cy_Variant combo;
    ASSERT_EQ(grid->GetProperty(Cy_XString("controlcombo"), combo), 0);
    ASSERT_NE(combo.Deref().ToObject(), nullptr);
    ASSERT_EQ(combo.Deref().ToObject()->SetProperty(Cy_XString("itemheight"), V("20")), 0);
    ASSERT_EQ(Open(*grid, 1, 0), 1);
    EXPECT_EQ(Call(*grid, "dropdownCalendar", {}), "false") << "the editor is a combo";
    grid->m_bReadOnly = 1;
    EXPECT_EQ(Call(*grid, "dropdownCombo", {}), "false");
    grid->m_bReadOnly = 0;
    grid->m_wEventFireStatus.Set(Cy_Grid::kFiringSelect);
    EXPECT_EQ(Call(*grid, "dropdownCombo", {}), "false");
    grid->m_wEventFireStatus.Clear(Cy_Grid::kFiringSelect);
    EXPECT_EQ(Call(*grid, "isDropdownCombo", {}), "false");

    EXPECT_EQ(Call(*grid, "dropdownCombo", {}), "true");
    EXPECT_EQ(Call(*grid, "isDropdownCombo", {}), "true");
    EXPECT_EQ(Call(*grid, "isDropdownCalendar", {}), "false");
    grid->m_bReadOnly = 1;
    EXPECT_EQ(Call(*grid, "isDropdownCombo", {}), "false");
    (void)Call(*grid, "closeDropdownCombo", {});
    grid->m_bReadOnly = 0;
    EXPECT_EQ(Call(*grid, "isDropdownCombo", {}), "true") << "read-only closes nothing";
    (void)Call(*grid, "closeDropdownCombo", {});
    EXPECT_EQ(Call(*grid, "isDropdownCombo", {}), "false");

    ASSERT_EQ(Open(*grid, 2, 0), 1);
    EXPECT_EQ(Call(*grid, "dropdownCalendar", {}), "true");
    grid->m_bReadOnly = 1;
    EXPECT_EQ(Call(*grid, "isDropdownCalendar", {}), "true") << "asked whatever read-only says";
    grid->m_bReadOnly = 0;
    (void)Call(*grid, "closeDropdownCalendar", {});
    EXPECT_EQ(Call(*grid, "isDropdownCalendar", {}), "false");
}

// Each control property hands out the editor's control of its kind, made
// on the first read; reading one that serves a cell leaves it serving.
TEST_F(GridEditMethods, TheControlPropertiesHandOutTheEditorsControls)
{
    Cy_Grid* grid = BuildEditors();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    ASSERT_EQ(Open(*grid, 0, 0), 1);
    Cy_Edit* edit = editor.m_pEdit.Get();
    ASSERT_NE(edit, nullptr);
    struct Case {
        const char* property;
        int32_t kind;
    } const cases[] = {
        {"controledit", 1},  {"controltextarea", 2},    {"controlmaskedit", 4},
        {"controlcombo", 6}, {"controlcalendar", 3},    {"controlbutton", 7},
        {"controlcheckbox", 10}, {"controlprogressbar", 11}, {"controlexpand", 9},
    };
    for (const Case& c : cases) {
        Cy_Variant value;
        ASSERT_EQ(grid->GetProperty(Cy_XString(c.property), value), 0) << c.property;
        Cy_Object* control = value.Deref().ToObject();
        ASSERT_NE(control, nullptr) << c.property;
        EXPECT_EQ(control, editor.GetControl(c.kind)) << c.property;
        EXPECT_EQ(Str(static_cast<Cy_Component*>(control)->GetName()), c.property);
    }
    EXPECT_EQ(editor.m_pEdit.Get(), edit);
    EXPECT_EQ(edit->background.GetRefObject(), editor.m_pEditCell);
}

}  // namespace
