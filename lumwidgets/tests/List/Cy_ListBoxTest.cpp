// The list box on the headless window layer: its rows, its items over an
// inner dataset given as inline XML and as a form dataset's name, the
// value, the index and the bound column (written first, refusals leaving
// everything as it was), single and multiple selection by mouse and keys
// with their item events, a read-only list, and scrolling by wheel, keys
// and the bar's range.
#include "lumwidgets/List/Cy_ListBox.h"

#include "tests/Button/ButtonScene.h"
#include "tests/doubles/Cy_TestDragListener.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/List/Cy_ListBoxClickEventInfo.h"
#include "lumwidgets/List/Cy_ListBoxDragEventInfo.h"
#include "lumwidgets/List/Cy_ListBoxMouseEventInfo.h"

#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

std::string Text(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.IsNull())
        return "NULL";
    if (v.GetTag() == CY_VT_BOOLEAN)
        return v.ToBoolean() == 1 ? "true" : "false";
    return v.ToString().GetString();
}

// Notes each event: "name", "name[row]" for the list box's click and mouse
// infos, "name(pre>post)" for an item change; answers `answer` to
// canitemchange.
class ItemListener : public Cy_Object {
public:
    ItemListener(std::string event, std::vector<std::string>* log) : m_event(std::move(event)), m_log(log) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_event;
        Cy_Variant a, b;
        if (auto* change = dynamic_cast<Cy_ItemChangeEventInfo*>(info)) {
            (void)change->get_preindex(a);
            (void)change->get_postindex(b);
            Cy_Variant value;
            (void)change->get_postvalue(value);
            note += "(" + Text(a) + ">" + Text(b) + " " + Text(value) + ")";
        } else if (auto* click = dynamic_cast<Cy_ListBoxClickEventInfo*>(info)) {
            note += "[" + std::to_string(click->GetIndex()) + "]";
        } else if (auto* mouse = dynamic_cast<Cy_ListBoxMouseEventInfo*>(info)) {
            note += "[" + std::to_string(mouse->GetIndex()) + "]";
        }
        m_log->push_back(note);
        return m_event == "canitemchange" ? answer : 0;
    }
    int32_t answer = 1;

private:
    std::string m_event;
    std::vector<std::string>* m_log;
};

// The bound column's side of a value change: notes it, refuses it while
// refusing is on.
class ColumnWriter : public Cy_Object {
public:
    int32_t Write(Cy_Object*, const char*, Cy_Variant& value)
    {
        written.push_back(Text(value));
        return refuse ? -1 : 0;
    }
    bool refuse = false;
    std::vector<std::string> written;
};

// A dataset in XML: code and data columns, one row a pair.
std::string InlineDataset(const std::vector<std::pair<const char*, const char*>>& rows)
{
    std::string xml = "<Dataset id=\"inner\"><ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"10\"/>"
                      "<Column id=\"data\" type=\"STRING\" size=\"40\"/></ColumnInfo><Rows>";
    for (const auto& [code, data] : rows)
        xml += std::string("<Row><Col id=\"code\">") + code + "</Col><Col id=\"data\">" + data + "</Col></Row>";
    return xml + "</Rows></Dataset>";
}

// The text escaped for an attribute of the definition.
std::string Attribute(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

const std::string kFruit = InlineDataset({{"A", "Apple"}, {"B", "Banana"}, {"B", "Blueberry"}, {"C", "undefined"}});
const std::string kTen = InlineDataset({{"0", "zero"}, {"1", "one"}, {"2", "two"}, {"3", "three"}, {"4", "four"},
                                        {"5", "five"}, {"6", "six"}, {"7", "seven"}, {"8", "eight"}, {"9", "nine"}});

constexpr char kLook[] = R"( itemheight="18" font="antialias 11 DejaVu Sans" color="#1a202c")";

class ListBoxTest : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        const std::string fruit = Attribute(kFruit), ten = Attribute(kTen);
        const std::string layout =
            R"(<ListBox id="both" left="10" top="10" width="120" height="100" codecolumn="code" datacolumn="data" innerdataset=")" +
            fruit + "\"" + kLook + "/>" +
            R"(<ListBox id="dataonly" left="140" top="10" width="120" height="100" datacolumn="data" innerdataset=")" +
            fruit + "\"" + kLook + "/>" +
            R"(<ListBox id="codeonly" left="270" top="10" width="120" height="100" codecolumn="code" innerdataset=")" +
            fruit + "\"" + kLook + "/>" +
            R"(<ListBox id="byname" left="400" top="10" width="120" height="100" codecolumn="code" datacolumn="data" innerdataset="dsCode")" +
            kLook + "/>" +
            R"(<ListBox id="empty" left="530" top="10" width="120" height="100"/>)" +
            R"(<ListBox id="ten" left="10" top="120" width="120" height="100" padding="0" codecolumn="code" datacolumn="data" scrollbars="none" innerdataset=")" +
            ten + "\"" + kLook + "/>" +
            R"(<ListBox id="multi" left="140" top="120" width="120" height="200" multiselect="true" codecolumn="code" datacolumn="data" innerdataset=")" +
            ten + "\"" + kLook + "/>" +
            R"(<ListBox id="fixed" left="270" top="120" width="120" height="100" readonly="true" codecolumn="code" datacolumn="data" innerdataset=")" +
            ten + "\"" + kLook + "/>";
        Build(660, 330, layout, R"(<Dataset id="dsCode"/>)");
    }

    Cy_ListBox* Box(const char* id) { return Get<Cy_ListBox>(id); }

    void Bind(Cy_ListBox* box)
    {
        box->bindEvent = new Cy_BindEvent;
        ASSERT_GE(box->bindEvent->AddHandler(column.Get(), CyBindHandler(&ColumnWriter::Write)), 0);
    }

    void Hear(Cy_ListBox* box, std::initializer_list<const char*> events)
    {
        for (const char* event : events) {
            // onclick has no row of the list box's: by name.
            Cy_Variant value;
            (void)box->GetProperty(Cy_XString(event), value);
            Cy_EventObject* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
            if (!object)
                object = box->GetEventObject(Cy_XString(event));
            ASSERT_NE(object, nullptr) << event;
            m_listeners.emplace_back(new ItemListener(event, &notes));
            object->AddHandler(m_listeners.back().Get(), CyEventHandler(&ItemListener::Handle));
        }
    }
    // The window point over the middle of a row of box (18-pixel rows
    // under the default one-pixel-free padding).
    static Cy_Point RowPoint(Cy_ListBox* box, int row)
    {
        Cy_Point centre;
        (void)box->IndexToPos(row, centre);
        return box->Component2Window(centre);
    }

    void PressRow(Cy_ListBox* box, int row)
    {
        plat::headless::AdvanceClock(1000);
        const Cy_Point at = RowPoint(box, row);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
        Pump();
    }
    void ReleaseRow(Cy_ListBox* box, int row)
    {
        const Cy_Point at = RowPoint(box, row);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseUp(at.x, at.y);
        Pump();
    }
    void ClickRow(Cy_ListBox* box, int row)
    {
        PressRow(box, row);
        ReleaseRow(box, row);
    }
    void Key(UINT key)
    {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        Pump();
    }
    static int VerticalPos(Cy_ListBox* box)
    {
        Cy_ScrollEventInfo info;
        (void)box->GetVScrollBar()->GetScrollInfo(info);
        return info.pos;
    }
    static std::string Selected(Cy_ListBox* box)
    {
        std::string rows;
        for (int row = 0; row < box->GetItemCount(); ++row)
            rows += box->IsSelected(row) ? '1' : '0';
        return rows;
    }

    Cy_ObjectPtrT<ColumnWriter> column = new ColumnWriter;
    std::vector<std::string> notes;
    std::vector<Cy_ObjectPtrT<ItemListener>> m_listeners;
};

TEST(ListBoxRows, OwnRowsInTheirOrderOverTheScrollingContainersAndTheComponentsMethods)
{
    Cy_ObjectPtr made(Cy_ListBox::GetClassObject()->CreateInstanceObject());
    auto* box = dynamic_cast<Cy_ListBox*>(made.Get());
    ASSERT_NE(box, nullptr);
    const std::vector<std::string> properties = {
        "taborder",      "tabstop",      "scrollbars",     "value",         "text",          "index",
        "multiselect",   "readonly",     "innerdataset",   "codecolumn",    "datacolumn",    "itemheight",
        "itembackground", "itemgradation", "itemborder",   "itembordertype", "itempadding",  "color",
        "font",          "focusborder",  "itemaccessibility", "onhscroll",  "onvscroll",     "onitemchanged",
        "canitemchange", "onitemclick",  "onitemdblclick", "onsetfocus",    "onkillfocus",   "onmouseenter",
        "onmousemove",   "onmousedown",  "onmouseup",      "onkeydown",     "onkeyup",       "onlbuttondown",
        "onlbuttonup",   "onmouseleave", "onrbuttondown",  "onrbuttonup",   "ondrag",        "ondragenter",
        "ondragmove",    "ondragleave",  "ondrop"};
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = box->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
    }
    struct Look {
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        const char* defaultText;
        int32_t category;
        int32_t support;
        int32_t propertyId;
    };
    const Look looks[] = {
        {"scrollbars", 0, 21, "autoboth", 2, 1, -1},  {"value", 0x100, 5, "null", 2, 1, -1},
        {"text", 0x40, 1, "", 2, 1, -1},              {"index", 0x100, 0, "-1", 2, 1, -1},
        {"readonly", 0, 2, "false", 8, 1, -1},        {"innerdataset", 0x2000, 107, "", 4, 1, -1},
        {"itemheight", 0x8, 0, "18", 5, 1, -1},       {"itembackground", 0xe, 15, "", 5, 1, -1},
        {"focusborder", 0xe, 100, "", 5, 0, -1},      {"itemaccessibility", 0xe, 100, "", 5, 1, 0},
        {"onitemchanged", CY_PROPFLAG_EVENT, 37, "", 6, 1, -1},
    };
    for (const Look& look : looks) {
        const _MAP_OBJPROP_INFO* row = box->FindObjPropInfo(look.name);
        ASSERT_NE(row, nullptr) << look.name;
        EXPECT_EQ(row->info.flags, look.flags) << look.name;
        EXPECT_EQ(row->info.typeCode, look.typeCode) << look.name;
        EXPECT_STREQ(row->info.defaultText, look.defaultText) << look.name;
        EXPECT_EQ(row->info.category, look.category) << look.name;
        EXPECT_EQ(row->info.designFlag, look.support) << look.name;
        EXPECT_EQ(row->info.propertyId, look.propertyId) << look.name;
    }
    EXPECT_EQ(box->FindObjPropInfo("scrollbars")->info.valueTable, &g_Enum_ScrollType);
    EXPECT_EQ(box->FindObjPropInfo("itemheight")->info.valueTable, &g_Unit_Size);
    EXPECT_STREQ(box->FindObjPropInfo("multiselect")->info.helpText, "MultiSlect Property");
    // Merged: the scrolling container's properties below its own.
    EXPECT_NE(box->FindObjPropInfo("hscrollbar"), nullptr);
    EXPECT_NE(box->FindObjPropInfo("ondragscroll"), nullptr);

    const char* methods[] = {"setFocus",         "getCount",    "getSelect",       "getSelectedCount",
                             "isAboveSelected",  "setSelect",   "updateToDataset", "getSelectedItems",
                             "clearSelect",      "getInnerDataset", "setInnerDataset"};
    for (int i = 0; i < 11; ++i)
        EXPECT_STREQ(box->GetObjMethodInfo(i)->item.name, methods[i]);
    EXPECT_EQ(box->GetObjStatusMapCount(), 5);
    EXPECT_EQ(box->GetObjPseudoMapCount(), 6);
    ASSERT_NE(box->FindObjStatusInfo("selected"), nullptr);
    EXPECT_EQ(box->FindObjStatusInfo("selected")->statusGroup, 88004);
    EXPECT_EQ(box->FindObjStatusInfo("selected")->statusValue, 14);
    EXPECT_EQ(box->FindObjPseudoInfo("readonly")->pseudoValue, 20);

    // Without an inner dataset.
    EXPECT_EQ(box->GetItemCount(), 0);
    Cy_Variant value, result;
    ASSERT_EQ(box->GetProperty(Cy_XString("index"), value), 0);
    EXPECT_EQ(value.ToInt32(), -1);
    ASSERT_EQ(box->GetProperty(Cy_XString("scrollbars"), value), 0);
    EXPECT_EQ(Text(value), "autoboth");
    EXPECT_EQ(box->ChangeIndex(0), -1);
    EXPECT_EQ(box->CallMethod(Cy_XString("getCount"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(box->CallMethod(Cy_XString("getSelect"), nullptr, 0, result), -1);
    EXPECT_EQ(box->CallMethod(Cy_XString("setSelect"), &value, 1, result), -1);
    EXPECT_EQ(box->CallMethod(Cy_XString("clearSelect"), nullptr, 0, result), 0);
    EXPECT_EQ(box->GetBindDatasetType(), 32);
    EXPECT_EQ(Text(box->GetBindableProperties()), "value");
    EXPECT_EQ(box->GetAccessibleRole(0), 33);
    EXPECT_EQ(box->GetAccessibleRole(2), 34);
    EXPECT_EQ(box->IsInstanceOf("ContainerNcComponent"), 1);

    // The event infos: their rows above the mouse or drag info's.
    Cy_ObjectPtrT<Cy_ListBoxClickEventInfo> click(new Cy_ListBoxClickEventInfo);
    for (const char* name : {"index", "itemtext", "itemvalue", "screenX"})
        EXPECT_NE(click->FindObjPropInfo(name), nullptr) << name;
    EXPECT_EQ(click->FindObjPropInfo("index")->info.flags & CY_PROPFLAG_READONLY, CY_PROPFLAG_READONLY);
    EXPECT_EQ(click->FindObjPropInfo("index")->info.category, 8);
    EXPECT_EQ(click->IsInstanceOf(Cy_ClickEventInfo::_TypeCode()), 1);
    Cy_ObjectPtrT<Cy_ListBoxDragEventInfo> drag(new Cy_ListBoxDragEventInfo);
    EXPECT_NE(drag->FindObjPropInfo("dragdata"), nullptr);
    EXPECT_EQ(drag->IsInstanceOf(Cy_DragEventInfo::_TypeCode()), 1);
    // Registration, by any scene that ran before, renames it to the table's name.
    const std::string infoName = Cy_ListBoxMouseEventInfo::GetClassObject()->GetClassName();
    EXPECT_TRUE(infoName == "Cy_ListBoxMouseEventInfo" || infoName == "ListBoxMouseEventInfo") << infoName;
    EXPECT_EQ(Cy_ListBoxMouseEventInfo::GetClassObject()->GetClassFlags(), 1u);
}

TEST_F(ListBoxTest, ItemsComeFromTheCodeAndDataColumns)
{
    struct Case {
        const char* id;
        int count;
        std::vector<std::string> texts;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"both", 4, {"Apple", "Banana", "Blueberry", ""}, {"A", "B", "B", "C"}},
        // Only a data column: values from it too.
        {"dataonly", 4, {"Apple", "Banana", "Blueberry", ""}, {"Apple", "Banana", "Blueberry", "undefined"}},
        // Only a code column: texts from it too.
        {"codeonly", 4, {"A", "B", "B", "C"}, {"A", "B", "B", "C"}},
        {"empty", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Cy_ListBox* box = Box(c.id);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->GetItemCount(), c.count);
        for (int row = 0; row < c.count; ++row) {
            EXPECT_EQ(box->GetItemText(row).GetString(), c.texts[size_t(row)]) << row;
            EXPECT_EQ(Text(box->GetItemValue(row)), c.values[size_t(row)]) << row;
        }
    }
    // Equal values: the first row.
    EXPECT_EQ(Box("both")->GetItemIndex(Cy_Variant(Cy_XString("B"))), 1);
    EXPECT_EQ(Box("both")->GetItemIndex(Cy_Variant(Cy_XString("Z"))), -1);
    Cy_Variant index;
    ASSERT_EQ(Box("empty")->GetProperty(Cy_XString("index"), index), 0);
    EXPECT_EQ(index.ToInt32(), -1);

    // A column the dataset lacks: empty items, the dataset stays.
    Cy_ListBox* both = Box("both");
    ASSERT_EQ(both->SetProperty(Cy_XString("datacolumn"), Cy_Variant(Cy_XString("nope"))), 0);
    EXPECT_EQ(both->GetItemCount(), 4);
    EXPECT_EQ(both->GetItemText(0).GetString(), std::string());
    // The missing data column takes the code column's index.
    EXPECT_EQ(both->m_dataColumnIndex, 0);
    EXPECT_EQ(both->m_codeColumnIndex, 0);

    // A text that is neither a dataset's name nor a dataset.
    ASSERT_EQ(both->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString("<Dataset"))), 0);
    EXPECT_EQ(both->GetInnerDataset(), nullptr);
    EXPECT_EQ(both->GetItemCount(), 0);
}

TEST_F(ListBoxTest, AFormDatasetByNameGivesTheItems)
{
    auto* dataset = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("dsCode")));
    ASSERT_NE(dataset, nullptr);
    ASSERT_GE(dataset->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 10, 0), 0);
    ASSERT_GE(dataset->AddColumn(Cy_XString("data"), CY_COLTYPE_STRING, 20, 0), 0);
    for (const auto& [code, data] : {std::pair{"A", "Apple"}, std::pair{"B", "Banana"}}) {
        const int row = dataset->AppendRow(0);
        ASSERT_GE(dataset->SetColumn(row, 0, Cy_Variant(Cy_XString(code))), 0);
        ASSERT_GE(dataset->SetColumn(row, 1, Cy_Variant(Cy_XString(data))), 0);
    }
    Cy_ListBox* box = Box("byname");
    ASSERT_EQ(box->GetInnerDataset(), dataset);
    EXPECT_EQ(box->GetItemCount(), 2);
    ASSERT_EQ(box->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("B"))), 0);
    EXPECT_EQ(box->GetIndex(), 1);
    Cy_Variant text;
    ASSERT_EQ(box->GetProperty(Cy_XString("text"), text), 0);
    EXPECT_EQ(Text(text), "Banana");
    // Not a dataset object: GetBindDataset names none.
    EXPECT_EQ(box->GetBindDataset(), nullptr);
}

TEST_F(ListBoxTest, TheValueAndTheIndexWriteTheBoundColumnFirst)
{
    Cy_ListBox* box = Box("both");
    Bind(box);
    struct Step {
        const char* property;
        Cy_Variant value;
        int index;
        const char* after;
        std::vector<std::string> written;
    };
    const Step steps[] = {
        {"value", Cy_Variant(Cy_XString("B")), 1, "B", {"B"}},
        // The same text: nothing happens.
        {"value", Cy_Variant(Cy_XString("B")), 1, "B", {}},
        // No item has it: kept and written, no index.
        {"value", Cy_Variant(Cy_XString("Z")), -1, "Z", {"Z"}},
        {"index", Cy_Variant(int32_t(3)), 3, "C", {"C"}},
        // A row past the count changes nothing.
        {"index", Cy_Variant(int32_t(9)), 3, "C", {}},
        {"index", Cy_Variant(Cy_XString("")), -1, "NULL", {"NULL"}},
    };
    for (const Step& step : steps) {
        column->written.clear();
        ASSERT_EQ(box->SetProperty(Cy_XString(step.property), step.value), 0);
        EXPECT_EQ(box->GetIndex(), step.index) << step.after;
        EXPECT_EQ(Text(box->GetValue()), step.after);
        EXPECT_EQ(column->written, step.written) << step.after;
    }

    // A refusing column leaves index and value as they were.
    ASSERT_EQ(box->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(0))), 0);
    column->refuse = true;
    EXPECT_EQ(box->ChangeIndex(2), -1);
    EXPECT_EQ(box->GetIndex(), 0);
    EXPECT_EQ(Text(box->GetValue()), "A");
    ASSERT_EQ(box->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("Q"))), 0);
    EXPECT_EQ(Text(box->GetValue()), "A");
    Cy_Variant result;
    ASSERT_EQ(box->CallMethod(Cy_XString("updateToDataset"), nullptr, 0, result), 0);
    EXPECT_EQ(Text(result), "false");
    column->refuse = false;
    ASSERT_EQ(box->CallMethod(Cy_XString("updateToDataset"), nullptr, 0, result), 0);
    EXPECT_EQ(Text(result), "true");

    // A new column that resolves clears the selection and writes null.
    column->written.clear();
    ASSERT_EQ(box->SetProperty(Cy_XString("codecolumn"), Cy_Variant(Cy_XString("data"))), 0);
    EXPECT_EQ(box->GetIndex(), -1);
    EXPECT_EQ(column->written, (std::vector<std::string>{"NULL"}));
    box->bindEvent.Release();
}

TEST_F(ListBoxTest, ABoundColumnThatChangesMovesTheIndexWithoutWritingBack)
{
    Cy_ListBox* box = Box("both");
    Bind(box);
    Cy_ObjectPtrT<Cy_NormalDataset> main(new Cy_NormalDataset);
    ASSERT_GE(main->AddColumn(Cy_XString("kind"), CY_COLTYPE_STRING, 10, 0), 0);
    ASSERT_GE(main->AppendRow(0), 0);
    ASSERT_GE(main->SetColumn(0, 0, Cy_Variant(Cy_XString("C"))), 0);
    EXPECT_EQ(box->NotifyBindColumn(Cy_XString("text"), main.Get(), 0, 0, -1), -1);
    EXPECT_EQ(box->NotifyBindColumn(Cy_XString("value"), main.Get(), 0, 0, -1), 0);
    EXPECT_EQ(box->GetIndex(), 3);
    EXPECT_TRUE(column->written.empty());
    box->bindEvent.Release();
}

class ListBoxLoad : public ButtonScene {};

TEST_F(ListBoxLoad, ALoadedValueThatAnItemHasWinsOverTheLoadedIndex)
{
    const std::string fruit = Attribute(kFruit);
    Build(300, 120,
          R"(<ListBox id="match" left="0" top="0" width="140" height="100" codecolumn="code" datacolumn="data" value="C" index="0" innerdataset=")" +
              fruit + R"("/><ListBox id="miss" left="150" top="0" width="140" height="100" codecolumn="code" datacolumn="data" value="Z" index="1" innerdataset=")" +
              fruit + R"("/>)");
    EXPECT_EQ(Get<Cy_ListBox>("match")->GetIndex(), 3);
    EXPECT_EQ(Get<Cy_ListBox>("miss")->GetIndex(), -1);
    EXPECT_EQ(Text(Get<Cy_ListBox>("miss")->GetValue()), "Z");
}

TEST_F(ListBoxTest, SingleSelectionChangesAtTheReleaseAfterCanItemChange)
{
    Cy_ListBox* box = Box("ten");
    Bind(box);
    Hear(box, {"onclick", "onitemclick", "canitemchange", "onitemchanged"});
    ASSERT_EQ(box->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(1))), 0);
    column->written.clear();

    // The press shows row 3; nothing changes before the release.
    PressRow(box, 3);
    EXPECT_EQ(box->GetIndex(), 1);
    EXPECT_TRUE(column->written.empty());
    EXPECT_TRUE(notes.empty());
    ReleaseRow(box, 3);
    EXPECT_EQ(box->GetIndex(), 3);
    EXPECT_EQ(column->written, (std::vector<std::string>{"3"}));
    EXPECT_EQ(notes, (std::vector<std::string>{"onclick[3]", "onitemclick[3]", "canitemchange(1>3 3)",
                                               "onitemchanged(1>3 3)"}));

    // A click on the current row: no item change.
    notes.clear();
    ClickRow(box, 3);
    EXPECT_EQ(notes, (std::vector<std::string>{"onclick[3]", "onitemclick[3]"}));

    // Pressed on 5, released over 2 (3 current): row 5 is taken.
    notes.clear();
    PressRow(box, 5);
    ReleaseRow(box, 2);
    EXPECT_EQ(box->GetIndex(), 5);
    EXPECT_EQ(notes, (std::vector<std::string>{"onitemclick[5]", "canitemchange(3>5 5)", "onitemchanged(3>5 5)"}));

    // Released over the row that was current: asked, nothing changes.
    notes.clear();
    PressRow(box, 2);
    ReleaseRow(box, 5);
    EXPECT_EQ(box->GetIndex(), 5);
    EXPECT_EQ(notes, (std::vector<std::string>{"onitemclick[2]", "canitemchange(5>2 2)"}));

    // A refusal, and a refusing column: no onitemchanged, nothing moves.
    notes.clear();
    m_listeners[2]->answer = 0;
    ClickRow(box, 0);
    EXPECT_EQ(box->GetIndex(), 5);
    EXPECT_EQ(notes, (std::vector<std::string>{"onclick[0]", "onitemclick[0]", "canitemchange(5>0 0)"}));
    m_listeners[2]->answer = 1;
    column->refuse = true;
    notes.clear();
    ClickRow(box, 0);
    EXPECT_EQ(box->GetIndex(), 5);
    EXPECT_EQ(Text(box->GetValue()), "5");
    EXPECT_EQ(notes, (std::vector<std::string>{"onclick[0]", "onitemclick[0]", "canitemchange(5>0 0)"}));
    box->bindEvent.Release();
}

TEST_F(ListBoxTest, MultipleSelectionByClicksWithCtrlAndShift)
{
    Cy_ListBox* box = Box("multi");
    ClickRow(box, 2);
    EXPECT_EQ(Selected(box), "0010000000");
    EXPECT_EQ(box->GetIndex(), 2);
    // Ctrl adds a row and takes a selected one away.
    plat::headless::KeyDown(VK_CONTROL);
    Pump();
    ClickRow(box, 4);
    EXPECT_EQ(Selected(box), "0010100000");
    ClickRow(box, 2);
    EXPECT_EQ(Selected(box), "0000100000");
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    // A plain click clears the rest.
    ClickRow(box, 6);
    EXPECT_EQ(Selected(box), "0000001000");
    // Shift: from the anchor (the index at the Shift) to the row.
    plat::headless::KeyDown(VK_SHIFT);
    Pump();
    ClickRow(box, 8);
    EXPECT_EQ(Selected(box), "0000001110");
    plat::headless::KeyUp(VK_SHIFT);
    Pump();
    // Ctrl and Shift add the range without clearing.
    ClickRow(box, 0);
    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown(VK_SHIFT);
    Pump();
    ClickRow(box, 2);
    plat::headless::KeyUp(VK_SHIFT);
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(Selected(box), "1110000000");
    Cy_Variant count;
    ASSERT_EQ(box->CallMethod(Cy_XString("getSelectedCount"), nullptr, 0, count), 0);
    EXPECT_EQ(count.ToInt32(), 3);
}

TEST_F(ListBoxTest, KeysMoveTheIndexAndCtrlSpaceTogglesWhatWasKept)
{
    Cy_ListBox* box = Box("ten");
    Hear(box, {"onkeydown", "canitemchange", "onitemchanged"});
    (void)box->SetFocus();
    Pump();
    // Ctrl+Space without an index: nothing.
    plat::headless::KeyDown(VK_CONTROL);
    Key(VK_SPACE);
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(box->GetIndex(), -1);
    notes.clear();
    Key(VK_DOWN);
    EXPECT_EQ(box->GetIndex(), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"onkeydown", "canitemchange(-1>0 0)", "onitemchanged(-1>0 0)"}));
    notes.clear();
    Key(VK_UP);
    EXPECT_EQ(box->GetIndex(), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"onkeydown"}));
    ASSERT_EQ(box->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(9))), 0);
    notes.clear();
    Key(VK_DOWN);
    EXPECT_EQ(box->GetIndex(), 9);
    EXPECT_EQ(notes, (std::vector<std::string>{"onkeydown"}));
    // The index kept in view: 10 rows of 18 in 100 pixels.
    EXPECT_EQ(VerticalPos(box), 0) << "no bar for scrollbars none";

    // Multiple selection: the arrows collapse what shows, Ctrl+Space
    // toggles by the kept flags.
    Cy_ListBox* multi = Box("multi");
    ClickRow(multi, 3);
    (void)multi->SetFocus();
    Pump();
    Key(VK_DOWN);
    EXPECT_EQ(multi->GetIndex(), 4);
    EXPECT_EQ(Selected(multi), "0000100000");
    Key(VK_UP);
    EXPECT_EQ(Selected(multi), "0001000000");
    plat::headless::KeyDown(VK_CONTROL);
    Key(VK_SPACE);
    EXPECT_EQ(Selected(multi), "0000000000") << "row 3 was kept: deselected";
    Key(VK_SPACE);
    EXPECT_EQ(Selected(multi), "0001000000");
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
}

TEST_F(ListBoxTest, AReadOnlyListIgnoresTheButtonAndKeysButScrollsByWheel)
{
    Cy_ListBox* box = Box("fixed");
    Hear(box, {"onlbuttondown", "onkeydown", "onmousedown", "onrbuttondown"});
    ClickRow(box, 2);
    EXPECT_EQ(box->GetIndex(), -1);
    (void)box->SetFocus();
    Pump();
    Key(VK_DOWN);
    EXPECT_EQ(box->GetIndex(), -1);
    const Cy_Point at = RowPoint(box, 1);
    plat::headless::Click(at.x, at.y, VK_RBUTTON);
    Pump();
    EXPECT_EQ(notes, (std::vector<std::string>{"onrbuttondown[1]"}));
    // One item height per wheel message, whatever its delta.
    ASSERT_TRUE(box->GetVScrollBar()->IsEnabled());
    plat::headless::MouseWheel(at.x, at.y, -360);
    Pump();
    EXPECT_EQ(VerticalPos(box), 18);
    plat::headless::MouseWheel(at.x, at.y, -120);
    Pump();
    EXPECT_EQ(VerticalPos(box), 36);
    plat::headless::MouseWheel(at.x, at.y, 120);
    Pump();
    EXPECT_EQ(VerticalPos(box), 18);
}

TEST_F(ListBoxTest, TheVerticalRangeAndTheIndexKeptInView)
{
    Cy_ListBox* box = Box("ten");
    Cy_ScrollEventInfo info;
    Cy_Rect client(0, 0, 120, 100);
    EXPECT_EQ(box->CheckVScroll(client, info), 1);
    EXPECT_EQ(info.enabled, 1);
    EXPECT_EQ(info.max, 80);
    EXPECT_EQ(info.line, 18);
    EXPECT_EQ(info.page, 100);
    Cy_Rect tall(0, 0, 120, 400);
    EXPECT_EQ(box->CheckVScroll(tall, info), 0);
    EXPECT_EQ(info.enabled, 0);
    EXPECT_EQ(info.max, 400);

    // A list with its bar: Down past the bottom keeps the index in view;
    // Ctrl+Down scrolls a line without moving it.
    Cy_ListBox* fixed = Box("fixed");
    ASSERT_EQ(fixed->SetProperty(Cy_XString("readonly"), Cy_Variant(false)), 0);
    (void)fixed->SetFocus();
    Pump();
    for (int i = 0; i < 6; ++i)
        Key(VK_DOWN);
    EXPECT_EQ(fixed->GetIndex(), 5);
    Cy_ScrollEventInfo bar;
    (void)fixed->GetVScrollBar()->GetScrollInfo(bar);
    EXPECT_EQ(VerticalPos(fixed), 6 * 18 - bar.page);
    const int before = VerticalPos(fixed);
    plat::headless::KeyDown(VK_CONTROL);
    Key(VK_UP);
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(fixed->GetIndex(), 5);
    EXPECT_EQ(VerticalPos(fixed), std::max(0, before - 18));
    // Points to rows follow the position; -1 off the rows' area.
    Cy_Point centre;
    (void)fixed->IndexToPos(4, centre);
    EXPECT_EQ(fixed->Pos2Index(centre, 1), 4);
    EXPECT_EQ(fixed->Pos2Index(Cy_Point(-5, centre.y), 1), -1);
    EXPECT_EQ(fixed->Pos2Index(Cy_Point(-5, centre.y), 0), 4);
}

}  // namespace

namespace {

TEST_F(ListBoxTest, TheRowArraysFollowTheRowsAndTheValueIsMatchedAgain)
{
    Cy_ListBox* multi = Box("multi");
    auto* rows = dynamic_cast<Cy_NormalDataset*>(multi->GetInnerDataset());
    ASSERT_NE(rows, nullptr);
    // A new row (the dataset reports it as it likes) and two selected.
    const int added = rows->AppendRow(0);
    ASSERT_EQ(added, 10);
    ASSERT_GE(rows->SetColumn(added, 0, Cy_Variant(Cy_XString("10"))), 0);
    multi->SetSelect(1, 1);
    multi->SetSelect(3, 1);
    multi->SetSelect(10, 1);
    EXPECT_EQ(Selected(multi), "01010000001");
    // A row-set change keeps the flags of the rows that stay.
    EXPECT_EQ(multi->OnRowsetChanged(rows, nullptr), 0);
    EXPECT_EQ(Selected(multi), "01010000001");
    // Rows that go without a word: nothing reads past what is there.
    for (int i = 0; i < 8; ++i)
        ASSERT_GE(rows->DeleteRow(rows->GetRowCount() - 1, 0), 0);
    EXPECT_LE(multi->GetSelectedCount(), 1);
    EXPECT_EQ(multi->GetItemCount(), 3);
    EXPECT_EQ(multi->IsSelected(10), 0);
    PaintAll();
    // A position change clears every flag.
    EXPECT_EQ(multi->OnRowPosChanged(rows, nullptr), 0);
    EXPECT_EQ(Selected(multi), "000");

    // The value matched again after a column changed.
    Cy_ListBox* ten = Box("ten");
    ASSERT_EQ(ten->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("3"))), 0);
    ASSERT_EQ(ten->GetIndex(), 3);
    auto* tenRows = ten->GetInnerDataset();
    ASSERT_GE(tenRows->SetColumn(3, 0, Cy_Variant(Cy_XString("X"))), 0);
    ASSERT_GE(tenRows->SetColumn(7, 0, Cy_Variant(Cy_XString("3"))), 0);
    EXPECT_EQ(ten->OnColumnChanged(tenRows, nullptr), 0);
    EXPECT_EQ(ten->GetIndex(), 7);
    EXPECT_EQ(Text(ten->GetValue()), "3");
}

TEST_F(ListBoxTest, AnInlineDatasetPastItsCeilingBindsNothing)
{
    Cy_ListBox* box = Box("both");
    std::string huge = kFruit;
    huge.insert(huge.size() - std::string("</Rows></Dataset>").size(), (16 << 20) + 1, ' ');
    ASSERT_EQ(box->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString(huge.c_str()))), 0);
    EXPECT_EQ(box->GetInnerDataset(), nullptr);
    EXPECT_EQ(box->GetItemCount(), 0);
    // Within it, the same rows bind.
    ASSERT_EQ(box->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString(kFruit.c_str()))), 0);
    EXPECT_EQ(box->GetItemCount(), 4);
}

// The items' accessibility value names and describes the rows: its label
// and description when given, else the item text and the tooltip; a value
// that describes nothing of them ("none", "child") or is switched off
// leaves both empty.
TEST_F(ListBoxTest, TheItemAccessibilityNamesAndDescribesTheRows)
{
    Cy_ListBox* box = Box("ten");
    ASSERT_EQ(box->SetProperty(Cy_XString("tooltiptext"), Cy_Variant(Cy_XString("Numbers"))), 0);
    struct Case {
        const char* value;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {nullptr, "one", "Numbers"},
        {"listitem enable all 'A number' 'Pick one' 'Select'", "A number", "Pick one"},
        {"listitem enable self '' '' 'Select'", "one", "Numbers"},
        {"listitem enable none 'A number' 'Pick one' 'Select'", "", ""},
        {"listitem enable child 'A number' 'Pick one' 'Select'", "", ""},
        {"listitem disable all 'A number' 'Pick one' 'Select'", "", ""},
    };
    for (const Case& c : cases) {
        if (c.value)
            ASSERT_EQ(box->SetProperty(Cy_XString("itemaccessibility"), Cy_Variant(Cy_XString(c.value))), 0);
        const std::string label = c.value ? c.value : "unset";
        EXPECT_EQ(std::string(box->GetAccessibleName(2).GetString()), c.name) << label;
        EXPECT_EQ(std::string(box->GetAccessibleDescription(2).GetString()), c.description) << label;
    }
}

TEST_F(ListBoxTest, WhatAccessibilityClientsAreTold)
{
    Cy_ListBox* single = Box("ten");
    Cy_ListBox* multi = Box("multi");
    ASSERT_EQ(single->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(2))), 0);
    multi->SetSelect(0, 1);
    multi->SetSelect(4, 1);
    EXPECT_EQ(single->GetAccessibleChildCount(), 10);
    EXPECT_EQ(single->GetAccessibleState(3) & 0x2, 0x2);
    EXPECT_EQ(single->GetAccessibleState(3) & 0x200000, 0x200000);
    EXPECT_EQ(single->GetAccessibleState(2) & 0x2, 0);
    EXPECT_EQ(multi->GetAccessibleState(1) & 0x1000000, 0x1000000);
    // Rows 6 and on lie below the 100 pixels of the list.
    EXPECT_EQ(single->GetAccessibleState(2) & 0x8000, 0);
    EXPECT_EQ(single->GetAccessibleState(8) & 0x8000, 0x8000);
    Cy_VariantArray selection;
    EXPECT_EQ(single->GetAccessibleSelection(selection), 1);
    EXPECT_EQ(multi->GetAccessibleSelection(selection), 10);
    std::string children;
    for (int i = 0; i < selection.GetCount(); ++i)
        children += std::to_string(selection.GetAt(i).ToInt32()) + " ";
    EXPECT_EQ(children, "3 1 5 ");
    EXPECT_EQ(std::string(single->GetAccessibleName(2).GetString()), "one");
    const Cy_Point over = RowPoint(single, 4);
    EXPECT_EQ(single->AccessibleHitTest(over.x, over.y), 5);
    EXPECT_EQ(single->AccessibleDoDefaultAction(6), 0);
    EXPECT_EQ(single->GetIndex(), 5);
    Cy_Rect location;
    EXPECT_EQ(single->AccessibleLocation(1, location), 0);
    EXPECT_EQ(location.Height(), 18);
    EXPECT_EQ(single->AccessibleLocation(9, location), 0);
    EXPECT_EQ(location.Height(), 0) << "off the list";
}

TEST_F(ListBoxTest, ScrollStepsAndTheComboRowInView)
{
    Cy_ListBox* box = Box("fixed");
    ASSERT_TRUE(box->GetVScrollBar()->IsEnabled());
    EXPECT_EQ(box->ScrollUp(), 0) << "already at the top";
    box->ChangeIndex4Combo(9);
    Cy_ScrollEventInfo bar;
    (void)box->GetVScrollBar()->GetScrollInfo(bar);
    EXPECT_EQ(VerticalPos(box), 10 * 18 - bar.page);
    EXPECT_EQ(box->GetIndex(), -1);
    EXPECT_EQ(box->ScrollDown(), 0) << "already at the bottom";
    EXPECT_EQ(box->ScrollUp(), 1);
    EXPECT_EQ(VerticalPos(box), 10 * 18 - bar.page - 18);
    box->ChangeIndex4Combo(10);
    box->ChangeIndex4Combo(-1);
    EXPECT_EQ(VerticalPos(box), 10 * 18 - bar.page - 18);
    box->ChangeIndex4Combo(0);
    EXPECT_EQ(VerticalPos(box), 0);
}

TEST_F(ListBoxTest, ThePointerMarksTheRowUnderItAndADoubleClickTellsIt)
{
    Cy_ListBox* box = Box("ten");
    Hear(box, {"onitemdblclick", "onmousemove"});
    const Cy_Point at = RowPoint(box, 2);
    plat::headless::MouseMove(at.x, at.y);
    Pump();
    EXPECT_EQ(box->GetMouseOverIndex(), 2);
    Cy_Variant above;
    ASSERT_EQ(box->CallMethod(Cy_XString("isAboveSelected"), nullptr, 0, above), 0);
    EXPECT_EQ(Text(above), "false");
    plat::headless::AdvanceClock(1000);
    plat::headless::Click(at.x, at.y);
    plat::headless::Click(at.x, at.y);
    Pump();
    ASSERT_EQ(box->CallMethod(Cy_XString("isAboveSelected"), nullptr, 0, above), 0);
    EXPECT_EQ(Text(above), "true");
    EXPECT_NE(std::find(notes.begin(), notes.end(), "onitemdblclick[2]"), notes.end());
    EXPECT_NE(std::find(notes.begin(), notes.end(), "onmousemove[2]"), notes.end());
    // Leaving the list forgets the row.
    plat::headless::MouseMove(650, 320);
    Pump();
    EXPECT_EQ(box->GetMouseOverIndex(), -1);
}

}  // namespace

namespace {

TEST_F(ListBoxTest, TheBarsStepsReachOnVScrollAndAValueOfTheSameTextWritesNothing)
{
    Cy_ListBox* box = Box("fixed");
    Hear(box, {"onvscroll"});
    ASSERT_EQ(box->GetVScrollBar()->ClickDown(nullptr), 0);
    EXPECT_EQ(VerticalPos(box), 18);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "onvscroll");

    Cy_ListBox* ten = Box("ten");
    Bind(ten);
    ASSERT_EQ(ten->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(1))), 0);
    column->written.clear();
    // 1 over "1": the same text.
    ASSERT_EQ(ten->SetProperty(Cy_XString("value"), Cy_Variant(int32_t(1))), 0);
    EXPECT_TRUE(column->written.empty());
    EXPECT_EQ(ten->GetIndex(), 1);
    ten->bindEvent.Release();
}

}  // namespace

namespace {

// As a combo's drop-down list: a press pushes no row and clears the
// selection; the release takes the row under the pointer. The combo drives
// its list's push steps with the messages of its own popup; here they come
// straight to the steps.
TEST_F(ListBoxTest, UnderAComboThePressClearsAndTheReleaseTakesTheRowUnderThePointer)
{
    Cy_ListBox* box = Box("ten");
    Cy_ObjectPtr combo(Cy_Combo::GetClassObject()->CreateInstanceObject());
    ASSERT_TRUE(combo);
    Cy_Object* parent = box->GetParentObject();
    ASSERT_EQ(box->SetProperty(Cy_XString("index"), Cy_Variant(int32_t(1))), 0);
    box->SetParentObject(combo.Get());
    Hear(box, {"onitemclick", "onitemchanged"});
    const auto step = [&](int16_t status, int row) {
        CY_WINMSG_MOUSE_ARG record;
        record.size = sizeof(CY_WINMSG_MOUSE_ARG);
        record.code = status == Cy_ListBox::kPressed ? 1041 : 1042;
        record.target = box->GetComponentCanvas();
        const Cy_Point at = RowPoint(box, row);
        record.x = at.x;
        record.y = at.y;
        record.buttons = CY_MOUSE_LBUTTON;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        box->previousPushStatus = box->pushStatus;
        box->pushStatus = status;
        (void)box->onchange_push(info.Get());
    };
    step(Cy_ListBox::kPressed, 2);
    EXPECT_EQ(box->GetIndex(), -1);
    EXPECT_EQ(Text(box->GetValue()), "NULL");
    step(Cy_ListBox::kReleased, 4);
    EXPECT_EQ(box->GetIndex(), 4);
    EXPECT_EQ(notes, (std::vector<std::string>{"onitemclick[4]", "onitemchanged(-1>4 4)"}));
    box->SetParentObject(parent);
}

}  // namespace

namespace {

// A drag over the rows: each of its events names the row under the
// pointer, counted on past the last row as the row arithmetic gives it,
// and a drop that a handler takes ends the drag.
TEST_F(ListBoxTest, ItsDragEventsNameTheRowUnderThePointer)
{
    struct Case {
        const char* box;
        int press, start, over;
        const char* notes[3];
    };
    // "both" has four rows of 18 pixels in its 100: its foot is row 5.
    const Case cases[] = {{"ten", 2, 3, 4, {"ondrag[3]", "ondragmove[4]", "ondrop[4]"}},
                          {"both", 0, 1, 5, {"ondrag[1]", "ondragmove[5]", "ondrop[5]"}}};
    for (const Case& c : cases) {
        Cy_ListBox* box = Box(c.box);
        std::vector<std::string> log;
        std::vector<Cy_ObjectPtrT<Cy_TestDragListener>> listeners;
        for (const char* event : {"ondrag", "ondragmove", "ondrop"}) {
            listeners.emplace_back(new Cy_TestDragListener(event, {"index"}, &log));
            ASSERT_TRUE(Cy_TestDragListener::Listen(*box, listeners.back().Get())) << event;
        }
        PressRow(box, c.press);
        const Cy_Point start = RowPoint(box, c.start);
        const Cy_Point over = c.over < box->GetItemCount() ? RowPoint(box, c.over)
                                                            : Cy_Point(start.x, box->GetRect().bottom - 4);
        plat::headless::MouseMove(start.x, start.y);
        Pump();
        EXPECT_EQ(listeners[0]->typeName, "ListBoxDragEventInfo");
        EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_ENGINE);
        plat::headless::MouseMove(over.x, over.y);
        Pump();
        plat::headless::MouseUp(over.x, over.y);
        Pump();
        EXPECT_EQ(log, (std::vector<std::string>{c.notes[0], c.notes[1], c.notes[2]})) << c.box;
        EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    }
}

}  // namespace
