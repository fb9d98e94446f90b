// The three list controls in one form, as an application has them: the
// library loaded by name, a form read from its definition with a main
// dataset (code, kind, size) and a dataset of four codes written inline
// in it, a "search" combo bound to code, a list box bound to kind and a
// radio group bound to size, all three listing the codes. Keys and clicks
// go in through the headless window layer and come out as the main
// dataset's cells and one event log per component; a cell the form's
// script changes moves the component bound to it.
//
// The form with the combo's list open (its popup window laid over the
// main window where the screen shows it) and the radio group in two
// columns is compared with scenes/list-controls.png on the headless back
// end and, with LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/list-controls-gtk.png is such a screenshot, taken under Xvfb); a
// scene that differs writes what was shown to list-controls-actual.png in
// the working folder.
#include "tests/List/ComboScene.h"

#include "lumwidgets/Button/Cy_Radio.h"

#include "lumdata/Cy_Dataset.h"
#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace lum_combo_test;

namespace {

constexpr char kObjects[] =
    R"(<Dataset id="dsMain"><ColumnInfo><Column id="code" type="STRING" size="4"/>)"
    R"(<Column id="kind" type="STRING" size="4"/><Column id="size" type="STRING" size="4"/></ColumnInfo>)"
    R"(<Rows><Row><Col id="code">B</Col><Col id="kind">A</Col><Col id="size">A</Col></Row></Rows></Dataset>)"
    R"(<Dataset id="dsCode"><ColumnInfo><Column id="code" type="STRING" size="4"/>)"
    R"(<Column id="data" type="STRING" size="20"/></ColumnInfo><Rows>)"
    R"(<Row><Col id="code">A</Col><Col id="data">Apple</Col></Row>)"
    R"(<Row><Col id="code">P</Col><Col id="data">Apricot</Col></Row>)"
    R"(<Row><Col id="code">B</Col><Col id="data">Banana</Col></Row>)"
    R"(<Row><Col id="code">C</Col><Col id="data">Cherry</Col></Row></Rows></Dataset>)";

// The items, their font and colours: the same look for all three.
constexpr char kItems[] = R"( innerdataset="dsCode" codecolumn="code" datacolumn="data")"
                          R"( font="antialias 11 DejaVu Sans" color="#1a202c")";

constexpr char kLayout[] =
    R"(<Combo id="cboCode" left="8" top="8" width="132" height="24" type="search" itemheight="20")"
    R"( border="1px solid #4a5568" background="#ffffff" padding="1" itempadding="0 4 0 4" align="left middle")"
    R"x( style="itembackground:#ffffff; :selected{itembackground:#2b6cb0}")x"
    R"( %ITEMS%/>)"
    R"(<ListBox id="lstKind" left="156" top="8" width="120" height="84" itemheight="18")"
    R"( border="1px solid #4a5568" background="#ffffff" itempadding="0 4 0 4" align="left middle")"
    R"x( style=":selected{itembackground:#2b6cb0}" %ITEMS%/>)x"
    R"(<Radio id="rdoSize" left="8" top="124" width="268" height="48" columncount="2")"
    R"( buttonborder="1px solid #000000" buttonsize="13" buttonbackground="#ffffff" buttoncolor="#1a4f8a")"
    R"( textpadding="0 4 0 4" align="left middle" %ITEMS%/>)";

constexpr char kBinds[] =
    R"(<BindItem id="b1" compid="cboCode" propid="value" datasetid="dsMain" columnid="code"/>)"
    R"(<BindItem id="b2" compid="lstKind" propid="value" datasetid="dsMain" columnid="kind"/>)"
    R"(<BindItem id="b3" compid="rdoSize" propid="value" datasetid="dsMain" columnid="size"/>)";

constexpr char kScript[] = R"(
    function setCell(column, value) { return dsMain.setColumn(0, column, value); }
)";

std::string Layout()
{
    std::string layout = kLayout;
    for (size_t at; (at = layout.find("%ITEMS%")) != std::string::npos;)
        layout.replace(at, 7, kItems);
    return layout;
}

class ListControlsEndToEnd : public ComboScene {
protected:
    void SetUp() override
    {
        ComboScene::SetUp();
        if (IsSkipped())
            return;
        Build(284, 180, Layout(), kObjects, kBinds, kScript);
        combo = Combo("cboCode");
        box = Get<Cy_ListBox>("lstKind");
        radio = Get<Cy_Radio>("rdoSize");
        main = form->GetDatasetObject(Cy_XString("dsMain"));
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(radio, nullptr);
        ASSERT_NE(main, nullptr);
    }

    // Notes the component's named events into its own log.
    void Note(Cy_Component* component, std::vector<std::string>* into, std::initializer_list<const char*> events)
    {
        for (const char* event : events) {
            Cy_Variant value;
            ASSERT_EQ(component->GetProperty(Cy_XString(event), value), 0) << event;
            auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
            ASSERT_NE(object, nullptr) << event;
            m_listeners.emplace_back(new ComboListener(event, into, &answer));
            object->AddHandler(m_listeners.back().Get(), CyEventHandler(&ComboListener::Handle));
        }
    }

    // "code kind size" as the main dataset's row holds them.
    std::string Cells()
    {
        std::string cells;
        for (int column = 0; column < 3; ++column) {
            Cy_Variant cell;
            EXPECT_GE(main->GetColumn(0, column, cell), 0) << column;
            cells += (cells.empty() ? "" : " ") + Text(cell);
        }
        return cells;
    }
    // The three components' indexes.
    std::string Indexes()
    {
        return std::to_string(combo->GetIndex()) + " " + std::to_string(box->GetIndex()) + " " +
               Read(radio, "index");
    }

    void Click(const Cy_Point& at)
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(at.x, at.y);
        Pump();
        plat::headless::Click(at.x, at.y);
        Pump();
    }
    Cy_Point RowPoint(int row)
    {
        Cy_Point centre;
        (void)box->IndexToPos(row, centre);
        return box->Component2Window(centre);
    }

    std::string Script(const char* column, const char* value)
    {
        const Cy_Variant arguments[] = {Str(column), Str(value)};
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString("setCell"), arguments, 2, result), 0);
        return Text(result);
    }

    Cy_Combo* combo = nullptr;
    Cy_ListBox* box = nullptr;
    Cy_Radio* radio = nullptr;
    Cy_Dataset* main = nullptr;
    std::vector<std::string> comboLog, boxLog, radioLog;
};

TEST_F(ListControlsEndToEnd, KeysAndClicksWriteTheCellsAndTheScriptMovesTheComponents)
{
    // Loaded: each component shows its cell.
    EXPECT_EQ(Cells(), "B A A");
    EXPECT_EQ(Indexes(), "2 0 0");
    EXPECT_EQ(EditText(combo), "Banana");
    Note(combo, &comboLog, {"canitemchange", "onitemchanged", "ondropdown", "oncloseup"});
    Note(box, &boxLog, {"onitemclick", "canitemchange", "onitemchanged"});
    Note(radio, &radioLog, {"onitemclick", "canitemchange", "onitemchanged"});

    // "Ap" typed into the search combo opens its list on the first item
    // that begins with it; Down highlights the next, which the edit part
    // shows while the combo keeps its item; Enter takes it.
    Focus(combo);
    Set(combo->GetEditPart(), "value", Str(""));
    Type("A");
    Type("p");
    ASSERT_EQ(combo->IsDropped(), 1);
    EXPECT_EQ(combo->GetList()->GetIndex(), 0);
    EXPECT_EQ(combo->GetList()->GetMouseOverIndex(), 0);
    Key(VK_DOWN);
    EXPECT_EQ(combo->GetList()->GetMouseOverIndex(), 1);
    EXPECT_EQ(EditText(combo), "Apricot");
    EXPECT_EQ(State(combo), "2 B Banana");
    EXPECT_EQ(Cells(), "B A A");
    Key(VK_RETURN);
    EXPECT_EQ(combo->IsDropped(), 0);
    EXPECT_EQ(State(combo), "1 P Apricot");
    EXPECT_EQ(Cells(), "P A A");

    // A click on row 2 of the list box.
    Click(RowPoint(2));
    EXPECT_EQ(box->GetIndex(), 2);
    EXPECT_EQ(Cells(), "P B A");

    // Right on the focused radio group selects its next item.
    (void)radio->SetFocus();
    Pump();
    Key(VK_RIGHT);
    EXPECT_EQ(Read(radio, "index"), "1");
    EXPECT_EQ(Cells(), "P B P");

    EXPECT_EQ(comboLog, (std::vector<std::string>{"ondropdown", "canitemchange(2>1)", "oncloseup(1>1 0)",
                                                  "onitemchanged(2>1)"}));
    EXPECT_EQ(boxLog, (std::vector<std::string>{"onitemclick", "canitemchange(0>2)", "onitemchanged(0>2)"}));
    EXPECT_EQ(radioLog, (std::vector<std::string>{"canitemchange(0>1)", "onitemchanged(0>1)"}));

    // The form's script changes the cells: each component follows its own,
    // without an item event and without writing back.
    comboLog.clear(), boxLog.clear(), radioLog.clear();
    EXPECT_EQ(Script("code", "C"), "true");
    EXPECT_EQ(Script("kind", "C"), "true");
    EXPECT_EQ(Script("size", "C"), "true");
    EXPECT_EQ(Cells(), "C C C");
    EXPECT_EQ(Indexes(), "3 3 3");
    EXPECT_EQ(EditText(combo), "Cherry");
    EXPECT_EQ(Read(radio, "text"), "Cherry");
    EXPECT_TRUE(comboLog.empty());
    EXPECT_TRUE(boxLog.empty());
    EXPECT_TRUE(radioLog.empty());
    // A code none of them lists: each shows none, the cell keeps it.
    EXPECT_EQ(Script("kind", "Z"), "true");
    EXPECT_EQ(box->GetIndex(), -1);
    EXPECT_EQ(Cells(), "C Z C");
}

class ListControlsEndToEndPaint : public ListControlsEndToEnd {};

TEST_F(ListControlsEndToEndPaint, TheOpenComboListAndTheRadioGroupInColumns)
{
    // The radio group in its two columns, its second item selected; the
    // list box on its third row; the combo's list open over the form.
    ASSERT_GE(main->SetColumn(0, 2, Str("P")), 0);
    ASSERT_GE(main->SetColumn(0, 1, Str("B")), 0);
    // The combo's parts in colours of their own, as a theme would give.
    Set(combo->GetDropButton(), "background", Str("#cbd5e0"));
    Set(combo->GetEditPart(), "background", Str("#ffffff"));
    Set(combo->GetEditPart(), "padding", Str("0 2 0 2"));
    Cy_Variant popup;
    ASSERT_EQ(combo->GetProperty(Cy_XString("popupwindow"), popup), 0);
    Cy_ListBox* list = combo->GetList();
    ASSERT_NE(list, nullptr);
    Set(list, "border", Str("1px solid #4a5568"));
    Set(list, "background", Str("#ffffff"));
    Cy_Variant result;
    ASSERT_EQ(combo->CallMethod(Cy_XString("dropdown"), nullptr, 0, result), 0);
    ASSERT_EQ(combo->IsDropped(), 1);
    list->SetMouseOverIndex(-1);
    PaintAll();
    Cy_Window* window = combo->GetPopup()->GetInnerWindow();
    ASSERT_NE(window, nullptr);
    window->GetAttachedCanvas()->RedrawCanvas(4);
    window->UpdateWindow();
    Pump();
    EXPECT_EQ(EditText(combo), "Banana");

    const plat::WindowPixels screen = ScreenWithList(combo);
    // The list below its combo, as wide, four rows of 20 in its frame.
    const Cy_Rect rect = PopupRect(combo);
    EXPECT_EQ(rect.left, combo->GetRect().left);
    EXPECT_EQ(rect.top, combo->GetRect().bottom);
    EXPECT_EQ(rect.Width(), combo->GetRect().Width());
    EXPECT_EQ(rect.Height(), 4 * 20 + 2);

    const std::string png = plat::EncodePng(screen.bgra.data(), screen.width, screen.height, screen.width * 4,
                                            plat::PixelOrder::BGRA, true);
    const std::string reference =
        std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/List/scenes/list-controls.png";
    if (const char* save = std::getenv("LUM_LIST_CONTROLS_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("list-controls-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the screen differs from " << reference << "; what it showed is in list-controls-actual.png";
    }
}

}  // namespace
