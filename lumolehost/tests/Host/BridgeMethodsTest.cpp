// The ActiveX component's script methods: the class's method table as the
// design tools read it, plain automation objects made by class, handlers
// on control events the generic class does not have, the control's verbs
// and the ambient properties a style change passes on.
#include "tests/Host/BridgeFixture.h"
#include "tests/Support/RecordingForm.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace bridge_test;

namespace {

// Drives the component's script methods by name through CallMethod, and its verb and style calls
// directly, then checks what came back and what the other side saw. The return code tells whether
// the call was accepted, while the method's own answer arrives in the result variant, so tests
// often preset that variant to notice whether it was written. Effects are read from recorders: the
// form's reports, the site control's verbsDone and the bridge control's calls. This constant is
// the return code expected when a handler method gets a number of arguments it does not take.
constexpr int32_t kArgCount = int32_t(0x8500012bu);

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

using ole_test::RecordingForm;

}  // namespace

TEST_F(BridgeFixture, TheMethodTableListsTheThirtyOneRowsInOrder)
{
    struct Row {
        const char* name;
        int32_t a, b, c;
        uint32_t d;
        const char* help;
    };
    // The columns a, b, c and d are compared with methodTag, methodCount, methodFlag and
    // accessFlags, in that order. Position counts as well, because the loop fetches each row by
    // index; a method added to the component's table needs its row here at the same place.
    const Row rows[] = {
        {"createObject", 0, 3, 0, 0, "createObject(strProgID)"},
        {"constructor", 0, 5, 0, 0, "constructor(strid[,nLeft,nTop,nRight,nBottm])"},
        {"init", 0, 5, 1, 0, "init(strid[,nLeft,nTop,nRight,nBottm])"},
        {"destroy", 0, 0, 1, 0, "destroy()"},
        {"show", 1, 0, 1, 0, "show()"},
        {"callMethod", 1, 0, 1, 0, "callMethod(strmethod, arg1)"},
        {"getProperty", 1, 0, 1, 0, "getProperty()"},
        {"setProperty", 1, 0, 1, 0, "setProperty()"},
        {"setHandler", 1, 0, 0, 0, "setHandler()"},
        {"addHandler", 1, 0, 0, 0, "addHandler()"},
        {"removeHandler", 1, 0, 0, 0, "removeHandler()"},
        {"getclassobjfromurl", 0, 0, 0, 128, "getclassobjfromurl()"},
        {"reload", 0, 0, 0, 128, "reload()"},
        {"fireeventfromsendmessage", 0, 0, 0, 128, "fireeventfromsendmessage()"},
        {"refreshBitmap", 0, 0, 0, 0, "refreshBitmap()"},
        {"saveToImage", 0, 3, 0, 0, "saveToImage(strFilePath, strImageType[,nQuality])"},
        {"saveToImageObject", 0, 0, 0, 0, "saveToImageObject()"},
        {"isInstalled", 0, 1, 0, 0, "isInstalled()"},
        {"install", 0, 1, 0, 0, "install()"},
        {"isLoaded", 0, 0, 1, 0, "isLoaded()"},
        {"stopdoublebuffering", 0, 0, 0, 128, "stopdoublebuffering()"},
        {"setFocus", 0, 1, 0, 0, "setFocus()"},
        {"addEventHandler", 1, 2, 1, 0, "addEventHandler(evt_id, func, target)"},
        {"setEventHandler", 1, 2, 1, 0, "setEventHandler(evt_id, func, target)"},
        {"removeEventHandler", 1, 2, 1, 0, "removeEventHandler(evt_id, func, target)"},
        {"findEventHandler", 1, 2, 1, 0, "findEventHandler(evt_id, func, target)"},
        {"clearEventHandler", 1, 2, 1, 0, "clearEventHandler(evt_id)"},
        {"addEventHandlerLookup", 1, 2, 1, 0, "addEventHandlerLookup(evt_id, funcstr, target)"},
        {"setEventHandlerLookup", 1, 2, 1, 0, "setEventHandlerLookup(evt_id, funcstr, target)"},
        {"removeEventHandlerLookup", 1, 2, 1, 0, "removeEventHandlerLookup(evt_id, funcstr, target)"},
        {"findEventHandlerLookup", 1, 2, 1, 0, "findEventHandlerLookup(evt_id, funcstr, target)"},
    };
    // Has to stop the test on a mismatch, since the loop below would otherwise compare rows that
    // do not belong together.
    ASSERT_EQ(component->GetObjMethodMapCount(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const _MAP_OBJMETHOD_INFO* row = component->GetObjMethodInfo(i);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(rows[i].name);
        EXPECT_STREQ(row->item.name, rows[i].name);
        EXPECT_EQ(row->item.kind, 0x12u);
        EXPECT_EQ(row->info.callKind, 1);
        EXPECT_EQ(row->info.argInfo.resultType, 0);
        EXPECT_EQ(row->info.methodTag, rows[i].a);
        EXPECT_EQ(row->info.methodCount, rows[i].b);
        EXPECT_EQ(row->info.methodFlag, rows[i].c);
        EXPECT_EQ(row->info.accessFlags, rows[i].d);
        EXPECT_STREQ(row->info.helpText, rows[i].help);
        EXPECT_TRUE(CyHasHandler(&row->info));
        // Compares addresses: the lookup by name must end at the same row as the lookup by index,
        // so no earlier row may carry the same name.
        EXPECT_EQ(component->FindObjMethodInfo(rows[i].name), row);
    }
    EXPECT_EQ(component->GetObjMethodInfo(int(std::size(rows))), nullptr);
}

TEST_F(BridgeFixture, CreateObjectMakesRegisteredClassesOnly)
{
    Cy_ObjectPtrT<RecordingForm> form(new RecordingForm);
    component->SetName("ax1");
    component->SetParentObject(form.Get());
    struct Case {
        const char* what;
        std::vector<Cy_Variant> args;
        int32_t code;
        bool object;
    };
    // The code and the object are separate expectations: an empty name is accepted with 0 and
    // still makes nothing. The class id in braces is kBridgeClsid written as text, so the last two
    // cases reach the same class by different routes.
    const Case cases[] = {
        {"no argument", {}, -1, false},
        {"two arguments", {Text("AxBridge.Control"), Text("x")}, -1, false},
        {"an empty name leaves the result alone", {Text("")}, 0, false},
        {"a ProgID", {Text("AxBridge.Control")}, 0, true},
        {"a class id in braces", {Text("{A7000031-1111-2222-3333-444455556666}")}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 42 is a marker. A call that makes no object must leave it in place, whether it returns
        // -1 or 0.
        Cy_Variant result(int32_t(42));
        EXPECT_EQ(component->CallMethod(Cy_XString("createObject"), c.args.data(), int(c.args.size()), result),
                  c.code);
        if (c.object) {
            Cy_Object* made = result.Deref().ToObject();
            ASSERT_NE(made, nullptr);
            // Checked ahead of the static_cast below, which verifies nothing itself.
            EXPECT_TRUE(made->IsInstanceOf("AxDispatchWrap"));
            // Not hosted: the component's control is still the one it had.
            EXPECT_NE(static_cast<Cy_AxDispatchWrap*>(made)->GetDispatch(), component->m_pAxDispatch);
        } else {
            EXPECT_EQ(result.Deref().ToInt32(), 42);
        }
    }
    EXPECT_TRUE(form->reports.empty());

    // Not registered in this process: nothing is started, the form hears.
    Cy_Variant result(int32_t(42));
    Cy_Variant name = Text("X.Y");
    EXPECT_EQ(component->CallMethod(Cy_XString("createObject"), &name, 1, result), -1);
    EXPECT_EQ(result.Deref().ToInt32(), 42);
    ASSERT_EQ(form->reports.size(), 1u);
    const RecordingForm::Report& report = form->reports[0];
    EXPECT_EQ(report.fire, 1);
    EXPECT_EQ(uint32_t(report.code), 0x87000037u);
    EXPECT_EQ(report.file, ".\\Cy_AxComponent");
    EXPECT_EQ(report.line, 5648);
    // The report carries the component's name, the call as text and the failing HRESULT;
    // 0x80040154 is COM's code for a class that is not registered.
    EXPECT_EQ(report.args, (std::vector<std::string> {"ax1", "CreateObject(\"X.Y\")", "0x80040154"}));

    // Without a base form the run base's form reports it.
    form->valid = 0;
    Cy_ObjectPtrT<RecordingForm> runBase(new RecordingForm);
    component->SetRunBaseObject(runBase.Get());
    EXPECT_EQ(component->CallMethod(Cy_XString("createObject"), &name, 1, result), -1);
    ASSERT_EQ(runBase->reports.size(), 1u);
    // The two routes report different positions, 5648 through the parent form and 5656 through the
    // run base, so this value shows which one was taken.
    EXPECT_EQ(runBase->reports[0].line, 5656);
    EXPECT_EQ(form->reports.size(), 1u);
    // Both forms are locals that go at the end of this body, while the component lives on until
    // TearDown, so the links are cut first.
    component->SetRunBaseObject(nullptr);
    component->SetParentObject(nullptr);
}

// The generic class fills no control events: a handler finds no event.
TEST_F(BridgeFixture, HandlersOfTheGenericClassFindNoControlEvent)
{
    Cy_ObjectPtrT<RecordingForm> form(new RecordingForm);
    component->SetParentObject(form.Get());
    Initialise();
    Cy_ObjectPtrT<Cy_EventInfo> notAFunction(new Cy_EventInfo);
    // The second argument is an object but not a function. One array serves all the calls, and the
    // count passed with it decides how many arguments the method sees.
    Cy_Variant args[2] = {Text("Changed"), Cy_Variant()};
    args[1].SetObject(notAFunction.Get(), 0);
    for (const char* method : {"setHandler", "addHandler"}) {
        SCOPED_TRACE(method);
        Cy_Variant result;
        // The call itself is accepted with 0; that no event was found shows only in the result,
        // -1. With one argument the call is refused outright.
        EXPECT_EQ(component->CallMethod(Cy_XString(method), args, 2, result), 0);
        EXPECT_EQ(result.Deref().ToInt32(), -1);
        EXPECT_EQ(component->CallMethod(Cy_XString(method), args, 1, result), kArgCount);
    }
    Cy_Variant result(int32_t(5));
    // Unlike the two methods above, removeHandler gives no answer when it finds no event, so the
    // preset 5 remains.
    EXPECT_EQ(component->CallMethod(Cy_XString("removeHandler"), args, 2, result), 0);
    EXPECT_EQ(result.Deref().ToInt32(), 5);
    EXPECT_EQ(component->CallMethod(Cy_XString("removeHandler"), args, 3, result), kArgCount);
    EXPECT_EQ(component->CallMethod(Cy_XString("fireeventfromsendmessage"), args, 2, result), kArgCount);
    component->SetParentObject(nullptr);
}

TEST_F(BridgeFixture, VerbsAreListedAndRunOnlyWhenTheControlListsThem)
{
    // The bridge's control has no OLE face: no verbs.
    std::vector<Cy_CodeStr> list {{9, Cy_XString("stale")}};
    // The stale entry shows that the list is emptied even when the call fails, so a caller does
    // not go on with old verbs.
    EXPECT_EQ(component->GetCommandList(list), -1);
    EXPECT_TRUE(list.empty());

    // Replaces the bridge's control by one that has verbs. The fixture's control pointer is null
    // from here on, so the test works through site.
    Reset("AxTest.Windowless");
    ax_test::AxSiteControl* site = ax_test::AxSiteControl::Last();
    ASSERT_NE(site, nullptr);
    ASSERT_EQ(component->GetCommandList(list), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].code, 0);
    EXPECT_STREQ(list[0].text.GetString(), "Properties");
    EXPECT_EQ(list[1].code, 1);
    EXPECT_STREQ(list[1].text.GetString(), "Edit");
    // A number listed twice keeps its place and takes the later name.
    site->verbs = {{0, u"Properties"}, {1, u"Edit"}, {0, u"Settings"}};
    ASSERT_EQ(component->GetCommandList(list), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].code, 0);
    EXPECT_STREQ(list[0].text.GetString(), "Settings");

    // Without a canvas nothing runs; an unlisted verb runs nowhere.
    EXPECT_EQ(component->SetCommand(1), -1);
    component->canvas = new Cy_AxCanvas;
    // SetCommand returns -1 in each case here, including the one where the verb runs. Only
    // verbsDone tells them apart: it stays empty after 7 and holds 1 after the listed verb.
    EXPECT_EQ(component->SetCommand(7), -1);
    EXPECT_TRUE(site->verbsDone.empty());
    EXPECT_EQ(component->SetCommand(1), -1);
    EXPECT_EQ(site->verbsDone, (std::vector<LONG> {1}));

    // In the designer the control hides again after the verb.
    site->verbsDone.clear();
    // Design mode is set through static calls and not on the component, so it is cleared right
    // after the command, before the outcome is checked.
    Cy_DesignMode::Set(1);
    EXPECT_EQ(component->SetCommand(0), -1);
    Cy_DesignMode::Clear();
    // Verb 0 was asked for; -3 is OLE's standard hide verb and has to come second.
    EXPECT_EQ(site->verbsDone, (std::vector<LONG> {0, -3}));

    // Once the control is gone there is nothing to list.
    component->m_AxClass->DetachObject();
    component->m_pAxDispatch->Release();
    component->m_pAxDispatch = nullptr;
    component->m_bCreated = 0;
    EXPECT_EQ(component->GetCommandList(list), -1);
    EXPECT_TRUE(list.empty());
}

TEST_F(BridgeFixture, StyleChangesReachTheControlAsAmbientProperties)
{
    // Untyped, so that every dispatch id reaches the control's Invoke.
    Reset(kBridgeProgId, false);
    const struct {
        const char* style;
        // The ids are OLE's ambient ones: -701 back colour, -704 fore colour, -703 font. A 0 marks
        // a style that must not reach the control. The names come in mixed case and still have to
        // match.
        DISPID id;
    } cases[] = {{"Background", -701}, {"color", -704}, {"FONT", -703}, {"border", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        // The log grows over the control's life, so it is emptied for each style; otherwise the
        // count of one below would fail from the second case on.
        control->calls.clear();
        EXPECT_EQ(component->AmbientPropertyChange(Cy_XString(c.style), Text("x")), 0);
        if (c.id == 0) {
            EXPECT_TRUE(control->calls.empty());
            continue;
        }
        ASSERT_EQ(control->calls.size(), 1u);
        EXPECT_EQ(control->calls[0].first, c.id);
        // The change arrives as a property put, which the control stores under the ambient id like
        // any other value.
        EXPECT_EQ(control->calls[0].second, DISPATCH_PROPERTYPUT);
    }
}
