// The combo box on the headless window layer: its rows, its items over an
// inner dataset given as inline XML and as a form dataset's name, the
// value, index and text kept in step, the bound column of a real form
// dataset (written first, refusals putting everything back), and the keys
// and the wheel while the list is closed.
#include "tests/List/ComboScene.h"

#include "lumwidgets/Edit/Cy_TextInputProps.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PointerSettings.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

using namespace lum_combo_test;

namespace {

const std::string kFruit = Attribute(Items({{"A", "Apple"}, {"B", "Banana"}}));
const std::string kRepeats = Attribute(Items({{"A", "Apple"}, {"B", "Banana"}, {"B", "Blueberry"}, {"U", "undefined"}}));

constexpr char kLook[] = R"( font="antialias 11 DejaVu Sans" color="#1a202c")";

class ComboTest : public ComboScene {
protected:
    void SetUp() override
    {
        ComboScene::SetUp();
        if (IsSkipped())
            return;
        const std::string layout =
            R"(<Combo id="both" left="10" top="10" width="120" height="22" codecolumn="code" datacolumn="data" innerdataset=")" +
            kFruit + "\"" + kLook + "/>" +
            R"(<Combo id="byname" left="140" top="10" width="120" height="22" codecolumn="code" datacolumn="data" innerdataset="dsCode")" +
            kLook + "/>" +
            R"(<Combo id="nocode" left="270" top="10" width="120" height="22" codecolumn="nope" datacolumn="data" innerdataset=")" +
            kRepeats + "\"" + kLook + "/>" +
            R"(<Combo id="repeats" left="10" top="40" width="120" height="22" codecolumn="code" datacolumn="data" innerdataset=")" +
            kRepeats + "\"" + kLook + "/>" +
            R"(<Combo id="loaded" left="140" top="40" width="120" height="22" codecolumn="code" datacolumn="data" value="B" index="0" innerdataset=")" +
            kFruit + "\"" + kLook + "/>" +
            R"(<Combo id="none" left="270" top="40" width="120" height="22"/>)" +
            R"(<Combo id="sized" left="10" top="70" width="120" height="22" padding="0" border="0px none" codecolumn="code" datacolumn="data" innerdataset=")" +
            kFruit + "\"/>";
        Build(400, 110, layout, R"(<Dataset id="dsCode"/>)");
    }
};

TEST(ComboRows, OwnRowsInTheirOrderOverTheContainersAndTheComponentsMethods)
{
    Cy_ObjectPtr made(Cy_Combo::GetClassObject()->CreateInstanceObject());
    auto* combo = dynamic_cast<Cy_Combo*>(made.Get());
    ASSERT_NE(combo, nullptr);
    const std::vector<std::string> properties = {
        "taborder",      "tabstop",       "autoselect",     "autoskip",       "value",          "text",
        "enableredraw",  "readonly",      "imemode",        "useime",         "inputmode",      "usecontextmenu",
        "displaynulltext", "useinputpanel", "dropformat",   "inputtype",      "typeoption",     "innerdataset",
        "codecolumn",    "datacolumn",    "index",          "type",           "displayrowcount", "itemheight",
        "itembackground", "itemcolor",    "itemfont",       "itemgradation",  "itemborder",     "itembordertype",
        "itempadding",   "buttonsize",    "focusborder",    "oneditclick",    "ontextchanged",  "onitemclick",
        "cancharchange", "onchar",        "ontextchange",   "canitemchange",  "onitemchanged",  "ondropdown",
        "oncloseup",     "onsetfocus",    "onkillfocus",    "onkeydown",      "onkeyup",        "onrbuttondown",
        "onrbuttonup",   "onmousewheel",  "dropbutton",     "comboedit",      "combolist",      "popupwindow",
        "itemaccessibility", "popuptype", "editcaretcolor", "oncontextmenu"};
    ASSERT_EQ(properties.size(), 58u);
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = combo->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
    }
    struct Look {
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        const char* defaultText;
        int32_t category;
    };
    const Look looks[] = {
        {"autoselect", 0x2000, 2, "false", 1},  {"value", 0x100, 5, "null", 2},
        {"readonly", 0, 2, "false", 8},         {"typeoption", 0x81, 35, "none", 8},
        {"innerdataset", 0x2000, 107, "", 4},   {"codecolumn", 0, 38, "", 4},
        {"index", 0x100, 0, "-1", 2},           {"itemheight", 0x8, 100, "20", 5},
        {"itemcolor", 0xe, 100, "", 5},         {"buttonsize", 0x8, 100, "-1", 5},
        {"focusborder", 0x88, 100, "", 5},      {"oncloseup", CY_PROPFLAG_EVENT, 37, "", 6},
        {"combolist", 0x4020, 100, "", 20},     {"popuptype", 0x9, 21, "normal", 5},
        {"editcaretcolor", 0x8, 100, "#00000080", 5},
    };
    for (const Look& look : looks) {
        const _MAP_OBJPROP_INFO* row = combo->FindObjPropInfo(look.name);
        ASSERT_NE(row, nullptr) << look.name;
        EXPECT_EQ(row->info.flags, look.flags) << look.name;
        EXPECT_EQ(row->info.typeCode, look.typeCode) << look.name;
        EXPECT_STREQ(row->info.defaultText, look.defaultText) << look.name;
        EXPECT_EQ(row->info.category, look.category) << look.name;
    }
    EXPECT_STREQ(combo->FindObjPropInfo("oncloseup")->info.helpText,
                 "oncloseup(obj:Object,e:lumetra.ComboCloseUpEventInfo)");
    // Merged: the container's properties below its own.
    EXPECT_NE(combo->FindObjPropInfo("padding"), nullptr);

    const char* methods[] = {"setFocus",       "getCount",        "getCaretPos",     "setCaretPos",
                             "getSelect",      "setSelect",       "getSelectedText", "setSelectedText",
                             "dropdown",       "isAboveSelected", "updateToDataset", "getInnerDataset",
                             "setInnerDataset", "isDropdown",     "closeDropdown"};
    for (int i = 0; i < 15; ++i)
        EXPECT_STREQ(combo->GetObjMethodInfo(i)->item.name, methods[i]);
    EXPECT_EQ(combo->GetObjStatusMapCount(), 5);
    EXPECT_EQ(combo->GetObjPseudoMapCount(), 6);
    EXPECT_EQ(combo->FindObjPseudoInfo("readonly")->pseudoValue, 20);
    EXPECT_EQ(combo->IsInstanceOf("ContainerComponent"), 1);
    EXPECT_EQ(combo->GetBindDatasetType(), 32);
    EXPECT_EQ(Text(combo->GetBindableProperties()), "value");
    EXPECT_EQ(combo->GetAccessibleRole(0), 46);
    EXPECT_EQ(combo->GetAccessibleRole(1), 42);
    EXPECT_EQ(combo->GetAccessibleRole(2), 43);
    EXPECT_EQ(combo->GetAccessibleRole(3), 33);

    // The keyword set round-trips; an unknown name is refused and changes nothing.
    ASSERT_EQ(combo->SetProperty(Cy_XString("typeoption"), Str("comparenocase,substringsearch")), 0);
    Cy_Variant option;
    ASSERT_EQ(combo->GetProperty(Cy_XString("typeoption"), option), 0);
    EXPECT_EQ(Text(option), "comparenocase,substringsearch");
    EXPECT_EQ(combo->SetProperty(Cy_XString("typeoption"), Str("x")), CY_E_UNKNOWN_KEYWORD);
    ASSERT_EQ(combo->GetProperty(Cy_XString("typeoption"), option), 0);
    EXPECT_EQ(Text(option), "comparenocase,substringsearch");
    // A plain keyword property takes an unknown name as its first value.
    ASSERT_EQ(combo->SetProperty(Cy_XString("type"), Str("filter")), 0);
    ASSERT_EQ(combo->SetProperty(Cy_XString("type"), Str("x")), 0);
    ASSERT_EQ(combo->GetProperty(Cy_XString("type"), option), 0);
    EXPECT_EQ(Text(option), "dropdown");

    // Without an inner dataset.
    Cy_Variant result;
    EXPECT_EQ(combo->CallMethod(Cy_XString("getCount"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(combo->GetItemCount(), 0);

    // The close-up info: isselect over the item change info's rows.
    Cy_ObjectPtrT<Cy_ComboCloseUpEventInfo> closeup(new Cy_ComboCloseUpEventInfo);
    for (const char* name : {"isselect", "preindex", "postindex", "pretext", "postvalue"})
        EXPECT_NE(closeup->FindObjPropInfo(name), nullptr) << name;
    EXPECT_EQ(closeup->FindObjPropInfo("isselect")->info.flags & CY_PROPFLAG_READONLY, CY_PROPFLAG_READONLY);
    EXPECT_EQ(closeup->IsInstanceOf(Cy_ItemChangeEventInfo::_TypeCode()), 1);
    EXPECT_EQ(Cy_ComboCloseUpEventInfo::GetClassObject()->GetClassFlags(), 1u);
    Cy_Variant isselect;
    ASSERT_EQ(closeup->GetProperty(Cy_XString("isselect"), isselect), 0);
    EXPECT_EQ(isselect.ToInt32(), 0);
}

TEST_F(ComboTest, ValueIndexAndTextMoveTogether)
{
    for (const char* id : {"both", "byname"}) {
        SCOPED_TRACE(id);
        Cy_Combo* combo = Combo(id);
        ASSERT_NE(combo, nullptr);
        if (std::string(id) == "byname") {
            auto* dataset = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("dsCode")));
            ASSERT_NE(dataset, nullptr);
            ASSERT_GE(dataset->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 10, 0), 0);
            ASSERT_GE(dataset->AddColumn(Cy_XString("data"), CY_COLTYPE_STRING, 20, 0), 0);
            for (const auto& [code, data] : {std::pair{"A", "Apple"}, std::pair{"B", "Banana"}}) {
                const int row = dataset->AppendRow(0);
                ASSERT_GE(dataset->SetColumn(row, 0, Str(code)), 0);
                ASSERT_GE(dataset->SetColumn(row, 1, Str(data)), 0);
            }
            // Named before the dataset had its columns: bound again.
            Set(combo, "codecolumn", Str("code"));
            ASSERT_EQ(combo->GetInnerDataset(), dataset);
        }
        ASSERT_EQ(combo->GetItemCount(), 2);
        struct Step {
            const char* property;
            Cy_Variant value;
            const char* state;
            const char* shown;
        };
        const Step steps[] = {
            {"value", Str("B"), "1 B Banana", "Banana"},
            {"index", Cy_Variant(int32_t(0)), "0 A Apple", "Apple"},
            {"text", Str("Banana"), "1 B Banana", "Banana"},
            {"text", Str("Cherry"), "-1 NULL ", ""},
            {"index", Cy_Variant(int32_t(1)), "1 B Banana", "Banana"},
            {"index", Str(""), "-1 NULL ", ""},
            {"index", Cy_Variant(int32_t(1)), "1 B Banana", "Banana"},
            // A row past the count.
            {"index", Cy_Variant(int32_t(7)), "-1 NULL ", ""},
            // A value no item holds.
            {"value", Str("Z"), "-1 NULL ", ""},
        };
        for (const Step& step : steps) {
            Set(combo, step.property, step.value);
            EXPECT_EQ(State(combo), step.state) << step.property << " " << Text(step.value);
            EXPECT_EQ(EditText(combo), step.shown) << step.property << " " << Text(step.value);
        }
    }

    // The code column missing: texts from the data column, values NULL.
    Cy_Combo* nocode = Combo("nocode");
    ASSERT_EQ(nocode->GetItemCount(), 4);
    EXPECT_EQ(std::string(nocode->GetItemText(1).GetString()), "Banana");
    EXPECT_EQ(Text(nocode->GetItemValue(1)), "NULL");
    // Equal values pick the first row; an "undefined" cell reads empty.
    Cy_Combo* repeats = Combo("repeats");
    Set(repeats, "value", Str("B"));
    EXPECT_EQ(State(repeats), "1 B Banana");
    EXPECT_EQ(std::string(repeats->GetItemText(3).GetString()), "");
    // No inner dataset: nothing to count, the value kept as set.
    Cy_Combo* none = Combo("none");
    EXPECT_EQ(none->GetItemCount(), 0);
    Set(none, "value", Str("Q"));
    EXPECT_EQ(Text(none->GetValue()), "Q");
    // Loaded with both: the matching value wins.
    EXPECT_EQ(State(Combo("loaded")), "1 B Banana");
    EXPECT_EQ(EditText(Combo("loaded")), "Banana");
    // A text that is neither a dataset's name nor a dataset: no items.
    Set(repeats, "innerdataset", Str("<Dataset"));
    EXPECT_EQ(repeats->GetInnerDataset(), nullptr);
    EXPECT_EQ(repeats->GetItemCount(), 0);
}

TEST_F(ComboTest, TheButtonSitsAtTheRightOfThePaddedClient)
{
    Cy_Combo* combo = Combo("sized");
    ASSERT_NE(combo, nullptr);
    Cy_Rect client;
    (void)combo->GetClientRect(client, CY_COORD_CLIENT);
    ASSERT_EQ(client.Height(), 22);
    const int right = client.right;
    struct Case {
        const char* buttonsize;
        int buttonLeft;
        int editRight;
    };
    // h = 22: without a value, and with -1, the button is h - 2 wide.
    const Case cases[] = {
        {nullptr, right - 21, right - 22},
        {"-1", right - 21, right - 22},
        {"30", right - 31, right - 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttonsize ? c.buttonsize : "none");
        if (c.buttonsize)
            Set(combo, "buttonsize", Str(c.buttonsize));
        const Cy_Rect button = combo->GetDropButton()->GetRect();
        const Cy_Rect edit = combo->GetEditPart()->GetRect();
        EXPECT_EQ(button.left, c.buttonLeft);
        EXPECT_EQ(button.right, right);
        EXPECT_EQ(button.Height(), 22);
        EXPECT_EQ(edit.left, client.left);
        EXPECT_EQ(edit.right, c.editRight);
    }
    // A value given but left at its default state: no button to speak of.
    Set(combo, "buttonsize", Str(""));
    EXPECT_EQ(combo->GetDropButton()->GetRect().left, right - 1);
    EXPECT_EQ(combo->GetDropButton()->GetRect().right, right);
    // Taken away: h - 2 again.
    Cy_Variant none;
    none.SetNULL();
    Set(combo, "buttonsize", none);
    EXPECT_EQ(combo->GetDropButton()->GetRect().left, right - 21);
}

TEST_F(ComboTest, ADropdownCombosEditPartStaysReadOnly)
{
    Cy_Combo* combo = Combo("both");
    Cy_Edit* edit = combo->GetEditPart();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Read(edit, "readonly"), "true");
    Set(combo, "readonly", Cy_Variant(false));
    EXPECT_EQ(Read(edit, "readonly"), "true");
    Set(combo, "type", Str("search"));
    EXPECT_EQ(Read(edit, "readonly"), "false");
    Set(combo, "readonly", Cy_Variant(true));
    EXPECT_EQ(Read(edit, "readonly"), "true");
    Set(combo, "type", Str("filter"));
    EXPECT_EQ(Read(edit, "readonly"), "true");
    // The parts are named as the combo's.
    EXPECT_EQ(Read(edit, "name"), "comboedit");
    EXPECT_EQ(Read(combo->GetDropButton(), "name"), "dropbutton");
}

TEST_F(ComboTest, UpAndDownStepThroughTheItemsWhileClosed)
{
    Cy_Combo* combo = Combo("both");
    Hear(combo, {"canitemchange", "onitemchanged", "oncloseup"});
    // The component's double-click event has no row of the combo's.
    m_listeners.emplace_back(new ComboListener("ondblclick", &notes, &answer));
    combo->RequestEventObject(&Cy_Component::ondblclick, "ondblclick")
        ->AddHandler(m_listeners.back().Get(), CyEventHandler(&ComboListener::Handle));
    Focus(combo);
    struct Step {
        UINT key;
        const char* state;
        std::vector<std::string> heard;
    };
    const Step steps[] = {
        {VK_DOWN, "0 A Apple", {"canitemchange(-1>0)", "onitemchanged(-1>0)"}},
        {VK_UP, "0 A Apple", {}},
        {VK_DOWN, "1 B Banana", {"canitemchange(0>1)", "onitemchanged(0>1)"}},
        {VK_DOWN, "1 B Banana", {}},
        {VK_UP, "0 A Apple", {"canitemchange(1>0)", "onitemchanged(1>0)"}},
    };
    for (const Step& step : steps) {
        notes.clear();
        Key(step.key);
        EXPECT_EQ(State(combo), step.state) << step.key;
        EXPECT_EQ(notes, step.heard) << step.key;
    }
    EXPECT_EQ(EditText(combo), "Apple");
    // A refusing canitemchange keeps the item and the edit part's text.
    answer = 0;
    notes.clear();
    Key(VK_DOWN);
    EXPECT_EQ(State(combo), "0 A Apple");
    EXPECT_EQ(EditText(combo), "Apple");
    EXPECT_EQ(notes, (std::vector<std::string>{"canitemchange(0>1)"}));
    answer = 1;

    // The wheel: down is the next item, up the previous one.
    notes.clear();
    const Cy_Point at = Centre(combo);
    plat::headless::MouseWheel(at.x, at.y, -120);
    Pump();
    EXPECT_EQ(State(combo), "1 B Banana");
    plat::headless::MouseWheel(at.x, at.y, 120);
    Pump();
    EXPECT_EQ(State(combo), "0 A Apple");

    // A double click on the combo gives no double-click event.
    notes.clear();
    const Cy_Point edit = Centre(combo->GetEditPart());
    plat::headless::Click(edit.x + 10, edit.y + 10);
    plat::headless::Click(edit.x + 10, edit.y + 10);
    Pump();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "ondblclick"), 0);

    // Read-only: keys and the wheel change nothing.
    Key(VK_ESCAPE);
    Set(combo, "readonly", Cy_Variant(true));
    notes.clear();
    Key(VK_DOWN);
    plat::headless::MouseWheel(at.x, at.y, -120);
    Pump();
    EXPECT_EQ(State(combo), "0 A Apple");
    EXPECT_TRUE(notes.empty());
}

TEST_F(ComboTest, FocusArrivesAndLeavesOnceAndLeavingPutsTheItemBack)
{
    Cy_Combo* combo = Combo("both");
    Cy_Combo* other = Combo("repeats");
    Hear(combo, {"onsetfocus", "onkillfocus"});
    Set(combo, "index", Cy_Variant(int32_t(0)));
    Focus(combo);
    EXPECT_EQ(notes, (std::vector<std::string>{"onsetfocus"}));
    EXPECT_TRUE(combo->IsFocused());
    // Between the combo and its parts the focus stays inside.
    notes.clear();
    (void)combo->SetFocus();
    Pump();
    Focus(combo);
    EXPECT_TRUE(notes.empty()) << ::testing::PrintToString(notes);
    // Leaving: one onkillfocus, and a text typed over the item is put back.
    (void)combo->GetEditPart()->SetValue(Cy_XString("Apricot"), 0);
    Focus(other);
    EXPECT_EQ(notes, (std::vector<std::string>{"onkillfocus"}));
    EXPECT_FALSE(combo->IsFocused());
    EXPECT_EQ(State(combo), "0 A Apple");
    EXPECT_EQ(EditText(combo), "Apple");
}

TEST_F(ComboTest, TheApplicationMayKeepTheWheelOnTheFocusedCombo)
{
    Cy_Combo* both = Combo("both");
    Cy_Combo* repeats = Combo("repeats");
    const Cy_PointerSettings* settings = Cy_PointerSettingsOf(m_global);
    ASSERT_NE(settings, nullptr);
    // Both options are off until the host sets them.
    EXPECT_EQ(settings->IsWheelOnFocusedCombo(), 0);
    EXPECT_EQ(settings->IsComboListWheelHandled(), 0);
    m_global->SetComboListWheelHandled(1);
    EXPECT_EQ(settings->IsComboListWheelHandled(), 1);
    m_global->SetComboListWheelHandled(0);
    ASSERT_NE(m_global->GetApplication(), nullptr);
    m_global->GetApplication()->SetOptionFlags(Cy_ApplicationObject::kOptionWheelOnFocusedCombo);
    EXPECT_EQ(settings->IsWheelOnFocusedCombo(), 1);

    Focus(both);
    const auto wheel = [&](Cy_Combo* combo) {
        const Cy_Point at = Centre(combo);
        plat::headless::MouseWheel(at.x, at.y, -120);
        Pump();
    };
    wheel(repeats);
    EXPECT_EQ(State(repeats), "-1 NULL ") << "not focused: the wheel leaves it";
    wheel(both);
    EXPECT_EQ(State(both), "0 A Apple");
    m_global->GetApplication()->SetOptionFlags(0);
    wheel(repeats);
    EXPECT_EQ(State(repeats), "0 A Apple");
}

// --- the bound column --------------------------------------------------------------------------

class ColumnGuard : public Cy_Object {
public:
    int32_t CanChange(const Cy_Object*, Cy_Object*) { return refuse ? 0 : 1; }
    bool refuse = false;
};

class ComboBound : public ComboScene {
protected:
    void SetUp() override
    {
        ComboScene::SetUp();
        if (IsSkipped())
            return;
        Build(200, 60,
              R"(<Combo id="code" left="8" top="8" width="160" height="22" codecolumn="code" datacolumn="data"/>)",
              R"(<Dataset id="dsMain"/>)",
              R"(<BindItem id="b1" compid="code" propid="value" datasetid="dsMain" columnid="code"/>)");
        combo = Combo("code");
        ASSERT_NE(combo, nullptr);
        // The form answers the combo's value reports, as the frame that
        // shows it wires them.
        combo->bindEvent = new Cy_BindEvent;
        ASSERT_GE(combo->bindEvent->AddHandler(form.Get(), CyBindHandler(&Cy_FormBase::onchangevalue)), 0);
        main = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("dsMain")));
        ASSERT_NE(main, nullptr);
        ASSERT_GE(main->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 10, 0), 0);
        ASSERT_GE(main->AppendRow(0), 0);
        main->SetRowPosition(0, 0);
        main->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 1)->AddHandler(guard.Get(),
                                                                        CyEventHandler(&ColumnGuard::CanChange));
        main->GetEventObject(CY_DSEVENT_ONCOLUMNCHANGED, 1)->AddHandler(writes.Get(),
                                                                        CyEventHandler(&Writes::Changed));
        writes->main = main;
        Set(combo, "innerdataset", Str(Items({{"A", "Apple"}, {"B", "Banana"}, {"C", "Cherry"}})));
        PaintAll();
        writes->cells.clear();
    }
    std::string Cell()
    {
        Cy_Variant cell;
        (void)main->GetColumn(0, 0, cell);
        return Text(cell);
    }
    // The cells the column took, in order.
    class Writes : public Cy_Object {
    public:
        int32_t Changed(const Cy_Object*, Cy_Object*)
        {
            Cy_Variant cell;
            (void)main->GetColumn(0, 0, cell);
            cells.push_back(Text(cell));
            return 0;
        }
        Cy_NormalDataset* main = nullptr;
        std::vector<std::string> cells;
    };
    Cy_Combo* combo = nullptr;
    Cy_NormalDataset* main = nullptr;
    Cy_ObjectPtrT<ColumnGuard> guard = new ColumnGuard;
    Cy_ObjectPtrT<Writes> writes = new Writes;
};

TEST_F(ComboBound, TheColumnHearsEveryCommitAndARefusalPutsAllBack)
{
    // A run-time value rebinds first: the column hears NULL, then the value.
    Set(combo, "index", Cy_Variant(int32_t(0)));
    writes->cells.clear();
    Set(combo, "value", Str("B"));
    EXPECT_EQ(State(combo), "1 B Banana");
    EXPECT_EQ(writes->cells, (std::vector<std::string>{"NULL", "B"}));
    const std::string others = Items({{"A", "Apple"}, {"B", "Banana"}, {"C", "Cherry"}, {"D", "Damson"}});
    const std::pair<const char*, std::string> rebindings[] = {
        {"codecolumn", "code"}, {"datacolumn", "data"}, {"innerdataset", others}};
    for (const auto& [rebinding, setting] : rebindings) {
        SCOPED_TRACE(rebinding);
        writes->cells.clear();
        Set(combo, rebinding, Str(setting));
        EXPECT_EQ(writes->cells, (std::vector<std::string>{"NULL"}));
        EXPECT_EQ(State(combo), "-1 NULL ");
        Set(combo, "value", Str("B"));
    }
    EXPECT_EQ(combo->GetItemCount(), 4);

    // A value no item holds: nothing written.
    writes->cells.clear();
    Set(combo, "value", Str("Z"));
    EXPECT_EQ(State(combo), "-1 NULL ");
    EXPECT_TRUE(std::find(writes->cells.begin(), writes->cells.end(), "Z") == writes->cells.end());
    Set(combo, "index", Cy_Variant(int32_t(2)));
    EXPECT_EQ(Cell(), "C");

    // The column refusing: index, value and text stay.
    guard->refuse = true;
    struct Step {
        const char* property;
        Cy_Variant value;
    };
    const Step refused[] = {
        {"index", Cy_Variant(int32_t(0))},
        {"text", Str("Banana")},
        {"index", Str("")},
    };
    for (const Step& step : refused) {
        Set(combo, step.property, step.value);
        EXPECT_EQ(State(combo), "2 C Cherry") << step.property;
        EXPECT_EQ(EditText(combo), "Cherry") << step.property;
        EXPECT_EQ(Cell(), "C") << step.property;
    }
    Hear(combo, {"canitemchange", "onitemchanged"});
    Focus(combo);
    notes.clear();
    Key(VK_UP);
    EXPECT_EQ(State(combo), "2 C Cherry");
    EXPECT_EQ(notes, (std::vector<std::string>{"canitemchange(2>1)"}));
    Cy_Variant result;
    ASSERT_EQ(combo->CallMethod(Cy_XString("updateToDataset"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToBoolean(), 0);

    // The column changed elsewhere moves the combo, without writing back.
    guard->refuse = false;
    ASSERT_GE(main->SetColumn(0, 0, Str("A")), 0);
    EXPECT_EQ(State(combo), "0 A Apple");
    EXPECT_EQ(EditText(combo), "Apple");
    EXPECT_EQ(combo->NotifyBindColumn(Cy_XString("text"), main, 0, 0, 0), -1);
    // An empty index writes NULL.
    Set(combo, "index", Str(""));
    EXPECT_EQ(State(combo), "-1 NULL ");
    EXPECT_TRUE(Cell() == "NULL" || Cell() == "") << Cell();
    ASSERT_EQ(combo->CallMethod(Cy_XString("updateToDataset"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToBoolean(), 1);
}

}  // namespace
