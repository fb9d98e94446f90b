// The grid's in-cell editor: its controls, made once per kind on the grid's
// canvas with their names and canvas flags, hooked to the grid's edit
// relays, and their styles referred to the cell they serve.
#include "CellEditScene_p.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/List/Cy_Combo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include "lumbase/object/Cy_EventInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cell_edit_test::Str;

class CellEdit : public cell_edit_test::CellEditScene {
protected:
    Cy_Grid* BuildGrid()
    {
        return CellEditScene::BuildGrid(R"(<Col size="80"/><Col size="80"/>)",
                                        R"(<Cell col="0" text="bind:a" edittype="text"/>)"
                                        R"(<Cell col="1" text="bind:b" edittype="text"/>)",
                                        220);
    }
};

// A grid that notes which of its edit relays the controls' events reach.
class RelayGrid : public Cy_Grid {
public:
#define CY_TEST_RELAY(name)                                        \
    int32_t name(const Cy_Object* sender, Cy_Object*) override     \
    {                                                              \
        calls.push_back(std::string(#name));                       \
        senders.push_back(sender);                                 \
        return 0;                                                  \
    }
    CY_TEST_RELAY(oneditenter)
    CY_TEST_RELAY(oneditkeydown)
    CY_TEST_RELAY(oneditchar)
    CY_TEST_RELAY(onedittextchange)
    CY_TEST_RELAY(onedittextchanged)
    CY_TEST_RELAY(oneditkeyup)
    CY_TEST_RELAY(oneditlbtndown)
    CY_TEST_RELAY(oneditlbtnup)
    CY_TEST_RELAY(oneditclick)
    CY_TEST_RELAY(oneditdblclick)
    CY_TEST_RELAY(onedititemchanged)
    CY_TEST_RELAY(oneditdropdown)
    CY_TEST_RELAY(oneditcloseup)
#undef CY_TEST_RELAY
    std::vector<std::string> calls;
    std::vector<const Cy_Object*> senders;
};

// A control's event object of the name, through its slots or its rows.
Cy_EventObject* EventNamed(Cy_Component* control, const char* name)
{
    Cy_Variant value;
    Cy_EventObject* event = control->GetEventObject(Cy_XString(name));
    if (!event && control->GetProperty(Cy_XString(name), value) == 0)
        event = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
    return event;
}

// Runs, event by event in the order of the names, the records the grid
// holds in the control's event objects (the control's own listeners, which
// want real messages, are left out).
void FireAll(Cy_Component* control, std::initializer_list<const char*> names, Cy_Object* grid)
{
    ASSERT_NE(control, nullptr);
    for (const char* name : names) {
        Cy_EventObject* event = EventNamed(control, name);
        ASSERT_NE(event, nullptr) << name;
        Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
        for (int i = 0; i < event->GetHandlerCount(); ++i) {
            const Cy_EventHandler* record = event->GetHandler(i);
            if (record && record->object == grid && record->member)
                (void)(record->object->*record->member)(control, info.Get());
        }
    }
}

}  // namespace

// Each kind gets its own control, named as the table says, on a hidden
// canvas of the grid's: the editors take the focus (0x2005), the borrowed
// ones do not (0x2001). Kinds without a control make nothing; asking again,
// or for the kind's twin, gives the same control.
TEST_F(CellEdit, EachKindMakesItsNamedControlOnce)
{
    Cy_Grid* grid = BuildGrid();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    EXPECT_EQ(editor.m_pGrid, grid);
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    struct Case {
        int32_t kind;
        const char* name;
        int flags;
    } const cases[] = {
        {1, "controledit", 0x2005},     {2, "controltextarea", 0x2005},    {3, "controlcalendar", 0x2005},
        {4, "controlmaskedit", 0x2005}, {6, "controlcombo", 0x2005},       {7, "controlbutton", 0x2005},
        {9, "controlexpand", 0x2005},   {10, "controlcheckbox", 0x2001},   {11, "controlprogressbar", 0x2001},
        {12, "", 0x2001},
    };
    const int before = grid->GetControlCount();
    for (const Case& c : cases) {
        EXPECT_EQ(editor.GetControl(c.kind), nullptr) << c.kind;
        EXPECT_EQ(editor.CreateControl(c.kind, cell), 1);
        Cy_Component* control = editor.GetControl(c.kind);
        ASSERT_NE(control, nullptr) << c.kind;
        EXPECT_EQ(Str(control->GetName()), c.name) << c.kind;
        Cy_Canvas* canvas = control->GetComponentCanvas();
        ASSERT_NE(canvas, nullptr) << c.kind;
        EXPECT_EQ(canvas->GetStatus() & 0x2005u, uint32_t(c.flags)) << c.kind;
        EXPECT_FALSE(control->IsVisible()) << c.kind;
        editor.CreateControl(c.kind, cell);
        EXPECT_EQ(editor.GetControl(c.kind), control) << "made again: " << c.kind;
    }
    EXPECT_EQ(grid->GetControlCount(), before + int(std::size(cases)));
    EXPECT_EQ(editor.GetControl(16), editor.GetControl(2));
    EXPECT_EQ(editor.GetControl(13), editor.GetControl(4));
    for (int32_t kind : {0, 5, 8, 14, 15, 17}) {
        EXPECT_EQ(editor.CreateControl(kind, cell), 1);
        EXPECT_EQ(editor.GetControl(kind), nullptr) << kind;
    }
    EXPECT_EQ(grid->GetControlCount(), before + int(std::size(cases)));
}

// An "expandshow" cell brings the expand button along with its own control.
TEST_F(CellEdit, AnExpandShowCellMakesTheExpandButtonToo)
{
    Cy_Grid* grid = BuildGrid();
    ASSERT_NE(grid, nullptr);
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    ASSERT_EQ(cell->SetProperty(Cy_XString("expandshow"), Cy_Variant(Cy_XString("show"))), 0);
    (void)grid->GetEditCell(cell, 0, 0, 0);
    EXPECT_EQ(grid->m_cellEdit.CreateControl(1, cell), 1);
    EXPECT_NE(grid->m_cellEdit.GetControl(1), nullptr);
    ASSERT_NE(grid->m_cellEdit.GetControl(9), nullptr);
    EXPECT_EQ(Str(grid->m_cellEdit.GetControl(9)->GetName()), "controlexpand");
}

// The styles the table lists point at the cell while it is served, and
// back at nobody after the 0xFFFF release; what the table leaves out keeps
// the control's own.
TEST_F(CellEdit, StylesReferToTheCellUntilReleased)
{
    Cy_Grid* grid = BuildGrid();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    for (int32_t kind : {1, 3, 6, 7, 9})
        editor.CreateControl(kind, cell);
    Cy_Edit& edit = *editor.m_pEdit;
    Cy_Calendar& calendar = *editor.m_pCalendar;
    Cy_Combo& combo = *editor.m_pCombo;
    Cy_Button& button = *editor.m_pButton;
    for (Cy_StyleProperty* held : {&edit.background, &edit.font, &edit.caretcolor, &edit.AccessibilityHolder(),
                                   &calendar.buttonsize, &calendar.editcaretcolor, &combo.ButtonSizeHolder(),
                                   &combo.EditCaretColorHolder(), &button.image,
                                   &editor.m_pExpandButton->backgroundimagemode})
        EXPECT_EQ(held->GetRefObject(), cell);
    EXPECT_EQ(edit.selectcolor.GetRefObject(), nullptr);
    EXPECT_EQ(edit.padding.GetRefObject(), nullptr);

    // Binding one kind leaves the others as they were.
    Cy_Cell* other = grid->GetBodyBand()->Get(1);
    EXPECT_EQ(editor.BindControlStyles(1, other), 1);
    EXPECT_EQ(edit.background.GetRefObject(), other);
    EXPECT_EQ(button.background.GetRefObject(), cell);
    for (int32_t kind : {0, 5, 8, 12, 14, 15, 99})
        EXPECT_EQ(editor.BindControlStyles(kind, nullptr), 1);
    EXPECT_EQ(edit.background.GetRefObject(), other);

    EXPECT_EQ(editor.BindControlStyles(Cy_CellEdit::kAllKinds, nullptr), 1);
    for (Cy_StyleProperty* held : {&edit.background, &edit.caretcolor, &calendar.font, &combo.ButtonSizeHolder(),
                                   &combo.EditCaretColorHolder(), &button.image, &editor.m_pExpandButton->image})
        EXPECT_EQ(held->GetRefObject(), nullptr);
}

// Every hooked event of every control reaches the grid's relay of the
// table (a derived grid's override), with the control as the sender; the
// grid's destruction takes the hooks off again.
TEST_F(CellEdit, TheHooksReachTheGridsRelays)
{
    BuildGrid();
    Cy_ObjectPtrT<RelayGrid> grid(new RelayGrid);
    ASSERT_NE(grid->CreateComponentCanvas(grid.Get(), form->GetComponentCanvas(), form.Get()), nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    for (int32_t kind : {1, 2, 4, 3, 6, 7, 9, 10, 11, 12})
        editor.CreateControl(kind, nullptr);
    struct Case {
        Cy_Component* control;
        std::initializer_list<const char*> events;
        std::vector<std::string> relays;
    } const cases[] = {
        {editor.GetControl(1),
         {"onenterdown", "onkeydown", "onchar", "ontextchange", "ontextchanged", "onkeyup", "onlbuttondown"},
         {"oneditenter", "oneditkeydown", "oneditchar", "onedittextchange", "onedittextchanged", "oneditkeyup",
          "oneditlbtndown"}},
        {editor.GetControl(2),
         {"onenterdown", "onkeydown", "onchar", "ontextchange", "ontextchanged", "onkeyup", "onlbuttondown"},
         {"oneditenter", "oneditkeydown", "oneditchar", "onedittextchange", "onedittextchanged"}},
        {editor.GetControl(4),
         {"onenterdown", "onkeydown", "onchar", "ontextchange", "ontextchanged", "onkeyup", "onlbuttondown"},
         {"oneditenter", "oneditkeydown", "oneditchar", "onedittextchange", "onedittextchanged", "oneditkeyup"}},
        {editor.GetControl(3),
         {"onkeydown", "onchanged", "ondropdown", "oncloseup", "onkeyup"},
         {"oneditkeydown", "onedititemchanged", "oneditdropdown", "oneditcloseup", "oneditkeyup"}},
        {editor.m_pCalendar ? editor.m_pCalendar->calendaredit.Get() : nullptr,
         {"onenterdown", "onchar", "ontextchange", "ontextchanged", "onkeydown"},
         {"oneditenter", "oneditchar", "onedittextchange", "onedittextchanged"}},
        {editor.GetControl(6),
         {"onkeydown", "onitemchanged", "ondropdown", "oncloseup", "onkeyup"},
         {"oneditkeydown", "onedititemchanged", "oneditdropdown", "oneditcloseup", "oneditkeyup"}},
        {editor.m_pCombo ? editor.m_pCombo->GetEditPart() : nullptr,
         {"onenterdown", "onchar", "ontextchange", "ontextchanged", "onkeydown"},
         {"oneditenter", "oneditchar", "onedittextchange", "onedittextchanged"}},
        {editor.GetControl(7),
         {"onclick", "onkeydown", "onkeyup", "onlbuttondown"},
         {"oneditclick", "oneditkeydown", "oneditkeyup"}},
        {editor.GetControl(9),
         {"onlbuttondown", "onlbuttonup", "onkeydown", "onkeyup", "onclick"},
         {"oneditlbtndown", "oneditlbtnup", "oneditkeydown", "oneditkeyup"}},
        {editor.GetControl(10), {"onclick", "onlbuttondown"}, {}},
        {editor.GetControl(11), {"onclick", "onlbuttondown"}, {}},
        {editor.GetControl(12), {"onenterdown", "onchar"}, {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        grid->calls.clear();
        grid->senders.clear();
        FireAll(c.control, c.events, grid.Get());
        EXPECT_EQ(grid->calls, c.relays) << "case " << index;
        for (const Cy_Object* sender : grid->senders)
            EXPECT_EQ(sender, c.control) << "case " << index;
        ++index;
    }

    // The event objects, held: the inner parts go with their owners.
    std::vector<Cy_ObjectPtrT<Cy_EventObject>> events;
    for (const Case& c : cases)
        for (const char* name : c.events)
            events.emplace_back(EventNamed(c.control, name));
    grid->OnDestroy();
    for (const auto& event : events)
        for (int i = 0; event && i < event->GetHandlerCount(); ++i)
            EXPECT_NE(event->GetHandler(i)->object, grid.Get()) << event->GetName();
}
