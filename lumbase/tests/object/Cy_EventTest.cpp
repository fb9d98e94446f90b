// Events and event infos: firing order and passes, veto and answer rules,
// the info's fields around a firing, registration with the script-handler
// list kept in step, re-entrant edits, the script members and the info's
// variables.
#include "lumbase/object/Cy_EventObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A native listener: every handler logs its name and answers `answer`;
// `onCall` runs inside the handler (for edits during a firing).
class Listener : public Cy_Object {
public:
    // The log is kept by reference and has to outlive the listener. Listeners stand on a test's
    // stack and the event takes no reference for native handlers, so the tests remove them before
    // they end; otherwise the fixture's event would keep pointers to destroyed objects.
    Listener(Log& log, std::string name, int32_t answer = 1) : m_log(log), m_name(std::move(name)), answer(answer) {}

    // Logs the call and records its arguments before onCall runs, so an edit made there cannot
    // hide that the handler was reached. The answer is read after onCall, which may therefore
    // still change it.
    int32_t OnEvent(const Cy_Object* sender, Cy_Object* info)
    {
        m_log.push_back(m_name);
        lastSender = sender;
        lastInfo = info;
        if (onCall)
            onCall();
        return answer;
    }
    int32_t OnOther(const Cy_Object*, Cy_Object*)
    {
        m_log.push_back(m_name + "'");
        return answer;
    }

    Log& m_log;
    std::string m_name;
    int32_t answer;
    const Cy_Object* lastSender = nullptr;
    Cy_Object* lastInfo = nullptr;
    std::function<void()> onCall;
};

// A handler value wraps a member function pointer. Together with the object it forms the pair that
// registration compares, so kOnEvent and kOnOther on one listener are two different pairs.
const CY_EVENT_HANDLER kOnEvent = CyEventHandler(&Listener::OnEvent);
const CY_EVENT_HANDLER kOnOther = CyEventHandler(&Listener::OnOther);

// A script function standing in for a script handler: it logs its name and
// answers with `result` and the result code `code`.
Cy_ObjectPtrT<Cy_JFunctionObject> Script(Cy_Object* parent, Log& log, std::string name,
                                         Cy_Variant result = Cy_Variant(), int32_t code = 0,
                                         std::function<void(Cy_Object*, Cy_Object*, const Cy_Variant*, int)> peek = {})
{
    // Captures log by reference, so it must outlive the function; the other values are copied and
    // stay valid after Script returns.
    return Cy_ObjectPtrT<Cy_JFunctionObject>(new Cy_JFunctionObject(
        parent, [&log, name, result, code, peek](Cy_Object* owner, Cy_Object* self, const Cy_Variant* args, int argc,
                                                  Cy_Variant& out) {
            log.push_back(name);
            // Calling an empty std::function throws, so peek is tested first. The result is set
            // whatever the code is, which lets a case give a result together with a failure code.
            if (peek)
                peek(owner, self, args, argc);
            out.Set(result);
            return code;
        }));
}

// The sender: a native object whose script-level derived object is its
// delegate.
class Sender : public Cy_Object {
public:
    Cy_Object* GetDerivedObject() const override { return derived; }
    Cy_Object* derived = nullptr;
};

struct EventFixture : ::testing::Test {
    Cy_ObjectPtrT<Cy_EventObject> event{new Cy_EventObject};
    Cy_ObjectPtrT<Cy_EventInfo> info{new Cy_EventInfo};
    Cy_ObjectPtr owner{new Cy_Object};
    Log log;

    void SetUp() override { event->SetName("onclick"); }

    // The script-handler list must name exactly the dispatch records, in order.
    std::vector<int> ScriptIndexes() const
    {
        std::vector<int> indexes;
        for (int i = 0; i < event->GetScriptHandlerCount(); ++i)
            indexes.push_back(event->GetScriptHandlerIndex(i));
        return indexes;
    }
    // Rebuilds the expected script list from the records themselves, so the list the event
    // maintains can be compared with what it should describe.
    std::vector<int> DispatchIndexes() const
    {
        std::vector<int> indexes;
        for (int i = 0; i < event->GetHandlerCount(); ++i)
            if (event->GetHandler(i)->kind == CY_EVENT_DISPATCH)
                indexes.push_back(i);
        return indexes;
    }
    // The numbers in the expected lists are 1 for a member handler and 2 for a script handler.
    std::vector<int> Kinds() const
    {
        std::vector<int> kinds;
        for (int i = 0; i < event->GetHandlerCount(); ++i)
            kinds.push_back(event->GetHandler(i)->kind);
        return kinds;
    }
};

Cy_Variant ObjectValue(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObjectValue(object, 0);
    return value;
}

// --- firing -------------------------------------------------------------------------------

TEST_F(EventFixture, NoHandlersAndBadInfos)
{
    // With no handlers the answer depends on stopOnFalse alone: 0 means that no handler gave an
    // answer, 1 means that no handler vetoed.
    EXPECT_EQ(event->FireEvent(nullptr, info, 0), 0);
    EXPECT_EQ(event->FireEvent(nullptr, info, 1), 1);

    Listener a(log, "A");
    event->AddHandler(&a, kOnEvent);
    Cy_ObjectPtr foreign(new Cy_Object);
    // A null info, or an object that is no event info and has none as its super object, is refused
    // with -1 before a handler runs. The empty log shows that A was not called.
    EXPECT_EQ(event->FireEvent(nullptr, nullptr, 0), -1);
    EXPECT_EQ(event->FireEvent(nullptr, foreign, 0), -1);
    EXPECT_EQ(event->FireMemberHandler(nullptr, foreign, 1), -1);
    EXPECT_TRUE(log.empty());
    event->RemoveHandler(&a);
}

TEST_F(EventFixture, TestHandlersRunFirstThenMembersAndScriptsInListOrder)
{
    Listener a(log, "A"), b(log, "B"), t(log, "T");
    auto s = Script(owner, log, "S");
    event->AddHandler(&a, kOnEvent);
    event->AddHandler(owner, s);
    event->AddHandler(&b, kOnEvent);
    // T is registered last, at index 3, and still runs first: test handlers have a pass of their
    // own ahead of the member and script handlers, which are called together in list order.
    event->AddHandler(&t, kOnEvent, CY_EVENT_TEST);

    event->FireEvent(nullptr, info, 0);
    EXPECT_EQ(log, (Log{"T", "A", "S", "B"}));

    // Without a dispatch record only the native passes run.
    log.clear();
    event->RemoveHandler(owner, s);
    event->FireEvent(nullptr, info, 0);
    EXPECT_EQ(log, (Log{"T", "A", "B"}));
    event->RemoveHandler(&a);
    event->RemoveHandler(&b);
    event->RemoveHandler(&t);
}

TEST_F(EventFixture, TestHandlerVetoStopsTheFiring)
{
    Listener t(log, "T", 0), a(log, "A");
    auto s = Script(owner, log, "S");
    event->AddHandler(&a, kOnEvent);
    event->AddHandler(owner, s);
    event->AddHandler(&t, kOnEvent, CY_EVENT_TEST);

    // T answers 0 with stopOnFalse set, so the firing ends in the test pass and neither A nor S is
    // called.
    EXPECT_EQ(event->FireEvent(nullptr, info, 1), 0);
    EXPECT_EQ(log, (Log{"T"}));
    // Without stopOnFalse a 0 is no veto and no answer.
    log.clear();
    // A answers 1, yet the firing answers 0: S ran after it without giving a result, and with
    // result code 0 that counts as a script answer of 0.
    EXPECT_EQ(event->FireEvent(nullptr, info, 0), 0);
    EXPECT_EQ(log, (Log{"T", "A", "S"}));
    event->RemoveHandler(&a);
    event->RemoveHandler(&t);
}

// One firing of [member answering m, script answering (result, code)],
// with and without stopOnFalse.
struct AnswerCase {
    const char* what;
    int32_t memberAnswer;
    Cy_Variant scriptResult;
    int32_t scriptCode;
    int stopOnFalse;
    int32_t expected;
    Log calls;
};

TEST_F(EventFixture, AnswersAndVetoes)
{
    const Cy_Variant empty;
    Cy_Variant null;
    null.SetNULL();
    // With stopOnFalse 1 the answer is 0 for a veto and 1 otherwise. With 0 it is a number: a
    // member's 5 is replaced by the script's 12, kept when the script's code is -2, and replaced
    // by the code itself when the script fails with CY_E_INTERNAL. The value -2 means no answer,
    // from a member and as a script's code alike.
    const AnswerCase cases[] = {
        {"member 0 vetoes", 0, Cy_Variant(true), 0, 1, 0, {"M"}},
        {"member -2 is no veto", -2, empty, 0, 1, 1, {"M", "S"}},
        {"script false vetoes", 1, Cy_Variant(false), 0, 1, 0, {"M", "S"}},
        {"script 0 vetoes", 1, Cy_Variant(int32_t(0)), 0, 1, 0, {"M", "S"}},
        {"script without result is no veto", 1, empty, 0, 1, 1, {"M", "S"}},
        {"script null (a function without a return) is no veto", 1, null, 0, 1, 1, {"M", "S"}},
        {"script empty text vetoes", 1, Cy_Variant(Cy_XString("")), 0, 1, 0, {"M", "S"}},
        {"failed script is no veto", 1, Cy_Variant(false), CY_E_INTERNAL, 1, 1, {"M", "S"}},
        {"script answer wins, even 0", 5, Cy_Variant(int32_t(0)), 0, 0, 0, {"M", "S"}},
        {"script text converts", 5, Cy_Variant(Cy_XString("12")), 0, 0, 12, {"M", "S"}},
        {"member answer kept over -2 code", 5, Cy_Variant(int32_t(9)), -2, 0, 5, {"M", "S"}},
        {"failure code is the answer", 5, empty, CY_E_INTERNAL, 0, CY_E_INTERNAL, {"M", "S"}},
        {"member -2 is no answer", -2, empty, -2, 0, 0, {"M", "S"}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh event for each case keeps earlier handlers out. The listener is declared after
        // it and so destroyed first, which is why it is removed at the end of the loop body.
        Cy_ObjectPtrT<Cy_EventObject> e(new Cy_EventObject);
        Listener m(log, "M", c.memberAnswer);
        auto s = Script(owner, log, "S", c.scriptResult, c.scriptCode);
        e->AddHandler(&m, kOnEvent);
        e->AddHandler(owner, s);
        log.clear();
        CySetLastManagedError(0x85000006, Cy_Variant(int32_t(1)));
        EXPECT_EQ(e->FireEvent(nullptr, info, c.stopOnFalse), c.expected);
        EXPECT_EQ(log, c.calls);
        // A failing script clears the last managed error; others leave it.
        EXPECT_EQ(CyLastManagedError(), c.scriptCode != 0 && log.size() == 2 ? 0 : 0x85000006);
        e->RemoveHandler(&m);
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

TEST_F(EventFixture, MemberAnswersWithoutScripts)
{
    Listener a(log, "A", 7), b(log, "B", -2), c(log, "C", 0);
    event->AddHandler(&a, kOnEvent);
    event->AddHandler(&b, kOnEvent);
    event->AddHandler(&c, kOnEvent);
    // A gives 7, B's -2 is no answer, and C's 0 does not replace the 7. With stopOnFalse the same
    // 0 of C is a veto and the answer becomes 0.
    EXPECT_EQ(event->FireEvent(nullptr, info, 0), 7);
    EXPECT_EQ(event->FireEvent(nullptr, info, 1), 0);
    EXPECT_EQ(event->FireMemberHandler(nullptr, info, 0), 7);
    event->RemoveHandler(&a);
    event->RemoveHandler(&b);
    event->RemoveHandler(&c);
}

TEST_F(EventFixture, InfoFieldsAroundAFiringWithScripts)
{
    Cy_ObjectPtrT<Sender> sender(new Sender);
    Cy_ObjectPtr script(new Cy_Object);
    sender->derived = script;

    Listener a(log, "A");
    Cy_Object* seenFrom = nullptr;
    Cy_Object* seenFromReference = nullptr;
    std::string seenId;
    auto s = Script(owner, log, "S", Cy_Variant(), 0,
                    [&](Cy_Object* scriptOwner, Cy_Object* self, const Cy_Variant* args, int argc) {
                        EXPECT_EQ(scriptOwner, owner.Get());
                        EXPECT_EQ(self, owner.Get());
                        ASSERT_EQ(argc, 2);
                        EXPECT_EQ(args[0].ToObject(), script.Get());
                        EXPECT_EQ(args[1].ToObject(), info.Get());
                        // The values are copied out during the call because the firing clears both
                        // senders in the info once it has finished.
                        seenFrom = info->GetFromObject();
                        seenFromReference = info->GetFromReferenceObject();
                        seenId = info->GetEventID().GetString();
                    });
    event->AddHandler(&a, kOnEvent);
    event->AddHandler(owner, s);

    EXPECT_EQ(event->FireEvent(sender, info, 0), 0);
    EXPECT_EQ(seenFrom, script.Get());
    EXPECT_EQ(seenFromReference, sender.Get());
    EXPECT_EQ(seenId, "onclick");
    // Member handlers get the sender and the info as given.
    EXPECT_EQ(a.lastSender, sender.Get());
    EXPECT_EQ(a.lastInfo, info.Get());

    // Afterwards the info holds no sender; the getters leave their value alone.
    EXPECT_EQ(info->GetFromObject(), nullptr);
    EXPECT_EQ(info->GetFromReferenceObject(), nullptr);
    // The variant starts as the number 3, so its unchanged tag shows that the getter writes
    // nothing when the info holds no sender.
    Cy_Variant from(int32_t(3));
    info->get_fromobject(from);
    EXPECT_EQ(from.GetTag(), CY_VT_INT32);
    Cy_Variant id;
    EXPECT_EQ(info->GetProperty(Cy_XString("eventid"), id), 0);
    EXPECT_STREQ(id.ToString().GetString(), "onclick");

    // A veto clears them too.
    Listener veto(log, "V", 0);
    event->InsertHandler(0, &veto, kOnEvent);
    EXPECT_EQ(event->FireEvent(sender, info, 1), 0);
    EXPECT_EQ(info->GetFromObject(), nullptr);

    // The member-only firing leaves them set.
    event->RemoveHandler(&veto);
    // The 1 is A's answer. Since this call does not clear the info, a sender found there must not
    // be taken as proof that a firing is still running.
    EXPECT_EQ(event->FireMemberHandler(sender, info, 0), 1);
    EXPECT_EQ(info->GetFromObject(), script.Get());
    EXPECT_EQ(info->GetFromReferenceObject(), sender.Get());
    event->RemoveHandler(&a);
}

// An info of another library: a script object whose super object is the
// native info. The firing writes into that core.
class ScriptInfo : public Cy_Object {
public:
    Cy_Object* GetSuperObject() const override { return super; }
    Cy_Object* super = nullptr;
};

// The info here passes the check that refuses a plain object because its super object is an event
// info. Handlers get the derived object as given, while the event name is written to the native
// one behind it.
TEST_F(EventFixture, FiringWritesIntoTheCoreOfADerivedInfo)
{
    Cy_ObjectPtrT<ScriptInfo> derived(new ScriptInfo);
    derived->super = info;
    Listener a(log, "A");
    event->AddHandler(&a, kOnEvent);
    EXPECT_EQ(event->FireEvent(nullptr, derived, 0), 1);
    EXPECT_EQ(a.lastInfo, derived.Get());
    EXPECT_STREQ(info->GetEventID().GetString(), "onclick");
    event->RemoveHandler(&a);
}

TEST_F(EventFixture, EditsDuringAFiringFollowTheSnapshotRule)
{
    Listener a(log, "A"), b(log, "B"), c(log, "C"), late(log, "L");
    event->AddHandler(&a, kOnEvent);
    event->AddHandler(&b, kOnEvent);
    event->AddHandler(&c, kOnEvent);
    // A removes itself: B moves into index 0 and is passed over.
    a.onCall = [&] { event->RemoveHandler(&a, kOnEvent); };
    // The pass starts with three records and goes by index. A removes itself at index 0, B and C
    // move to 0 and 1, and the next index is 1, so C runs. Index 2 no longer exists, so the pass
    // must also heed the current length.
    event->FireEvent(nullptr, info, 0);
    EXPECT_EQ(log, (Log{"A", "C"}));
    // A record added during the pass is not called by it.
    log.clear();
    b.onCall = [&] { event->AddHandler(&late, kOnEvent); };
    // Two records, B and C, stand at the start of this pass. L is appended at index 2 during B and
    // lies beyond the number of records the pass began with.
    event->FireEvent(nullptr, info, 0);
    EXPECT_EQ(log, (Log{"B", "C"}));
    log.clear();
    b.onCall = nullptr;
    event->FireEvent(nullptr, info, 0);
    EXPECT_EQ(log, (Log{"B", "C", "L"}));
    event->RemoveHandler(&b);
    event->RemoveHandler(&c);
    event->RemoveHandler(&late);
}

TEST_F(EventFixture, ScriptHandlerRemovingItselfDuringTheFiring)
{
    Cy_ObjectPtrT<Cy_JFunctionObject> s;
    s = Script(owner, log, "S", Cy_Variant(), 0, [&](Cy_Object*, Cy_Object*, const Cy_Variant*, int) {
        event->RemoveHandler(owner, s);
    });
    event->AddHandler(owner, s);
    // Counted after registration, so held includes the record's reference. One less at the end
    // means the event released its reference and the firing kept none of its own.
    const int32_t held = s->GetRefCount();
    event->FireEvent(nullptr, info, 0);
    EXPECT_EQ(event->GetHandlerCount(), 0);
    EXPECT_EQ(s->GetRefCount(), held - 1);
}

// --- registration -----------------------------------------------------------------------

TEST_F(EventFixture, SetHandlerBeforeScriptGoesAheadOfTheFirstScript)
{
    Listener a(log, "A"), n(log, "N");
    auto s1 = Script(owner, log, "S1");
    Cy_ObjectPtr owner2(new Cy_Object);
    auto s2 = Script(owner2, log, "S2");
    event->AddHandler(&a, kOnEvent);
    event->AddHandler(owner, s1);
    event->AddHandler(owner2, s2);

    // A is at 0 and the first script at 1, so N takes index 1 and the scripts move to 2 and 3. The
    // script-handler list has to be shifted in the same step, or its entries would name the wrong
    // records.
    EXPECT_EQ(event->SetHandlerBeforeScript(&n, kOnEvent), 1);
    event->FireEvent(nullptr, info, 0);
    EXPECT_EQ(log, (Log{"A", "N", "S1", "S2"}));
    EXPECT_EQ(ScriptIndexes(), (std::vector<int>{2, 3}));

    Cy_Variant length;
    // Length and getHandler count script records only: four records give length 2, and position 0
    // is S1 though its record index is 2.
    event->get_length(length);
    EXPECT_EQ(length.ToInt32(), 2);
    Cy_Variant handler, position(int32_t(0));
    EXPECT_EQ(event->method_getHandler(&position, 1, handler), 0);
    EXPECT_EQ(handler.ToObject(), s1.Get());

    // Again for the same object: its old record goes first.
    EXPECT_EQ(event->SetHandlerBeforeScript(&n, kOnOther), 1);
    // The old record of N leaves before the new one goes in, so N stands at index 1 again and the
    // count stays four.
    EXPECT_EQ(event->GetHandlerCount(), 4);
    event->RemoveHandler(&a);
    event->RemoveHandler(&n);
}

TEST_F(EventFixture, ScriptHandlerListFollowsEveryChange)
{
    Listener a(log, "A"), b(log, "B");
    auto s1 = Script(owner, log, "S1");
    auto s2 = Script(owner, log, "S2");
    auto s3 = Script(owner, log, "S3");
    struct Step {
        const char* what;
        std::function<int()> run;
        int answer;
        std::vector<int> kinds;
        std::vector<int> scripts;
    };
    // The steps run in order, each on the list the last one left, so moving one changes the
    // expected values after it. With A at 0 and S1 at 1, inserting at 1 puts S2 between them:
    // kinds 1, 2, 2 and scripts at 1 and 2. Asking for S3 at index 0 while it is registered at 3
    // changes nothing and answers 3. SetHandler with an index outside the list answers -1, whereas
    // InsertHandler appends.
    const Step steps[] = {
        {"append script", [&] { return event->AddHandler(owner, s1); }, 0, {2}, {0}},
        {"insert member ahead", [&] { return event->InsertHandler(0, &a, kOnEvent); }, 0, {1, 2}, {1}},
        {"insert script between", [&] { return event->InsertHandler(1, owner, s2); }, 1, {1, 2, 2}, {1, 2}},
        {"insert past the end appends", [&] { return event->InsertHandler(99, &b, kOnEvent); }, 3, {1, 2, 2, 1},
         {1, 2}},
        {"overwrite member with script", [&] { return event->SetHandler(3, owner, s3); }, 3, {1, 2, 2, 2},
         {1, 2, 3}},
        {"overwrite script with member", [&] { return event->SetHandler(1, &b, kOnEvent); }, 1, {1, 1, 2, 2},
         {2, 3}},
        {"registered pair answers its index", [&] { return event->SetHandler(0, owner, s3); }, 3, {1, 1, 2, 2},
         {2, 3}},
        {"index past the end", [&] { return event->SetHandler(4, &a, kOnOther); }, -1, {1, 1, 2, 2}, {2, 3}},
        {"negative index", [&] { return event->SetHandler(-1, &a, kOnOther); }, -1, {1, 1, 2, 2}, {2, 3}},
        {"remove by index", [&] { return event->RemoveHandlerByIndex(0); }, 1, {1, 2, 2}, {1, 2}},
        {"remove outside", [&] { return event->RemoveHandlerByIndex(3); }, 0, {1, 2, 2}, {1, 2}},
        {"remove pair", [&] { return event->RemoveHandler(owner, s1); }, 1, {1, 2}, {1}},
        {"remove absent pair", [&] { return event->RemoveHandler(owner, s2); }, 0, {1, 2}, {1}},
        {"null object", [&] { return event->AddHandler(nullptr, s1); }, -1, {1, 2}, {1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.run(), step.answer);
        EXPECT_EQ(Kinds(), step.kinds);
        EXPECT_EQ(ScriptIndexes(), step.scripts);
        EXPECT_EQ(ScriptIndexes(), DispatchIndexes());
    }
    event->RemoveHandler(&b);
    event->RemoveHandler(&a);
}

TEST_F(EventFixture, AddingARegisteredPairRewritesItInPlace)
{
    Listener a(log, "A");
    // The kind is no part of a pair's identity: object and handler already match on the second
    // call, so the record at index 0 is rewritten and no second one is added.
    EXPECT_EQ(event->AddHandler(&a, kOnEvent, CY_EVENT_TEST), 0);
    EXPECT_EQ(event->HasTestType(), 1);
    // Asked again as a test handler, the pair becomes a member handler.
    EXPECT_EQ(event->AddHandler(&a, kOnEvent, CY_EVENT_TEST), 0);
    EXPECT_EQ(Kinds(), (std::vector<int>{CY_EVENT_MEMBER}));

    auto s = Script(owner, log, "S");
    EXPECT_EQ(event->AddHandler(owner, s), 1);
    EXPECT_EQ(event->AddHandler(owner, s), 1);
    EXPECT_EQ(event->GetHandlerCount(), 2);
    EXPECT_EQ(ScriptIndexes(), (std::vector<int>{1}));
    event->RemoveHandler(&a);
}

TEST_F(EventFixture, RemoveHandlerOfAnObjectTakesEveryKindAndItsReferences)
{
    Listener keep(log, "K");
    auto s = Script(owner, log, "S");
    const int32_t ownerRefs = owner->GetRefCount(), functionRefs = s->GetRefCount();
    event->AddHandler(owner, CyEventHandler(&Listener::OnEvent));
    event->AddHandler(&keep, kOnEvent);
    event->AddHandler(owner, s);
    event->AddHandler(owner, CyEventHandler(&Listener::OnOther), CY_EVENT_TEST);
    // The owner has three records by now but gained one reference: the script record counts it,
    // the member and test records do not. An object behind a native handler must therefore be kept
    // alive by someone else.
    EXPECT_EQ(owner->GetRefCount(), ownerRefs + 1);

    // Takes the object alone, so its member, script and test records all go, and the script record
    // gives back its references to owner and function.
    event->RemoveHandler(owner.Get());
    EXPECT_EQ(Kinds(), (std::vector<int>{CY_EVENT_MEMBER}));
    EXPECT_EQ(event->GetHandler(0)->object, &keep);
    EXPECT_EQ(event->GetScriptHandlerCount(), 0);
    EXPECT_EQ(owner->GetRefCount(), ownerRefs);
    EXPECT_EQ(s->GetRefCount(), functionRefs);
    event->RemoveHandler(&keep);
}

TEST_F(EventFixture, SetHandlerReplacesEveryRecordOfTheObject)
{
    auto s1 = Script(owner, log, "S1");
    auto s2 = Script(owner, log, "S2");
    Listener a(log, "A");
    event->AddHandler(owner, s1);
    event->AddHandler(&a, kOnEvent);
    event->AddHandler(owner, s2);
    // s2 is held only by its caller and the record being replaced.
    EXPECT_EQ(event->SetHandler(owner, s2), 1);
    // The records were S1 at 0, A at 1 and S2 at 2. Both of the owner's go, A moves to 0 and S2 is
    // appended at 1. The function must survive the removal of its old record until the new one
    // holds it.
    EXPECT_EQ(Kinds(), (std::vector<int>{CY_EVENT_MEMBER, CY_EVENT_DISPATCH}));
    EXPECT_EQ(ScriptIndexes(), (std::vector<int>{1}));
    EXPECT_EQ(event->GetHandler(1)->function, s2.Get());
    event->RemoveHandler(&a);
}

TEST_F(EventFixture, ClearAndCopyScriptHandlers)
{
    Listener a(log, "A");
    auto s1 = Script(owner, log, "S1");
    auto s2 = Script(owner, log, "S2");
    event->AddHandler(owner, s1);
    event->AddHandler(&a, kOnEvent);
    event->AddHandler(owner, s2);

    Cy_ObjectPtrT<Cy_EventObject> other(new Cy_EventObject);
    Listener b(log, "B");
    other->AddHandler(&b, kOnEvent);
    other->AddHandler(owner, Script(owner, log, "X"));
    // Copying replaces the target's scripts and leaves its native handlers: X goes, B stays, and
    // S1 and S2 follow in source order. A, a native handler of the source, is not copied. The
    // answer 3 equals the number of records then present.
    EXPECT_EQ(other->CopyScriptHandler(event), 3);
    other->FireEvent(nullptr, info, 0);
    EXPECT_EQ(log, (Log{"B", "S1", "S2"}));

    Cy_Variant result;
    EXPECT_EQ(event->method_clear(nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 2);
    EXPECT_EQ(Kinds(), (std::vector<int>{CY_EVENT_MEMBER}));
    EXPECT_EQ(event->ClearScriptHandlers(), 0);
    event->RemoveHandler(&a);
    other->RemoveHandler(&b);
}

// --- script members ----------------------------------------------------------------------

TEST_F(EventFixture, ScriptMethodsOnFunctions)
{
    auto s1 = Script(owner, log, "S1");
    auto s2 = Script(owner, log, "S2");
    auto orphan = Script(nullptr, log, "O");
    Listener a(log, "A");
    event->AddHandler(&a, kOnEvent);

    Cy_Variant result;
    Cy_Variant f1 = ObjectValue(s1), f2 = ObjectValue(s2);
    event->method_addHandler(&f1, 1, result);
    // The result is a position among the script handlers: S1 gets 0 although A already has record
    // index 0.
    EXPECT_EQ(result.ToInt32(), 0);
    event->method_addHandler(&f2, 1, result);
    EXPECT_EQ(result.ToInt32(), 1);
    event->method_findHandler(&f2, 1, result);
    EXPECT_EQ(result.ToInt32(), 1);

    // A function with no parent cannot be registered.
    Cy_Variant fo = ObjectValue(orphan);
    event->method_addHandler(&fo, 1, result);
    EXPECT_EQ(result.ToInt32(), -1);

    // Insert ahead of script position 0, then move s1 by position.
    auto s3 = Script(owner, log, "S3");
    Cy_Variant insertArgs[2] = {Cy_Variant(int32_t(0)), ObjectValue(s3)};
    event->method_insertHandler(insertArgs, 2, result);
    EXPECT_EQ(result.ToInt32(), 0);
    log.clear();
    event->FireEvent(nullptr, info, 0);
    EXPECT_EQ(log, (Log{"A", "S3", "S1", "S2"}));

    Cy_Variant removeArg(int32_t(0));  // a record index
    // removeHandler takes a number as a record index, unlike insertHandler: 0 removes the member
    // A, not the script S3. With S1 gone as well, S3 and S2 are left at 0 and 1.
    event->method_removeHandler(&removeArg, 1, result);
    EXPECT_EQ(result.ToInt32(), 1);
    event->method_removeHandler(&f1, 1, result);
    EXPECT_EQ(result.ToInt32(), 1);
    event->method_removeHandler(&f1, 1, result);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(ScriptIndexes(), (std::vector<int>{0, 1}));

    // setHandler(func) leaves the parent's one record.
    event->method_setHandler(&f1, 1, result);
    // S3 and S2 share the parent of S1, so setHandler drops both records and S1 stands alone at
    // index 0.
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(event->GetHandlerCount(), 1);
    event->RemoveHandler(&a);
}

TEST_F(EventFixture, ScriptMethodsWithTooFewOrWrongArguments)
{
    using Method = int32_t (Cy_EventObject::*)(const Cy_Variant*, int, Cy_Variant&);
    struct Case {
        const char* what;
        Method method;
        std::vector<Cy_Variant> args;
        int32_t code;
        int32_t result;  // INT32_MIN: the result stays untouched
    };
    Cy_ObjectPtr plain(new Cy_Object);
    const Cy_Variant text(Cy_XString("f"));
    // Too few arguments give CY_E_MORE_ARGUMENTS; an unusable argument gives code 0 and reports
    // failure in the result, as -1 or 0 depending on the method. getHandler leaves the result
    // alone in both situations. setHandler takes a lone function, but a leading number needs a
    // second argument.
    const Case cases[] = {
        {"addHandler()", &Cy_EventObject::method_addHandler, {}, CY_E_MORE_ARGUMENTS, -1},
        {"addHandler(object)", &Cy_EventObject::method_addHandler, {ObjectValue(plain)}, 0, -1},
        {"insertHandler(0)", &Cy_EventObject::method_insertHandler, {Cy_Variant(int32_t(0))}, CY_E_MORE_ARGUMENTS,
         -1},
        {"insertHandler(0, text)", &Cy_EventObject::method_insertHandler, {Cy_Variant(int32_t(0)), text}, 0, -1},
        {"removeHandler()", &Cy_EventObject::method_removeHandler, {}, CY_E_MORE_ARGUMENTS, 0},
        {"removeHandler(-1)", &Cy_EventObject::method_removeHandler, {Cy_Variant(int32_t(-1))}, 0, 0},
        {"getHandler()", &Cy_EventObject::method_getHandler, {}, CY_E_MORE_ARGUMENTS, INT32_MIN},
        {"getHandler(5)", &Cy_EventObject::method_getHandler, {Cy_Variant(int32_t(5))}, 0, INT32_MIN},
        {"findHandler()", &Cy_EventObject::method_findHandler, {}, CY_E_MORE_ARGUMENTS, -1},
        {"setHandler()", &Cy_EventObject::method_setHandler, {}, CY_E_MORE_ARGUMENTS, -1},
        {"setHandler(object)", &Cy_EventObject::method_setHandler, {ObjectValue(plain)}, 0, -1},
        {"setHandler(0)", &Cy_EventObject::method_setHandler, {Cy_Variant(int32_t(0))}, CY_E_MORE_ARGUMENTS, -1},
        {"setHandler(-1, text)", &Cy_EventObject::method_setHandler, {Cy_Variant(int32_t(-1)), text}, 0, -1},
        {"copyHandler()", &Cy_EventObject::method_copyHandler, {}, CY_E_MORE_ARGUMENTS, 0},
        {"copyHandler(self)", &Cy_EventObject::method_copyHandler, {ObjectValue(event)}, 0, 0},
        {"copyHandler(object)", &Cy_EventObject::method_copyHandler, {ObjectValue(plain)}, 0, 0},
        {"fireEvent(info)", &Cy_EventObject::method_fireEvent, {ObjectValue(info)}, 0, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from INT32_MIN, which is no answer of these methods, so a result left alone can
        // be told from one that was written.
        Cy_Variant result(int32_t(INT32_MIN));
        EXPECT_EQ(((*event).*c.method)(c.args.data(), int(c.args.size()), result), c.code);
        EXPECT_EQ(result.ToInt32(), c.result);
    }
    EXPECT_EQ(event->GetHandlerCount(), 0);
}

TEST_F(EventFixture, FireEventMethod)
{
    Listener a(log, "A", 0);
    event->AddHandler(&a, kOnEvent);
    Cy_Variant result;
    Cy_Variant args[3] = {Cy_Variant(), ObjectValue(info), Cy_Variant(true)};
    // The listener answers 0 in this call and the next, but for different reasons: without the
    // third argument the 0 is simply what the firing answers, with true it is a veto. The 4
    // further down shows that a handler's value is passed on.
    event->method_fireEvent(args, 2, result);
    EXPECT_EQ(result.ToInt32(), 0);
    event->method_fireEvent(args, 3, result);
    EXPECT_EQ(result.ToInt32(), 0);
    a.answer = 4;
    event->method_fireEvent(args, 2, result);
    EXPECT_EQ(result.ToInt32(), 4);
    event->RemoveHandler(&a);
}

TEST(Cy_EventObject, MemberRows)
{
    struct PropCase {
        const _MAP_OBJPROP_INFO* row;
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        bool writable;
    };
    Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject);
    Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
    const PropCase props[] = {
        {event->FindObjPropInfo("name"), "name", 0x20, 1, true},
        {event->FindObjPropInfo("length"), "length", 0x60, 0, false},
        {info->FindObjPropInfo("eventid"), "eventid", 0, 6, true},
        {info->FindObjPropInfo("fromobject"), "fromobject", 0x40, 100, false},
        {info->FindObjPropInfo("fromreferenceobject"), "fromreferenceobject", 0x40, 100, false},
    };
    for (const PropCase& c : props) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.row, nullptr);
        EXPECT_EQ(c.row->info.callKind, 1);
        EXPECT_EQ(c.row->info.designFlag, 1);
        EXPECT_STREQ(c.row->info.defaultText, "0");
        EXPECT_EQ(c.row->info.category, 8);
        EXPECT_EQ(c.row->info.flags, c.flags);
        EXPECT_EQ(c.row->info.typeCode, c.typeCode);
        EXPECT_EQ(CyHasSetter(&c.row->info), c.writable);
    }

    const _MAP_OBJMETHOD_INFO* fire = event->FindObjMethodInfo("fireEvent");
    const _MAP_OBJMETHOD_INFO* clear = event->FindObjMethodInfo("clear");
    ASSERT_TRUE(fire && clear);
    EXPECT_STREQ(fire->info.helpText, "fireEvent(obj,obj)");
    EXPECT_EQ(fire->info.methodTag, 1);
    EXPECT_EQ(fire->info.methodCount, 2);
    EXPECT_STREQ(clear->info.helpText, "claer()");
    EXPECT_EQ(clear->info.methodTag, 10);
    EXPECT_EQ(clear->info.methodCount, 0);
    // Not every handler method is published as a row: method_addHandler exists on the class, yet
    // no row of that name is found.
    EXPECT_EQ(event->FindObjMethodInfo("addHandler"), nullptr);

    // The rows reach the members: "name" writes text, "eventid" too.
    Cy_Variant value(int32_t(42)), out;
    // The row stores member function pointers, so the setter and getter are called on the event
    // through them. The number 42 goes in and comes back as the text "42".
    const _OBJECTPROPINFO& name = event->FindObjPropInfo("name")->info;
    (event.Get()->*name.setter.byValue)(value);
    (event.Get()->*name.getter.byValue)(out);
    EXPECT_EQ(out.GetTag(), CY_VT_STRING);
    EXPECT_STREQ(event->GetName(), "42");

    Cy_EventSinkObject sink;
    EXPECT_STREQ(sink.GetTypeName(), "EventSinkObject");
    for (const char* name : {"addEventHandler", "setEventHandler", "removeEventHandler", "findEventHandler",
                             "clearEventHandler", "addEventHandlerLookup", "setEventHandlerLookup",
                             "removeEventHandlerLookup", "findEventHandlerLookup"}) {
        const _MAP_OBJMETHOD_INFO* row = sink.FindObjMethodInfo(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->info.methodTag, 1);
        EXPECT_EQ(row->info.methodCount, 2);
        // Without an event and a function there is nothing to register.
        Cy_Variant untouched(int32_t(8));
        EXPECT_EQ((sink.*row->info.handler.byValue)(nullptr, 0, untouched), CY_E_MORE_ARGUMENTS);
        EXPECT_EQ(untouched.ToInt32(), 8);
    }
    EXPECT_STREQ(sink.FindObjMethodInfo("clearEventHandler")->info.helpText, "clearEventHandler(evt_id)");
    EXPECT_STREQ(sink.FindObjMethodInfo("findEventHandlerLookup")->info.helpText,
                 "findEventHandlerLookup(evt_id, funcstr, target)");
}

TEST(Cy_EventObject, ClassObjectAndTypeNames)
{
    Cy_ClassObjectBase* classObject = CyEventClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_EQ(classObject, Cy_EventObject::GetClassObject());
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_EventObjectClassObject");
    EXPECT_EQ(classObject->IsInstanceOf("ClassObjectBase"), 1);

    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    ASSERT_NE(instance.Get(), nullptr);
    EXPECT_EQ(instance->GetClassObjectBase(), classObject);
    EXPECT_STREQ(instance->GetTypeName(), "Cy_EventObject");
    EXPECT_EQ(instance->IsInstanceOf(Cy_EventObject::_TypeCode()), 1);

    // Registration renames the class, and with it the instances' type.
    const char* loaded = classObject->GetClassName();
    classObject->SetClassName("UserEvent");
    // The instance was created before the renaming and still answers the new name, so the type
    // name is read from the class object when asked for instead of being stored in the instance.
    EXPECT_STREQ(instance->GetTypeName(), "UserEvent");
    EXPECT_EQ(instance->IsInstanceOf("UserEvent"), 1);
    // The class object outlives this test. Without restoring the name, later tests in the same
    // process would see "UserEvent" as the type name.
    classObject->SetClassName(loaded);

    Cy_ObjectPtr infoInstance(Cy_EventInfo::GetClassObject()->CreateInstanceObject());
    ASSERT_NE(infoInstance.Get(), nullptr);
    EXPECT_STREQ(infoInstance->GetTypeName(), "Cy_EventInfo");
    EXPECT_STREQ(Cy_EventInfo::GetClassObject()->GetTypeName(), "Cy_EventInfoClassObject");
}

// --- event info variables -------------------------------------------------------------------

class Tracked : public Cy_Object {
public:
    // Counts into a variable of the test, which has to outlive the object; the test declares it
    // outside the block in which the info lives.
    explicit Tracked(int& destroyed) : m_destroyed(destroyed) {}
    void OnDestroy() override { ++m_destroyed; }
    int& m_destroyed;
};

TEST(Cy_EventInfo, VariablesKeepTheirFlags)
{
    int destroyed = 0;
    {
        Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
        Cy_Variant owned;
        owned.SetObjectValue(new Tracked(destroyed), 0);
        // The flags split into bytes: 0x0102 gives attribute 0x02, and 0x01 in the next byte asks
        // for ownership. The variable holds a number, so it owns no object. For "obj" 0x0100 gives
        // attribute 0 and an owned object.
        EXPECT_EQ(info->AddVariable(Cy_XString("keep"), Cy_Variant(int32_t(1)), 0x0102), 0);
        EXPECT_EQ(info->AddVariable(Cy_XString("obj"), owned, 0x0100), 0);
        EXPECT_EQ(info->AddVariable(Cy_XString("plain"), Cy_Variant(int32_t(3))), 0);
        EXPECT_EQ(info->AddVariable(Cy_XString("plain"), Cy_Variant(int32_t(4))), -1);

        // Low byte of the flags in the attribute byte, bits 8-15 as ownership.
        Cy_Variant out;
        EXPECT_EQ(info->GetVariable(Cy_XString("keep"), out, 1), 0);
        ASSERT_EQ(out.GetTag(), CY_VT_BYREF);
        EXPECT_EQ(out.GetReferenceRaw()->GetVarAttrib(), 0x02);
        EXPECT_FALSE(out.GetReferenceRaw()->OwnsObject());
        EXPECT_EQ(info->GetVariable(Cy_XString("obj"), out, 1), 0);
        EXPECT_EQ(out.GetReferenceRaw()->GetVarAttrib(), 0x00);
        EXPECT_TRUE(out.GetReferenceRaw()->OwnsObject());
        out = Cy_Variant();

        EXPECT_EQ(info->SetVariable(Cy_XString("plain"), Cy_Variant(int32_t(5))), 0);
        EXPECT_EQ(info->GetVariable(Cy_XString("plain"), out, 0), 0);
        EXPECT_EQ(out.ToInt32(), 5);
        EXPECT_EQ(info->SetVariable(Cy_XString("none"), Cy_Variant(int32_t(5))), CY_NO_VARIABLE);

        EXPECT_EQ(info->DelVariable(Cy_XString("none")), -5);
        // Refused with -1, while a missing name gives -5. "keep" differs from the deletable
        // "plain" by its attribute 0x02.
        EXPECT_EQ(info->DelVariable(Cy_XString("keep")), -1);
        EXPECT_EQ(info->DelVariable(Cy_XString("plain")), 0);
        EXPECT_EQ(info->GetVariable(Cy_XString("plain"), out, 0), CY_NO_VARIABLE);

        Cy_Variant holder;
        Cy_Object::_InvokeFuncInfo invoke{};
        EXPECT_EQ(info->GetObjectByName(Cy_XString("keep"), &holder, invoke, 0), 1);
        EXPECT_EQ(holder.ToInt32(), 1);
        // One lookup serves both kinds of name: a variable answers 1, a property row
        // CY_MAP_PROPERTY, and an unknown name -1, where a null holder is accepted.
        EXPECT_EQ(info->GetObjectByName(Cy_XString("eventid"), &holder, invoke, 0), CY_MAP_PROPERTY);
        EXPECT_EQ(info->GetObjectByName(Cy_XString("none"), nullptr, invoke, 0), -1);
        EXPECT_EQ(destroyed, 0);
    }
    // The owning variable tore its object down with the info.
    EXPECT_EQ(destroyed, 1);
}

TEST(Cy_EventInfo, EnumeratesPropertiesThenVariables)
{
    Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
    info->AddVariable(Cy_XString("a"), Cy_Variant(int32_t(1)), 0);
    info->AddVariable(Cy_XString(""), Cy_Variant(int32_t(2)), 0);
    info->AddVariable(Cy_XString("b"), Cy_Variant(int32_t(3)), 0);

    std::vector<std::string> names;
    std::vector<int> positions;
    Cy_XString name;
    // The walk starts from -1 and ends with -2, so the loop tests for -2 exactly. Property rows
    // come first, then variables.
    for (int at = info->GetNextEnumerable(-1, name, 0); at != -2; at = info->GetNextEnumerable(at, name, 0)) {
        names.emplace_back(name.GetString());
        positions.push_back(at);
    }
    const int properties = info->GetObjPropMapCount();
    ASSERT_EQ(properties, 3);
    EXPECT_EQ(names, (std::vector<std::string>{"eventid", "fromobject", "fromreferenceobject", "a", "b"}));
    // The three properties take positions 0 to 2 and the variables follow from 3. The variable
    // with the empty name sits at 4 and is passed over, but its position is not reused, so "b" is
    // 5.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_TRUE(name.IsEmpty());

    name = "x";
    // Asking again from the end stays at the end. The name was set to "x" first to show that this
    // call empties it.
    EXPECT_EQ(info->GetNextEnumerable(-2, name, 0), -2);
    EXPECT_TRUE(name.IsEmpty());
}

}  // namespace
