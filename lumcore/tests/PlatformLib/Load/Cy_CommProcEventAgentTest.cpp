// Communication-process units: keyed units for one load and the
// application-level units that hear every load, their events for the
// states a load reports, a parent told when its last child ends, and the
// thread the events fire on when a loading thread reports.
#include "lumcore/PlatformLib/Load/Cy_CommProcEventAgent.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "platform/thread/Thread.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

class AgentTest : public ::testing::Test {
protected:
    // An event whose handler logs label with the sender's name.
    Cy_EventObject* Logging(const std::string& label)
    {
        Cy_ObjectPtrT<Cy_JFunctionObject> function(new Cy_JFunctionObject(
            owner, [this, label](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant&) -> int32_t {
                log.push_back(label);
                threads.push_back(plat::CurrentThreadId());
                return 0;
            }));
        Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject);
        EXPECT_GE(event->SetHandler(owner.Get(), function.Get()), 0);
        kept.emplace_back(function.Get());
        kept.emplace_back(event.Get());
        return event.Get();
    }

    void Hook(Cy_CommProcEventUnit* unit, const std::string& name)
    {
        for (int state = 1; state <= 4; ++state)
            unit->SetStateEvent(state, Logging(name + " " + std::to_string(state)));
        unit->SetChildrenEndedEvent(Logging(name + " children ended"));
    }

    Cy_CommProcEventAgent agent;
    Cy_ObjectPtr owner{new Cy_Object};
    Cy_ObjectPtr other{new Cy_Object};
    Cy_ObjectPtr third{new Cy_Object};
    std::vector<std::string> log;
    std::vector<uint32_t> threads;
    std::vector<Cy_ObjectPtr> kept;
};

}  // namespace

TEST_F(AgentTest, SameKeyAndOwnerGiveOneUnit)
{
    Cy_CommProcEventUnit* unit = agent.AddCPEUnit(Cy_XString("http://h/a.xfdl"), owner, nullptr);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(agent.AddCPEUnit(Cy_XString("HTTP://H/A.XFDL"), owner, nullptr), unit);
    EXPECT_EQ(agent.GetUnitCount(), 1);
    EXPECT_NE(agent.AddCPEUnit(Cy_XString("http://h/a.xfdl"), other, nullptr), unit);
    EXPECT_EQ(agent.GetUnitCount(), 2);
    EXPECT_EQ(unit->GetKind(), 0);
    EXPECT_EQ(unit->GetOwner(), owner.Get());

    Cy_CommProcEventUnit* app = agent.AddAppTypeCPEUnit(owner);
    EXPECT_EQ(agent.AddAppTypeCPEUnit(owner), app);
    EXPECT_EQ(app->GetKind(), 1);
    EXPECT_EQ(agent.FindAppTypeCPEUnit(owner), app);
    EXPECT_EQ(agent.FindAppTypeCPEUnit(other), nullptr);
    agent.ResetContents();
    EXPECT_EQ(agent.GetUnitCount(), 0);
    EXPECT_EQ(agent.GetAppTypeUnitCount(), 0);
}

TEST_F(AgentTest, TheEndOfALoadDropsItsUnits)
{
    const Cy_XString key("http://h/a.xfdl");
    Hook(agent.AddCPEUnit(key, owner, nullptr), "keyed");
    Hook(agent.AddAppTypeCPEUnit(other), "app");

    EXPECT_EQ(agent.FireCommProcEvent(key, nullptr, nullptr, nullptr, CY_CPE_STARTED), 0);
    EXPECT_EQ(agent.FireCommProcEvent(key, nullptr, nullptr, nullptr, 3), 0);
    EXPECT_EQ(agent.FireCommProcEvent(key, nullptr, nullptr, nullptr, CY_CPE_ENDED), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"keyed 1", "keyed 3", "keyed 2"}));
    EXPECT_EQ(agent.GetUnitCount(), 0);

    // A second end reaches no keyed unit; application units hear every
    // state on the UI thread, states without an event included.
    log.clear();
    agent.FireCommProcEvent(key, nullptr, nullptr, nullptr, CY_CPE_ENDED);
    EXPECT_TRUE(log.empty());
    for (int32_t state : {1, 2, 4, 7})
        agent.FireAppTypeEvents(key, state);
    EXPECT_EQ(log, (std::vector<std::string>{"app 1", "app 2", "app 4"}));
    EXPECT_EQ(agent.FindAppTypeCPEUnit(other)->GetState(), 0);
}

TEST_F(AgentTest, ParentHearsWhenItsLastRunningChildEnds)
{
    Hook(agent.AddCPEUnit(Cy_XString("parent"), owner, nullptr), "parent");
    Cy_CommProcEventUnit* first = agent.AddCPEUnit(Cy_XString("c1"), other, owner);
    Cy_CommProcEventUnit* second = agent.AddCPEUnit(Cy_XString("c2"), third, owner);
    ASSERT_NE(first->GetParentUnit(), nullptr);
    EXPECT_EQ(first->GetParentUnit(), second->GetParentUnit());
    EXPECT_EQ(agent.AddCPEUnit(Cy_XString("c3"), third, other)->GetParentUnit(), first);

    agent.FireCommProcEvent(Cy_XString("c1"), nullptr, nullptr, nullptr, CY_CPE_STARTED);
    agent.FireCommProcEvent(Cy_XString("c2"), nullptr, nullptr, nullptr, CY_CPE_STARTED);
    agent.FireCommProcEvent(Cy_XString("c1"), nullptr, nullptr, nullptr, CY_CPE_ENDED);
    EXPECT_TRUE(log.empty());  // c2 still runs
    agent.FireCommProcEvent(Cy_XString("c2"), nullptr, nullptr, nullptr, CY_CPE_ENDED);
    EXPECT_EQ(log, std::vector<std::string>{"parent children ended"});

    // c3 waited on c1, which is gone: it waits on nothing now.
    Cy_CommProcEventUnit* orphan = agent.AddCPEUnit(Cy_XString("c3"), third, nullptr);
    EXPECT_EQ(orphan->GetParentUnit(), nullptr);
    agent.FireCommProcEvent(Cy_XString("c3"), nullptr, nullptr, nullptr, CY_CPE_ENDED);
}

// A load runs on its own thread; the handlers of its units run scripts, so
// they run on the thread of the platform window, when it takes its
// messages, with the application-level units after the keyed ones.
TEST_F(AgentTest, ALoadingThreadsReportFiresOnThePlatformWindowsThread)
{
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("lum-cpe-" + std::to_string(::getpid()));
    std::filesystem::create_directories(base);
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    const Cy_XString definition("http://h/app/start.xadl");
    global->SetADLUrl(definition);
    ASSERT_EQ(global->Init(Cy_XString((base.string() + "/").c_str()), Cy_XString(), definition), 0);
    ASSERT_NE(global->GetPlatformWndHandle(), nullptr);
    Cy_CommProcEventAgent& shared = global->GetCommProcEventAgent();
    const auto pump = [] {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    };
    pump();

    const Cy_XString key("http://h/app/a.xfdl");
    Hook(shared.AddCPEUnit(Cy_XString("parent"), owner, nullptr), "parent");
    Hook(shared.AddCPEUnit(key, other, owner), "keyed");
    Hook(shared.AddAppTypeCPEUnit(third), "app");
    std::thread loader([&] {
        for (int32_t state : {CY_CPE_STARTED, CY_CPE_ENDED})
            (void)shared.FireCommProcEvent(key, nullptr, nullptr, global.Get(), state);
    });
    loader.join();
    EXPECT_TRUE(log.empty());
    // The end took the key's units out at once: a new load of the key gets
    // fresh ones.
    EXPECT_EQ(shared.GetUnitCount(), 1);

    pump();
    EXPECT_EQ(log, (std::vector<std::string>{"keyed 1", "app 1", "keyed 2", "parent children ended", "app 2"}));
    EXPECT_EQ(threads, std::vector<uint32_t>(log.size(), plat::CurrentThreadId()));

    // Reported on the window's own thread, the keyed units fire at once.
    log.clear();
    Hook(shared.AddCPEUnit(key, other, nullptr), "again");
    (void)shared.FireCommProcEvent(key, nullptr, nullptr, global.Get(), CY_CPE_STARTED);
    EXPECT_EQ(log, std::vector<std::string>{"again 1"});
    pump();
    EXPECT_EQ(log, (std::vector<std::string>{"again 1", "app 1"}));

    shared.ResetContents();
    global->OnDestroy();
    pump();
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
}
