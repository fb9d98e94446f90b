// Communication-process units: keyed units for one load and the
// application-level units that hear every load, their events for the
// states a load reports, and a parent told when its last child ends.
#include "lumcore/PlatformLib/Load/Cy_CommProcEventAgent.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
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
