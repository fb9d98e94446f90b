// The contact classes in a form: the set's four methods answer and post
// nothing, a form's contact makes its birthday a script Date and a
// script-made one keeps it, and on a desktop the set's messages fire their
// events with the infos' defaults whatever values they carry.
#include "tests/Contacts/ContactValues.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Contacts/Cy_Contact.h"
#include "lumdevice/Contacts/Cy_ContactSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using contact_test::Ints;
using contact_test::Make;
using contact_test::ObjectValue;
using contact_test::Text;
using contact_test::Texts;

// Puts a ContactSet and a Contact in a form and drives them by native calls, by script functions
// and by posted messages. SetUp starts the application, builds the form and looks up both objects
// by their ids. The script's handlers append a line to log for each event, and read returns that
// log, which is how a test sees what fired. Posted messages wait until the application is pumped,
// so a test that expects events calls listen, posts, pumps and then reads, in that order.
constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

constexpr const char* kObjects = "<ContactSet id=\"cs\"/><Contact id=\"c\"/>";

constexpr const char* kScript = R"(
var log = "";
function on_success(obj, e) { log += "onsuccess " + e.contacts.length + " " + e.reason + ";"; }
function on_error(obj, e) { log += "onerror " + e.statuscode + " " + e.errormsg + ";"; }
function listen() {
    cs.addEventHandler("onsuccess", on_success, this);
    cs.addEventHandler("onerror", on_error, this);
}
function read() { return log; }
function answers() {
    return "" + cs.append(c) + " " + cs.append(new ContactField()) + " " + cs.update(new Contact()) + " " +
        cs.query("name", -1) + " " + cs.query("name", -2);
}
function too_few() { try { cs.query("name"); return "no error"; } catch (e) { return "error"; } }
function fields() {
    var f = new ContactField();
    f.value = "010";
    c.phonenumbers = f;
    c.phonenumbers = f;
    c.phonenumbers = new ContactAddress();
    f.label = "shared";
    return c.phonenumbers.length + " " + c.phonenumbers[1].value + " " + c.phonenumbers[0].label;
}
function birthdays() {
    c.birthday = 86400000;
    var made = new Contact();
    made.birthday = 86400000;
    return (c.birthday instanceof Date) + " " + c.birthday.getTime() + " " + made.birthday;
}
)";

class ContactScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        // When the application can't be used here SetUp returns with form still null, and every
        // test of the fixture returns at once on that null.
        if (!device_test::StartOrSkip(app))
            return;
        form = app.Build(kObjects, kScript);
        ASSERT_NE(form, nullptr);
        set = device_test::ObjectOf<Cy_ContactSet>(*form, "cs");
        contact = device_test::ObjectOf<Cy_Contact>(*form, "c");
        ASSERT_NE(set, nullptr);
        ASSERT_NE(contact, nullptr);
    }

    device_test::DeviceApplication app;
    Cy_FormBase* form = nullptr;
    Cy_ContactSet* set = nullptr;
    Cy_Contact* contact = nullptr;
};

TEST_F(ContactScript, MethodsAnswerAndPostNothing)
{
    if (!form)
        return;
    (void)app.Call("listen");
    const Cy_ObjectPtrT<Cy_Contact> other = Make<Cy_Contact>();
    const Cy_ObjectPtrT<Cy_ContactField> field = Make<Cy_ContactField>();
    const Cy_Variant aContact = ObjectValue(other.Get());
    const Cy_Variant aField = ObjectValue(field.Get());
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
        const char* answer;  // "77": the result left as the caller set it
    };
    // The query rows show the rule for its two arguments: a text, which may be empty, and a whole
    // number not below -1. So 2.0 and -1.0 pass although they are doubles, while 1.5, -2 and the
    // text "1" give false. A bad value still returns code 0; a wrong number of arguments gives an
    // error code.
    const Row rows[] = {
        {"append", {aContact}, 0, "true"},
        {"append", {aField}, 0, "false"},
        {"append", {Text("contact")}, 0, "false"},
        {"append", {}, kTooFew, "77"},
        {"append", {aContact, aContact}, kTooMany, "77"},
        {"update", {aContact}, 0, "true"},
        {"update", {aField}, 0, "false"},
        {"update", {}, kTooFew, "77"},
        {"update", {aContact, aField}, kTooMany, "77"},
        {"query", {Text("name"), Cy_Variant(int32_t(-1))}, 0, "true"},
        {"query", {Text("name"), Cy_Variant(int32_t(0))}, 0, "true"},
        {"query", {Text(""), Cy_Variant(int32_t(500))}, 0, "true"},
        {"query", {Text("name"), Cy_Variant(int32_t(-2))}, 0, "false"},
        {"query", {Text("name"), Cy_Variant(1.5)}, 0, "false"},
        {"query", {Text("name"), Cy_Variant(2.0)}, 0, "true"},
        {"query", {Text("name"), Cy_Variant(-1.0)}, 0, "true"},
        {"query", {Text("name"), Text("1")}, 0, "false"},
        {"query", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1))}, 0, "false"},
        {"query", {Text("name")}, kTooFew, "77"},
        {"query", {}, kTooFew, "77"},
        {"query", {Text("name"), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1))}, kTooMany, "77"},
        {"remove", {Text("7")}, 0, "77"},
        {"remove", {}, kTooFew, "77"},
        {"remove", {Text("7"), Text("8")}, kTooMany, "77"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.method << " with " << row.args.size());
        // Preset to 77 so that a method that writes no result can be told from one that answers;
        // remove leaves it alone even when it succeeds.
        Cy_Variant result(int32_t(77));
        EXPECT_EQ(set->CallMethod(Cy_XString(row.method), row.args.data(), int(row.args.size()), result), row.code);
        EXPECT_EQ(contact_test::TextOf(result.Deref().ToString()), row.answer);
    }
    // A count without its argument list.
    const struct {
        const char* method;
        int argc;
        int32_t code;
    } bare[] = {{"query", 2, 0}, {"append", 1, kTooMany}, {"update", 1, kTooMany}, {"remove", 1, kTooMany}};
    // With a null list query returns 0 and writes no result, while the other three answer kTooMany
    // even though a count of 1 is the right number for them.
    for (const auto& row : bare) {
        SCOPED_TRACE(row.method);
        Cy_Variant result(int32_t(77));
        EXPECT_EQ(set->CallMethod(Cy_XString(row.method), nullptr, row.argc, result), row.code);
        EXPECT_EQ(contact_test::TextOf(result.Deref().ToString()), "77");
    }
    // Anything the calls had queued would be delivered here, with handlers already attached, so an
    // empty log means nothing was posted.
    app.PumpPending();
    EXPECT_EQ(app.Call("read"), "");
    EXPECT_EQ(contact->phonenumbers->GetCount(), 0);
}

TEST_F(ContactScript, ScriptSeesTheAnswers)
{
    if (!form)
        return;
    EXPECT_EQ(app.Call("answers"), "true false true true false");
    EXPECT_EQ(app.Call("too_few"), "error");
}

TEST_F(ContactScript, ArrayPropertiesAppendSharedRecords)
{
    if (!form)
        return;
    // The field is appended twice and the address ignored, which gives 2. The label is set after
    // both appends and read from element 0, while "010" comes from element 1: both are the one
    // record f.
    EXPECT_EQ(app.Call("fields"), "2 010 shared");
}

TEST_F(ContactScript, BirthdayIsAScriptDateOnlyWithAnApplication)
{
    if (!form)
        return;
    // The form's contact turns the number into a Date with the same time value; the contact made
    // by new keeps its birthday undefined.
    EXPECT_EQ(app.Call("birthdays"), "true 86400000 undefined");
}

// On a desktop the handlers copy nothing: the success info holds an empty
// array and reason 0, the error info its defaults, one event each.
TEST_F(ContactScript, DesktopMessagesFireWithDefaults)
{
    if (!form)
        return;
    (void)app.Call("listen");
    // These are 24 values in the layout a store uses, one contact with uniqueid 5 and the reason 9
    // at the end. The expected log still shows no contacts and reason 0, so the values have no
    // effect on a desktop.
    ASSERT_EQ(device_test::PostToObject(app, set, Cy_ContactSet::kMsgSuccess,
                                        {Cy_Variant(int32_t(1)), Ints({5}), Texts({"a", "b", "c", "d", "e", "f"}),
                                         Texts({"nick"}), Cy_Variant(), Texts({"note"}), Cy_Variant(), Cy_Variant(),
                                         Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(),
                                         Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(),
                                         Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(),
                                         Cy_Variant(int32_t(9))}),
              0);
    ASSERT_EQ(device_test::PostToObject(app, set, Cy_ContactSet::kMsgError,
                                        {Cy_Variant(int32_t(1101)), Text("text")}),
              0);
    // The error is posted last, so its line marks the end of the wait. The exact log then shows
    // the order and one event for each message.
    EXPECT_TRUE(app.PumpUntil([&] { return app.Call("read").find("onerror") != std::string::npos; }));
    EXPECT_EQ(app.Call("read"), "onsuccess 0 0;onerror 0 ;");
}

// Without a handler nothing fires, and a handler added afterwards hears
// nothing of the message that came before it.
TEST_F(ContactScript, MessageWithoutAHandlerFiresNothing)
{
    if (!form)
        return;
    ASSERT_EQ(device_test::PostToObject(app, set, Cy_ContactSet::kMsgSuccess, {Cy_Variant(int32_t(0))}), 0);
    // A waiting message holds a reference to the set. The count is taken before the pump and has
    // to fall once the message is handled, even with no handler to call.
    const int32_t held = set->GetRefCount();
    EXPECT_GE(app.PumpPending(), 1);
    EXPECT_LT(set->GetRefCount(), held);
    (void)app.Call("listen");
    app.PumpPending();
    EXPECT_EQ(app.Call("read"), "");

    // With handlers but the active flag off: nothing either.
    set->SetActive(0);
    ASSERT_EQ(device_test::PostToObject(app, set, Cy_ContactSet::kMsgSuccess, {Cy_Variant(int32_t(0))}), 0);
    ASSERT_EQ(device_test::PostToObject(app, set, Cy_ContactSet::kMsgError, {Cy_Variant(int32_t(1))}), 0);
    // Both messages are still taken from the queue; the inactive set just doesn't fire them.
    EXPECT_GE(app.PumpPending(), 2);
    EXPECT_EQ(app.Call("read"), "");
}

}  // namespace
