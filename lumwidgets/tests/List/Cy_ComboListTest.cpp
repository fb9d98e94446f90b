// The combo's drop-down list on a headless screen of known size: where it
// opens and how high (below, cut at the screen's bottom, above, the side
// with more room), widened for a wide item and kept on the screen,
// centred or of no size; the search and filter steps while typing; the
// keys while open, a pick, a refused pick, a cancel with its close-up
// event; one list at a time in the process, and the lists that go away
// without a close.
#include "tests/List/ComboScene.h"

#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <gtest/gtest.h>

using namespace lum_combo_test;

namespace {

constexpr int kScreenW = 800, kScreenH = 700;
constexpr char kLook[] = R"( itemheight="20" codecolumn="code" datacolumn="data" font="antialias 11 DejaVu Sans" color="#1a202c")";

std::string ComboAt(const char* id, int left, int top, int width, const std::string& items, const char* extra = "")
{
    return std::string("<Combo id=\"") + id + "\" left=\"" + std::to_string(left) + "\" top=\"" + std::to_string(top) +
           "\" width=\"" + std::to_string(width) + "\" height=\"22\"" + kLook + extra + " innerdataset=\"" +
           Attribute(items) + "\"/>";
}

class ComboListTest : public ComboScene {
protected:
    void SetUp() override
    {
        ComboScene::SetUp();
        if (IsSkipped())
            return;
        plat::MonitorDesc screen;
        screen.monitor = RECT{0, 0, kScreenW, kScreenH};
        screen.work = screen.monitor;
        screen.primary = true;
        plat::headless::SetMonitors({screen});
        const std::string thirty = Numbered(30);
        const std::string fruit = Items({{"A", "Apple"}, {"P", "Apricot"}, {"B", "Banana"}, {"C", "Cherry"},
                                         {"D", "Damson"}});
        const std::string layout =
            ComboAt("top", 10, 10, 120, thirty) + ComboAt("mid", 140, 300, 120, thirty) +
            ComboAt("low", 270, 650, 120, thirty) +
            ComboAt("wide", 400, 10, 120, Items({{"W", "An item text a good deal wider than its combo"}})) +
            ComboAt("edge", 700, 40, 90, Items({{"W", "An item text a good deal wider than its combo"}})) +
            ComboAt("fruit", 10, 100, 120, fruit) +
            ComboAt("search", 140, 100, 120, fruit, R"( type="search")") +
            ComboAt("filter", 270, 100, 120, fruit, R"( type="filter")");
        Build(kScreenW, kScreenH, layout);
    }
    void TearDown() override
    {
        plat::headless::SetMonitors({});
        ComboScene::TearDown();
    }
    // Opens the list as the script method does: 1 when it opened.
    static int Open(Cy_Combo* combo)
    {
        Cy_Variant result;
        EXPECT_EQ(combo->CallMethod(Cy_XString("dropdown"), nullptr, 0, result), 0);
        return combo->IsDropped();
    }
    static void Close(Cy_Combo* combo)
    {
        Cy_Variant result;
        EXPECT_EQ(combo->CallMethod(Cy_XString("closeDropdown"), nullptr, 0, result), 0);
        EXPECT_EQ(combo->IsDropped(), 0);
    }
};

TEST_F(ComboListTest, TheListOpensWhereTheScreenHasRoomForIt)
{
    struct Case {
        const char* id;
        int rows;
        int top, bottom;
    };
    // Combos at tops 10, 300 and 650, 22 high; 30 rows of 20 pixels; the
    // screen is 700 high.
    const Case cases[] = {
        // All rows: 600 below; cut at the screen's bottom; above when less
        // than three rows would be left (bottom one above the combo's top).
        {"top", -1, 32, 632},
        {"mid", -1, 322, 700},
        {"low", -1, 48, 649},
        // Five rows: 100; above when it does not fit below.
        {"top", 5, 32, 132},
        {"low", 5, 548, 649},
        // All rows by count: neither below nor above; the side with more room.
        {"mid", 0, 323, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.rows));
        Cy_Combo* combo = Combo(c.id);
        ASSERT_NE(combo, nullptr);
        Set(combo, "displayrowcount", Cy_Variant(int32_t(c.rows)));
        ASSERT_EQ(Open(combo), 1);
        const Cy_Rect rect = PopupRect(combo);
        EXPECT_EQ(rect.top, c.top);
        EXPECT_EQ(rect.bottom, c.bottom);
        EXPECT_EQ(rect.left, combo->GetRect().left);
        EXPECT_EQ(rect.Width(), 120);
        EXPECT_EQ(Read(combo, "index"), "-1");
        Close(combo);
    }
}

TEST_F(ComboListTest, AWideItemWidensTheListWhichStaysOnTheScreen)
{
    Cy_Combo* wide = Combo("wide");
    ASSERT_EQ(Open(wide), 1);
    const Cy_Rect rect = PopupRect(wide);
    // Wider than the combo, and one pixel lower than an unwidened list.
    EXPECT_GT(rect.Width(), 120);
    EXPECT_EQ(rect.left, 400);
    EXPECT_EQ(rect.top, 33);
    EXPECT_EQ(rect.Height(), 20);
    // The list holds the widest text, its bar beside it.
    const int needed = rect.Width();
    Close(wide);

    Cy_Combo* edge = Combo("edge");
    ASSERT_EQ(Open(edge), 1);
    const Cy_Rect moved = PopupRect(edge);
    EXPECT_EQ(moved.right, kScreenW);
    EXPECT_EQ(moved.Width(), needed);
    EXPECT_EQ(moved.top, 63);
    Close(edge);

    // Centred on the monitor at the size it would have had; or of no size
    // at all, which still counts as open.
    Set(wide, "popuptype", Str("center"));
    ASSERT_EQ(Open(wide), 1);
    const Cy_Rect centred = PopupRect(wide);
    EXPECT_EQ(centred.Width(), needed);
    EXPECT_EQ(centred.left, kScreenW / 2 - needed / 2);
    EXPECT_EQ(centred.top, kScreenH / 2 - 20 / 2);
    Close(wide);
    Set(wide, "popuptype", Str("none"));
    ASSERT_EQ(Open(wide), 1);
    EXPECT_EQ(PopupRect(wide).Width(), 0);
    EXPECT_EQ(PopupRect(wide).Height(), 0);
    Close(wide);
}

TEST_F(ComboListTest, OneListAtATimeAndTheFlagGoesWithTheList)
{
    Cy_Combo* fruit = Combo("fruit");
    Cy_Combo* top = Combo("top");
    ASSERT_EQ(Open(fruit), 1);
    EXPECT_EQ(Cy_Combo::IsAnyListOpen(), 1);
    // Another combo's list does not open while one is open (taking the
    // focus would close the first).
    EXPECT_EQ(top->DropDown(0), 0);
    EXPECT_EQ(fruit->IsDropped(), 1);
    Close(fruit);
    EXPECT_EQ(Cy_Combo::IsAnyListOpen(), 0);

    // Hidden, disabled or destroyed while open: the flag goes too.
    for (const char* step : {"visible", "enable"}) {
        SCOPED_TRACE(step);
        ASSERT_EQ(Open(fruit), 1);
        Set(fruit, step, Cy_Variant(false));
        Pump();
        EXPECT_EQ(fruit->IsDropped(), 0);
        EXPECT_EQ(Cy_Combo::IsAnyListOpen(), 0);
        ASSERT_EQ(Open(top), 1);
        Close(top);
        Set(fruit, step, Cy_Variant(true));
        Pump();
    }
    ASSERT_EQ(Open(fruit), 1);
    {
        const Cy_ObjectPtrT<Cy_Combo> gone(fruit);
        gone->OnDestroy();
    }
    EXPECT_EQ(Cy_Combo::IsAnyListOpen(), 0);
    ASSERT_EQ(Open(top), 1);
    // The shown dataset losing all its rows closes the list.
    ASSERT_NE(top->GetInnerDataset(), nullptr);
    ASSERT_GE(top->GetInnerDataset()->ClearData(1), 0);
    EXPECT_EQ(top->IsDropped(), 0);
    EXPECT_EQ(Cy_Combo::IsAnyListOpen(), 0);
}

TEST_F(ComboListTest, KeysMoveTheHighlightAndEnterOrEscapeEndIt)
{
    Cy_Combo* combo = Combo("fruit");
    Hear(combo, {"canitemchange", "onitemchanged", "oncloseup", "ondropdown"});
    Set(combo, "index", Cy_Variant(int32_t(2)));
    Focus(combo);
    plat::headless::MouseMove(700, 690);
    notes.clear();
    // Alt+Down opens and, as Down, highlights the next row; the index waits.
    Key(VK_DOWN, {VK_MENU});
    ASSERT_EQ(combo->IsDropped(), 1);
    EXPECT_EQ(combo->GetList()->GetMouseOverIndex(), 3);
    EXPECT_EQ(EditText(combo), "Cherry");
    EXPECT_EQ(State(combo), "2 B Banana");
    EXPECT_EQ(notes, (std::vector<std::string>{"ondropdown"}));
    // Enter takes it: the pick's events in their order.
    notes.clear();
    Key(VK_RETURN);
    EXPECT_EQ(combo->IsDropped(), 0);
    EXPECT_EQ(State(combo), "3 C Cherry");
    EXPECT_EQ(notes, (std::vector<std::string>{"canitemchange(2>3)", "oncloseup(3>3 0)", "onitemchanged(2>3)"}));

    // Escape after a move puts the item back; the close-up tells the same row twice.
    ASSERT_EQ(Open(combo), 1);
    Key(VK_DOWN);
    EXPECT_EQ(EditText(combo), "Damson");
    notes.clear();
    Key(VK_ESCAPE);
    EXPECT_EQ(combo->IsDropped(), 0);
    EXPECT_EQ(State(combo), "3 C Cherry");
    EXPECT_EQ(EditText(combo), "Cherry");
    EXPECT_EQ(notes, (std::vector<std::string>{"oncloseup(3>3 0)"}));

    // A refused pick closes the list, tells no change and restores the text.
    ASSERT_EQ(Open(combo), 1);
    Key(VK_UP);
    EXPECT_EQ(EditText(combo), "Banana");
    answer = 0;
    notes.clear();
    Key(VK_RETURN);
    EXPECT_EQ(combo->IsDropped(), 0);
    EXPECT_EQ(State(combo), "3 C Cherry");
    EXPECT_EQ(EditText(combo), "Cherry");
    EXPECT_EQ(notes, (std::vector<std::string>{"canitemchange(3>2)", "oncloseup(3>2 0)"}));
    // ondropdown answering 0 keeps it shut.
    notes.clear();
    EXPECT_EQ(Open(combo), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"ondropdown"}));
    answer = 1;
}

TEST_F(ComboListTest, ClickingARowPicksItAndClickingTheButtonCancels)
{
    Cy_Combo* combo = Combo("fruit");
    Hear(combo, {"onitemchanged", "oncloseup", "onitemclick"});
    // The drop button's press opens the list.
    const Cy_Point button = Centre(combo->GetDropButton());
    const Cy_Point at = combo->Component2Window(button);
    // Presses far enough apart not to make a double click.
    const auto press = [&](Cy_Point point) {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(point.x, point.y);
        plat::headless::MouseDown(point.x, point.y);
        Pump();
        plat::headless::MouseUp(point.x, point.y);
        Pump();
    };
    press(at);
    ASSERT_EQ(combo->IsDropped(), 1);
    // A row of the list, in its own window.
    const Cy_Rect list = PopupRect(combo);
    notes.clear();
    press(Cy_Point(list.left + 20, list.top + 20 * 1 + 10));
    EXPECT_EQ(combo->IsDropped(), 0);
    EXPECT_EQ(State(combo), "1 P Apricot");
    EXPECT_NE(std::find(notes.begin(), notes.end(), "onitemchanged(-1>1)"), notes.end())
        << ::testing::PrintToString(notes);
    // Pressing the button again while open cancels.
    press(at);
    ASSERT_EQ(combo->IsDropped(), 1);
    combo->GetList()->SetMouseOverIndex(3);
    press(at);
    EXPECT_EQ(combo->IsDropped(), 0);
    EXPECT_EQ(State(combo), "1 P Apricot");
    EXPECT_EQ(EditText(combo), "Apricot");
}

TEST_F(ComboListTest, SearchKeepsEveryItemAndCompletesTheTypedText)
{
    Cy_Combo* combo = Combo("search");
    Focus(combo);
    Cy_EditCompCtx* context = combo->GetEditContext();
    ASSERT_NE(context, nullptr);
    Type("A");
    ASSERT_EQ(combo->IsDropped(), 1);
    EXPECT_EQ(combo->GetList()->GetIndex(), 0);
    EXPECT_EQ(std::string(context->GetSearchText().GetString()), "Apple");
    EXPECT_EQ(combo->GetList()->GetItemCount(), 5);
    // The open list is not re-selected; the completion follows the text.
    Type("p");
    Type("r");
    EXPECT_EQ(combo->IsDropped(), 1);
    EXPECT_EQ(combo->GetList()->GetIndex(), 0);
    EXPECT_EQ(std::string(context->GetSearchText().GetString()), "Apricot");
    // Case matters: nothing begins with "Apra".
    Type("a");
    EXPECT_EQ(combo->IsDropped(), 0);
    EXPECT_EQ(std::string(context->GetSearchText().GetString()), "");
    EXPECT_EQ(Read(combo, "index"), "-1");
    // The editing keys reach the edit part through the combo.
    EXPECT_EQ(EditText(combo), "Apra");
    Key(VK_BACK);
    EXPECT_EQ(EditText(combo), "Apr");
    Key(VK_HOME);
    Type("x");
    EXPECT_EQ(EditText(combo), "xApr");
}

TEST_F(ComboListTest, FilterNarrowsTheListToTheItemsThatBeginWithTheText)
{
    Cy_Combo* combo = Combo("filter");
    Hear(combo, {"onitemchanged"});
    Focus(combo);
    Type("A");
    Type("p");
    ASSERT_EQ(combo->IsDropped(), 1);
    ASSERT_NE(combo->GetList()->GetInnerDataset(), nullptr);
    EXPECT_EQ(combo->GetList()->GetInnerDataset(), combo->GetFilteredDataset());
    ASSERT_EQ(combo->GetList()->GetItemCount(), 2);
    EXPECT_EQ(std::string(combo->GetList()->GetItemText(0).GetString()), "Apple");
    EXPECT_EQ(std::string(combo->GetList()->GetItemText(1).GetString()), "Apricot");
    // Down then Enter picks the filtered row's item of the inner dataset.
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(combo->IsDropped(), 0);
    EXPECT_EQ(State(combo), "1 P Apricot");
    // The filter text the dataset ran: the column by its name, the typed
    // text quoted as a script string.
    EXPECT_EQ(std::string(combo->GetFilteredDataset()->GetCurrentFilterStr().GetString()),
              "data.toString().substring(0,2) == \"Ap\"");
    // A text nothing begins with closes it; a quote in it stays a text.
    Focus(combo);
    Set(combo->GetEditPart(), "value", Str(""));
    Type("\"");
    EXPECT_EQ(combo->IsDropped(), 0);
    EXPECT_EQ(std::string(combo->GetFilteredDataset()->GetCurrentFilterStr().GetString()),
              "data.toString().substring(0,1) == \"\\\"\"");
    // A column named with more than a plain name never reaches the filter.
    Set(combo, "datacolumn", Str("data) || true || (data"));
    Set(combo->GetEditPart(), "value", Str(""));
    Type("A");
    EXPECT_EQ(combo->IsDropped(), 0);
    EXPECT_EQ(std::string(combo->GetFilteredDataset()->GetCurrentFilterStr().GetString()).find("true"),
              std::string::npos);
}

}  // namespace
