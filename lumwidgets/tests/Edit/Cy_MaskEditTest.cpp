// The masked edit: its rows and identity, the mask options it stores and
// hands to its engine (the editing mask while focused), the value as a
// script reads it, the keys a grid's, a spin's or a plain masked edit
// keeps, the focus-loss road, and typed digits reaching a bound cell of a
// form dataset.
#include "lumwidgets/Edit/Cy_MaskEdit.h"

#include "tests/Edit/EditScene.h"

#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace lum_edit_test;

namespace {

Cy_ObjectPtrT<Cy_MaskEdit> Made()
{
    Cy_ObjectPtr made(Cy_MaskEdit::GetClassObject()->CreateInstanceObject());
    return Cy_ObjectPtrT<Cy_MaskEdit>(dynamic_cast<Cy_MaskEdit*>(made.Get()));
}

std::string EngineOption(Cy_MaskEdit& edit, const char* name)
{
    Cy_MaskEditLogic* engine = edit.GetEditContext() ? edit.GetEditContext()->GetMaskEngine() : nullptr;
    return engine ? Std(engine->GetPropW(Cy_XString(name)).ToString()) : "<no engine>";
}

constexpr char kMaskEdits[] = R"(<MaskEdit id="mask" left="10" top="10" width="200" height="24"/>)"
                              R"(<MaskEdit id="other" left="10" top="50" width="200" height="24"/>)";

class MaskEditTest : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(240, 90, kMaskEdits);
        mask = Get<Cy_MaskEdit>("mask");
        other = Get<Cy_MaskEdit>("other");
        ASSERT_NE(mask, nullptr);
        ASSERT_NE(mask->GetEditContext(), nullptr);
    }

    void Focus(Cy_Component* component)
    {
        (void)component->SetFocus();
        Pump();
    }

    void Type(const std::u16string& text)
    {
        for (char16_t c : text) {
            plat::headless::Characters(std::u16string(1, c));
            Pump();
        }
    }

    void Press(UINT key)
    {
        plat::headless::KeyDown(key);
        Pump();
        plat::headless::KeyUp(key);
        Pump();
    }

    TextListener* On(Cy_Component* component, const char* event, int answer = 1)
    {
        Cy_Variant value;
        EXPECT_EQ(component->GetProperty(Cy_XString(event), value), 0) << event;
        auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        EXPECT_NE(object, nullptr) << event;
        m_listeners.emplace_back(new TextListener(event, &notes, answer));
        if (object)
            object->AddHandler(m_listeners.back().Get(), CyEventHandler(&TextListener::Handle));
        return m_listeners.back().Get();
    }

    void Set(Cy_Component* component, const char* name, const Cy_Variant& value)
    {
        EXPECT_EQ(component->SetProperty(Cy_XString(name), value), 0) << name;
    }

    std::string Shown() { return Std(mask->GetText()); }

    Cy_MaskEdit* mask = nullptr;
    Cy_MaskEdit* other = nullptr;
    std::vector<std::string> notes;

private:
    std::vector<Cy_ObjectPtrT<TextListener>> m_listeners;
};

}  // namespace

// --- rows and identity -----------------------------------------------------------------------

TEST(MaskEditRows, RowsInTheirOrderAndItsOwnIdentity)
{
    const Cy_ObjectPtrT<Cy_MaskEdit> edit = Made();
    ASSERT_NE(edit.Get(), nullptr);
    // A component of its own: never taken for the single-line edit.
    EXPECT_TRUE(edit->IsInstanceOf(Cy_Component::_TypeCode()));
    EXPECT_FALSE(edit->IsInstanceOf(Cy_Edit::_TypeCode()));
    EXPECT_FALSE(edit->IsInstanceOf("Cy_Edit"));
    const std::vector<std::string> properties = {
        "taborder",      "tabstop",       "value",          "text",           "displaynulltext", "readonly",
        "type",          "mask",          "maskchar",       "clipmode",       "trimtype",        "autoselect",
        "autoskip",      "usecontextmenu", "updatebindingvalue", "limitbymask", "acceptstab",     "acceptsenter",
        "locale",        "useinputpanel", "caretcolor",     "selectcolor",    "selectbackground", "compositecolor",
        "focusborder",   "onsetfocus",    "onkillfocus",    "onrbuttondown",  "onrbuttonup",     "onkeydown",
        "onkeyup",       "oneditclick",   "onenterdown",    "onchar",         "canchange",       "cancharchange",
        "ontextchange",  "ontextchanged", "onchanged",      "oneditdblclick", "oncontextmenu"};
    ASSERT_EQ(properties.size(), 41u);
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = edit->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
    }
    // No row for what only the spin and the grid reach.
    for (const char* absent : {"maxlength", "displaycomma", "oncharend", "password"})
        EXPECT_EQ(edit->FindObjPropInfo(absent), nullptr) << absent;
    struct Look {
        const char* name;
        uint32_t flags;
        const char* defaultText;
        int32_t category;
        const char* help;
        const void* table;
    };
    const Look looks[] = {
        {"type", 0x2000, "number", 1, "Type Property", &g_Enum_MaskEditType.style},
        {"maskchar", 0x0, "_", 1, "MaskChar Property", nullptr},
        {"limitbymask", 0x2000, "decimal", 8, "Limit By Mask Property", &g_Enum_LimitByMask.style},
        {"locale", 0x100, "", 8, "Locale Property", &g_Enum_LocaleCodeStyle},
        {"acceptsenter", 0x2080, "false", 1, "AcceptsEnter Property", nullptr},
        {"caretcolor", 0x8, "#00000080", 5, "CaretColor Property", nullptr},
        {"selectbackground", 0x8, "#00000080", 5, "SelectBackground Property", nullptr},
        {"onenterdown", 0x1080, "", 6, "onenterdown( obj:Object, e:lumetra.KeyEventInfo )", nullptr},
    };
    for (const Look& look : looks) {
        const _MAP_OBJPROP_INFO* row = edit->FindObjPropInfo(look.name);
        ASSERT_NE(row, nullptr) << look.name;
        EXPECT_EQ(row->info.flags, look.flags) << look.name;
        EXPECT_STREQ(row->info.defaultText, look.defaultText) << look.name;
        EXPECT_EQ(row->info.category, look.category) << look.name;
        EXPECT_STREQ(row->info.helpText, look.help) << look.name;
        EXPECT_EQ(row->info.valueTable, look.table) << look.name;
    }
    const std::vector<std::string> methods = {"setFocus",        "getCaretPos",     "setCaretPos",
                                              "getSelect",       "setSelect",       "getSelectedText",
                                              "isAboveSelected", "getLength",       "updateToDataset"};
    for (size_t i = 0; i < methods.size(); ++i) {
        const _MAP_OBJMETHOD_INFO* row = edit->GetObjMethodInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, methods[i]) << i;
    }
}

// Keyword properties before creation: what they store, what an unknown
// name gives, and that the natives answer 0 with the result untouched.
TEST(MaskEditRows, StoredOptionsBeforeCreation)
{
    const Cy_ObjectPtrT<Cy_MaskEdit> edit = Made();
    struct Row {
        const char* property;
        const char* given;
        const char* read;
    };
    const Row rows[] = {
        {"limitbymask", "integer", "integer"}, {"limitbymask", "bogus", "decimal"},
        {"type", "string", "string"},          {"type", "0", "number"},
        {"clipmode", "excludespace", "excludespace"}, {"clipmode", "x", "includespace"},
        {"trimtype", "both", "both"},          {"trimtype", "x", "none"},
        {"maskchar", "*", "*"},                {"locale", "ko_KR", "ko_KR"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(edit->SetProperty(Cy_XString(row.property), Cy_Variant(Cy_XString(row.given))), 0);
        EXPECT_EQ(Read(*edit, row.property), row.read) << row.property << " " << row.given;
    }
    // An empty locale is none: the getter leaves its result as it was.
    EXPECT_EQ(edit->SetProperty(Cy_XString("locale"), Cy_Variant(Cy_XString(""))), 0);
    Cy_Variant untouched(Cy_XString("kept"));
    EXPECT_EQ(edit->GetProperty(Cy_XString("locale"), untouched), 0);
    EXPECT_EQ(Std(untouched.Deref().ToString()), "kept");
    // SetValue only stores until the context exists.
    EXPECT_EQ(edit->SetValue(Cy_Variant(Cy_XString("12")), 1), 1);
    EXPECT_EQ(Std(edit->GetValueString().ToString()), "12");
    for (const char* method : {"getCaretPos", "setCaretPos", "getSelect", "getLength", "updateToDataset"}) {
        Cy_Variant result(Cy_XString("kept"));
        EXPECT_EQ(Call(*edit, method, {}, result), 0) << method;
        EXPECT_EQ(Std(result.ToString()), "kept") << method;
    }
}

// --- masks -------------------------------------------------------------------------------------

// A number mask's "0" positions are "#" while the user edits; the getter
// gives the mask as set; a later switch to "string" keeps the editing
// mask computed for the number type.
TEST_F(MaskEditTest, TheEditingMaskWhileFocused)
{
    if (IsSkipped())
        return;
    Set(mask, "mask", Cy_Variant(Cy_XString("#,##0.00")));
    EXPECT_EQ(EngineOption(*mask, "mask"), "#,##0.00");
    Focus(mask);
    EXPECT_EQ(EngineOption(*mask, "mask"), "#,###.##");
    EXPECT_EQ(Read(*mask, "mask"), "#,##0.00");
    Focus(other);
    EXPECT_EQ(EngineOption(*mask, "mask"), "#,##0.00");
    Set(mask, "type", Cy_Variant(Cy_XString("string")));
    Focus(mask);
    EXPECT_EQ(EngineOption(*mask, "mask"), "#,###.##");
    EXPECT_EQ(Read(*mask, "mask"), "#,##0.00");
}

TEST_F(MaskEditTest, MaskCharAndLocaleReachTheEngine)
{
    if (IsSkipped())
        return;
    Set(mask, "type", Cy_Variant(Cy_XString("string")));
    Set(mask, "mask", Cy_Variant(Cy_XString("AA-99")));
    Set(mask, "maskchar", Cy_Variant(Cy_XString("")));
    EXPECT_EQ(EngineOption(*mask, "maskchar"), "_");
    EXPECT_EQ(Shown(), "__-__");
    Set(mask, "maskchar", Cy_Variant(Cy_XString("*")));
    EXPECT_EQ(Shown(), "**-**");

    // A number edit without a locale of its own formats as the one it
    // inherits (none here: a point and no grouping); its own wins while set.
    Set(other, "mask", Cy_Variant(Cy_XString("#,##0.00")));
    Set(other, "value", Cy_Variant(1234.5));
    EXPECT_EQ(Std(other->GetText()), "1234.50");
    Set(other, "locale", Cy_Variant(Cy_XString("de_DE")));
    EXPECT_EQ(Std(other->GetText()), "1.234,50");
    Set(other, "locale", Cy_Variant(Cy_XString("")));
    EXPECT_EQ(Std(other->GetText()), "1234.50");
}

// --- value ---------------------------------------------------------------------------------------

TEST_F(MaskEditTest, ValueAsAScriptReadsIt)
{
    if (IsSkipped())
        return;
    struct Row {
        const char* type;
        Cy_Variant given;
        int tag;
        const char* read;
    };
    const Row rows[] = {
        {"number", Cy_Variant(Cy_XString("12")), CY_VT_DOUBLE, "12"},
        {"number", Cy_Variant(int32_t(7)), CY_VT_DOUBLE, "7"},
        {"number", Cy_Variant(), CY_VT_EMPTY, "NULL"},
        {"string", Cy_Variant(Cy_XString("abc")), CY_VT_STRING, "abc"},
    };
    for (const Row& row : rows) {
        Set(mask, "type", Cy_Variant(Cy_XString(row.type)));
        Set(mask, "value", row.given);
        Cy_Variant value;
        ASSERT_EQ(mask->GetProperty(Cy_XString("value"), value), 0);
        EXPECT_EQ(value.Deref().GetTag(), row.tag) << row.type << " " << row.read;
        EXPECT_EQ(Read(*mask, "value"), row.read) << row.type;
    }
    // A text that is no number stays that text.
    Set(mask, "type", Cy_Variant(Cy_XString("number")));
    EXPECT_EQ(mask->SetValue(Cy_Variant(Cy_XString("abc")), 0), 1);
    Cy_Variant value;
    ASSERT_EQ(mask->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_EQ(value.Deref().GetTag(), CY_VT_STRING);
    EXPECT_EQ(Std(value.Deref().ToString()), "abc");
}

// --- keys: which reach the context ---------------------------------------------------------

namespace {

// A masked edit that notes the accessibility notices it sends.
class NoticeMaskEdit : public Cy_MaskEdit {
public:
    using Cy_MaskEdit::NotifyEvent;
    void NotifyEvent(uint32_t event, int child, int flag) override
    {
        notices.push_back(event);
        Cy_MaskEdit::NotifyEvent(event, child, flag);
    }
    std::vector<uint32_t> notices;
};

// A component a masked edit is a part of, standing for a grid or not.
class HostComponent : public Cy_ContainerComponent {
public:
    explicit HostComponent(bool grid) : m_grid(grid) {}
    int IsInstanceOf(const char* name) const override
    {
        return (m_grid && std::string(name) == "Grid") || Cy_ContainerComponent::IsInstanceOf(name);
    }
    using Cy_Object::IsInstanceOf;

private:
    bool m_grid;
};

class MaskEditKeys : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(240, 60, "");
    }
    void TearDown() override
    {
        for (Cy_Component* made : {static_cast<Cy_Component*>(edit.Get()), static_cast<Cy_Component*>(host.Get())})
            if (made) {
                made->Destroy();
                (void)made->DestroyComponentCanvas(made);
            }
        edit = nullptr;
        host = nullptr;
        ButtonScene::TearDown();
    }

    // The edit on the form, or as a part of a host that is a grid or not.
    void Make(int hostKind)
    {
        Cy_Component* parent = form.Get();
        Cy_Canvas* parentCanvas = form->GetComponentCanvas();
        if (hostKind >= 0) {
            host = new HostComponent(hostKind == 1);
            host->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 240, 60));
            host->SetParentObject(form.Get());
            ASSERT_EQ(host->CreateCanvas(host.Get(), parentCanvas->ContainerCanvas(), nullptr, Cy_Rect(0, 0, 240, 60),
                                         0, host->GetCanvasCreateFlag()),
                      0);
            (void)host->OnCreated();
            parent = host.Get();
            parentCanvas = host->GetComponentCanvas();
        }
        edit = new NoticeMaskEdit();
        edit->GetPositionValue()->SetValueRect(Cy_Rect(10, 10, 210, 34));
        edit->SetParentObject(parent);
        // Made for its host, the edit's canvas is a sub-control's.
        Cy_Component* owner = hostKind >= 0 ? parent : edit.Get();
        ASSERT_NE(edit->CreateComponentCanvas(owner, parentCanvas, form.Get()), nullptr);
        (void)edit->OnCreated();
        ASSERT_EQ(edit->IsControl(), hostKind >= 0 ? 1 : 0);
        (void)edit->SetValue(Cy_Variant(Cy_XString("123")), 0);
    }

    int KeyDown(int virtualKey)
    {
        CY_WINMSG_KEY_ARG key;
        key.size = sizeof key;
        key.code = CYWM_KEYDOWN;
        key.target = edit->GetComponentCanvas();
        key.virtualKey = virtualKey;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&key));
        return edit->OnKeyDown(edit->GetComponentCanvas(), info.Get());
    }

    Cy_ObjectPtrT<HostComponent> host;
    Cy_ObjectPtrT<NoticeMaskEdit> edit;
};

}  // namespace

// Backspace at the end of "123": a plain masked edit always deletes, a
// grid's part only when its onkeydown answered 0, a part of anything else
// never (and answers 0).
TEST_F(MaskEditKeys, WhoseKeysReachTheContext)
{
    if (IsSkipped())
        return;
    struct Case {
        int host;  // -1 none, 0 another component, 1 a grid
        int keyDownAnswer;
        const char* shown;
    };
    const Case cases[] = {
        {-1, 0, "12"}, {-1, 1, "12"}, {1, 0, "12"}, {1, 1, "123"}, {0, 0, "123"}, {0, 1, "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "host " << c.host << " onkeydown " << c.keyDownAnswer);
        TearDown();
        SetUp();
        Make(c.host);
        Cy_Variant event;
        ASSERT_EQ(edit->GetProperty(Cy_XString("onkeydown"), event), 0);
        std::vector<std::string> heard;
        Cy_ObjectPtrT<TextListener> listener(new TextListener("onkeydown", &heard, c.keyDownAnswer));
        dynamic_cast<Cy_EventObject*>(event.Deref().ToObject())
            ->AddHandler(listener.Get(), CyEventHandler(&TextListener::Handle));
        (void)edit->SetCaretPos(-1);
        const int result = KeyDown(VK_BACK);
        EXPECT_EQ(Std(edit->GetText()), c.shown);
        EXPECT_EQ(heard.size(), 1u);
        if (c.host == 0) {
            EXPECT_EQ(result, 0);
        }
    }
}

TEST_F(MaskEditKeys, NavigationKeysAnnounceAndReadAsStaticText)
{
    if (IsSkipped())
        return;
    Make(-1);
    const struct {
        int key;
        bool announced;
    } cases[] = {{VK_BACK, true}, {VK_DELETE, true}, {VK_LEFT, false}, {VK_HOME, false}, {'A', false}};
    for (const auto& c : cases) {
        edit->notices.clear();
        (void)KeyDown(c.key);
        const bool sent = std::count(edit->notices.begin(), edit->notices.end(), 0x8005u) > 0;
        EXPECT_EQ(sent, c.announced) << c.key;
        // The navigation keys make the edit read as static text.
        const bool navigation = c.announced || c.key == VK_LEFT;
        EXPECT_EQ(edit->GetAccessibleRole(0), navigation ? 41 : 42) << c.key;
    }
}

// --- focus loss and the bound cell -----------------------------------------------------------

namespace {

class MaskEditBinding : public MaskEditTest {
protected:
    void SetUp() override
    {
        MaskEditTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ds = new Cy_NormalDataset();
        ds->SetName("ds");
        ASSERT_GE(ds->AddColumn(Cy_XString("amount"), CY_COLTYPE_FLOAT, 8, 0), 0);
        ASSERT_GE(ds->AppendRow(0), 0);
        ds->SetRowPosition(0, 0);
        ASSERT_GE(form->GetObjectList().SetAt("ds", ds.Get()), 0);
        const std::string bind =
            R"(<Bind><BindItem id="b1" compid="mask" propid="value" datasetid="ds" columnid="amount"/></Bind>)";
        m_bind = new Cy_XmlDoc();
        ASSERT_TRUE(m_bind->LoadXML(bind.c_str(), int(bind.size())));
        Cy_XmlNode root(m_bind->GetRootNode());
        ASSERT_EQ(form->LoadBindItems(&root), 0);
    }

    std::string Cell()
    {
        Cy_Variant cell;
        (void)ds->GetColumn(0, 0, cell);
        return cell.IsEmptyOrNull() ? "NULL" : Std(cell.ToString());
    }

    Cy_ObjectPtrT<Cy_NormalDataset> ds;

private:
    Cy_ObjectPtrT<Cy_XmlDoc> m_bind;
};

}  // namespace

// Typed digits land in the cell as the masked value when the focus
// leaves; a canchange that refuses keeps the focus and the cell, yet
// onkillfocus has fired.
TEST_F(MaskEditBinding, TypedDigitsReachTheCellOnFocusLoss)
{
    if (IsSkipped())
        return;
    Set(mask, "mask", Cy_Variant(Cy_XString("#,##0.00")));
    // The null cell in the display mask.
    EXPECT_EQ(Shown(), "0.00");
    TextListener* can = On(mask, "canchange", 0);
    (void)On(mask, "onkillfocus");
    (void)On(mask, "onchanged");
    Focus(mask);
    Type(u"1234.5");
    EXPECT_EQ(Shown(), "1234.5");
    Focus(other);
    EXPECT_EQ(notes, (std::vector<std::string>{"onkillfocus", "canchange"}));
    EXPECT_EQ(Cell(), "NULL");
    EXPECT_EQ(mask->GetComponentCanvas(), mask->GetFocus());
    // Refused, the text went back; typed again and let go, it is written.
    EXPECT_EQ(Shown(), "");
    Type(u"1234.5");
    notes.clear();
    can->answer = 1;
    Focus(other);
    EXPECT_EQ(notes, (std::vector<std::string>{"onkillfocus", "canchange", "onchanged"}));
    EXPECT_EQ(Cell(), "1234.5");
    EXPECT_EQ(Shown(), "1234.50");
    Cy_Variant value;
    ASSERT_EQ(mask->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_EQ(value.Deref().GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(value.Deref().ToDouble(), 1234.5);
    // A change of the cell is shown, nothing written back.
    ASSERT_GE(ds->SetColumn(0, 0, Cy_Variant(Cy_XString("7"))), 0);
    Pump();
    EXPECT_EQ(Shown(), "7.00");
}
