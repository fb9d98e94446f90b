// A control event to script in a wrapped component: the control's
// "Clicked" becomes the probe's "clicked", whose info reaches the form's
// handler through the platform window (engine message 0x0F01) and
// "fireeventfromsendmessage"; without a platform window nothing runs. The
// method itself wants exactly one argument and fires only for an info of
// one of the class's info classes.
#include "tests/Base/WrappedProbe.h"

#include "lumwidgets/ActiveX/Cy_AxEventObject.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using wrapped_test::WrappedScene;

constexpr int32_t kBadArgumentCount = int32_t(0x8500012B);

constexpr const char* kProbe =
    R"(<WrappedProbe id="p" left="10" top="10" width="100" height="60" clicked="p_clicked"/>)";
constexpr const char* kScript = R"(
var log = "";
function p_clicked(obj, e) { log += e.id + " " + e.where + " " + e.x + " by " + obj.name + ";"; }
function readLog() { return log; }
)";

class WrappedEvents : public WrappedScene {
protected:
    void SetUp() override
    {
        WrappedScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Build(kProbe, kScript);
        probe = Probe("p");
        ASSERT_NE(probe, nullptr);
        control = ControlOf(probe);
        ASSERT_NE(control, nullptr);
    }

    int32_t FireFromMessage(const Cy_Variant* args, int argc)
    {
        Cy_Variant result;
        return probe->CallMethod(Cy_XString("fireeventfromsendmessage"), args, argc, result);
    }

    Cy_WrappedProbe* probe = nullptr;
    ax_test::AxSiteControl* control = nullptr;
};

}  // namespace

TEST_F(WrappedEvents, AControlEventRunsTheHandlerThroughThePlatformWindow)
{
    EXPECT_EQ(control->FireClicked(7), S_OK);
    EXPECT_EQ(Call("readLog"), "clicked 7 7 by p;");

    // Without the platform window the info is made and dropped.
    Cy_Window* window = Global().engineWindow;
    Global().engineWindow = nullptr;
    EXPECT_EQ(control->FireClicked(8), S_OK);
    Global().engineWindow = window;
    EXPECT_EQ(Call("readLog"), "clicked 7 7 by p;");
}

// The info reads the arguments it declares; more are kept by name. An
// event the class does not surface, or under no event object, fires
// nothing.
TEST_F(WrappedEvents, FireEventTakesTheDeclaredArguments)
{
    Cy_VariableArray args;
    ASSERT_GE(args.Set("x", Cy_Variant(int32_t(5))), 0);
    ASSERT_GE(args.Set("y", Cy_Variant(int32_t(6))), 0);
    ASSERT_GE(args.Set("z", Cy_Variant(int32_t(7))), 0);
    Cy_Variant result;
    EXPECT_EQ(probe->FireEvent(Cy_XString("CLICKED"), &args, result), 0);
    EXPECT_EQ(Call("readLog"), "clicked 5 5 by p;");
    EXPECT_EQ(probe->FireEvent(Cy_XString("Changed"), &args, result), 0);
    EXPECT_EQ(probe->FireEvent(Cy_XString("ping"), &args, result), 0);
    EXPECT_EQ(Call("readLog"), "clicked 5 5 by p;");
}

TEST_F(WrappedEvents, FireEventFromSendMessageWantsItsOwnInfos)
{
    Cy_VariableArray args;
    ASSERT_GE(args.Set("x", Cy_Variant(int32_t(3))), 0);
    Cy_ObjectPtrT<Cy_ProbeClickInfo> own(new Cy_ProbeClickInfo(Cy_XString("clicked"), &args));
    Cy_ObjectPtrT<Cy_ProbeClickInfo> elsewhere(new Cy_ProbeClickInfo(Cy_XString("nosuchevent"), &args));
    Cy_ObjectPtrT<Cy_AxEventInfoObject> foreign(new Cy_AxEventInfoObject(Cy_XString("clicked"), &args));
    Cy_Variant ownInfo;
    ownInfo.SetObjectValue(own.Get(), 0);
    Cy_Variant elsewhereInfo;
    elsewhereInfo.SetObjectValue(elsewhere.Get(), 0);
    Cy_Variant foreignInfo;
    foreignInfo.SetObjectValue(foreign.Get(), 0);
    // Text that names the info class, with no object behind it.
    const Cy_Variant named(Cy_XString("[object ProbeClickInfo]"));
    const Cy_Variant two[] = {ownInfo, ownInfo};

    const struct {
        const char* what;
        const Cy_Variant* args;
        int argc;
        int32_t code;
        const char* log;
    } cases[] = {
        {"no argument", nullptr, 0, kBadArgumentCount, ""},
        {"two arguments", two, 2, kBadArgumentCount, ""},
        {"a foreign info", &foreignInfo, 1, 0, ""},
        {"a name only", &named, 1, 0, ""},
        {"an id of no event", &elsewhereInfo, 1, 0, ""},
        {"its own info", &ownInfo, 1, 0, "clicked 3 3 by p;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FireFromMessage(c.args, c.argc), c.code) << c.what;
        EXPECT_EQ(Call("readLog"), c.log) << c.what;
    }
}

// A second class load makes new event objects, and the event is still
// handled.
TEST_F(WrappedEvents, ReloadingTheClassMakesNewEventObjects)
{
    ASSERT_TRUE(probe->m_arAxEvent);
    Cy_ObjectPtr first(probe->m_arAxEvent->GetObjectAt(0));
    ASSERT_EQ(probe->BuildAxClassMaps(), 0);
    ASSERT_TRUE(probe->m_arAxEvent);
    EXPECT_NE(probe->m_arAxEvent->GetObjectAt(0), first.Get());
    EXPECT_EQ(probe->IsHandledEvent(ax_test::kClickedId, Cy_XString("Clicked")), 1);
}
