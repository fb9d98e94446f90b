// How a form ends or moves on: close posts once to its frame and only when
// no onbeforeclose says no, with the events in their order; destroy walks
// the nested forms; reload and go reach the platform window only after the
// calling script has returned; transaction hands its arguments to the
// communication layer and gives back what it refused with; the window's
// close request and close messages ask the form's handlers.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CloseEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "tests/PlatformLib/Form/FormWindowScene_p.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace cy_form_test;

using FormClosing = FormWindowScene;

}  // namespace

// The frame closes the form once, after the script has returned; the
// second close finds the close posted and does nothing more.
TEST_F(FormClosing, CloseTwicePostsOnce)
{
    auto* frame = Make<Cy_TestFrame>("frame", &calls);
    Cy_TestForm* form = MakeForm("main");
    form->ownerFrame = frame;
    form->SetRunBaseObject(form);
    Cy_Variant result;
    EXPECT_EQ(form->method_close(nullptr, 0, result), 16);
    EXPECT_EQ(form->IsClosePosted(), 1);
    EXPECT_EQ(form->method_close(nullptr, 0, result), 16);
    EXPECT_TRUE(calls.empty());
    Pump();
    EXPECT_EQ(calls, Cy_TestLog{"frame: close form main"});

    // A form closed from another form's script lets that script go on.
    Cy_TestForm* other = MakeForm("other");
    other->ownerFrame = frame;
    EXPECT_EQ(other->method_close(nullptr, 0, result), 0);
}

// onbeforeclose of the form, then of its frame, may keep the form open;
// otherwise the super form's, the form's and the frame's onclose fire. The
// frame's events name the frame as fromobject.
TEST_F(FormClosing, CloseEventsInOrderAndTheirVetoes)
{
    const struct {
        const char* vetoer;
        int32_t answer;
        Cy_TestLog calls;
    } rows[] = {
        {"",
         16,
         {"frame: return value v", "form can", "frame can from frame", "super close", "form close",
          "frame close from frame", "frame: close form main"}},
        {"form", 0, {"frame: return value v", "form can"}},
        {"frame", 0, {"frame: return value v", "form can", "frame can from frame"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.vetoer);
        calls.clear();
        auto* frame = Make<Cy_TestFrame>("frame", &calls);
        auto* super = Make<Cy_FormBase>();
        Cy_TestForm* form = MakeForm("main");
        form->ownerFrame = frame;
        form->SetSuperObject(super);
        form->SetRunBaseObject(form);
        On(form, "onbeforeclose", "form can", std::string(row.vetoer) == "form" ? 0 : 1);
        On(frame, "onbeforeclose", "frame can", std::string(row.vetoer) == "frame" ? 0 : 1);
        On(super, "onclose", "super close");
        On(form, "onclose", "form close");
        On(frame, "onclose", "frame close");

        const Cy_Variant value = Text("v");
        Cy_Variant result;
        EXPECT_EQ(form->method_close(&value, 1, result), row.answer);
        Pump();
        EXPECT_EQ(calls, row.calls);
        EXPECT_EQ(form->IsClosePosted(), row.answer == 16 ? 1 : 0);
    }
}

// Without a platform window nothing can be posted; a form without a frame
// is closed on the spot: no longer a base form, its own window gone.
TEST_F(FormClosing, CloseWithoutWindowOrFrame)
{
    Cy_TestForm* form = MakeForm("alone");
    Cy_Variant result;
    global->window = nullptr;
    EXPECT_EQ(form->method_close(nullptr, 0, result), int32_t(0x80010030u));
    global->window = window.Get();

    ASSERT_EQ(global->AddBaseForm(form, nullptr, reinterpret_cast<HWND>(form)), 0);
    ASSERT_EQ(global->GetBaseFormCount(), 1);
    ASSERT_NE(form->CreateFormWindow(0, 0, 0, 10, 10, nullptr), nullptr);
    EXPECT_EQ(form->method_close(nullptr, 0, result), 0);
    EXPECT_EQ(global->GetBaseFormCount(), 0);
    EXPECT_EQ(form->GetFormWindow(), nullptr);
    EXPECT_EQ(form->IsClosePosted(), 0);
    Pump();
    EXPECT_TRUE(calls.empty());
}

// go answers 16 so that the calling script stops; the platform window
// loads the address only once the queue runs, after the script returned.
TEST_F(FormClosing, GoPostsTheLoadAndStopsTheScript)
{
    Cy_TestForm* form = MakeForm("main");
    host.baseForm = form;
    const struct {
        std::vector<Cy_Variant> args;
        int32_t answer;
    } rows[] = {
        {{}, kArgCount},
        {{Text("b.xfdl"), Cy_Variant(), Cy_Variant()}, kArgCount},
        {{Text("")}, 0x05000002},
        {{Text("b.xfdl")}, 16},
    };
    for (const auto& row : rows) {
        Cy_Variant result;
        EXPECT_EQ(form->method_go(row.args.data(), int(row.args.size()), result), row.answer) << row.args.size();
    }
    EXPECT_TRUE(calls.empty());
    Pump();
    EXPECT_EQ(calls, (Cy_TestLog{"resolve b.xfdl against ''", "create http://h/b.xfdl"}));
}

// reload goes to the form's own address; a form without an address only
// stops its script, one without a canvas fails with its name.
TEST_F(FormClosing, ReloadGoesToTheFormsOwnAddress)
{
    Cy_TestForm* form = MakeForm("main");
    host.baseForm = form;
    Cy_Variant result;
    EXPECT_EQ(form->method_reload(nullptr, 0, result), int32_t(0x80010031u));
    auto* info = dynamic_cast<Cy_ErrorInfo*>(result.ToObject());
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->arguments.GetCount(), 1);
    EXPECT_STREQ(info->arguments.GetAt(0).ToString().GetString(), "main");

    form->canvas = new Cy_Canvas();
    form->SetRunBaseObject(form);
    EXPECT_EQ(form->method_reload(nullptr, 0, result), 16);
    Pump();
    EXPECT_TRUE(calls.empty());

    form->SetUrl(Cy_XString("a.xfdl"));
    form->url = Cy_XString("a.xfdl");
    form->SetRunBaseObject(nullptr);
    EXPECT_EQ(form->method_reload(nullptr, 0, result), 0);
    Pump();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "resolve a.xfdl against 'a.xfdl'");
    form->canvas.Release();
}

// Six to nine arguments; the missing ones run the transaction
// asynchronously, with data type 0 and no compression.
TEST_F(FormClosing, TransactionArguments)
{
    Cy_TestForm* form = MakeForm("main");
    const std::vector<Cy_Variant> six{Text("svc"), Text("url"), Text("in=ds"), Text("out=ds"), Text("a=1"),
                                      Text("cb")};
    std::vector<Cy_Variant> nine = six;
    nine.insert(nine.end(), {Cy_Variant(int32_t(0)), Text("2"), Cy_Variant(int32_t(1))});
    std::vector<Cy_Variant> ten = nine;
    ten.push_back(Cy_Variant());
    const std::vector<Cy_Variant> five(six.begin(), six.end() - 1);

    Cy_Variant result;
    EXPECT_EQ(form->method_transaction(five.data(), 5, result), kArgCount);
    EXPECT_EQ(form->method_transaction(ten.data(), 10, result), kArgCount);
    EXPECT_TRUE(global->calls.empty());

    EXPECT_EQ(form->method_transaction(six.data(), 6, result), 0);
    EXPECT_EQ(form->method_transaction(nine.data(), 9, result), 0);
    ASSERT_EQ(global->calls.size(), 2u);
    EXPECT_EQ(global->calls[0].texts, "svc|url|in=ds|out=ds|a=1|cb");
    EXPECT_EQ(global->calls[0].async, 1);
    EXPECT_EQ(global->calls[0].dataType, 0);
    EXPECT_EQ(global->calls[0].compress, 0);
    EXPECT_EQ(global->calls[1].async, 0);
    EXPECT_EQ(global->calls[1].dataType, 2);
    EXPECT_EQ(global->calls[1].compress, 1);
}

// A refusal the layer recorded comes back with its message; a failing
// answer comes back as it is.
TEST_F(FormClosing, TransactionRefusals)
{
    Cy_TestForm* form = MakeForm("main");
    const std::vector<Cy_Variant> six(6, Text("x"));
    Cy_Variant result;
    global->error = {int32_t(0x80020017u), Cy_XString("service refused")};
    EXPECT_EQ(form->method_transaction(six.data(), 6, result), int32_t(0x80020017u));
    auto* info = dynamic_cast<Cy_ErrorInfo*>(result.ToObject());
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->arguments.GetCount(), 1);
    EXPECT_STREQ(info->arguments.GetAt(0).ToString().GetString(), "service refused");

    global->answer = -3;
    EXPECT_EQ(form->method_transaction(six.data(), 6, result), -3);
}

// destroy asks the nested forms first: one that says no keeps both forms
// and turns the value false. Otherwise the forms' onclose fire, the
// application's open frames are updated and the form is destroyed, unless
// the application runs a modal form without a frame open.
TEST_F(FormClosing, DestroyWalksTheNestedForms)
{
    const struct {
        const char* what;
        int32_t nestedAnswer;
        bool modalOnly;
        int answer;
        Cy_TestLog calls;
    } rows[] = {
        {"nested says no", 0, false, 0, {"nested can from nested"}},
        {"destroyed",
         1,
         false,
         16,
         {"nested can from nested", "nested close", "update open frames", "outer close", "update open frames",
          "outer: destroy"}},
        {"modal run", 1, true, 16,
         {"nested can from nested", "nested close", "update open frames", "outer close", "update open frames"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        calls.clear();
        Cy_TestForm* outer = MakeForm("outer");
        Cy_TestForm* nested = MakeForm("nested");
        outer->SetUrlLoaded(1);
        nested->SetUrlLoaded(1);
        ASSERT_GE(outer->AddChild("nested", nested), 0);
        On(nested, "onbeforeclose", "nested can", row.nestedAnswer);
        On(nested, "onclose", "nested close");
        On(outer, "onclose", "outer close");
        outer->SetRunBaseObject(outer);
        global->SetModalForm(row.modalOnly ? outer : nullptr);
        host.openFrames = row.modalOnly ? 0 : 1;

        Cy_Variant result;
        EXPECT_EQ(outer->method_destroy(nullptr, 0, result), row.answer);
        EXPECT_EQ(result.ToBoolean(), row.nestedAnswer);
        EXPECT_EQ(calls, row.calls);
        global->SetModalForm(nullptr);
    }
}

// The window's close request is refused (1) when onbeforeclose says no,
// the form's own handlers first, else the super form's; the message's
// source is the fromobject. A message without a source asks nobody.
TEST_F(FormClosing, WindowCloseRequestAsksTheHandlers)
{
    auto* source = Make<Cy_TestFrame>("source", &calls);
    Cy_ObjectPtrT<Cy_Canvas> canvas(new Cy_Canvas());
    canvas->AttachObject(source);
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.target = canvas.Get();
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo());
    info->SetMessageArgument(&record);
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> bare(new Cy_WinMsgEventInfo());

    auto* super = Make<Cy_FormBase>();
    Cy_TestForm* form = MakeForm("main");
    form->SetSuperObject(super);
    EXPECT_EQ(form->OnBeforeClose(nullptr, info.Get()), 0) << "no handler anywhere";
    On(super, "onbeforeclose", "super can", 0);
    EXPECT_EQ(form->OnBeforeClose(nullptr, info.Get()), 1);
    On(form, "onbeforeclose", "form can", 1);
    EXPECT_EQ(form->OnBeforeClose(nullptr, info.Get()), 0) << "the form's own handlers decide";
    EXPECT_EQ(form->OnBeforeClose(nullptr, bare.Get()), 0);
    EXPECT_EQ(calls, (Cy_TestLog{"super can from source", "form can from source"}));

    calls.clear();
    On(super, "onclose", "super close");
    On(form, "onclose", "form close", 7);
    EXPECT_EQ(form->OnClose(nullptr, info.Get()), 7);
    EXPECT_EQ(form->OnClose(nullptr, bare.Get()), 0);
    EXPECT_EQ(calls, (Cy_TestLog{"super close", "form close"}));
    canvas->AttachObject(nullptr);
}

// Inside a form's script, go ends the script at once: the statement after
// it never runs, and the new address loads once the queue runs.
TEST_F(FormClosing, GoFromTheFormsScriptStopsIt)
{
    static constexpr char kDefinition[] = R"(<FDL><Form id="main">
  <Script type="vexlang4.0"><![CDATA[
    var after = 0;
    function leave() { after = 2; go("b.xfdl"); after = 1; }
  ]]></Script>
</Form></FDL>)";
    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* previous = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    global->scope = new Cy_JGlobalObject();
    ASSERT_EQ(global->InitClassRegistry(), 0);
    Cy_TestLoadClasses classes;
    Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
    ASSERT_TRUE(classes.Register(global.Get(), form.Get()));
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    ASSERT_TRUE(doc->LoadXML(kDefinition, int(sizeof kDefinition - 1)));
    ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
    host.baseForm = form.Get();
    Pump();
    calls.clear();

    Cy_Variant result;
    EXPECT_EQ(form->CallMethod(Cy_XString("leave"), nullptr, 0, result), 16);
    Cy_Variant after;
    ASSERT_EQ(form->GetVariable(Cy_XString("after"), after, 0), 0);
    EXPECT_EQ(after.Deref().ToInt32(), 2);
    EXPECT_TRUE(calls.empty());
    Pump();
    EXPECT_EQ(calls, (Cy_TestLog{"resolve b.xfdl against 'http://host/app/main.xfdl'", "create http://h/b.xfdl"}));

    host.baseForm = nullptr;
    form->Destroy();
    global->Close();
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    global->scope.Release();
    tracker.DestroyAll();
    Cy_ScriptObjectTracker::SetCurrent(previous);
}
