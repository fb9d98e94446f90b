// Tests of the Panel: the arrangement of the sibling components its items
// name (stacked, aligned, stretched, wrapped into runs, anchored, hidden),
// its item methods, and the one-of-many choice over an item group.
#include "lumwidgets/Container/Cy_Panel.h"

#include "tests/Form/FormScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Container/Cy_PanelItem.h"
#include "lumwidgets/Container/Cy_PanelItems.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumbase/value/Cy_ItemCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_form_test;

namespace {

class PanelTest : public FormScene {
protected:
    // A panel at (0,0)-(200,200) of the attributes given, items i<n> over
    // buttons b<n> of the sizes given (placed far away: the panel moves
    // them).
    void BuildPanel(const std::string& attributes, const std::vector<std::pair<int, int>>& sizes,
                    const std::string& itemAttributes = "")
    {
        std::string items;
        std::string buttons;
        for (size_t i = 0; i < sizes.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            items += "<PanelItem id=\"i" + n + "\" componentid=\"b" + n + "\" " + itemAttributes + "/>";
            buttons += "<Button id=\"b" + n + "\" left=\"300\" top=\"300\" width=\"" + std::to_string(sizes[i].first) +
                       "\" height=\"" + std::to_string(sizes[i].second) + "\"/>";
        }
        Build(400, 400,
              "<Panel id=\"p\" left=\"0\" top=\"0\" width=\"200\" height=\"200\" " + attributes +
                  "><PanelItems id=\"items\">" + items + "</PanelItems></Panel>" + buttons);
        panel = Get<Cy_Panel>("p");
        ASSERT_NE(panel, nullptr);
    }
    Cy_Rect RectOf(const char* id)
    {
        Cy_Component* component = Get<Cy_Component>(id);
        return component ? component->GetCanvasRect() : Cy_Rect();
    }
    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return panel->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }

    Cy_Panel* panel = nullptr;
};

TEST_F(PanelTest, TheDefinitionsItemsAreRead)
{
    BuildPanel("", {{40, 20}, {40, 30}});
    EXPECT_EQ(panel->Count(), 2);
    ASSERT_NE(panel->ItemAt(1), nullptr);
    EXPECT_EQ(panel->ItemAt(1)->GetItemName(), Cy_XString("i2"));
    EXPECT_EQ(panel->ItemAt(1)->GetComponentId(), Cy_XString("b2"));
    EXPECT_EQ(panel->GetAccessibleRole(0), 10);
}

// The items are an object array: a tool that reads "items" finds the
// panel's items as its elements, and one that writes a new array of items
// makes them the panel's; an element of another kind is passed over.
TEST_F(PanelTest, TheItemsAreAnObjectArrayReadAndWritten)
{
    BuildPanel("", {{40, 20}, {40, 30}});
    Cy_Variant read;
    ASSERT_EQ(0, panel->get_items(read));
    auto* array = dynamic_cast<Cy_ObjectArrayObject*>(read.Deref().ToObject());
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(2, array->GetCount());
    EXPECT_EQ(Cy_XString("i2"), static_cast<Cy_PanelItem*>(array->GetObjectAt(1))->GetItemName());
    const auto* collection = dynamic_cast<const Cy_ItemCollection*>(array);
    ASSERT_NE(collection, nullptr);
    EXPECT_STREQ(Cy_PanelItem::_TypeName(), collection->GetItemTypeName());

    // A new array as a collection editor writes it: a stranger, then the
    // second item only.
    Cy_ObjectPtr made(Cy_PanelItems::GetClassObject()->CreateInstanceObject());
    auto* written = dynamic_cast<Cy_ObjectArrayObject*>(made.Get());
    ASSERT_NE(written, nullptr);
    ASSERT_GE(written->Add(Cy_ObjectPtr(new Cy_Object())), 0);
    ASSERT_GE(written->Add(Cy_ObjectPtr(array->GetObjectAt(1))), 0);
    Cy_Variant value;
    value.SetObject(written, 0);
    ASSERT_EQ(0, panel->set_items(value));
    EXPECT_EQ(2, panel->Count());
    EXPECT_EQ(nullptr, panel->ItemAt(0));
    EXPECT_EQ(1, panel->FindItem(Cy_XString("i2")));
    EXPECT_EQ(-1, panel->FindItem(Cy_XString("i1")));
    EXPECT_EQ(1, panel->FindItemByCompId(Cy_XString("b2")));
}

// Vertical stacks of 20, 30 and 40 high components 40 wide in 200 by 200.
TEST_F(PanelTest, AVerticalStackFollowsTheComponentAlign)
{
    struct Row {
        const char* align;
        int left;
        int firstTop;
    };
    const Row rows[] = {
        {"center top", 80, 0},
        {"center middle", 80, 55},  // free 110, halved
        {"center bottom", 80, 110},
        {"left top", 0, 0},
        {"right top", 160, 0},
    };
    for (const Row& row : rows) {
        BuildPanel(std::string("componentalign=\"") + row.align + "\"", {{40, 20}, {40, 30}, {40, 40}});
        EXPECT_EQ(RectOf("b1"), Cy_Rect(row.left, row.firstTop, row.left + 40, row.firstTop + 20)) << row.align;
        EXPECT_EQ(RectOf("b2"), Cy_Rect(row.left, row.firstTop + 20, row.left + 40, row.firstTop + 50)) << row.align;
        EXPECT_EQ(RectOf("b3"), Cy_Rect(row.left, row.firstTop + 50, row.left + 40, row.firstTop + 90)) << row.align;
        TearDown();
        SetUp();
    }
}

TEST_F(PanelTest, HorizontalAndStretching)
{
    BuildPanel("layout=\"horizontal\" componentalign=\"left middle\"", {{30, 20}, {50, 40}});
    EXPECT_EQ(RectOf("b1"), Cy_Rect(0, 90, 30, 110));
    EXPECT_EQ(RectOf("b2"), Cy_Rect(30, 80, 80, 120));
    TearDown();
    SetUp();
    // A stretching item takes the full width, and wrap is ignored.
    BuildPanel("wrap=\"true\"", {{40, 120}, {40, 120}}, "stretch=\"true\"");
    EXPECT_EQ(RectOf("b1"), Cy_Rect(0, 0, 200, 120));
    EXPECT_EQ(RectOf("b2"), Cy_Rect(0, 120, 200, 240));
}

// Wrap on: 60-high components in 100 high contents make one column each;
// a column is as wide as its widest component.
TEST_F(PanelTest, WrappingMakesColumnsPlacedByTheAlign)
{
    struct Row {
        const char* align;
        int firstLeft, secondLeft;
    };
    const Row rows[] = {
        {"left top", 0, 30},
        {"right top", 170, 120},  // the first column at the right edge
        {"center top", 60, 90},   // the block of 80 centred
    };
    for (const Row& row : rows) {
        Build(400, 400,
              std::string("<Panel id=\"p\" left=\"0\" top=\"0\" width=\"200\" height=\"100\" wrap=\"true\" "
                          "componentalign=\"") +
                  row.align +
                  "\"><PanelItems id=\"items\"><PanelItem id=\"i1\" componentid=\"b1\"/>"
                  "<PanelItem id=\"i2\" componentid=\"b2\"/></PanelItems></Panel>"
                  "<Button id=\"b1\" left=\"300\" top=\"300\" width=\"30\" height=\"60\"/>"
                  "<Button id=\"b2\" left=\"300\" top=\"300\" width=\"50\" height=\"60\"/>");
        EXPECT_EQ(RectOf("b1").left, row.firstLeft) << row.align;
        EXPECT_EQ(RectOf("b2").left, row.secondLeft) << row.align;
        EXPECT_EQ(RectOf("b1").top, 0) << row.align;
        EXPECT_EQ(RectOf("b2").top, 0) << row.align;
        TearDown();
        SetUp();
    }
}

TEST_F(PanelTest, ItemMethods)
{
    BuildPanel("", {{40, 20}, {40, 30}});
    Cy_Variant result;
    // Duplicates of a name or of a component id are refused.
    EXPECT_EQ(Call("addItem", {Cy_Variant(Cy_XString("I1")), Cy_Variant(Cy_XString("b9"))}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    EXPECT_EQ(Call("insertItem", {Cy_Variant(int32_t(0)), Cy_Variant(Cy_XString("i9")),
                                  Cy_Variant(Cy_XString("B2"))},
                   result),
              0);
    EXPECT_EQ(result.ToInt32(), -1);
    // Too few arguments.
    EXPECT_EQ(Call("addItem", {Cy_Variant(Cy_XString("x"))}, result), int32_t(0x8500012bu));
    // deleteItem with a text matches item names, not component ids.
    EXPECT_EQ(Call("deleteItem", {Cy_Variant(Cy_XString("b1"))}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    EXPECT_EQ(Call("getComponentId", {Cy_Variant(Cy_XString("i2"))}, result), 0);
    EXPECT_EQ(result.ToString(), Cy_XString("b2"));
    EXPECT_EQ(Call("moveItem", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(1))}, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    EXPECT_EQ(Call("findItem", {Cy_Variant(Cy_XString("I1"))}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    // After the move b2 leads the stack.
    EXPECT_EQ(RectOf("b2").top, 0);
    EXPECT_EQ(RectOf("b1").top, 30);
    EXPECT_EQ(Call("moveItem", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(5))}, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    EXPECT_EQ(Call("deleteItem", {Cy_Variant(Cy_XString("i1"))}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(Call("getItemCount", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(Call("getAnchor", {Cy_Variant(int32_t(7))}, result), 0);
    EXPECT_EQ(result.ToString(), Cy_XString(""));
}

TEST_F(PanelTest, AnchorsFollowTheirEdgeInAbsoluteLayout)
{
    Build(400, 400,
          "<Panel id=\"p\" left=\"0\" top=\"0\" width=\"200\" height=\"200\" layout=\"absolute\">"
          "<PanelItems id=\"items\"><PanelItem id=\"i1\" componentid=\"b1\" anchor=\"right\"/>"
          "<PanelItem id=\"i2\" componentid=\"b2\" anchor=\"bottom\"/>"
          "<PanelItem id=\"i3\" componentid=\"b3\"/></PanelItems></Panel>"
          "<Button id=\"b1\" left=\"150\" top=\"10\" width=\"40\" height=\"20\"/>"
          "<Button id=\"b2\" left=\"10\" top=\"170\" width=\"40\" height=\"20\"/>"
          "<Button id=\"b3\" left=\"10\" top=\"10\" width=\"40\" height=\"20\"/>");
    Cy_Panel* p = Get<Cy_Panel>("p");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(RectOf("b3"), Cy_Rect(10, 10, 50, 30));
    (void)p->MovePosition(Cy_Rect(0, 0, 230, 250));
    (void)p->OnRecalcLayout();
    EXPECT_EQ(RectOf("b1"), Cy_Rect(180, 10, 220, 30));
    EXPECT_EQ(RectOf("b2"), Cy_Rect(10, 220, 50, 240));
    EXPECT_EQ(RectOf("b3"), Cy_Rect(10, 10, 50, 30));
}

TEST_F(PanelTest, HiddenComponentsAreThoseOutsideThePanel)
{
    BuildPanel("hidecomponent=\"true\"", {{40, 120}, {40, 120}});
    EXPECT_TRUE(Get<Cy_Component>("b1")->IsVisible());
    EXPECT_FALSE(Get<Cy_Component>("b2")->IsVisible());
    EXPECT_EQ(panel->SetProperty(Cy_XString("hidecomponent"), Cy_Variant(false)), 0);
    EXPECT_TRUE(Get<Cy_Component>("b2")->IsVisible());
}

// A press over the panel's own area clicks it once when it is released
// over the panel, even after leaving and coming back; a release away from
// it does not. The pointer over the panel gives it the mouseover look.
TEST_F(PanelTest, APressAndReleaseOnThePanelClickIt)
{
    BuildPanel("", {{40, 20}});
    Listen(panel, {"onclick"});
    struct Case {
        const char* name;
        bool leaveAndComeBack;
        int upX, upY;
        size_t clicks;
        int look;
    };
    const Case cases[] = {
        {"release inside", false, 20, 150, 1, 17},
        {"out and back, release inside", true, 20, 150, 1, 17},
        {"release outside", false, 350, 350, 0, 1},
        {"out and back, release outside", true, 350, 350, 0, 1},
    };
    for (const Case& c : cases) {
        log.clear();
        plat::headless::MouseMove(10, 150);
        Pump();
        EXPECT_EQ(panel->hoverStatus, Cy_Panel::kHoverInside) << c.name;
        EXPECT_EQ(panel->GetCurPseudo(), 17) << c.name;
        // Presses further apart than a double click.
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseDown(10, 150);
        Pump();
        EXPECT_EQ(panel->pushStatus, Cy_Panel::kPressed) << c.name;
        if (c.leaveAndComeBack) {
            plat::headless::MouseMove(350, 350);
            Pump();
            plat::headless::MouseMove(15, 150);
            Pump();
            EXPECT_EQ(panel->pushStatus, Cy_Panel::kPressed) << c.name;
        }
        plat::headless::MouseMove(c.upX, c.upY);
        Pump();
        plat::headless::MouseUp(c.upX, c.upY);
        Pump();
        EXPECT_EQ(panel->pushStatus, Cy_Panel::kReleased) << c.name;
        EXPECT_EQ(log.size(), c.clicks) << c.name;
        EXPECT_EQ(panel->GetCurPseudo(), c.look) << c.name;
        plat::headless::MouseMove(350, 350);
        Pump();
        EXPECT_EQ(panel->GetCurPseudo(), 1) << c.name;
    }
    EXPECT_EQ(panel->FindObjStatusInfo("mouseover")->statusGroup, 0x157c7);
}

// The panel's mouseover rule draws it while the pointer is over it.
TEST_F(PanelTest, TheMouseoverLookDrawsWhileThePointerIsOver)
{
    BuildPanel("style=\"background:#e2e8f0; :mouseover{background:#bee3f8}\"", {});
    PaintAll();
    EXPECT_EQ(PixelAt(100, 100), 0xFFE2E8F0u);
    plat::headless::MouseMove(100, 100);
    Pump();
    PaintAll();
    EXPECT_EQ(PixelAt(100, 100), 0xFFBEE3F8u);
    plat::headless::MouseMove(350, 350);
    Pump();
    PaintAll();
    EXPECT_EQ(PixelAt(100, 100), 0xFFE2E8F0u);
}

// Wrap and hide component are boolean values; one still at its default is
// off.
TEST_F(PanelTest, WrapAndHideComponentAreBooleanValues)
{
    BuildPanel("wrap=\"true\"", {{40, 20}});
    Cy_Variant wrap;
    ASSERT_EQ(panel->GetProperty(Cy_XString("wrap"), wrap), 0);
    auto* value = dynamic_cast<Cy_Boolean*>(wrap.Deref().ToObject());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetValue().ToBoolean(), 1);
    EXPECT_EQ(panel->Wraps(), 1);
    value->SetDefault();
    EXPECT_EQ(panel->Wraps(), 0);
    EXPECT_EQ(panel->HidesComponents(), 0);
}

TEST_F(PanelTest, AGroupOfSelectableButtonsIsAOneOfManyChoice)
{
    BuildPanel("", {{40, 20}, {40, 20}}, "groupid=\"g\"");
    auto* b1 = Get<Cy_Button>("b1");
    auto* b2 = Get<Cy_Button>("b2");
    ASSERT_TRUE(b1 && b2);
    ASSERT_EQ(b1->GetSelectCode(), 1);
    // The panel's handler sits on the buttons' onclick.
    ASSERT_NE(b2->onclick.Get(), nullptr);
    EXPECT_GT(b2->onclick->GetHandlerCount(), 0);
    (void)b1->SetSelectStatus(1);
    (void)panel->OnItemClick(b2, nullptr);
    EXPECT_EQ(b2->GetSelectStatus(), 1);
    EXPECT_EQ(b1->GetSelectStatus(), 0);
    // Clicking the selected one changes nothing.
    (void)panel->OnItemClick(b2, nullptr);
    EXPECT_EQ(b2->GetSelectStatus(), 1);
    EXPECT_EQ(b1->GetSelectStatus(), 0);
}

}  // namespace

namespace {

class PanelPaint : public FormScene {};

// Three buttons stacked from the top of a bordered, padded panel, centred
// across (the last stretched), over the panel's text at its bottom left.
TEST_F(PanelPaint, StackedComponentsOverThePanelsText)
{
    Build(220, 160,
          R"(<Panel id="p" left="10" top="10" width="200" height="140" text="panel" color="#203040" )"
          R"(font="12 Dejavu Sans" align="left bottom" border="1 solid #808080" padding="4 4 4 4">)"
          R"(<PanelItems id="items"><PanelItem id="i1" componentid="b1"/><PanelItem id="i2" componentid="b2"/>)"
          R"(<PanelItem id="i3" componentid="b3" stretch="true"/></PanelItems></Panel>)"
          R"(<Button id="b1" left="0" top="0" width="60" height="24" text="one" font="12 Dejavu Sans" color="#202020" border="1 solid #404040"/>)"
          R"(<Button id="b2" left="0" top="0" width="90" height="30" text="two" font="12 Dejavu Sans" color="#202020" border="1 solid #404040"/>)"
          R"(<Button id="b3" left="0" top="0" width="40" height="24" text="three" font="12 Dejavu Sans" color="#202020" border="1 solid #404040"/>)");
    ExpectFormScene(Presented(), "panel-stack", "Container");
    EXPECT_EQ(Get<Cy_Component>("b1")->GetRect(), Cy_Rect(80, 15, 140, 39));
    EXPECT_EQ(Get<Cy_Component>("b3")->GetRect(), Cy_Rect(15, 69, 205, 93));
}

}  // namespace
