// The ActiveX component's road from a form definition to a live control:
// the element's attributes in the argument list and the control's property
// bag, the class text and the two special controls, the canvas flags,
// the stock properties a new control is given, creation failures, script
// initialisation, the contents element and the designer's edit types.
#include "tests/Support/OleHostScene.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/com/ClassRegistry.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ax_test::AxSiteControl;
using olehost_test::OleHostScene;

constexpr const char* kWindowlessId = "{A7000021-1111-2222-3333-444455556666}";
constexpr const char* kPlace = R"(left="10" top="10" width="100" height="60")";

std::string Element(const std::string& attributes, const std::string& children = "")
{
    return "<ActiveX id=\"ax\" " + std::string(kPlace) + " " + attributes +
           (children.empty() ? "/>" : ">" + children + "</ActiveX>");
}

class CreateRoad : public OleHostScene {
protected:
    void TearDown() override
    {
        AxSiteControl::BagNames().clear();
        OleHostScene::TearDown();
    }
};

// Every attribute reaches the control's property bag under its exact name,
// "progid" among them; the bag refuses another case.
TEST_F(CreateRoad, AttributesReachThePropertyBagByExactName)
{
    AxSiteControl::BagNames() = {u"progid", u"x", u"PROGID", u"X"};
    Build(Element(std::string("progid=\"") + kWindowlessId + "\" x=\"1\""));
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    EXPECT_STREQ(ax->m_pArgList->GetValue("progid").GetString(), kWindowlessId);
    EXPECT_STREQ(ax->m_pArgList->GetValue("x").GetString(), "1");
    Cy_NamedStrArray copy;
    EXPECT_EQ(ax->GetArgumentList(copy), 0);
    EXPECT_STREQ(copy.GetValue("x").GetString(), "1");

    AxSiteControl* control = ControlOf(ax);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ax->m_bCreated, 1);
    const std::u16string id(u"{A7000021-1111-2222-3333-444455556666}");
    EXPECT_EQ(control->bagValues[u"progid"], id);
    EXPECT_EQ(control->bagValues[u"x"], u"1");
    EXPECT_EQ(control->bagValues.count(u"PROGID"), 0u);
    EXPECT_EQ(control->bagValues.count(u"X"), 0u);
}

// The class text again in another case, as a second attribute or set on
// the created component, creates nothing new.
TEST_F(CreateRoad, TheClassTextInAnotherCaseChangesNothing)
{
    Build(Element(R"(progid="AxTest.Windowless" PROGID="axtest.WINDOWLESS")"));
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    AxSiteControl* control = ControlOf(ax);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ax->SetProperty(Cy_XString("progid"), Cy_Variant(Cy_XString("AXTEST.windowless"))), 0);
    EXPECT_EQ(ControlOf(ax), control);
    EXPECT_EQ(ax->m_bCreated, 1);
    EXPECT_STREQ(ax->m_strProgId.GetString(), "AxTest.Windowless");
    EXPECT_EQ(ax_test::AxTestControl::Alive(), 1);
}

// The WebBrowser control in braces, any case, marks Internet Explorer 9
// when the machine's version text begins "9.0"; its ProgID never does;
// the media player's class id marks the media player.
TEST_F(CreateRoad, TheSpecialControlsAreKnownByClassIdInBraces)
{
    ASSERT_TRUE(Store().SetSystemText(plat::HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Internet Explorer", u"Version",
                                      u"9.0.8112.16421"));
    struct Case {
        const char* text;
        int32_t ie9;
        int32_t mediaPlayer;
    } const cases[] = {
        {"{8856F961-340A-11D0-A96B-00C04FD705A2}", 1, 0},
        {"{8856f961-340a-11d0-a96b-00c04fd705a2}", 1, 0},
        {"Shell.Explorer.2", 0, 0},
        {"8856F961-340A-11D0-A96B-00C04FD705A2", 0, 0},
        {"{6BF52A52-394A-11D3-B153-00C04F79FAA6}", 0, 1},
        {"WMPlayer.OCX", 0, 0},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_AxComponent> ax(new Cy_AxComponent);
        EXPECT_EQ(ax->set_progid(Cy_Variant(Cy_XString(c.text))), 0) << c.text;
        EXPECT_EQ(ax->m_bIE9, c.ie9) << c.text;
        EXPECT_EQ(ax->m_bMediaPlayer, c.mediaPlayer) << c.text;
        // No composition library: the flag stays as it was.
        EXPECT_EQ(ax->m_bDwmComposition, 0) << c.text;
        EXPECT_EQ(ax->m_bCreated, 0) << c.text;
    }
    ASSERT_TRUE(Store().SetSystemText(plat::HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Internet Explorer", u"Version",
                                      u"8.0.7601"));
    Cy_ObjectPtrT<Cy_AxComponent> older(new Cy_AxComponent);
    (void)older->set_progid(Cy_Variant(Cy_XString("{8856F961-340A-11D0-A96B-00C04FD705A2}")));
    EXPECT_EQ(older->m_bIE9, 0);
}

// A class the process has not registered: no control, creation answers -1
// and nobody is told.
TEST_F(CreateRoad, AnUnregisteredClassCreatesNothingAndSaysNothing)
{
    Build(Element(R"(progid="AxTest.Nowhere")") + "<ActiveX id=\"ay\" left=\"120\" top=\"10\" width=\"100\" "
                                                  "height=\"60\" progid=\"{A70000FF-1111-2222-3333-444455556666}\"/>");
    for (const char* id : {"ax", "ay"}) {
        Cy_AxComponent* ax = ActiveX(id);
        ASSERT_NE(ax, nullptr) << id;
        EXPECT_EQ(ax->m_bCreated, 0) << id;
        EXPECT_EQ(ControlOf(ax), nullptr) << id;
        EXPECT_EQ(ax->CreateAxObject(), -1) << id;
    }
    EXPECT_TRUE(Global().errors.empty());
}

// An enabled component's control gets its stock "enabled" as a boolean
// true and its back colour as the system's button-face colour.
TEST_F(CreateRoad, ANewControlGetsEnabledAndTheButtonFaceColour)
{
    Build(Element(R"(progid="AxTest.Windowless")"));
    AxSiteControl* control = ControlOf(ActiveX("ax"));
    ASSERT_NE(control, nullptr);
    bool enabled = false, colour = false;
    for (const ax_test::InvokeRecord& record : control->log) {
        if (!(record.flags & DISPATCH_PROPERTYPUT) || record.types.size() != 1)
            continue;
        if (record.id == -514) {
            enabled = true;
            EXPECT_EQ(record.types[0], VT_BOOL);
            EXPECT_EQ(record.values[0].boolVal, VARIANT_TRUE);
        } else if (record.id == -501) {
            colour = true;
            EXPECT_EQ(record.types[0], VT_I4);
            EXPECT_EQ(uint32_t(record.values[0].lVal), uint32_t(GetSysColor(15)));
        }
    }
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(colour);
}

// A disabled component's control is given neither.
TEST_F(CreateRoad, ADisabledComponentsControlGetsNoStockValues)
{
    Build(Element(R"(progid="AxTest.Windowless" enable="false")"));
    AxSiteControl* control = ControlOf(ActiveX("ax"));
    ASSERT_NE(control, nullptr);
    for (const ax_test::InvokeRecord& record : control->log)
        EXPECT_TRUE(record.id != -514 && record.id != -501) << record.id;
}

// The canvas: 4, plus hidden 1, disabled 2, tab stop 8 and, outside
// design mode, 0x1000 for a control in a window of its own.
TEST_F(CreateRoad, TheCanvasFlagsFollowTheComponent)
{
    struct Case {
        const char* attributes;
        uint32_t flags;
    } const cases[] = {
        {R"(tabstop="false")", 0x4},
        {"", 0x4 | 0x8},
        {R"(visible="false" tabstop="false")", 0x4 | 0x1},
        {R"(enable="false")", 0x4 | 0x2 | 0x8},
        {R"(windowed="true" tabstop="false")", 0x4 | 0x1000},
        {R"(visible="false" enable="false" windowed="true")", 0x4 | 0x1 | 0x2 | 0x8 | 0x1000},
    };
    std::string layout;
    for (size_t i = 0; i < std::size(cases); ++i)
        layout += "<ActiveX id=\"c" + std::to_string(i) + "\" " + kPlace + " " + cases[i].attributes + "/>";
    Build(layout);
    for (size_t i = 0; i < std::size(cases); ++i) {
        Cy_AxComponent* ax = ActiveX(("c" + std::to_string(i)).c_str());
        ASSERT_NE(ax, nullptr) << i;
        ASSERT_NE(ax->AxCanvas(), nullptr) << i;
        EXPECT_EQ(ax->AxCanvas()->GetStatus() & 0x100F, cases[i].flags) << cases[i].attributes;
    }
}

// In design mode the control lives in the form's window whatever
// "windowed" says, and a new class text creates the control at once, as
// it does on a component the form has created.
TEST_F(CreateRoad, InDesignModeTheClassTextCreatesAtOnce)
{
    struct DesignMode {
        DesignMode() { CySetDesignMode(1); }
        ~DesignMode() { CySetDesignMode(0); }
    } design;
    Build(Element(R"(windowed="true" tabstop="false" progid="AxTest.Windowless")"));
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    ASSERT_NE(ax->AxCanvas(), nullptr);
    EXPECT_EQ(ax->AxCanvas()->GetStatus() & 0x100F, 0x4u);
    EXPECT_FALSE(ax->m_pAxWindow);
    EXPECT_EQ(ax->m_bCreated, 1);
    AxSiteControl* first = ControlOf(ax);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ax->set_progid(Cy_Variant(Cy_XString("AxTest.Invisible"))), 0);
    AxSiteControl* second = ControlOf(ax);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->kind, ax_test::SiteKind::Invisible);
    EXPECT_EQ(ax->m_bCreated, 1);
    EXPECT_EQ(ax_test::AxTestControl::Alive(), 1);
}

// Outside design mode a component not yet created waits for the end of
// the form's creation; one created takes a new class at once.
TEST_F(CreateRoad, ANewClassTextWaitsForTheFormsCreation)
{
    Cy_ObjectPtrT<Cy_AxComponent> waiting(new Cy_AxComponent);
    EXPECT_EQ(waiting->set_progid(Cy_Variant(Cy_XString("AxTest.Windowless"))), 0);
    EXPECT_EQ(waiting->m_bCreated, 0);
    EXPECT_EQ(ax_test::AxTestControl::Alive(), 0);

    Build(Element(R"(progid="AxTest.Windowless")"));
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    EXPECT_EQ(ax->set_progid(Cy_Variant(Cy_XString("AxTest.Invisible"))), 0);
    ASSERT_NE(ControlOf(ax), nullptr);
    EXPECT_EQ(ControlOf(ax)->kind, ax_test::SiteKind::Invisible);
    EXPECT_EQ(ax_test::AxTestControl::Alive(), 1);
    // An empty class text lets the control go.
    EXPECT_EQ(ax->set_progid(Cy_Variant(Cy_XString(""))), 0);
    EXPECT_EQ(ax->m_bCreated, 0);
    EXPECT_EQ(ax_test::AxTestControl::Alive(), 0);
}

// The control's "NavigateComplete2" runs the component's handler, which
// is registered once however often the control is made.
TEST_F(CreateRoad, TheNavigationHandlerIsRegisteredOnce)
{
    Build(Element(R"(progid="AxTest.Windowless")"));
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    struct Case {
        const char* first;
        const char* second;
        const char* hooked;
    } const cases[] = {
        {"NavigateComplete2", "NavigateComplete", "NavigateComplete2"},
        {"Other", "NavigateComplete", "NavigateComplete"},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_AxEventObject> first(new Cy_AxEventObject), second(new Cy_AxEventObject);
        first->SetName(c.first);
        second->SetName(c.second);
        ax->m_arAxEvent = new Cy_AxEventObjectArrayObject;
        ASSERT_GE(ax->m_arAxEvent->Add(Cy_ObjectPtr(first.Get())), 0);
        ASSERT_GE(ax->m_arAxEvent->Add(Cy_ObjectPtr(second.Get())), 0);
        EXPECT_EQ(ax->CreateAxObject(), 0);
        EXPECT_EQ(ax->CreateAxObject(), 0);
        Cy_AxEventObject* hooked = std::string(c.hooked) == c.first ? first.Get() : second.Get();
        Cy_AxEventObject* other = hooked == first.Get() ? second.Get() : first.Get();
        ASSERT_EQ(hooked->GetHandlerCount(), 1) << c.hooked;
        EXPECT_EQ(hooked->GetHandler(0)->object, ax) << c.hooked;
        EXPECT_EQ(other->GetHandlerCount(), 0) << c.hooked;
    }
}

// The navigation handler asks the component's script method
// "refreshBitmap", without arguments, and answers 0 whatever it said.
TEST(CreateNavigation, TheHandlerRefreshesTheSnapshot)
{
    struct Recording : Cy_AxComponent {
        int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
        {
            calls += std::string(name.GetString()) + "/" + std::to_string(argc) + ";";
            result = Cy_Variant(int32_t(-7));
            return -7;
        }
        std::string calls;
    };
    Cy_ObjectPtrT<Recording> ax(new Recording);
    EXPECT_EQ(ax->onnavigatecomplete(nullptr, nullptr), 0);
    EXPECT_EQ(ax->calls, "refreshBitmap/0;");
}

// init: the first argument names the component, five set its place,
// two to four leave it; a component not yet made is created.
TEST_F(CreateRoad, InitNamesAndCreatesTheComponent)
{
    struct Case {
        std::vector<Cy_Variant> args;
        int32_t answer;
        const char* name;
        Cy_Rect rect;
    } const cases[] = {
        {{Cy_Variant(Cy_XString("made"))}, 0, "made", Cy_Rect()},
        {{Cy_Variant(Cy_XString("two")), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2))}, 0, "two", Cy_Rect()},
        {{Cy_Variant(Cy_XString("four")), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3))},
         0, "four", Cy_Rect()},
        {{Cy_Variant(Cy_XString("five")), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(30)),
          Cy_Variant(int32_t(40))},
         0, "five", Cy_Rect(1, 2, 30, 40)},
        {{}, -1, "", Cy_Rect()},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_AxComponent> ax(new Cy_AxComponent);
        Cy_Variant result;
        EXPECT_EQ(ax->SetInit(c.args.data(), int(c.args.size()), result), c.answer) << c.name;
        EXPECT_STREQ(ax->GetName() ? ax->GetName() : "", c.name);
        if (c.answer != 0)
            continue;
        EXPECT_NE(ax->AxCanvas(), nullptr) << c.name;
        EXPECT_TRUE(ax->statusFlags & 0x02) << c.name;
        ASSERT_TRUE(ax->GetPositionValue()) << c.name;
        const Cy_Rect at = ax->GetPositionValue()->GetRect();
        EXPECT_TRUE(at.left == c.rect.left && at.top == c.rect.top && at.right == c.rect.right &&
                    at.bottom == c.rect.bottom)
            << c.name;
    }
}

// A component the form has created already warns and keeps its name.
TEST_F(CreateRoad, ASecondInitWarnsWithTheComponentsName)
{
    Build(Element(R"(progid="AxTest.Windowless")"));
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    const Cy_Variant args[] = {Cy_Variant(Cy_XString("renamed"))};
    Cy_Variant result;
    Global().errors.clear();
    EXPECT_EQ(ax->SetInit(args, 1, result), 0);
    EXPECT_STREQ(ax->GetName(), "ax");
    ASSERT_EQ(Global().errors.size(), 1u);
    EXPECT_EQ(Global().errors[0].code, 0x00010004u);
    EXPECT_EQ(Global().errors[0].unit, ".\\Cy_AxComponent");
    EXPECT_EQ(Global().errors[0].line, 1112);
    EXPECT_EQ(Global().errors[0].arguments, "ax");
}

// The contents take the "Contents" child; an element without one leaves
// them empty, even after an earlier load.
TEST_F(CreateRoad, WithoutAContentsChildTheContentsAreEmpty)
{
    Build(Element(R"(progid="AxTest.Windowless")", "<Contents><item a=\"1\"/></Contents>"));
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(ax, nullptr);
    ASSERT_TRUE(ax->contents);
    Cy_XString text;
    (void)ax->contents->Save(text, Cy_XString());
    EXPECT_NE(std::string(text.GetString()).find("item"), std::string::npos) << text.GetString();

    const std::string plain = "<ActiveX id=\"ax\"><Other/></ActiveX>";
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    ASSERT_TRUE(doc->LoadXML(plain.c_str(), int(plain.size())));
    Cy_XmlNode node(doc->GetRootNode());
    EXPECT_EQ(ax->LoadContents(node), 0);
    Cy_XString after;
    (void)ax->contents->Save(after, Cy_XString());
    EXPECT_STREQ(after.GetString(), "");
}

// The designer's edit type of each automation type code.
TEST(CreateEditTypes, EveryTypeCodeHasItsEditType)
{
    struct Case {
        int32_t edit;
        std::vector<int> codes;
    } const cases[] = {
        {0, {2, 3, 10, 16, 17, 18, 19, 22, 23, 0x4002, 0x4003, 0x400A, 0x4011}},
        {4, {4, 5, 6, 0x4004, 0x4005}},
        {1, {7, 8, 0x4007, 0x4008, 0x400C}},
        {100, {9, 13, 0x4009, 0x400D}},
        {2, {11, 0x400B}},
        {21, {0x8000}},
        {9, {0x8001}},
        {8, {0x8002}},
        {7, {0x8004}},
        {37, {0, 1, 12, 14, 20, 21, 0x8003, 0x4010, 0x4013, 0x2003, 0x7FFF}},
    };
    for (const Case& c : cases)
        for (int code : c.codes)
            EXPECT_EQ(Cy_AxHost::GetCyVarType(short(code)), c.edit) << std::hex << code;
}

}  // namespace
