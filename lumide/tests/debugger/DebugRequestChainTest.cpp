// The panes' request chain over a record tree, with the controller's side
// recorded.
#include "lumide/debugger/core/DebugRequestChain.h"

#include "tests/debugger/RecordingRequests.h"

#include <gtest/gtest.h>

using namespace lumide::debugger;

using test::List;
using test::RecordingRequests;

// Drives a request chain by hand: each test calls the chain, plays the runtime's replies into it,
// and compares the commands that RecordingRequests collected. A chain has one record pending at a
// time, so replies carry no address and their order matters: in a variables chain, members come
// first, then the type name, and only then is the next record asked. When nothing is left to ask,
// the chain sends "refresh next". The last two tests take rows away while a request is pending,
// which must leave no pointer to them behind.
TEST(DebugRequestChain, ObjectsResolveOneAfterAnother)
{
    RecordingRequests requests;
    DebugRequestChain chain(DebugRequestChain::kVariables, requests);
    chain.Fill(List({{"n", "1"}, {"a", "[object]_request:o3#0"}, {"b", "[object]_request:o2#1"}}));
    // The first object's members and type come before the second is asked.
    chain.AddMembers(List({{"x", "1"}, {"y", "2"}, {"z", "[object]_request:o1#2"}}));
    // The type reply completes the value from the members already added: three members give
    // "[ObjectArray : 3]". Sent before AddMembers, it would have nothing to count. It also moves
    // the chain on to b.
    chain.SetRequestType("ObjectArray");
    chain.AddMembers(List({{"k", "3"}}));
    // An empty type name still ends the request. The value falls back to "[...]" and, with no
    // further top-level object waiting, "refresh next" goes out.
    chain.SetRequestType("");
    const std::vector<std::string> expected = {"variableset o3#0", "variable2set a.__proto__._type_name",
                                               "variableset o2#1", "variable2set b.__proto__._type_name",
                                               "refresh next"};
    EXPECT_EQ(expected, requests.sent);
    const auto& top = chain.TopLevel();
    EXPECT_EQ("[ObjectArray : 3]", top[1]->value);
    EXPECT_EQ("[...]", top[2]->value);
    EXPECT_EQ("[object]_request:o1#2", top[1]->children[2]->value) << "members resolve when expanded";

    // Expanding a row resolves its members first, then it opens.
    requests.sent.clear();
    EXPECT_TRUE(chain.OnRowExpanding(top[1].get()));
    chain.AddMembers(List({{"0", "7"}}));
    // The blanks around the name are trimmed, giving "[Dataset]". No count is appended here,
    // although z has received one member.
    chain.SetRequestType(" Dataset ");
    EXPECT_EQ((std::vector<std::string>{"variableset o1#2", "variable2set a.z.__proto__._type_name", "refresh next"}),
              requests.sent);
    EXPECT_EQ("[Dataset]", top[1]->children[2]->value);
    EXPECT_TRUE(top[1]->expanded);
}

TEST(DebugRequestChain, WatchesAreEvaluatedByExpression)
{
    RecordingRequests requests;
    DebugRequestChain chain(DebugRequestChain::kWatches, requests);
    chain.AddValueRow("a.b + 1", "41");
    chain.AddValueRow("order", "[Object]");
    chain.AddValueRow("", "");
    // Clears the values and marks the rows for evaluation, so the earlier "41" is gone before
    // anything is sent.
    chain.ResetWatches(0);
    EXPECT_EQ("", chain.TopLevel()[0]->value);
    chain.RequestNext();
    chain.SetRequestValue("42");
    // The reply is stored as it stands and no type name is asked for. The third row has an empty
    // expression and is skipped, so the chain ends with "refresh next".
    chain.SetRequestValue("[undefined]");
    EXPECT_EQ((std::vector<std::string>{"watchset a.b + 1", "watchset order", "refresh next"}), requests.sent);
    EXPECT_EQ("42", chain.TopLevel()[0]->value);
    EXPECT_EQ("[undefined]", chain.TopLevel()[1]->value);
    EXPECT_EQ("watch2", chain.GetRequestKind(1));
    // Clear only: no row is marked.
    chain.ResetWatches(1);
    requests.sent.clear();
    // 1 means there was nothing to request; 0, as in the removal test below, means that a command
    // went out.
    EXPECT_EQ(1, chain.RequestNext());
}

TEST(DebugRequestChain, Paths)
{
    RecordingRequests requests;
    DebugRequestChain chain(DebugRequestChain::kVariables, requests);
    DebugRecord* obj = chain.AddValueRow("obj", "");
    // The inner call runs first and creates a under obj; its record is then the parent of x.
    DebugRecord* x = chain.AddValueRow("x", "", chain.AddValueRow("a", "", obj));
    DebugRecord* arr = chain.AddValueRow("arr", "");
    DebugRecord* y = chain.AddValueRow("y", "", chain.AddValueRow("0", "", arr));
    DebugRecord* top0 = chain.AddValueRow("0", "");
    EXPECT_EQ("obj.a.x", DebugRequestChain::GetExpressionPath(x));
    // A member named with digits cannot follow a dot in an expression, so it is quoted in
    // brackets. The same name at the top level has no parent and stays plain.
    EXPECT_EQ("arr['0'].y", DebugRequestChain::GetExpressionPath(y));
    EXPECT_EQ("0", DebugRequestChain::GetExpressionPath(top0));
    // The indexed form brackets each level below the top, whatever the name looks like.
    EXPECT_EQ("obj[\"a\"][\"x\"]", DebugRequestChain::GetIndexedPath(x));
    EXPECT_EQ("arr", DebugRequestChain::GetIndexedPath(arr));
}

TEST(DebugRequestChain, RequestTableByName)
{
    RecordingRequests requests;
    DebugRequestChain chain(DebugRequestChain::kWatches, requests);
    DebugRecord* ds = chain.AddValueRow("ds", "");
    chain.AddRequestInfo("ds", ds, 1);
    chain.AddChildByName("ds", "rowcount");
    chain.AddChildByName("ds", "name");
    chain.SetValueByName("ds", "[Dataset]");
    EXPECT_EQ("[Dataset]", ds->value);
    std::vector<std::string> names;
    EXPECT_EQ(1, chain.ExpandByName("ds", names));
    EXPECT_EQ((std::vector<std::string>{"ds[\"rowcount\"]", "ds[\"name\"]"}), names);
    // Expanding replaced the entry of ds with one for each of its two children, which is why ds is
    // registered again further down.
    EXPECT_EQ(2u, chain.RequestTableSize());
    // Two entries: nothing is expanded.
    names.clear();
    EXPECT_EQ(0, chain.ExpandByName("ds[\"rowcount\"]", names));
    EXPECT_TRUE(names.empty());
    // Children removed with their entries; a placeholder while loading.
    chain.AddRequestInfo("ds", ds, 1);
    chain.ResetChildrenByName("ds", 0);
    EXPECT_TRUE(ds->children.empty());
    chain.ResetChildrenByName("ds", 1);
    ASSERT_EQ(1u, ds->children.size());
    EXPECT_EQ("Loading...", ds->children[0]->name);
}

TEST(DebugRequestChain, RemovingARowForgetsItsPendingRequest)
{
    RecordingRequests requests;
    DebugRequestChain chain(DebugRequestChain::kWatches, requests);
    DebugRecord* a = chain.AddValueRow("a", "");
    chain.AddValueRow("b", "");
    chain.AddValueRow("", "");
    chain.AddRequestInfo("a", a, 1);
    chain.ResetWatches(0);
    EXPECT_EQ(0, chain.RequestNext());
    // From here on a is pending; the chain owns the record, so after RemoveTopLevel the pointer
    // may be compared but not followed.
    ASSERT_EQ(a, chain.RequestedRecord());
    EXPECT_FALSE(chain.RemoveTopLevel(nullptr));
    EXPECT_TRUE(chain.RemoveTopLevel(a));
    EXPECT_EQ(nullptr, chain.RequestedRecord());
    EXPECT_EQ(0u, chain.RequestTableSize());
    // The reply meant for the removed row changes nothing; the chain goes on.
    chain.SetRequestValue("1");
    ASSERT_EQ(2u, chain.TopLevel().size());
    EXPECT_EQ("", chain.TopLevel()[0]->value);
    EXPECT_EQ((std::vector<std::string>{"watchset a", "watchset b"}), requests.sent);
}

TEST(DebugRequestChain, RemovingMembersForgetsARequestPendingForOne)
{
    // A watch whose expression is edited while one of its members is being
    // resolved: the member goes, and its late replies must land nowhere.
    RecordingRequests requests;
    DebugRequestChain chain(DebugRequestChain::kWatches, requests);
    DebugRecord* order = chain.AddValueRow("order", "[Object]");
    chain.AddValueRow("item", "[object]_request:o1#0", order);
    chain.AddValueRow("", "");
    ASSERT_TRUE(chain.OnRowExpanding(order));
    // The pending record is the member, not the row being expanded, so removing the children must
    // clear it too.
    ASSERT_EQ(order->children[0].get(), chain.RequestedRecord());
    chain.RemoveChildren(order);
    EXPECT_EQ(nullptr, chain.RequestedRecord());
    chain.AddMembers(List({{"x", "1"}}));
    chain.SetRequestType("Dataset");
    EXPECT_TRUE(order->children.empty());
    EXPECT_EQ("[Object]", order->value);
    EXPECT_FALSE(order->expanded) << "the row whose members went is not opened by the stale reply";
}
