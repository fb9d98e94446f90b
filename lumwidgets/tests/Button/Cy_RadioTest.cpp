// The radio group on the headless window layer: its rows and event
// infos, the items over an inner dataset given as a definition or by a
// form dataset's name, `index`, `value` and `text` in step, the item
// layout, clicks, arrow keys and script selection with their events, the
// bound column that takes or refuses the value, and the marks, dot, focus
// frame and texts as painted.
#include "lumwidgets/Button/Cy_Radio.h"
#include "lumwidgets/Button/Cy_RadioDragEventInfo.h"
#include "lumwidgets/Button/Cy_RadioMouseEventInfo.h"

#include "tests/Button/ButtonScene.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace lum_button_test;

namespace {

// Reads through a reference first, then tests null before empty, so the three blank states stay
// apart in expected strings: a null gives "NULL", an empty variant "EMPTY", and an empty string
// nothing at all.
std::string Text(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.IsNull())
        return "NULL";
    if (v.IsEmpty())
        return "EMPTY";
    return v.ToString().GetString();
}

Cy_Variant Str(const std::string& text)
{
    return Cy_Variant(Cy_XString(text.c_str()));
}

// A dataset definition of (code, name) rows.
std::string Definition(const std::vector<std::pair<std::string, std::string>>& rows)
{
    // The column ids are the ones every scene names in codecolumn and datacolumn. Codes and names
    // go in without escaping, so a row given here must not hold markup characters such as an
    // ampersand or an angle bracket.
    std::string xml = "<Dataset id=\"inner\"><ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"10\"/>"
                      "<Column id=\"name\" type=\"STRING\" size=\"20\"/></ColumnInfo><Rows>";
    for (const auto& [code, name] : rows)
        xml += "<Row><Col id=\"code\">" + code + "</Col><Col id=\"name\">" + name + "</Col></Row>";
    return xml + "</Rows></Dataset>";
}

// Makes rows with distinct codes, so no row is hidden behind an equal code: a count of 2 gives
// (c0, Item 0) and (c1, Item 1). A count of zero gives a valid dataset without rows.
std::string Definition(int count)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < count; ++i)
        rows.emplace_back("c" + std::to_string(i), "Item " + std::to_string(i));
    return Definition(rows);
}

// Notes each event by name; item changes with their two indexes and
// values, item clicks with the item; canitemchange answers `allow`.
class ItemListener : public Cy_Object {
public:
    // Both pointers are borrowed and must outlive the listener. The answer is read through its
    // pointer at each event, so a test can change it after the listener is attached.
    ItemListener(std::string event, std::vector<std::string>* log, const int* allow)
        : m_event(std::move(event)), m_log(log), m_allow(allow)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_event;
        Cy_Variant a, b, c, d;
        // The kind of info decides the note. A change gives "name(oldindex>newindex
        // oldvalue>newvalue)" and an item event "name(index value text)". The two left button
        // events are kept to the bare name even when their info carries an item, and so are events
        // with other infos, such as the keys.
        if (auto* change = dynamic_cast<Cy_ItemChangeEventInfo*>(info)) {
            (void)change->get_preindex(a);
            (void)change->get_postindex(b);
            (void)change->get_prevalue(c);
            (void)change->get_postvalue(d);
            note += "(" + Text(a) + ">" + Text(b) + " " + Text(c) + ">" + Text(d) + ")";
        } else if (auto* item = dynamic_cast<Cy_RadioMouseEventInfo*>(info); item && m_event != "onlbuttondown" &&
                                                                             m_event != "onlbuttonup") {
            (void)item->get_index(a);
            (void)item->get_itemvalue(b);
            (void)item->get_itemtext(c);
            note += "(" + Text(a) + " " + Text(b) + " " + Text(c) + ")";
        }
        m_log->push_back(note);
        // Only canitemchange has a variable answer, and 0 there refuses the change. The other
        // events get a fixed 1.
        return m_event == "canitemchange" ? *m_allow : 1;
    }

private:
    std::string m_event;
    std::vector<std::string>* m_log;
    const int* m_allow;
};

// A dataset handler that refuses every cell change while refusing is on.
class ColumnGuard : public Cy_Object {
public:
    // The flag is read at each call, so a test can let some cell changes through and refuse later
    // ones with the same handler attached.
    int32_t CanChange(const Cy_Object*, Cy_Object*) { return refuse ? 0 : 1; }
    bool refuse = false;
};

class RadioScene : public ButtonScene {
protected:
    // All listeners write to the one log, so the order between different events can be compared,
    // not just the events of one kind. A failed ASSERT leaves only this helper and the test goes
    // on.
    void Listen(Cy_Radio* radio, std::initializer_list<const char*> events)
    {
        for (const char* event : events) {
            Cy_Variant value;
            ASSERT_EQ(radio->GetProperty(Cy_XString(event), value), 0) << event;
            auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
            ASSERT_NE(object, nullptr) << event;
            // The scene keeps a reference to each listener for its whole life, because the event
            // object is handed a plain pointer.
            m_listeners.emplace_back(new ItemListener(event, &notes, &allow));
            object->AddHandler(m_listeners.back().Get(), CyEventHandler(&ItemListener::Handle));
        }
    }

    static void Set(Cy_Radio* radio, const char* name, const Cy_Variant& value)
    {
        // A result of 0 means the property took the call, not that the state changed: an index
        // refused by a bound column and a dataset text that binds nothing also return 0. Tests
        // therefore read the state back.
        ASSERT_EQ(radio->SetProperty(Cy_XString(name), value), 0) << name;
    }
    static std::string Read(Cy_Radio* radio, const char* name)
    {
        Cy_Variant value;
        (void)radio->GetProperty(Cy_XString(name), value);
        return Text(value);
    }
    // "index value text".
    static std::string State(Cy_Radio* radio)
    {
        // A radio without a text leaves the blank after the value standing, so the expected
        // strings for it end in a space, as in "-1 EMPTY ".
        return Read(radio, "index") + " " + Read(radio, "value") + " " + Read(radio, "text");
    }

    // The centre of the radio's item in window coordinates.
    static Cy_Point ItemCentre(Cy_Radio* radio, int row)
    {
        Cy_Point centre;
        // Index2Pos answers 1 for a row that has an item and gives the point in the radio's own
        // coordinates. The check is an EXPECT because an ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_EQ(radio->Index2Pos(row, centre), 1) << row;
        return radio->Component2Window(centre);
    }

    void ClickItem(Cy_Radio* radio, int row)
    {
        // The clock moves on before each click, so two calls in a row count as two single clicks
        // and not as a double click. The move is pumped on its own, so the radio has handled the
        // pointer's position before the press comes.
        plat::headless::AdvanceClock(1000);
        const Cy_Point at = ItemCentre(radio, row);
        plat::headless::MouseMove(at.x, at.y);
        Pump();
        plat::headless::Click(at.x, at.y);
        Pump();
    }

    void Key(UINT key)
    {
        // The key goes to whatever has the focus, so the radio under test must have it before this
        // is called.
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        Pump();
    }

    std::vector<std::string> notes;
    int allow = 1;

private:
    std::vector<Cy_ObjectPtrT<ItemListener>> m_listeners;
};

// --- rows ----------------------------------------------------------------------------------

TEST(RadioRows, OwnRowsStandAboveTheComponentsInTheirOrder)
{
    // The instance comes straight from the class object, with no form or window, so the tables can
    // be read in a plain TEST without the scene.
    Cy_ObjectPtr made(Cy_Radio::GetClassObject()->CreateInstanceObject());
    auto* radio = dynamic_cast<Cy_Radio*>(made.Get());
    ASSERT_NE(radio, nullptr);
    const std::vector<std::string> properties = {
        "taborder",      "tabstop",       "buttoncolor",   "buttonimage",     "buttonalign",
        "buttonborder",  "buttonsize",    "textpadding",   "buttonbackground", "buttongradation",
        "buttonbackgroundimagemode",      "focusborder",   "itembackground",  "color",
        "font",          "itemgradation", "itemborder",    "itembordertype",  "itempadding",
        "columncount",   "rowcount",      "index",         "innerdataset",    "codecolumn",
        "datacolumn",    "value",         "text",          "readonly",        "direction",
        "itemaccessibility",              "onsetfocus",    "onkillfocus",     "onrbuttondown",
        "onrbuttonup",   "onkeydown",     "onkeyup",       "onitemclick",     "onitemchanged",
        "onmousedown",   "onmouseup",     "canitemchange"};
    // Guards the list itself: a name dropped or added by mistake fails here, before the loop
    // compares by position. The loop covers the first 41 rows and says nothing of the rows after
    // them.
    ASSERT_EQ(properties.size(), 41u);
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = radio->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
        EXPECT_EQ(row->info.callKind, 1) << properties[i];
    }
    struct Expected {
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        const char* typeName;
        const char* defaultText;
        int32_t category;
        int32_t support;
        int32_t propertyId;
    };
    // A sample of 18 of the rows, looked up by name, so the order here does not matter. The
    // default texts tell what a radio has when a form leaves the attribute out: index -1, readonly
    // false, direction horizontal and a button of 13.
    const Expected expected[] = {
        {"buttoncolor", 0x8, 9, "Color", "", 5, 0, -1},
        {"buttonborder", 0x8, 100, "LineType", "1px solid black", 5, 2, -1},
        {"buttonsize", 0x8, 0, "Scalar", "13", 5, 1, -1},
        {"buttonalign", 0x8, 100, "Align", "left middle", 5, 1, -1},
        {"textpadding", 0x8, 100, "Padding", "8 2 8 2", 5, 1, -1},
        {"buttonbackground", 0x8, 100, "Background", "#00000000", 5, 2, -1},
        {"focusborder", 0x8, 100, "LineType", "", 5, 0, -1},
        {"itembordertype", 0xE, 100, "BorderType", "", 5, 1, -1},
        {"font", 0xE, 8, "Font", "", 5, 1, -1},
        {"index", 0x100, 0, "", "-1", 2, 1, -1},
        {"value", 0x100, 5, "", "", 2, 1, -1},
        {"innerdataset", 0x2000, 107, "", "", 4, 1, -1},
        {"codecolumn", 0, 38, "", "", 4, 1, -1},
        {"text", 0x40, 1, "", "", 2, 1, -1},
        {"readonly", 0, 2, "", "false", 8, 1, -1},
        {"direction", 0x2000, 21, "", "horizontal", 2, 1, -1},
        {"itemaccessibility", 0xE, 100, "Accessibility", "", 5, 1, 0},
        {"canitemchange", CY_PROPFLAG_EVENT, 37, "", "", 6, 1, -1},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const _MAP_OBJPROP_INFO* row = radio->FindObjPropInfo(e.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->info.flags, e.flags);
        EXPECT_EQ(row->info.typeCode, e.typeCode);
        EXPECT_STREQ(row->info.typeName, e.typeName);
        EXPECT_STREQ(row->info.defaultText, e.defaultText);
        EXPECT_EQ(row->info.category, e.category);
        EXPECT_EQ(row->info.designFlag, e.support);
        EXPECT_EQ(row->info.propertyId, e.propertyId);
    }
    EXPECT_STREQ(radio->FindObjPropInfo("onitemclick")->info.helpText,
                 "onitemclick(obj:Object,e:lumetra.RadioMouseEventInfo)");
    // The table is compared by address: the row has to point at the shared table itself, and an
    // equal copy would fail.
    EXPECT_EQ(radio->FindObjPropInfo("buttonsize")->info.valueTable, &g_Unit_Size);
    EXPECT_EQ(radio->FindObjPropInfo("buttonbackgroundimagemode")->info.valueTable, &g_Enum_BackgroundImageMode);
    const auto* direction = static_cast<const Cy_EnumInfo*>(radio->FindObjPropInfo("direction")->info.valueTable);
    ASSERT_EQ(direction, &g_Enum_RadioDirection);
    EXPECT_EQ(direction->GetCount(), 2);
    // The second argument is the answer for an unknown keyword. With -1 there, the 0 for
    // horizontal is known to come from the table and not from the fallback.
    EXPECT_EQ(direction->ConvToValue("horizontal", -1), 0);
    EXPECT_EQ(direction->ConvToValue("vertical", -1), 1);

    const char* methods[] = {"setFocus", "getCount", "updateToDataset", "getInnerDataset", "setInnerDataset"};
    // Methods are compared by position, so a new one put between these five shifts the rest and
    // fails here. The handler check catches a row that has a name but nothing to call.
    for (int i = 0; i < 5; ++i) {
        const _MAP_OBJMETHOD_INFO* row = radio->GetObjMethodInfo(i);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->item.name, methods[i]);
        EXPECT_NE(row->info.handler.byValue, nullptr) << methods[i];
    }
    EXPECT_EQ(radio->GetObjStatusMapCount(), 5);
    EXPECT_EQ(radio->GetObjPseudoMapCount(), 7);
    ASSERT_NE(radio->FindObjStatusInfo("selected"), nullptr);
    EXPECT_EQ(radio->FindObjStatusInfo("selected")->statusGroup, 88004);
    EXPECT_EQ(radio->FindObjPseudoInfo("pushed")->pseudoValue, 15);
    EXPECT_EQ(radio->GetBindDatasetType(), 32);
    // This is the property that the bound column scene further down names in its BindItem.
    EXPECT_EQ(Text(radio->GetBindableProperties()), "value");
    EXPECT_TRUE(radio->IsInstanceOf(Cy_Component::_TypeCode()));
    EXPECT_EQ(radio->GetItemHeight(), -1);

    // The two infos: three read-only item rows above the mouse info's.
    Cy_ObjectPtrT<Cy_RadioMouseEventInfo> mouse(new Cy_RadioMouseEventInfo);
    Cy_ObjectPtrT<Cy_RadioDragEventInfo> drag(new Cy_RadioDragEventInfo);
    EXPECT_TRUE(mouse->IsInstanceOf(Cy_MouseEventInfo::_TypeCode()));
    EXPECT_TRUE(drag->IsInstanceOf(Cy_DragEventInfo::_TypeCode()));
    // The casts give both infos one type, which the braced list needs. Each name must be readable
    // with 0 and must refuse a write with some other result.
    for (Cy_Object* info : {static_cast<Cy_Object*>(mouse.Get()), static_cast<Cy_Object*>(drag.Get())}) {
        for (const char* name : {"index", "itemtext", "itemvalue"}) {
            Cy_Variant value;
            EXPECT_EQ(info->GetProperty(Cy_XString(name), value), 0) << name;
            EXPECT_NE(info->SetProperty(Cy_XString(name), Cy_Variant(int32_t(3))), 0) << name;
        }
        Cy_Variant index;
        (void)info->GetProperty(Cy_XString("index"), index);
        // Read after the refused write of 3, so it shows both that a new info starts at index 0
        // and that the refused write left nothing behind.
        EXPECT_EQ(Text(index), "0");
    }
}

// --- items and selection by script -----------------------------------------------------------

constexpr char kFruit[] = R"(<Radio id="fruit" left="8" top="8" width="240" height="60" codecolumn="code" datacolumn="name"/>)";

class RadioItems : public RadioScene {
protected:
    void SetUp() override
    {
        RadioScene::SetUp();
        // A skip in the base set-up returns only from the base function. Without this test the
        // derived one would go on to build a window that the run has no back end for. The other
        // scenes repeat it for the same reason.
        if (IsSkipped())
            return;
        Build(260, 80, kFruit, R"(<Dataset id="dsNamed"/>)");
        radio = Get<Cy_Radio>("fruit");
        ASSERT_NE(radio, nullptr);
    }
    Cy_Radio* radio = nullptr;
};

TEST_F(RadioItems, ValueIndexAndTextStayInStep)
{
    // Before anything is selected the value is empty, not null. Null comes only once an index that
    // names no item has been set, as the later steps show.
    EXPECT_EQ(State(radio), "-1 EMPTY ");
    Cy_Variant count;
    ASSERT_EQ(radio->CallMethod(Cy_XString("getCount"), nullptr, 0, count), 0);
    EXPECT_EQ(Text(count), "0");

    // Rows 1 and 2 share a code to test which of them is found, and the last name is the word
    // "undefined", which the radio shows as an empty text: selecting row 3 reads "3 U ".
    Set(radio, "innerdataset", Str(Definition({{"A", "Apple"}, {"B", "Banana"}, {"B", "Blueberry"},
                                                                   {"U", "undefined"}})));
    ASSERT_EQ(radio->CallMethod(Cy_XString("getCount"), nullptr, 0, count), 0);
    EXPECT_EQ(Text(count), "4");
    struct Step {
        const char* property;
        Cy_Variant value;
        const char* state;
    };
    // The steps run in order on one radio, so each starts from the state before it. Two ways of
    // having no item differ: an unmatched value is kept and only the index becomes -1, while an
    // index that is blank or past the end (9 of 4 rows) sets the value to null.
    const Step steps[] = {
        {"value", Cy_Variant(Cy_XString("B")), "1 B Banana"},
        {"index", Cy_Variant(int32_t(0)), "0 A Apple"},
        // Equal codes: the later row selects the first with that code.
        {"index", Cy_Variant(int32_t(2)), "1 B Banana"},
        {"index", Cy_Variant(int32_t(3)), "3 U "},
        // A code no row has is kept with no item; the text is the stored one.
        {"value", Cy_Variant(Cy_XString("Z")), "-1 Z "},
        {"index", Cy_Variant(int32_t(0)), "0 A Apple"},
        {"index", Cy_Variant(Cy_XString("")), "-1 NULL "},
        {"index", Cy_Variant(int32_t(1)), "1 B Banana"},
        {"index", Cy_Variant(int32_t(9)), "-1 NULL "},
    };
    for (const Step& step : steps) {
        Set(radio, step.property, step.value);
        EXPECT_EQ(State(radio), step.state) << step.property << " " << Text(step.value);
    }

    // Only the data column: the values come from it too.
    Set(radio, "codecolumn", Cy_Variant(Cy_XString("")));
    EXPECT_EQ(Text(radio->GetItemValue(0)), "Apple");
    EXPECT_EQ(radio->GetItemText(1).GetString(), std::string("Banana"));
    // A column the dataset does not have gives no items.
    Set(radio, "datacolumn", Cy_Variant(Cy_XString("missing")));
    // With the code column already cleared, neither column is left to read. Each lookup then has
    // its own answer for nothing: a null value, an empty text and index -1, although the dataset
    // still has its rows.
    EXPECT_EQ(Text(radio->GetItemValue(0)), "NULL");
    EXPECT_EQ(radio->GetItemText(0).GetString(), std::string(""));
    EXPECT_EQ(radio->GetItemIndex(Cy_Variant(Cy_XString("Apple"))), -1);

    // A text that is neither a dataset name nor a definition binds nothing.
    Set(radio, "innerdataset", Cy_Variant(Cy_XString("no such <dataset")));
    // The dataset bound before does not stay: after such a text there is no inner dataset and the
    // item count is 0.
    EXPECT_EQ(radio->GetInnerDataset(), nullptr);
    EXPECT_EQ(radio->GetItemCount(), 0);
}

TEST_F(RadioItems, AFormDatasetByNameFollowsItsRows)
{
    auto* named = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("dsNamed")));
    ASSERT_NE(named, nullptr);
    // The columns are added before the rows because the cells below are filled by column position:
    // code becomes column 0 and name column 1. A negative result from these calls means failure.
    ASSERT_GE(named->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 10, 0), 0);
    ASSERT_GE(named->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 20, 0), 0);
    for (const char* code : {"A", "B", "C"}) {
        const int row = named->AppendRow(0);
        ASSERT_GE(row, 0);
        ASSERT_GE(named->SetColumn(row, 0, Str(code)), 0);
        ASSERT_GE(named->SetColumn(row, 1, Str(std::string("name ") + code)), 0);
    }
    Set(radio, "innerdataset", Cy_Variant(Cy_XString("dsNamed")));
    // The same object, not a copy: edits made through the form's dataset are what the radio has to
    // follow in the rest of the test.
    EXPECT_EQ(radio->GetInnerDataset(), named);
    EXPECT_EQ(radio->GetBindDataset(), nullptr) << "a dataset by name is no bind dataset";
    Set(radio, "value", Cy_Variant(Cy_XString("C")));
    EXPECT_EQ(State(radio), "2 C name C");

    // Deleting the selected row keeps the value; the index follows.
    ASSERT_GE(named->DeleteRow(2, 1), 0);
    // Row 2 was the only one with code C, so the index drops to -1 and the text goes blank while
    // the value stays.
    EXPECT_EQ(State(radio), "-1 C ");
    // Deleting a row before it moves the index with the row.
    Set(radio, "value", Cy_Variant(Cy_XString("B")));
    ASSERT_GE(named->DeleteRow(0, 1), 0);
    // B stood at row 1 and stands at row 0 once A is gone. Nobody set the index: it is found again
    // from the value.
    EXPECT_EQ(State(radio), "0 B name B");
}

// A text as an attribute value.
std::string Escaped(const std::string& text)
{
    std::string out;
    // Works on one source character at a time and never looks at its own output, so the ampersand
    // of an escape it has just written is not escaped again. For example <Row> becomes
    // &lt;Row&gt;.
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

TEST_F(RadioScene, LoadedValueAndIndexMeetTheItemsOnCreation)
{
    // The definition is itself XML with quotes and angle brackets, so it must be escaped to stand
    // inside an attribute. The same four rows serve each case, with code B at rows 1 and 2.
    const std::string inner =
        " innerdataset=\"" + Escaped(Definition({{"A", "Apple"}, {"B", "Banana"}, {"B", "Blueberry"}, {"C", "Cherry"}})) +
        "\" codecolumn=\"code\" datacolumn=\"name\"";
    std::string layout;
    // The loaded attribute is written before the dataset in each element, so the value or index is
    // met before there are items to match it with. An index past the end leaves the value empty
    // here, whereas setting one by script makes it null.
    const struct {
        const char* id;
        const char* loaded;
        const char* state;
    } cases[] = {
        {"byValue", R"(value="C")", "3 C Cherry"},
        {"byIndex", R"(index="1")", "1 B Banana"},
        // A matching value wins over the index.
        {"both", R"(value="A" index="3")", "0 A Apple"},
        // Equal codes: the first row.
        {"repeated", R"(value="B")", "1 B Banana"},
        {"unmatched", R"(value="Z")", "-1 Z "},
        // A row past the end with no value selects nothing.
        {"past", R"(index="7")", "-1 EMPTY "},
    };
    int top = 0;
    // Each radio gets its own strip of 20 pixels below the one before, so six cases make a window
    // 120 high.
    for (const auto& c : cases) {
        layout += std::string("<Radio id=\"") + c.id + "\" left=\"0\" top=\"" + std::to_string(top) +
                  "\" width=\"200\" height=\"20\" " + c.loaded + inner + "/>";
        top += 20;
    }
    Build(200, top, layout);
    for (const auto& c : cases) {
        Cy_Radio* radio = Get<Cy_Radio>(c.id);
        ASSERT_NE(radio, nullptr) << c.id;
        EXPECT_EQ(State(radio), c.state) << c.id;
    }

    // What accessibility clients see: child c is row c - 1.
    Cy_Radio* radio = Get<Cy_Radio>("byIndex");
    EXPECT_EQ(radio->GetAccessibleChildCount(), 4);
    // Row 1 is selected and is child 2, so only that child has the bit. Child 1 is an unselected
    // row, and child 0 is no row at all.
    EXPECT_EQ(radio->GetAccessibleState(2) & 0x10, 0x10);
    EXPECT_EQ(radio->GetAccessibleState(1) & 0x10, 0);
    EXPECT_EQ(radio->GetAccessibleState(0) & 0x10, 0);
    EXPECT_STREQ(radio->GetAccessibleName(4).GetString(), "Cherry");
    EXPECT_STREQ(radio->GetAccessibleValue(1).GetString(), "");
    Cy_Rect where(1, 1, 1, 1);
    // The result is 0 for child 9, which does not exist, as well as for child 2, so a caller has
    // to tell them apart by the rectangle.
    EXPECT_EQ(radio->AccessibleLocation(9, where), 0);
    EXPECT_EQ(where.Width(), 0);
    EXPECT_EQ(radio->AccessibleLocation(2, where), 0);
    // Four rows in a 20-pixel group.
    EXPECT_EQ(where.Height(), 5);
}

// --- layout ---------------------------------------------------------------------------------

bool IsVertical(const char* direction)
{
    // Anything but the exact word counts as horizontal, which matches how the radio treats a
    // direction it does not know.
    return std::string(direction) == "vertical";
}

class RadioLayout : public RadioScene {
protected:
    void SetUp() override
    {
        RadioScene::SetUp();
        if (IsSkipped())
            return;
        // The group starts at 0,0, so its own and the window's coordinates agree, and 240 x 120
        // divides evenly by the row and column counts used below.
        Build(240, 140, R"(<Radio id="grid" left="0" top="0" width="240" height="120" codecolumn="code" datacolumn="name"/>)");
        radio = Get<Cy_Radio>("grid");
        ASSERT_NE(radio, nullptr);
    }
    Cy_Radio* radio = nullptr;
};

TEST_F(RadioLayout, CountsAndDirectionGiveTheGrid)
{
    struct Case {
        int items;
        const char* direction;
        int columncount, rowcount;
        int rows, cols;
        // Item 1's cell, to tell which way the grid fills.
        int row1, col1;
    };
    // Zero leaves a count open. Horizontal fills along rows: 5 items with rowcount 4 need 2
    // columns and end up in 3 rows. The rows are not simply the fewest that fit: 7 items with
    // rowcount 6 give 2 columns and 5 rows, though 4 would hold them. A count above the number of
    // items is cut down, so columncount 9 with 3 items gives 3 columns.
    const Case cases[] = {
        {5, "horizontal", 0, 4, 3, 2, 0, 1},
        {5, "vertical", 4, 0, 2, 3, 1, 0},
        {7, "horizontal", 0, 6, 5, 2, 0, 1},
        {3, "horizontal", 0, 0, 3, 1, 1, 0},
        {3, "vertical", 0, 0, 1, 3, 0, 1},
        {3, "horizontal", 9, 0, 1, 3, 0, 1},
        {4, "not a keyword", 2, 0, 2, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " " + c.direction + " " + std::to_string(c.columncount) + "x" +
                     std::to_string(c.rowcount));
        // One radio runs through the cases, so all four settings are written each time, zeros
        // included; otherwise a count from the case before would still apply. The paint comes
        // last, before the layout is read.
        Set(radio, "innerdataset", Str(Definition(c.items)));
        Set(radio, "direction", Str(c.direction));
        Set(radio, "columncount", Cy_Variant(int32_t(c.columncount)));
        Set(radio, "rowcount", Cy_Variant(int32_t(c.rowcount)));
        PaintAll();
        EXPECT_EQ(radio->GetLayoutRows(), c.rows);
        EXPECT_EQ(radio->GetLayoutColumns(), c.cols);
        const std::vector<Cy_Rect>& rects = radio->GetItemRects();
        ASSERT_EQ(int(rects.size()), c.items);
        const int w = 240, h = 120;
        // The edge is worked out as whole width times column divided by columns, in integers. In
        // the first case item 1 is in column 1 of 2, so its left edge is 240 * 1 / 2 = 120.
        EXPECT_EQ(rects[1].left, w * c.col1 / c.cols);
        EXPECT_EQ(rects[1].top, h * c.row1 / c.rows);
        // The cells fill the client area exactly.
        EXPECT_EQ(rects[0].left, 0);
        EXPECT_EQ(rects[0].top, 0);
        // Picks an item known to be in the last column. Going along rows that is the one ending
        // the first row; going down columns it is the final item, as with 5 items in 2 rows, where
        // item 4 is in column 2.
        const Cy_Rect& last = IsVertical(c.direction) ? rects[size_t(c.items - 1)] : rects[size_t(c.cols - 1)];
        EXPECT_EQ(last.right, w);
    }
    // The last case set a word that is no direction. The property reads back as horizontal and not
    // as the text it was given.
    EXPECT_EQ(Read(radio, "direction"), "horizontal");
}

TEST_F(RadioLayout, AnEdgeBelongsToTheNextItemAndTheLastEdgeToNone)
{
    Set(radio, "innerdataset", Str(Definition(4)));
    Set(radio, "columncount", Cy_Variant(int32_t(2)));
    PaintAll();
    // 2 x 2 cells of 120 x 60.
    const struct {
        int x, y, item;
    } points[] = {{0, 0, 0}, {119, 59, 0}, {120, 0, 1}, {0, 60, 2}, {120, 60, 3}, {239, 119, 3}, {240, 10, -1},
                  {10, 120, -1}, {-1, 0, -1}};
    for (const auto& p : points)
        EXPECT_EQ(radio->Pos2Index(Cy_Point(p.x, p.y)), p.item) << p.x << "," << p.y;
    Cy_Point centre;
    EXPECT_EQ(radio->Index2Pos(3, centre), 1);
    // Item 3 is the lower right cell, from 120 to 240 across and 60 to 120 down, so its middle is
    // 180, 90. Row 4 does not exist and is answered with 0.
    EXPECT_EQ(centre.x, 180);
    EXPECT_EQ(centre.y, 90);
    EXPECT_EQ(radio->Index2Pos(4, centre), 0);
    // The hit test answers in child numbers, which are one above the row: row 2 is child 3.
    EXPECT_EQ(radio->AccessibleHitTest(ItemCentre(radio, 2).x, ItemCentre(radio, 2).y), 3);
}

TEST_F(RadioLayout, BothCountsMinusOneFlowShortTextsOnLines)
{
    // Where the lines break depends on the width of the texts, so the font is fixed before the
    // paint.
    Set(radio, "font", Cy_Variant(Cy_XString("11 DejaVu Sans")));
    Set(radio, "innerdataset", Str(Definition({{"a", "One"}, {"b", "Two"}, {"c", "Three"},
                                                                   {"d", "The fourth item"}})));
    // Minus one in both counts is a mode of its own. Zero in both would give the plain grid, one
    // item to a row.
    Set(radio, "columncount", Cy_Variant(int32_t(-1)));
    Set(radio, "rowcount", Cy_Variant(int32_t(-1)));
    PaintAll();
    const std::vector<Cy_Rect>& rects = radio->GetItemRects();
    const std::vector<int>& lines = radio->GetLineNumbers();
    ASSERT_EQ(rects.size(), 4u);
    ASSERT_EQ(lines.size(), 4u);
    // The short ones share the first line, side by side.
    EXPECT_EQ(lines[0], 0);
    EXPECT_EQ(lines[1], 0);
    EXPECT_EQ(rects[1].left, rects[0].right);
    EXPECT_EQ(rects[0].left, 0);
    // The item must be wider than the default button of 13 pixels, so the text beside the mark is
    // counted in its width too.
    EXPECT_GT(rects[0].right, 13);
    EXPECT_EQ(lines[2], 0);
    // The fourth does not fit beside them: a line of its own.
    EXPECT_EQ(lines[3], 1);
    EXPECT_EQ(rects[3].left, 0);
    // Two single-line lines share the height equally.
    EXPECT_EQ(rects[0].top, 0);
    EXPECT_EQ(rects[0].bottom, 60);
    EXPECT_EQ(rects[3].top, 60);
    EXPECT_EQ(rects[3].bottom, 120);
}

TEST_F(RadioLayout, AWrappedItemTakesAWholeLineAndFourUnitsATextLine)
{
    Set(radio, "font", Str("11 DejaVu Sans"));
    Set(radio, "innerdataset",
        Str(Definition({{"a", "One"}, {"b", "A much longer text that cannot stay on one line of the group"}})));
    Set(radio, "columncount", Cy_Variant(int32_t(-1)));
    Set(radio, "rowcount", Cy_Variant(int32_t(-1)));
    PaintAll();
    const std::vector<Cy_Rect>& rects = radio->GetItemRects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(radio->GetLineNumbers(), (std::vector<int>{0, 1}));
    EXPECT_EQ(rects[1].left, 0);
    EXPECT_EQ(rects[1].right, 240);
    // Two lines, one of them a wrapped item of two text lines: the unit is
    // 120 / (5 + 4 * 2); the single line takes 5 units, the wrapped one 8.
    const float unit = float(120 / 13.0);
    // The unit is 120 / 13, about 9.23, so the first line ends at 5 * 9.23 = 46.15, cut to 46.
    EXPECT_EQ(rects[0].bottom, int(5 * unit));
    EXPECT_EQ(rects[1].top, rects[0].bottom);
    // The second height is added to the already cut edge: 46 + 4 * 9.23 * 2 = 119.85, cut to 119.
    // The sum is done in float as the steps must cut to the same whole pixels, and the last line
    // may so end one pixel short of 120.
    EXPECT_EQ(rects[1].bottom, int(float(rects[0].bottom) + 4 * unit * 2));
}

TEST_F(RadioLayout, RowsDeletedSinceThePaintAreNoItems)
{
    Set(radio, "innerdataset", Str(Definition(4)));
    PaintAll();
    ASSERT_EQ(radio->Pos2Index(Cy_Point(10, 100)), 3);
    auto* inner = dynamic_cast<Cy_NormalDataset*>(radio->GetInnerDataset());
    ASSERT_NE(inner, nullptr);
    ASSERT_GE(inner->DeleteRow(3, 1), 0);
    // No paint stands between the deletion and this call. With four rows of 30 pixels, y 100 was
    // in row 3, whose rectangle dates from the last paint, so the row has to be checked against
    // the dataset as well. At y 70, row 2 still answers.
    EXPECT_EQ(radio->Pos2Index(Cy_Point(10, 100)), -1);
    EXPECT_EQ(radio->Pos2Index(Cy_Point(10, 70)), 2);
}

// --- input -----------------------------------------------------------------------------------

constexpr char kPick[] =
    R"(<Radio id="pick" left="8" top="8" width="240" height="40" codecolumn="code" datacolumn="name" columncount="3"/>)"
    R"(<Radio id="fixed" left="8" top="56" width="240" height="40" codecolumn="code" datacolumn="name" columncount="3" readonly="true"/>)";

class RadioInput : public RadioScene {
protected:
    void SetUp() override
    {
        RadioScene::SetUp();
        if (IsSkipped())
            return;
        // Two groups that differ in the readonly attribute, each with its three items side by
        // side. Giving the items by script after the build saves escaping the definition.
        Build(260, 110, kPick);
        pick = Get<Cy_Radio>("pick");
        fixed = Get<Cy_Radio>("fixed");
        ASSERT_NE(pick, nullptr);
        ASSERT_NE(fixed, nullptr);
        for (Cy_Radio* radio : {pick, fixed})
            Set(radio, "innerdataset", Str(Definition({{"A", "Apple"}, {"B", "Banana"},
                                                                           {"C", "Cherry"}})));
        PaintAll();
        // Only the first group is listened to here, and only after its items are in place, so the
        // log starts empty for each test.
        Listen(pick, {"onlbuttondown", "onlbuttonup", "onitemclick", "canitemchange", "onitemchanged"});
    }
    Cy_Radio* pick = nullptr;
    Cy_Radio* fixed = nullptr;
};

TEST_F(RadioInput, AClickOnAnotherItemAsksThenSelectsThenTells)
{
    ClickItem(pick, 1);
    EXPECT_EQ(State(pick), "1 B Banana");
    // The click is told before the question, and the question before the change. The old value is
    // null in both change events, although the value property of a radio without a selection reads
    // as empty.
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown", "onlbuttonup", "onitemclick(1 B Banana)",
                                               "canitemchange(-1>1 NULL>B)", "onitemchanged(-1>1 NULL>B)"}));
    // The selected item again: a click, no change.
    notes.clear();
    ClickItem(pick, 1);
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown", "onlbuttonup", "onitemclick(1 B Banana)"}));
    // A refusing canitemchange keeps the selection and says nothing more.
    notes.clear();
    // The listener already attached sees the new answer, as it holds the address of this field.
    // The refusal does not take back the click event, which has been sent by then.
    allow = 0;
    ClickItem(pick, 2);
    EXPECT_EQ(State(pick), "1 B Banana");
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown", "onlbuttonup", "onitemclick(2 C Cherry)",
                                               "canitemchange(1>2 B>C)"}));
}

TEST_F(RadioInput, PressOnOneItemAndReleaseOnAnotherSelectsNothing)
{
    const Cy_Point from = ItemCentre(pick, 0), to = ItemCentre(pick, 2);
    plat::headless::MouseMove(from.x, from.y);
    Pump();
    plat::headless::MouseDown(from.x, from.y);
    Pump();
    plat::headless::MouseMove(to.x, to.y);
    Pump();
    plat::headless::MouseUp(to.x, to.y);
    Pump();
    // The click event goes to the item under the release, yet there is not even a canitemchange:
    // for a selection the press and the release must be on the same item.
    EXPECT_EQ(State(pick), "-1 EMPTY ");
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown", "onlbuttonup", "onitemclick(2 C Cherry)"}));
}

TEST_F(RadioInput, ArrowsMoveAndWrapAtBothEnds)
{
    (void)pick->SetFocus();
    Pump();
    ASSERT_TRUE(pick->IsFocused());
    // Left and Up go back one item, Right and Down go forward one, and the ends join: 2 goes to 0
    // and 0 goes to 2. Space and Return on the selected item leave it at 1, so seven keys make
    // five changes and ten notes.
    struct Step {
        UINT key;
        int index;
    };
    // From none Left selects the last; Right from the last the first.
    const Step steps[] = {{VK_LEFT, 2}, {VK_RIGHT, 0}, {VK_UP, 2}, {VK_DOWN, 0}, {VK_DOWN, 1}, {VK_SPACE, 1},
                          {VK_RETURN, 1}};
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(pick->GetIndex(), step.index) << step.key;
    }
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "canitemchange(-1>2 NULL>C)", "onitemchanged(-1>2 NULL>C)", "canitemchange(2>0 C>A)",
                         "onitemchanged(2>0 C>A)", "canitemchange(0>2 A>C)", "onitemchanged(0>2 A>C)",
                         "canitemchange(2>0 C>A)", "onitemchanged(2>0 C>A)", "canitemchange(0>1 A>B)",
                         "onitemchanged(0>1 A>B)"}));
}

TEST_F(RadioInput, AReadOnlyRadioStillTellsOfKeysAndThePointer)
{
    notes.clear();
    // The set-up listens only to the other group, so this one gets its own listeners, for more
    // events than a left click would need.
    Listen(fixed, {"onlbuttondown", "onlbuttonup", "onkeydown", "onkeyup", "onmousedown", "onmouseup",
                   "onitemclick"});
    ClickItem(fixed, 1);
    // A left click on a read-only group raises none of the events listened to, not even the
    // button's press and release.
    EXPECT_TRUE(notes.empty());
    // The other buttons' press and release name the item under them.
    const Cy_Point at = ItemCentre(fixed, 1);
    plat::headless::MouseDown(at.x, at.y, VK_MBUTTON);
    Pump();
    plat::headless::MouseUp(at.x, at.y, VK_MBUTTON);
    Pump();
    (void)fixed->SetFocus();
    Pump();
    // The press of the key is told but its release is not, although onkeyup is listened to, and
    // the arrow does not move the selection.
    Key(VK_RIGHT);
    EXPECT_EQ(fixed->GetIndex(), -1);
    EXPECT_EQ(notes, (std::vector<std::string>{"onmousedown(1 B Banana)", "onmouseup(1 B Banana)", "onkeydown"}));
    // A script still selects.
    Set(fixed, "index", Cy_Variant(int32_t(2)));
    // Read-only stops the pointer and the keys, not the property.
    EXPECT_EQ(State(fixed), "2 C Cherry");
}

// --- the bound column -------------------------------------------------------------------------

class RadioBound : public RadioScene {
protected:
    void SetUp() override
    {
        RadioScene::SetUp();
        if (IsSkipped())
            return;
        // The BindItem ties the radio's value to the column "size" of dsMain. The inner dataset
        // with the choices is a separate one: dsMain holds the chosen code, not the items.
        Build(260, 60, R"(<Radio id="size" left="8" top="8" width="240" height="40" codecolumn="code" datacolumn="name" columncount="3"/>)",
              R"(<Dataset id="dsMain"/>)",
              R"(<BindItem id="b1" compid="size" propid="value" datasetid="dsMain" columnid="size"/>)");
        radio = Get<Cy_Radio>("size");
        ASSERT_NE(radio, nullptr);
        // The form answers the radio's value reports, as the frame that
        // shows it wires them.
        radio->bindEvent = new Cy_BindEvent;
        ASSERT_GE(radio->bindEvent->AddHandler(form.Get(), CyBindHandler(&Cy_FormBase::onchangevalue)), 0);
        main = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("dsMain")));
        ASSERT_NE(main, nullptr);
        ASSERT_GE(main->AddColumn(Cy_XString("size"), CY_COLTYPE_STRING, 10, 0), 0);
        ASSERT_GE(main->AppendRow(0), 0);
        // The binding works on the current row, so the column and the row are made first and then
        // row 0 is made current. Without that there would be no cell for the value to go to.
        main->SetRowPosition(0, 0);
        Set(radio, "innerdataset",
            Str(Definition({{"S", "Small"}, {"M", "Medium"}, {"L", "Large"}})));
        PaintAll();
        Listen(radio, {"onitemchanged"});
        // The guard is asked before a cell changes. It starts by allowing, so nothing is refused
        // until a test turns it on.
        main->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 1)->AddHandler(guard.Get(),
                                                                        CyEventHandler(&ColumnGuard::CanChange));
    }
    std::string Cell()
    {
        // Reads the cell from the dataset and not through the radio, so a test can see whether the
        // two agree.
        Cy_Variant cell;
        (void)main->GetColumn(0, 0, cell);
        return Text(cell);
    }
    Cy_Radio* radio = nullptr;
    Cy_NormalDataset* main = nullptr;
    Cy_ObjectPtrT<ColumnGuard> guard = new ColumnGuard;
};

TEST_F(RadioBound, TheColumnTakesTheValueFirstAndARefusalKeepsTheOldItem)
{
    ClickItem(radio, 1);
    EXPECT_EQ(Cell(), "M");
    EXPECT_EQ(State(radio), "1 M Medium");

    guard->refuse = true;
    notes.clear();
    ClickItem(radio, 2);
    // From item 1 the right arrow would go to item 2. It is refused like the click, so both kinds
    // of input have to ask the column before the radio changes.
    Key(VK_RIGHT);
    EXPECT_EQ(Cell(), "M");
    EXPECT_EQ(State(radio), "1 M Medium");
    // Setting the property returns 0 even though the column refuses, so a script learns of the
    // refusal only by reading the index or the value again.
    Set(radio, "index", Cy_Variant(int32_t(0)));
    EXPECT_EQ(State(radio), "1 M Medium");
    EXPECT_TRUE(notes.empty());
    Cy_Variant result;
    ASSERT_EQ(radio->CallMethod(Cy_XString("updateToDataset"), nullptr, 0, result), 0);
    // The method call itself succeeds. The refusal is in its result, which is false while the
    // guard is on.
    EXPECT_EQ(result.ToBoolean(), 0);

    // The column changed from elsewhere moves the radio, without writing back.
    guard->refuse = false;
    // The radio follows the cell: L is row 2. The next value, X, has no row, so it is kept with
    // index -1, just as an unmatched value set by script is.
    ASSERT_GE(main->SetColumn(0, 0, Cy_Variant(Cy_XString("L"))), 0);
    EXPECT_EQ(State(radio), "2 L Large");
    ASSERT_GE(main->SetColumn(0, 0, Cy_Variant(Cy_XString("X"))), 0);
    EXPECT_EQ(State(radio), "-1 X ");
    // Only the value can be bound, so a notice for another property is turned away with -1.
    EXPECT_EQ(radio->NotifyBindColumn(Cy_XString("text"), main, 0, 0, 0), -1);
    // A script's index goes through the column too; an empty one writes NULL.
    Set(radio, "index", Cy_Variant(int32_t(0)));
    EXPECT_EQ(Cell(), "S");
    EXPECT_EQ(State(radio), "0 S Small");
    Set(radio, "index", Cy_Variant(Cy_XString("")));
    EXPECT_EQ(State(radio), "-1 NULL ");
    // The cell may read as null, as empty or as an empty text, and each of them is accepted. What
    // matters is that the S written before is gone.
    EXPECT_TRUE(Cell() == "NULL" || Cell() == "EMPTY" || Cell() == "") << Cell();
}



// --- painting ----------------------------------------------------------------------------------

// Painted radios, read back from the window: a group of six in three
// columns with the second item selected and the focus, a vertical group,
// and one without items showing its name. The scene is compared with
// scenes/radios.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/radios-gtk.png is such a screenshot, taken under Xvfb); a scene
// that differs writes what the window showed to radios-actual.png in the
// working folder.
class RadioPaint : public RadioScene {
protected:
    void SetUp() override
    {
        RadioScene::SetUp();
        if (IsSkipped())
            return;
        // Sizes, colours and font are all given, because the pixel checks below count from a 13
        // pixel button and compare exact colours. The text starts with a blank since it is put
        // directly behind another attribute.
        constexpr char kStyle[] = R"( buttonborder="1px solid #000000" buttonsize="13" buttonbackground="#ffffff")"
                                  R"( buttoncolor="#1a4f8a" color="#1a202c" font="antialias 11 DejaVu Sans")"
                                  R"( textpadding="0 4 0 4" align="left middle" codecolumn="code" datacolumn="name")";
        const std::string layout =
            std::string(R"(<Radio id="columns" left="8" top="8" width="300" height="48" columncount="3")") + kStyle +
            "/>" + R"(<Radio id="down" left="8" top="64" width="140" height="72" direction="vertical" rowcount="3")" +
            kStyle + "/>" + R"(<Radio id="empty" left="160" top="64" width="148" height="72")" + kStyle + "/>";
        Build(316, 144, layout);
        columns = Get<Cy_Radio>("columns");
        Cy_Radio* down = Get<Cy_Radio>("down");
        ASSERT_NE(columns, nullptr);
        ASSERT_NE(down, nullptr);
        Set(columns, "innerdataset",
            Str(Definition({{"a", "Apple"}, {"b", "Banana"}, {"c", "Cherry"}, {"d", "Date"}, {"e", "Elder"},
                            {"f", "Fig"}})));
        Set(down, "innerdataset", Str(Definition({{"s", "Small"}, {"m", "Medium"}, {"l", "Large"}})));
        // The selections and the focus are set before the paint, so the picture shows them. The
        // group named empty is given no dataset, which makes it show its name.
        Set(columns, "index", Cy_Variant(int32_t(1)));
        Set(down, "value", Str("l"));
        (void)columns->SetFocus();
        Pump();
        PaintAll();
    }
    Cy_Radio* columns = nullptr;
};

TEST_F(RadioPaint, TheMarksTheDotTheFocusFrameAndTheName)
{
    // One capture, read many times: a screen read per pixel is slow.
    const plat::WindowPixels shown = Presented();
    // A point outside the picture gives a value that is none of the colours compared below, so a
    // wrong position fails the check instead of reading beyond the buffer.
    auto PixelAt = [&shown](int x, int y) -> uint32_t {
        if (x < 0 || y < 0 || x >= shown.width || y >= shown.height)
            return 0xDEADBEEF;
        // The bytes are stored blue, green, red, alpha and are joined with alpha on top, so the
        // button colour #1a4f8a reads as 0xFF1A4F8A.
        const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    };
    const Cy_Rect box = columns->GetRect();
    ASSERT_EQ(columns->GetItemRects().size(), 6u);
    // Item i's mark: 13 pixels from one pixel right of the item's left
    // edge, centred down it; the dot (7 pixels) only in the selected one.
    auto markCentre = [&](int row) {
        const Cy_Rect& item = columns->GetItemRects()[size_t(row)];
        const int top = item.top + (item.Height() - 13) / 2;
        // For item 0, 24 pixels high in a group at 8,8, the mark starts (24 - 13) / 2 = 5 pixels
        // down, so the centre is at x 8 + 0 + 1 + 5 = 14 and y 8 + 5 + 5 = 18.
        return Cy_Point(box.left + item.left + 1 + 6 - 1, box.top + top + 6 - 1);
    };
    constexpr uint32_t kDot = 0xFF1A4F8Au, kWhite = 0xFFFFFFFFu;
    for (int row = 0; row < 6; ++row) {
        const Cy_Point c = markCentre(row);
        EXPECT_EQ(PixelAt(c.x, c.y), row == 1 ? kDot : kWhite) << row;
        // Four pixels off the centre is inside the mark but outside the dot.
        EXPECT_EQ(PixelAt(c.x + 4, c.y), kWhite) << row;
        EXPECT_EQ(PixelAt(c.x, c.y - 4), kWhite) << row;
    }
    const Cy_Point dot = markCentre(1);
    // A dot of 7 pixels reaches 3 to each side of its centre, so 2 is still inside it and the 4
    // used above is not.
    EXPECT_EQ(PixelAt(dot.x + 2, dot.y), kDot);
    EXPECT_EQ(PixelAt(dot.x - 2, dot.y), kDot);

    // The focus frame: one pixel around the selected item's text, there
    // and nowhere else.
    auto frameInk = [&](int row) {
        // The radio is asked for the rectangle of the text, so the check follows the layout and
        // not fixed numbers. The row of pixels just above it is where the frame's upper side runs,
        // and each pixel there that is not the window's background counts.
        const Cy_Rect text = columns->DrawItem(columns->GetPainter(), row, columns->GetItemRects()[size_t(row)],
                                               Cy_Radio::kTextRect)
                                 .rect;
        int inked = 0;
        for (int x = text.left; x < text.right; ++x)
            inked += PixelAt(box.left + x, box.top + text.top - 1) != 0xFFF4F1EAu;
        return inked;
    };
    // Item 4 is directly below the selected item 1 in the three columns and item 0 is beside it,
    // so a frame drawn too large or on the wrong item would show in one of them.
    EXPECT_GT(frameInk(1), 0);
    EXPECT_EQ(frameInk(0), 0);
    EXPECT_EQ(frameInk(4), 0);

    // Without items the name stands in the middle.
    const Cy_Rect empty = Get<Cy_Radio>("empty")->GetRect();
    int middle = 0, edges = 0;
    for (int y = empty.top; y < empty.bottom; ++y)
        for (int x = empty.left; x < empty.right; ++x) {
            const bool ink = PixelAt(x, y) != 0xFFF4F1EAu;
            // The central part leaves out 40 pixels at each side and 20 at the top and bottom. Ink
            // outside it fails the test, so a mark at the left or a border around the empty group
            // would be caught.
            const bool central = x > empty.left + 40 && x < empty.right - 40 && y > empty.top + 20 &&
                                 y < empty.bottom - 20;
            (central ? middle : edges) += ink;
        }
    EXPECT_GT(middle, 0);
    EXPECT_EQ(edges, 0);

    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Button/scenes/radios.png";
    // The capture is written before the reference is read, so when the variable names the
    // reference file, the comparison below runs against the picture just saved.
    if (const char* save = std::getenv("LUM_RADIO_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The encoded files are compared byte for byte, so a single changed pixel counts, and so does
    // a change in how the picture is encoded. A reference that cannot be opened reads as an empty
    // string and therefore fails too.
    if (png != expected) {
        std::ofstream("radios-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in radios-actual.png";
    }
}


TEST_F(RadioPaint, AnItemStyleBoundToAColumnPaintsEachRowInItsOwnColour)
{
    // Both rows have the same name, so the only thing that can make them look different is the
    // tint column. Its broad letters give strokes thick enough to hold the full colour.
    Set(columns, "innerdataset",
        Str("<Dataset id=\"tinted\"><ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"4\"/>"
            "<Column id=\"name\" type=\"STRING\" size=\"20\"/><Column id=\"tint\" type=\"STRING\" size=\"10\"/>"
            "</ColumnInfo><Rows><Row><Col id=\"code\">r</Col><Col id=\"name\">WWWW</Col><Col id=\"tint\">#ff0000</Col>"
            "</Row><Row><Col id=\"code\">b</Col><Col id=\"name\">WWWW</Col><Col id=\"tint\">#0000ff</Col></Row>"
            "</Rows></Dataset>"));
    Set(columns, "color", Str("bind:tint"));
    // The property gives back the binding as it was written, not the colour of some row.
    EXPECT_EQ(Read(columns, "color"), "bind:tint");
    // Without the focus no frame is drawn.
    (void)Get<Cy_Radio>("down")->SetFocus();
    Pump();
    PaintAll();
    // Taken after the focus has moved and the window is painted again; the picture is a copy, and
    // an earlier one would still show the frame.
    const plat::WindowPixels shown = Presented();
    const Cy_Rect box = columns->GetRect();
    // The strongest red and blue inside each item's text.
    auto strongest = [&](int row) {
        const Cy_Rect text = columns->DrawItem(columns->GetPainter(), row, columns->GetItemRects()[size_t(row)],
                                               Cy_Radio::kTextRect)
                                 .rect;
        int red = 0, blue = 0, frame = 0;
        for (int y = text.top; y < text.bottom; ++y)
            for (int x = text.left; x < text.right; ++x) {
                const uint8_t* p = &shown.bgra[(size_t(box.top + y) * shown.width + box.left + x) * 4];
                // Measures how far red stands above blue and the other way round, which ignores
                // grey and white pixels. Both start at 0, so the result is never negative.
                red = std::max(red, p[2] - p[0]);
                blue = std::max(blue, p[0] - p[2]);
            }
        for (int x = text.left; x < text.right; ++x) {
            const uint8_t* p = &shown.bgra[(size_t(box.top + text.top - 1) * shown.width + box.left + x) * 4];
            // The same strip above the text as in the test before, compared with the background
            // one byte at a time in the order blue, green, red.
            frame += p[0] != 0xEA || p[1] != 0xF1 || p[2] != 0xF4;
        }
        return std::vector<int>{red, blue, frame};
    };
    const std::vector<int> first = strongest(0), second = strongest(1);
    // The background itself is 10 redder than blue.
    EXPECT_GT(first[0], 150);
    // Neither the background nor the red text is ever bluer than it is red, so the blue measure
    // must stay at its start of 0.
    EXPECT_LE(first[1], 0);
    EXPECT_GT(second[1], 150);
    // The limit is 10 and not 0 because of the background: F4 less EA is 10, so even an item with
    // no red in its text measures that much.
    EXPECT_LE(second[0], 10);
    EXPECT_EQ(first[2] + second[2], 0) << "a focus frame without the focus";
}

}  // namespace
