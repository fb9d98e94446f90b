// The contacts a store posts with the set's success message in mobile
// mode: every part of a full list lands in its own place (the six name
// texts in their own parts, the records of each contact after those of the
// one before, photo bytes that decode and ones that do not), left-out
// parts keep a new contact's values, and a list that fails any check
// leaves the info's defaults while the event still fires once. Also the
// error message's values.
#include "tests/Contacts/ContactValues.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Contacts/Cy_Contact.h"
#include "lumdevice/Contacts/Cy_ContactSet.h"
#include "lumdevice/Contacts/Cy_ReceivedContacts.h"
#include "lumdevice/EventInfo/Cy_ContactSetEventInfos.h"

#include "lumbase/ScriptLib/Cy_JDateObject.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using contact_test::BytesOf;
using contact_test::Ints;
using contact_test::ObjectValue;
using contact_test::Text;
using contact_test::TextOf;
using contact_test::Texts;
using contact_test::Values;

// Posts value lists to a ContactSet in mobile mode and inspects the event info that reaches the
// script. Receive carries most tests: it posts a list, pumps until the script's count has gone up
// by one and fetches the global last, where on_success stored the info. FullList supplies a valid
// list that tests use whole or with one value replaced, and RecordsOf turns an array of records
// into one comparable text. The script's count, last and errors run on through all messages of a
// test, so checks compare with the state before.
constexpr const char* kScript = R"(
var count = 0;
var last = null;
var errors = "";
function on_success(obj, e) { count++; last = e; }
function on_error(obj, e) { errors += e.statuscode + "|" + e.errormsg + ";"; }
function listen() {
    cs.addEventHandler("onsuccess", on_success, this);
    cs.addEventHandler("onerror", on_error, this);
}
function seen() { return "" + count; }
function errors_seen() { return errors; }
function birthdays() {
    var first = last.contacts[0].birthday;
    return (first instanceof Date) + " " + first.getFullYear() + " " + last.contacts[1].birthday;
}
)";

Cy_Variant Blob(const Cy_Buffer& bytes)
{
    return Cy_Variant(bytes);
}

Cy_Variant DateValue(int year, int month, int day)
{
    Cy_Variant value;
    value.SetDateTime(year, month, day, 12, 0, 0, 0);
    return value;
}

// Two contacts with every part a store may send; categories left out
// with the integer 0.
std::vector<Cy_Variant> FullList(const Cy_Buffer& png)
{
    // Position decides meaning. Index 0 is the number of contacts, 1 the uniqueids, 2 six name
    // texts per contact, 3 to 5 nicknames, birthdays and notes. From 6 to 19 come pairs, record
    // counts per contact followed by the texts of all records: phones, emails, ims, categories,
    // urls, addresses, organizations. 20 holds photo counts, 21 byte counts, 22 the byte blocks
    // and 23 the reason. The sizes have to agree: phone counts 1 and 2 with three texts a record
    // need the 9 texts at index 7.
    return {
        Cy_Variant(int32_t(2)),
        Ints({101, 102}),
        Texts({"disp0", "fam0", "given0", "mid0", "pre0", "suf0", "disp1", "fam1", "given1", "mid1", "pre1", "suf1"}),
        Texts({"nick0", "nick1"}),
        Values({DateValue(1990, 5, 17), Cy_Variant()}),
        Texts({"note0", "note1"}),
        Ints({1, 2}),
        Texts({"mobile", "010-1", "own", "work", "02-2", "desk", "fax", "02-3", ""}),
        Ints({0, 1}),
        Texts({"home", "b@example.org", "mail"}),
        Ints({1, 0}),
        Texts({"chat", "kim", "main"}),
        Cy_Variant(int32_t(0)),
        Cy_Variant(int32_t(0)),
        Ints({1, 1}),
        Texts({"home", "a.example", "", "work", "b.example", "w"}),
        Ints({0, 1}),
        Texts({"home", "KR", "04524", "Seoul", "Jung", "Sejong-daero 110", "office"}),
        Ints({1, 0}),
        Texts({"work", "Lumetra", "Engines", "Engineer", "job"}),
        Ints({1, 2}),
        Ints({png.GetLength(), 5, 0}),
        Values({Blob(png), Blob(BytesOf("not an image")), Cy_Variant()}),
        Cy_Variant(int32_t(7)),
    };
}

class ReceivedContacts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Leaves set null when the application can't be used here; each test of the fixture checks
        // for that before it does anything.
        if (!device_test::StartOrSkip(app))
            return;
        form = app.Build("<ContactSet id=\"cs\"/>", kScript);
        ASSERT_NE(form, nullptr);
        set = device_test::ObjectOf<Cy_ContactSet>(*form, "cs");
        ASSERT_NE(set, nullptr);
        (void)app.Call("listen");
    }

    // Posts values as a store does and waits for one more event; the info
    // it fired, or null.
    Cy_ContactSetEventInfo* Receive(std::span<const Cy_Variant> values)
    {
        // The wait is relative because the script's count isn't reset between messages: if it
        // stands at "3", this call waits for "4".
        const std::string before = app.Call("seen");
        EXPECT_EQ(device_test::PostListToObject(app, set, Cy_ContactSet::kMsgSuccess, values), 0);
        const std::string after = std::to_string(std::stoi(before) + 1);
        EXPECT_TRUE(app.PumpUntil([&] { return app.Call("seen") == after; }));
        // One more pump after the awaited event gives a second one the chance to arrive, which the
        // next check would then catch.
        app.PumpPending();
        EXPECT_EQ(app.Call("seen"), after) << "one event per message";
        Cy_Variant last;
        EXPECT_EQ(form->GetVariable(Cy_XString("last"), last, 0), 0);
        // Kept in the member so that the returned pointer stays valid until the next Receive,
        // which replaces it. Null if the script's value isn't a success info.
        info = dynamic_cast<Cy_ContactSetEventInfo*>(last.Deref().ToObject());
        return info.Get();
    }

    // Null when the element is of another class. Callers check the number of contacts before they
    // pass an index.
    static Cy_Contact* ContactAt(const Cy_ContactSetEventInfo& info, int k)
    {
        return dynamic_cast<Cy_Contact*>(info.contacts->GetObjectAt(k));
    }

    device_test::DeviceApplication app;
    // Constructed with the fixture, so it is in place before SetUp starts the application, and
    // destroyed before app because it is declared after it.
    device_test::MobileMode mobile;
    Cy_FormBase* form = nullptr;
    Cy_ContactSet* set = nullptr;
    Cy_ObjectPtrT<Cy_ContactSetEventInfo> info;
};

std::string PartOf(const Cy_Contact& contact, Cy_Contactname::Part part)
{
    return TextOf(contact.contactname->GetPart(part)->GetText());
}

// The texts of every record of an array, "|" between fields, ";" after
// each record.
template <class Record, size_t Width>
std::string RecordsOf(const Cy_ObjectArrayObject& array, Cy_XString Record::* const (&fields)[Width])
{
    // The member pointers choose the fields and their order, and Width comes from the array
    // passed. With kField a phone record gives "mobile|010-1|own;", and an empty array gives an
    // empty text.
    std::string out;
    for (int i = 0; i < array.GetCount(); ++i) {
        const auto* record = dynamic_cast<const Record*>(array.GetObjectAt(i));
        // A foreign element ends the text with a mark that no expected value contains, so the
        // comparison fails instead of crashing on a null record.
        if (!record)
            return out + "<not a record>";
        // The separator goes before every field but the first, so an empty last field stays
        // visible: "fax|02-3|;".
        for (size_t f = 0; f < Width; ++f)
            out += (f ? "|" : "") + TextOf(record->*fields[f]);
        out += ";";
    }
    return out;
}

constexpr Cy_XString Cy_ContactField::*kField[] = {&Cy_ContactField::type, &Cy_ContactField::value,
                                                   &Cy_ContactField::label};
// A store sends three texts for an im, so the last two fields stay empty and a record reads
// "chat|kim|main||;".
constexpr Cy_XString Cy_ContactIM::*kIM[] = {&Cy_ContactIM::type, &Cy_ContactIM::value, &Cy_ContactIM::label,
                                             &Cy_ContactIM::protocoltype, &Cy_ContactIM::protocollabel};
constexpr Cy_XString Cy_ContactAddress::*kAddress[] = {
    &Cy_ContactAddress::type,   &Cy_ContactAddress::country, &Cy_ContactAddress::postcode, &Cy_ContactAddress::city,
    &Cy_ContactAddress::region, &Cy_ContactAddress::street,  &Cy_ContactAddress::label};
constexpr Cy_XString Cy_ContactOrganization::*kOrganization[] = {
    &Cy_ContactOrganization::type, &Cy_ContactOrganization::company, &Cy_ContactOrganization::department,
    &Cy_ContactOrganization::title, &Cy_ContactOrganization::label};

TEST_F(ReceivedContacts, EveryPartLandsInItsPlace)
{
    if (!set)
        return;
    // Unequal sides, so that a swapped width and height would fail the size check below.
    const Cy_Buffer png = contact_test::MakePng(3, 2);
    const std::vector<Cy_Variant> values = FullList(png);
    const Cy_ContactSetEventInfo* received = Receive(values);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->reason, 7);
    ASSERT_EQ(received->contacts->GetCount(), 2);
    const Cy_Contact* first = ContactAt(*received, 0);
    const Cy_Contact* second = ContactAt(*received, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first->GetTypeName(), "Contact");

    // Six different texts, each in its own part.
    const struct {
        Cy_Contactname::Part part;
        const char* first;
        const char* second;
    } names[] = {
        {Cy_Contactname::DisplayName, "disp0", "disp1"}, {Cy_Contactname::FamilyName, "fam0", "fam1"},
        {Cy_Contactname::GivenName, "given0", "given1"}, {Cy_Contactname::MiddleName, "mid0", "mid1"},
        {Cy_Contactname::Prefix, "pre0", "pre1"},        {Cy_Contactname::Suffix, "suf0", "suf1"},
    };
    for (const auto& name : names) {
        EXPECT_EQ(PartOf(*first, name.part), name.first);
        EXPECT_EQ(PartOf(*second, name.part), name.second);
    }
    EXPECT_EQ(first->uniqueid, 101);
    EXPECT_EQ(second->uniqueid, 102);
    EXPECT_EQ(TextOf(first->nickname), "nick0");
    EXPECT_EQ(TextOf(second->note), "note1");
    // The first contact's posted date comes back as a Date in 1990; the empty value posted for the
    // second leaves its birthday undefined.
    EXPECT_EQ(app.Call("birthdays"), "true 1990 undefined");

    // Each contact's records follow the ones of the contact before.
    EXPECT_EQ(RecordsOf(*first->phonenumbers, kField), "mobile|010-1|own;");
    // The counts 1 and 2 divide the nine texts: the first contact takes texts 0 to 2 and the
    // second takes 3 to 8 as two records.
    EXPECT_EQ(RecordsOf(*second->phonenumbers, kField), "work|02-2|desk;fax|02-3|;");
    EXPECT_EQ(RecordsOf(*first->emails, kField), "");
    // With counts 0 and 1 the first contact takes no texts, so the single record belongs to the
    // second.
    EXPECT_EQ(RecordsOf(*second->emails, kField), "home|b@example.org|mail;");
    EXPECT_EQ(RecordsOf(*first->ims, kIM), "chat|kim|main||;");
    EXPECT_EQ(RecordsOf(*second->ims, kIM), "");
    EXPECT_EQ(first->categories->GetCount() + second->categories->GetCount(), 0);
    EXPECT_EQ(RecordsOf(*first->urls, kField), "home|a.example|;");
    EXPECT_EQ(RecordsOf(*second->urls, kField), "work|b.example|w;");
    EXPECT_EQ(RecordsOf(*first->addresses, kAddress), "");
    EXPECT_EQ(RecordsOf(*second->addresses, kAddress), "home|KR|04524|Seoul|Jung|Sejong-daero 110|office;");
    EXPECT_EQ(RecordsOf(*first->organizations, kOrganization), "work|Lumetra|Engines|Engineer|job;");
    EXPECT_EQ(RecordsOf(*second->organizations, kOrganization), "");

    // The PNG decodes into an image of its size; bytes that are no image,
    // and a photo without bytes, join without one.
    ASSERT_EQ(first->photos->GetCount(), 1);
    const auto* photo = dynamic_cast<const Cy_ContactPhoto*>(first->photos->GetObjectAt(0));
    ASSERT_NE(photo, nullptr);
    auto* image = dynamic_cast<Cy_Image*>(photo->GetImageData());
    ASSERT_NE(image, nullptr);
    int width = 0;
    int height = 0;
    ASSERT_EQ(Cy_ImageLoader::GetImageSize(image->GetLoadedImage(), &width, &height, 0), 0);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    // The pixels are the posted ones: encoded again they give the same bytes.
    Cy_Buffer again;
    Cy_ImageLoader::Startup();
    // The format, resolution and quality arguments have to stay the same as in MakePng, otherwise
    // equal pixels could encode to different bytes and the comparison would mean nothing.
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&again, image->GetLoadedImage(), CY_IMAGETYPE_PNG, 0, 96, 96, 100), 0);
    Cy_ImageLoader::Shutdown();
    EXPECT_EQ(device_test::Bytes(again), device_test::Bytes(png));
    ASSERT_EQ(second->photos->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto* without = dynamic_cast<const Cy_ContactPhoto*>(second->photos->GetObjectAt(i));
        ASSERT_NE(without, nullptr);
        EXPECT_EQ(without->GetImageData(), nullptr);
    }
}

// What a store leaves out, a new contact has: a count alone gives that
// many plain contacts.
TEST_F(ReceivedContacts, LeftOutPartsKeepANewContactsValues)
{
    if (!set)
        return;
    // A list may stop after the count; the values behind it count as left out.
    const Cy_Variant countOnly[] = {Cy_Variant(int32_t(3))};
    const Cy_ContactSetEventInfo* received = Receive(countOnly);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->reason, 0);
    ASSERT_EQ(received->contacts->GetCount(), 3);
    for (int k = 0; k < 3; ++k) {
        const Cy_Contact* contact = ContactAt(*received, k);
        ASSERT_NE(contact, nullptr);
        EXPECT_EQ(contact->uniqueid, 0);
        EXPECT_TRUE(contact->contactname->ChkDefault());
        EXPECT_TRUE(contact->nickname.IsEmpty());
        EXPECT_TRUE(contact->birthday.IsEmpty());
        EXPECT_EQ(contact->phonenumbers->GetCount() + contact->photos->GetCount(), 0);
    }

    // No contacts, and a reason.
    std::vector<Cy_Variant> none(24);
    // The list has its full length of 24, but an empty value counts as left out just like one
    // beyond the end. Index 23 is still read as the reason.
    none[0] = Cy_Variant(int32_t(0));
    none[23] = Cy_Variant(int32_t(5));
    received = Receive(none);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->contacts->GetCount(), 0);
    EXPECT_EQ(received->reason, 5);

    // Records without their counts add nothing.
    std::vector<Cy_Variant> recordsOnly(24);
    recordsOnly[0] = Cy_Variant(int32_t(1));
    // Index 7 holds the three texts of one phone record while its counts at index 6 stay empty.
    // The list is accepted and its one contact is built, but no record is given to it.
    recordsOnly[7] = Texts({"mobile", "010", ""});
    received = Receive(recordsOnly);
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->contacts->GetCount(), 1);
    EXPECT_EQ(ContactAt(*received, 0)->phonenumbers->GetCount(), 0);
}

// One value of the full list replaced at a time: each list fails a check,
// builds nothing and still fires once with the defaults.
TEST_F(ReceivedContacts, ListsThatFailACheckLeaveTheDefaults)
{
    if (!set)
        return;
    const Cy_Buffer png = contact_test::MakePng(2, 2);
    const Cy_ObjectPtrT<Cy_ContactField> field = contact_test::Make<Cy_ContactField>();
    struct Row {
        const char* why;
        int at;
        Cy_Variant value;
    };
    // The sizes are those for two contacts: 12 name texts, 9 phone texts and 7 address texts, so
    // 11, 8 or 12, and 6 are refused. The counts -1 and 4 add up to the right 3 and would match
    // the phone texts in total, so the sign of each count has to be checked by itself. A byte
    // count may not exceed the length of its block.
    const Row rows[] = {
        {"the count as text", 0, Text("2")},
        {"an array passed as an address", 1, Cy_Variant(int32_t(0x7f001000))},
        {"texts where integers belong", 1, Texts({"101", "102"})},
        {"too few uniqueids", 1, Ints({101})},
        {"too many uniqueids", 1, Ints({101, 102, 103})},
        {"a name text short", 2, Texts({"a", "b", "c", "d", "e", "f", "a", "b", "c", "d", "e"})},
        {"a record object for the names", 2, ObjectValue(field.Get())},
        {"a nested array for a birthday", 4, Values({Values({DateValue(1990, 1, 1)}), Cy_Variant()})},
        {"a byte block for a birthday", 4, Values({Blob(png), Cy_Variant()})},
        {"a negative record count", 6, Ints({-1, 4})},
        {"one phone record short", 7, Texts({"mobile", "010-1", "own", "work", "02-2", "desk", "fax", "02-3"})},
        {"one phone record over", 7, Texts({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"})},
        {"address records of six texts", 17, Texts({"home", "KR", "04524", "Seoul", "Jung", "office"})},
        {"photo counts as a text", 20, Text("1,2")},
        {"a byte count beyond its block", 21, Ints({png.GetLength() + 1, 5, 0})},
        {"a negative byte count", 21, Ints({png.GetLength(), -5, 0})},
        {"photo bytes as an address", 22, Values({Cy_Variant(int32_t(0x7f002000)), Blob(BytesOf("x")), Cy_Variant()})},
        {"photo bytes as a text", 22, Values({Text("89504e47"), Blob(BytesOf("not an image")), Cy_Variant()})},
        {"photo bytes not in an array", 22, Blob(png)},
        {"the reason as text", 23, Text("7")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // A new full list for each row, so that exactly one value differs from a list that is
        // accepted.
        std::vector<Cy_Variant> values = FullList(png);
        values[size_t(row.at)] = row.value;
        const Cy_ContactSetEventInfo* received = Receive(values);
        ASSERT_NE(received, nullptr);
        // Nothing is built in part: one bad value at any index leaves no contacts at all, and the
        // reason stays 0 although 7 was posted wherever that value wasn't the one replaced.
        EXPECT_EQ(received->contacts->GetCount(), 0);
        EXPECT_EQ(received->reason, 0);
    }
    // A list longer than any store sends.
    std::vector<Cy_Variant> longer = FullList(png);
    // The 25th value makes the list too long, although the 24 before it are those of an accepted
    // list.
    longer.push_back(Cy_Variant(int32_t(1)));
    const Cy_ContactSetEventInfo* received = Receive(longer);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->contacts->GetCount(), 0);
    EXPECT_EQ(received->reason, 0);
}

// The count alone makes that many contacts, up to the most one message
// may carry.
TEST_F(ReceivedContacts, TheCountIsBounded)
{
    if (!set)
        return;
    // Zero contacts is the sign of a refused count here. kMaxContacts itself is accepted and one
    // more is not; a double passes when it is whole, so 2.0 makes two contacts and 2.5 makes none.
    const struct {
        Cy_Variant count;
        int contacts;
    } rows[] = {
        {Cy_Variant(int32_t(-1)), 0},
        {Cy_Variant(int32_t(Cy_ReceivedContacts::kMaxContacts + 1)), 0},
        {Cy_Variant(int32_t(INT32_MAX)), 0},
        {Cy_Variant(2.0), 2},
        {Cy_Variant(2.5), 0},
        {Cy_Variant(int32_t(Cy_ReceivedContacts::kMaxContacts)), Cy_ReceivedContacts::kMaxContacts},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.contacts);
        const Cy_ContactSetEventInfo* received = Receive(std::span<const Cy_Variant>(&row.count, 1));
        ASSERT_NE(received, nullptr);
        EXPECT_EQ(received->contacts->GetCount(), row.contacts);
    }
}

// The error message: a status and a text; what is left out keeps its
// default, a list of another shape leaves both.
TEST_F(ReceivedContacts, ErrorValuesAsPosted)
{
    if (!set)
        return;
    // The two values are checked together. A list with a good status but an array in place of the
    // text, or with a third value, leaves the status at 0 as well, while a status alone is kept
    // and the text stays empty.
    const struct {
        std::vector<Cy_Variant> values;
        const char* seen;
    } rows[] = {
        {{Cy_Variant(int32_t(1101)), Text("text")}, "1101|text;"},
        {{Cy_Variant(int32_t(1101))}, "1101|;"},
        {{}, "0|;"},
        {{Text("text"), Cy_Variant(int32_t(1101))}, "0|;"},
        {{Cy_Variant(int32_t(1101)), Text("text"), Text("more")}, "0|;"},
        {{Cy_Variant(int32_t(1101)), Ints({1})}, "0|;"},
    };
    // Grows with the script's errors text, which isn't cleared between rows: after two rows both
    // read "1101|text;1101|;". Even a message that leaves the defaults adds "0|;", so the wait can
    // see it arrive.
    std::string expected;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seen);
        expected += row.seen;
        ASSERT_EQ(device_test::PostListToObject(app, set, Cy_ContactSet::kMsgError, row.values), 0);
        EXPECT_TRUE(app.PumpUntil([&] { return app.Call("errors_seen") == expected; }));
    }
    // A last pump, so that an extra event after the final row would still show in the text.
    app.PumpPending();
    EXPECT_EQ(app.Call("errors_seen"), expected);
}

}  // namespace
