// The Sms object: the phone-number rule, sendMessage's steps, the send
// veto, the other requests and what a mobile host's completions carry.
#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/EventInfo/Cy_SmsEventInfos.h"
#include "lumdevice/Messaging/Cy_Sms.h"
#include "lumdevice/Messaging/Cy_SmsMessage.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device_test::Invoke;
using device_test::Read;
using device_test::ResultOf;
using device_test::TextValue;
using device_test::Write;

constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

Cy_Variant Int(int32_t value)
{
    return Cy_Variant(value);
}

class SmsTest : public device_test::OneDeviceTest<Cy_Sms> {
protected:
    bool Start(const std::string& script = "") { return OneDeviceTest::Start("Sms", script); }

    std::string Number() const { return Read(*device, "phonenumber"); }
};

// Written in this order on one object: a refused write answers -1 and
// keeps what the rows before it stored.
TEST_F(SmsTest, PhoneNumberWritesFollowTheRule)
{
    if (!Start())
        return;
    struct Row {
        Cy_Variant written;
        int32_t code;
        const char* stored;
    };
    const Row rows[] = {
        {TextValue("+82-10-1234"), 0, "+82-10-1234"},
        {TextValue("010 1234"), -1, "+82-10-1234"},
        {TextValue("abc"), -1, "+82-10-1234"},
        {TextValue("(02)"), -1, "+82-10-1234"},
        {TextValue("1\t2"), -1, "+82-10-1234"},
        {TextValue("0.5"), -1, "+82-10-1234"},
        {TextValue("  0101234\r\n"), 0, "0101234"},  // stored trimmed
        {Int(5550100), 0, "5550100"},
        {TextValue(""), 0, ""},
        {TextValue("--++"), 0, "--++"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(&row - rows));
        EXPECT_EQ(Write(*device, "phonenumber", row.written), row.code);
        EXPECT_EQ(Number(), row.stored);
    }
    EXPECT_EQ(Write(*device, "message", TextValue("any text, (really) any")), 0);
    EXPECT_EQ(Read(*device, "message"), "any text, (really) any");
}

// sendMessage's steps without listeners: each row on a fresh message
// (number "old", text "old text").
TEST_F(SmsTest, SendMessageStoresWhatItTakes)
{
    if (!Start())
        return;
    struct Row {
        std::vector<Cy_Variant> args;
        int32_t code;
        const char* result;
        const char* number;
        const char* text;
    };
    const Row rows[] = {
        {{}, 0, "true", "0", "old text"},
        {{TextValue(" 0101234 ")}, 0, "true", " 0101234 ", "old text"},  // checked trimmed, kept as given
        {{Int(101234)}, 0, "false", "0", "old text"},
        {{TextValue("abc")}, 0, "false", "0", "old text"},
        {{TextValue("010"), TextValue("hi")}, 0, "true", "010", "hi"},
        {{TextValue("010"), Int(5)}, 0, "false", "010", "old text"},
        {{TextValue("010 1"), TextValue("hi")}, 0, "false", "0", "old text"},
        {{TextValue("010"), TextValue("hi"), TextValue("x")}, kTooMany, "true", "010", "old text"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(&row - rows));
        ASSERT_EQ(Write(*device, "phonenumber", TextValue("0")), 0);
        ASSERT_EQ(Write(*device, "message", TextValue("old text")), 0);
        Cy_Variant result;
        EXPECT_EQ(Invoke(*device, "sendMessage", row.args, &result), row.code);
        EXPECT_EQ(ResultOf(result), row.result);
        EXPECT_EQ(Number(), row.number);
        EXPECT_EQ(Read(*device, "message"), row.text);
    }
}

// Only onsendmessage listens: one event, after the call, carrying the
// current message.
TEST_F(SmsTest, ASendCompletesWithTheCurrentMessage)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onsendmessage"));
    Cy_Variant result;
    ASSERT_EQ(Invoke(*device, "sendMessage", {TextValue("+1-555"), TextValue("see you")}, &result), 0);
    EXPECT_EQ(ResultOf(result), "true");
    EXPECT_EQ(log.Names(), "");
    app.PumpPending();
    ASSERT_EQ(log.Names(), "onsendmessage");
    const auto* info = log.Info<Cy_SmsEventInfo>(0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->smsid, -1);
    EXPECT_EQ(device_test::Text(info->phonenumber), "+1-555");
    EXPECT_EQ(device_test::Text(info->message), "see you");
    EXPECT_EQ(log.events[0].sender, device);
}

// cansendmessage is asked first; an answer of false ends the send. One
// Sms object per row.
TEST_F(SmsTest, CanSendMessageMayRefuse)
{
    struct Row {
        const char* id;
        bool listenSend;
        int32_t answer;
        const char* events;
    } const rows[] = {
        {"a", true, 0, "cansendmessage"},
        {"b", true, 1, "cansendmessage,onsendmessage"},
        {"c", false, 1, "cansendmessage"},
    };
    if (!device_test::StartOrSkip(app))
        return;
    Cy_FormBase* form = app.Build("<Sms id=\"a\"/><Sms id=\"b\"/><Sms id=\"c\"/>");
    ASSERT_NE(form, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.events);
        Cy_Sms* sms = device_test::ObjectOf<Cy_Sms>(*form, row.id);
        ASSERT_NE(sms, nullptr);
        log.events.clear();
        ASSERT_TRUE(log.Listen(*sms, "cansendmessage", row.answer));
        if (row.listenSend)
            ASSERT_TRUE(log.Listen(*sms, "onsendmessage"));
        ASSERT_EQ(Invoke(*sms, "sendMessage", {TextValue("010"), TextValue("hi")}), 0);
        app.PumpPending();
        EXPECT_EQ(log.Names(), row.events);
        for (size_t i = 0; i < log.events.size(); ++i) {
            const auto* info = log.Info<Cy_SmsEventInfo>(i);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(device_test::Text(info->phonenumber), "010");
            EXPECT_EQ(device_test::Text(info->message), "hi");
        }
        if (log.events.size() == 2)
            EXPECT_NE(log.events[0].info.Get(), log.events[1].info.Get()) << "each event its own info";
    }
}

// The script form of the veto: a handler that returns false.
TEST_F(SmsTest, AScriptHandlerRefusesTheSend)
{
    if (!Start("var seen = '';"
               "var allow = false;"
               "function can_send(obj, e) { seen += 'ask;'; return allow; }"
               "function on_send(obj, e) { seen += 'sent;'; }"
               "function run() {"
               "  d.addEventHandler('cansendmessage', can_send, this);"
               "  d.addEventHandler('onsendmessage', on_send, this);"
               "  d.phonenumber = '010';"
               "  return d.sendMessage();"
               "}"
               "function again() { allow = true; return d.sendMessage(); }"
               "function after() { return seen; }"))
        return;
    EXPECT_EQ(app.Call("run"), "true");
    app.PumpPending();
    EXPECT_EQ(app.Call("after"), "ask;");
    EXPECT_EQ(app.Call("again"), "true");
    app.PumpPending();
    EXPECT_EQ(app.Call("after"), "ask;ask;sent;");
}

// The other requests, their codes and their desktop completions.
TEST_F(SmsTest, DeleteReceiveAndList)
{
    if (!Start())
        return;
    for (const char* event : {"ondeletemessage", "onrecvmessage", "onreadmessagelist"})
        ASSERT_TRUE(log.Listen(*device, event));
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
        const char* result;
        const char* events;
    };
    const Row rows[] = {
        {"deleteMessage", {Int(0)}, 0, "false", ""},
        {"deleteMessage", {Int(-5)}, 0, "false", ""},
        {"deleteMessage", {Cy_Variant(7.0)}, 0, "false", ""},
        {"deleteMessage", {TextValue("7")}, 0, "false", ""},
        {"deleteMessage", {}, kTooFew, "false", ""},
        {"deleteMessage", {Int(7), Int(8)}, kTooMany, "false", ""},
        {"deleteMessage", {Int(7)}, 0, "true", "ondeletemessage"},
        {"recvStart", {}, 0, "unset", "onrecvmessage"},
        {"recvStart", {Int(1)}, kTooMany, "unset", ""},
        {"recvStop", {}, 0, "unset", ""},
        {"recvStop", {Int(1)}, kTooMany, "unset", ""},
        {"readMessageList", {}, 0, "unset", "onreadmessagelist"},
        {"readMessageList", {Int(1)}, kTooMany, "unset", ""},
    };
    ASSERT_EQ(Write(*device, "phonenumber", TextValue("010")), 0);
    ASSERT_EQ(Write(*device, "message", TextValue("hello")), 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + ", row " + std::to_string(&row - rows));
        log.events.clear();
        Cy_Variant result;
        EXPECT_EQ(Invoke(*device, row.method, row.args, &result), row.code);
        EXPECT_EQ(ResultOf(result), row.result);
        app.PumpPending();
        ASSERT_EQ(log.Names(), row.events);
        if (log.events.empty())
            continue;
        if (const auto* info = log.Info<Cy_SmsEventInfo>(0)) {
            EXPECT_EQ(info->smsid, -1);
            const bool received = log.events[0].name == "onrecvmessage";
            EXPECT_EQ(device_test::Text(info->phonenumber), received ? "010" : "");
            EXPECT_EQ(device_test::Text(info->message), received ? "hello" : "");
        } else {
            const auto* list = log.Info<Cy_SmsMessageListEventInfo>(0);
            ASSERT_NE(list, nullptr);
            ASSERT_NE(list->smsmessages.Get(), nullptr);
            EXPECT_EQ(list->smsmessages->GetCount(), 0);
        }
    }
}

// In mobile mode sends are taken and nothing is posted.
TEST_F(SmsTest, MobileRequestsPostNothing)
{
    if (!Start())
        return;
    for (const char* event : {"onsendmessage", "cansendmessage", "ondeletemessage", "onrecvmessage"})
        ASSERT_TRUE(log.Listen(*device, event));
    device_test::MobileMode mobile;
    const int32_t held = device->GetRefCount();
    Cy_Variant result;
    EXPECT_EQ(Invoke(*device, "sendMessage", {TextValue("010")}, &result), 0);
    EXPECT_EQ(ResultOf(result), "true");
    EXPECT_EQ(Invoke(*device, "deleteMessage", {Int(3)}, &result), 0);
    EXPECT_EQ(ResultOf(result), "true");
    EXPECT_EQ(Invoke(*device, "recvStart"), 0);
    EXPECT_EQ(device->GetRefCount(), held);
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

// A host's message completions: lists of the right length and kinds fill
// the info, any other leaves its defaults; each fires once.
TEST_F(SmsTest, MobileMessageCompletions)
{
    if (!Start())
        return;
    for (const char* event : {"onsendmessage", "onrecvmessage", "ondeletemessage"})
        ASSERT_TRUE(log.Listen(*device, event));
    device_test::MobileMode mobile;
    struct Row {
        int32_t number;
        std::vector<Cy_Variant> values;
        const char* event;
        int32_t smsid;
        const char* phonenumber;
        const char* message;
    };
    const Row rows[] = {
        {Cy_Sms::kMsgSend, {Int(5), TextValue("010"), TextValue("hi")}, "onsendmessage", 5, "010", "hi"},
        {Cy_Sms::kMsgRecv, {Int(6), TextValue("011"), TextValue("yo")}, "onrecvmessage", 6, "011", "yo"},
        {Cy_Sms::kMsgDelete, {Int(7), TextValue("012"), TextValue("")}, "ondeletemessage", 7, "012", ""},
        {Cy_Sms::kMsgRecv, {TextValue("011"), TextValue("yo")}, "onrecvmessage", -1, "", ""},
        {Cy_Sms::kMsgSend, {Int(5), Int(10), TextValue("hi")}, "onsendmessage", -1, "", ""},
        {Cy_Sms::kMsgDelete, {Int(7), TextValue("012"), TextValue(""), Int(1)}, "ondeletemessage", -1, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row " + std::to_string(&row - rows));
        const auto* info = device_test::PostForInfo<Cy_SmsEventInfo>(
            app, log, device, row.number, row.values, row.event);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->smsid, row.smsid);
        EXPECT_EQ(device_test::Text(info->phonenumber), row.phonenumber);
        EXPECT_EQ(device_test::Text(info->message), row.message);
    }
}

TEST_F(SmsTest, MobileErrorCompletion)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onerror"));
    device_test::MobileMode mobile;
    const std::vector<Cy_Variant> full = {Int(9), TextValue("010"), TextValue("hi"), Int(1101), TextValue("text")};
    const std::vector<Cy_Variant> two = {Int(1101), TextValue("text")};
    ASSERT_EQ(device_test::PostListToObject(app, device, Cy_Sms::kMsgError, full), 0);
    ASSERT_EQ(device_test::PostListToObject(app, device, Cy_Sms::kMsgError, two), 0);
    app.PumpPending();
    ASSERT_EQ(log.Names(), "onerror,onerror");
    const auto* filled = log.Info<Cy_SmsErrorEventInfo>(0);
    const auto* untouched = log.Info<Cy_SmsErrorEventInfo>(1);
    ASSERT_TRUE(filled && untouched);
    EXPECT_EQ(filled->smsid, 9);
    EXPECT_EQ(device_test::Text(filled->phonenumber), "010");
    EXPECT_EQ(device_test::Text(filled->message), "hi");
    EXPECT_EQ(filled->statuscode, 1101);
    EXPECT_EQ(device_test::Text(filled->errormsg), "text");
    EXPECT_EQ(untouched->smsid, 0);
    EXPECT_EQ(untouched->statuscode, 0);
    EXPECT_EQ(device_test::Text(untouched->errormsg), "");
}

// The message arrays a host posts with a list, as typed objects.
struct PostedList {
    Cy_ObjectPtrT<Cy_IntArrayObject> ids = new Cy_IntArrayObject;
    Cy_ObjectPtrT<Cy_XStrArrayObject> numbers = new Cy_XStrArrayObject;
    Cy_ObjectPtrT<Cy_XStrArrayObject> texts = new Cy_XStrArrayObject;
    Cy_ObjectPtrT<Cy_IntArrayObject> types = new Cy_IntArrayObject;
    Cy_ObjectPtrT<Cy_VariantArrayObject> dates = new Cy_VariantArrayObject;

    static Cy_Variant Held(Cy_Object* object)
    {
        Cy_Variant value;
        value.SetObject(object, 0);
        return value;
    }
    std::vector<Cy_Variant> Values(int32_t count) const
    {
        return {Int(count), Held(ids.Get()), Held(numbers.Get()), Held(texts.Get()), Held(types.Get()), Held(dates.Get())};
    }
};

// The list completion: n messages from the arrays' entries; entries an
// array lacks stay empty; a count past every array, a negative count or a
// list of another shape gives an empty list.
TEST_F(SmsTest, MobileMessageList)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onreadmessagelist"));
    device_test::MobileMode mobile;
    PostedList posted;
    ASSERT_GE(posted.ids->Add(11), 0);
    ASSERT_GE(posted.ids->Add(12), 0);
    ASSERT_GE(posted.numbers->Add(Cy_XString("010")), 0);
    ASSERT_GE(posted.numbers->Add(Cy_XString("011")), 0);
    ASSERT_GE(posted.texts->Add(Cy_XString("first")), 0);
    ASSERT_GE(posted.types->Add(Cy_SmsMessage::kTypeReceive), 0);
    ASSERT_GE(posted.types->Add(Cy_SmsMessage::kTypeSend), 0);
    Cy_Variant date;
    date.SetDateTime(1000.0);
    ASSERT_GE(posted.dates->Add(date), 0);
    Cy_Variant nested;
    nested.SetObject(posted.ids.Get(), 0);
    ASSERT_GE(posted.dates->Add(nested), 0);  // not a date: unset

    ASSERT_EQ(device_test::PostListToObject(app, device, Cy_Sms::kMsgList, posted.Values(2)), 0);
    app.PumpPending();
    ASSERT_EQ(log.Names(), "onreadmessagelist");
    const auto* info = log.Info<Cy_SmsMessageListEventInfo>(0);
    ASSERT_TRUE(info && info->smsmessages);
    ASSERT_EQ(info->smsmessages->GetCount(), 2);
    auto* first = dynamic_cast<Cy_SmsMessage*>(info->smsmessages->GetObjectAt(0));
    auto* second = dynamic_cast<Cy_SmsMessage*>(info->smsmessages->GetObjectAt(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Read(*first, "smsid"), "11");
    EXPECT_EQ(Read(*first, "phonenumber"), "010");
    EXPECT_EQ(Read(*first, "message"), "first");
    EXPECT_EQ(Read(*first, "type"), "receive");
    EXPECT_EQ(first->GetDate().ToDouble(), 1000.0);
    EXPECT_EQ(Read(*second, "smsid"), "12");
    EXPECT_EQ(Read(*second, "message"), "");
    EXPECT_EQ(Read(*second, "type"), "send");
    EXPECT_EQ(second->GetDate(), Cy_DateTime());
    EXPECT_STREQ(first->GetTypeName(), "SmsMessage");

    std::vector<Cy_Variant> swapped = posted.Values(2);
    std::swap(swapped[1], swapped[2]);  // arrays of the wrong kind are ignored
    const std::vector<Cy_Variant> lists[] = {posted.Values(3), posted.Values(-1), swapped,
                                             {Int(1), swapped[1], swapped[2]}};
    const int expected[] = {0, 0, 2, 0};
    for (size_t i = 0; i < std::size(lists); ++i) {
        SCOPED_TRACE("list " + std::to_string(i));
        log.events.clear();
        ASSERT_EQ(device_test::PostListToObject(app, device, Cy_Sms::kMsgList, lists[i]), 0);
        app.PumpPending();
        ASSERT_EQ(log.Names(), "onreadmessagelist");
        const auto* list = log.Info<Cy_SmsMessageListEventInfo>(0);
        ASSERT_TRUE(list && list->smsmessages);
        ASSERT_EQ(list->smsmessages->GetCount(), expected[i]);
        if (expected[i] == 2) {
            auto* message = dynamic_cast<Cy_SmsMessage*>(list->smsmessages->GetObjectAt(0));
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->GetId(), 0) << "ids came as texts";
            EXPECT_EQ(device_test::Text(message->GetPhoneNumber()), "") << "numbers came as integers";
            EXPECT_EQ(device_test::Text(message->GetMessageW()), "first");
        }
    }
}

TEST(SmsRows, DescribeTheMessageEventsAndNumbers)
{
    Cy_ObjectPtrT<Cy_Sms> sms = new Cy_Sms;
    const device_test::PropRowExpected rows[] = {
        {"phonenumber", 1, "Sms Phonenumber Property", "", nullptr, 0, 2, true},
        {"message", 1, "Sms Message Property", "", nullptr, 0, 2, true},
        device_test::EventRowExpected("onsendmessage", "onsendmessage(obj:Object, e:lumetra.SmsEventInfo)"),
        device_test::EventRowExpected("onrecvmessage", "onrecvmessage(obj:Object, e:lumetra.SmsEventInfo)"),
        device_test::EventRowExpected("cansendmessage", "cansendmessage(obj:Object, e:lumetra.SmsEventInfo)"),
        device_test::EventRowExpected("ondeletemessage", "ondeletemessage(obj:Object, e:lumetra.SmsEventInfo)"),
        device_test::EventRowExpected("onerror", "onerror(obj:Object, e:lumetra.SmsErrorEventInfo)"),
        device_test::EventRowExpected("onreadmessagelist",
                                  "onreadmessagelist(obj:Object, e:lumetra.SmsMessageListEventInfo)"),
    };
    device_test::ExpectPropRows(*sms, rows);
    const device_test::MethodRowExpected methods[] = {
        {"sendMessage", 2, "sendMessage([strphonenumber[, strmessage]])"},
        {"recvStart", 0, "recvStart()"},
        {"recvStop", 0, "recvStop()"},
        {"readMessageList", 0, "readMessageList()"},
        {"deleteMessage", 1, "deleteMessage(nSmsID)"},
    };
    device_test::ExpectMethodRows(*sms, methods);
    const std::pair<int32_t, const char*> messages[] = {
        {3921, "onsendmessage"}, {3922, "onrecvmessage"}, {3923, "cansendmessage"},
        {3924, "ondeletemessage"}, {3925, "onerror"}, {3926, "onreadmessagelist"}, {3927, ""},
    };
    for (const auto& [number, event] : messages)
        EXPECT_EQ(device_test::MessageEvent(*sms, number), event) << number;

    Cy_ObjectPtrT<Cy_SmsMessage> message = Cy_SmsMessage::Create();
    ASSERT_NE(message.Get(), nullptr);
    const device_test::PropRowExpected messageRows[] = {
        {"smsid", 0, "SmsMessage Smsid Property", "", nullptr, 0x40, 8, false},
        {"phonenumber", 1, "SmsMessage Phonenumber Property", "", nullptr, 0x40, 8, false},
        {"message", 1, "SmsMessage Message Property", "", nullptr, 0x40, 8, false},
        {"type", 1, "SmsMessage Type Property", "0", &g_Enum_SmsType, 0x40, 8, false},
        {"date", 5, "SmsMessage Date Property", "", nullptr, 0x40, 8, false},
    };
    device_test::ExpectPropRows(*message, messageRows);
    EXPECT_EQ(Read(*message, "type"), "unknown");
    EXPECT_EQ(message->GetClassObjectBase(), Cy_SmsMessage::GetClassObject());
}

}  // namespace
