// The contact record classes on their own: their member rows, the arrays'
// type identity, the array rule of a contact's properties, the name and
// the photo, and a birthday with no application behind it.
#include "tests/Contacts/ContactValues.h"

#include "lumdevice/Contacts/Cy_Contact.h"
#include "lumdevice/Contacts/Cy_ContactArrays.h"
#include "lumdevice/Contacts/Cy_ContactSet.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using contact_test::CountOf;
using contact_test::Make;
using contact_test::ObjectValue;
using contact_test::Read;
using contact_test::Text;

// Exercises the contact record classes one object at a time, with no form or posted message
// involved. Make creates an object through its class object, and the tests then reach it by name
// or number: the Find calls return table rows, while SetProperty and GetProperty move values.
// PropRow states what a property's row has to hold, and ExpectPropRows compares it with the
// class's table. A setter can answer 0 and still ignore the value, so the tests read the state
// back after writing. Every test builds its own objects, so none depends on another having run.
struct PropRow {
    const char* name;
    int32_t typeCode;
    std::string description;
    const char* defaultText;
    uint32_t flags;
    bool writable;
};

// Checks the listed rows and nothing else, so a property the class has beyond them goes unnoticed.
// The ASSERT leaves this function alone: after a name that isn't found the later rows are skipped,
// but the calling test goes on with its next statement.
void ExpectPropRows(const Cy_Object& object, const std::vector<PropRow>& rows)
{
    for (const PropRow& row : rows) {
        SCOPED_TRACE(row.name);
        const _MAP_OBJPROP_INFO* info = object.FindObjPropInfo(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->info.typeCode, row.typeCode);
        EXPECT_STREQ(info->info.helpText, row.description.c_str());
        EXPECT_STREQ(info->info.defaultText, row.defaultText);
        EXPECT_EQ(info->info.flags, row.flags);
        EXPECT_EQ(info->info.category, CY_DEVICE_CATEGORY_PROPERTY);
        // Writable means that the row has a by-value setter; no value is written to find out.
        EXPECT_EQ(info->info.setter.byValue != nullptr, row.writable);
    }
}

// Two rows stand out. uniqueid is the one property expected without a setter and the one with
// flags other than 0; contactname is the one whose default text isn't empty. The eight array
// properties share type code 100 with contactname.
TEST(ContactRows, ContactPropertiesAsDeclared)
{
    Cy_ObjectPtrT<Cy_Contact> contact = Make<Cy_Contact>();
    ExpectPropRows(*contact, {
                                 {"uniqueid", 0, "Contact UniqueId Property", "", 0x60, false},
                                 {"contactname", 100, "Contact ContactName Property", "-1", 0, true},
                                 {"nickname", 1, "Contact NickName Property", "", 0, true},
                                 {"birthday", 3, "Contact BirthDay Property", "", 0, true},
                                 {"note", 1, "Contact Note Property", "", 0, true},
                                 {"phonenumbers", 100, "Contact PhoneNumbers Property", "", 0, true},
                                 {"emails", 100, "Contact Emails Property", "", 0, true},
                                 {"ims", 100, "Contact Ims Property", "", 0, true},
                                 {"categories", 100, "Contact Categories Property", "", 0, true},
                                 {"urls", 100, "Contact Urls Property", "", 0, true},
                                 {"addresses", 100, "Contact Addresses Property", "", 0, true},
                                 {"organizations", 100, "Contact Organizations Property", "", 0, true},
                                 {"photos", 100, "Contact Photos Property", "", 0, true},
                             });
    // No methods of its own: the device object's (the event-handler
    // methods) and nothing more.
    EXPECT_EQ(contact->GetObjMethodMapCount(), CyObjMapCount(Cy_DeviceObject::GetMethodMapList()));
}

TEST(ContactRows, RecordPropertiesAsDeclared)
{
    // Builds rows that differ in name and description alone: type code 1, empty default, flags 0,
    // writable. For "ContactField" and {"type", "Type"} it gives the name "type" and the
    // description "ContactField Type Property".
    const auto texts = [](const char* cls, std::vector<std::pair<const char*, const char*>> names) {
        std::vector<PropRow> rows;
        // The word is passed beside the name because its capitals can't be derived: "postcode" has
        // to give "PostCode".
        for (const auto& [name, word] : names)
            rows.push_back({name, 1, std::string(cls) + " " + word + " Property", "", 0, true});
        return rows;
    };
    std::vector<PropRow> field = texts("ContactField", {{"type", "Type"}, {"value", "Value"}, {"label", "Label"}});
    std::vector<PropRow> address =
        texts("ContactAddress", {{"type", "Type"}, {"country", "Country"}, {"postcode", "PostCode"}, {"city", "City"},
                                 {"region", "Region"}, {"street", "Street"}, {"label", "Label"}});
    std::vector<PropRow> organization =
        texts("ContactOrganization", {{"type", "Type"}, {"company", "Company"}, {"department", "Department"},
                                      {"title", "Title"}, {"label", "Label"}});
    std::vector<PropRow> im = texts("ContactIM", {{"type", "Type"}, {"value", "Value"}, {"label", "Label"},
                                                  {"protocoltype", "ProtocolType"}, {"protocollabel", "ProtocolLabel"}});
    ExpectPropRows(*Make<Cy_ContactField>(), field);
    ExpectPropRows(*Make<Cy_ContactAddress>(), address);
    ExpectPropRows(*Make<Cy_ContactOrganization>(), organization);
    ExpectPropRows(*Make<Cy_ContactIM>(), im);
    ExpectPropRows(*Make<Cy_ContactPhoto>(), {
                                                 {"imagedata", 100, "ContactPhoto Imagedata Property", "", 0, true},
                                                 {"label", 100, "ContactPhoto Label Property", "", 0, true},
                                                 {"type", 100, "ContactPhoto Type Property", "", 0, true},
                                                 {"url", 100, "ContactPhoto URL Property", "", 0, true},
                                             });
}

// An event has a row in two tables, one found by name among the properties and one found by number
// among the messages. The test ties them together: 3960 has to lead back to "onsuccess" and 3961
// to "onerror", so swapped numbers fail.
TEST(ContactRows, SetMethodsEventsAndMessages)
{
    Cy_ObjectPtrT<Cy_ContactSet> set = Make<Cy_ContactSet>();
    const struct {
        const char* name;
        const char* signature;
    } methods[] = {
        {"query", "query(strQueryInfo[, nResultCnt])"},
        {"append", "append(objContact)"},
        {"update", "update(objContact)"},
        {"remove", "remove(strUniqueID)"},
    };
    for (const auto& method : methods) {
        SCOPED_TRACE(method.name);
        const _MAP_OBJMETHOD_INFO* info = set->FindObjMethodInfo(method.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->info.methodCount, 1);
        EXPECT_EQ(info->info.methodFlag, 16);
        EXPECT_STREQ(info->info.helpText, method.signature);
    }
    const struct {
        const char* name;
        const char* signature;
        int32_t number;
    } events[] = {
        {"onsuccess", "onsuccess(obj:Object, e:lumetra.ContactSetEventInfo)", 3960},
        {"onerror", "onerror(obj:Object, e:lumetra.ContactSetErrorEventInfo)", 3961},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.name);
        const _MAP_OBJPROP_INFO* info = set->FindObjPropInfo(event.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->info.typeCode, CY_DEVICE_TYPE_EVENT);
        EXPECT_EQ(info->info.flags, 0x1000u);
        EXPECT_EQ(info->info.category, CY_DEVICE_CATEGORY_EVENT);
        EXPECT_STREQ(info->info.helpText, event.signature);
        const _MAP_OBJMESSAGE_INFO* message = set->FindObjMessageInfo(event.number);
        ASSERT_NE(message, nullptr);
        EXPECT_STREQ(message->item.name, event.name);
    }
    // The number right after the two events has no row, and the lookup answers null for it.
    EXPECT_EQ(set->FindObjMessageInfo(3962), nullptr);
}

TEST(ContactArrays, AnswerTheirNamesAndTheObjectArrays)
{
    Cy_ObjectPtrT<Cy_Contact> contact = Make<Cy_Contact>();
    const struct {
        const char* property;
        const char* typeName;
    } rows[] = {
        {"phonenumbers", "ContactFieldArray"},      {"emails", "ContactFieldArray"},
        {"ims", "ContactIMArray"},                  {"categories", "ContactFieldArray"},
        {"urls", "ContactFieldArray"},              {"addresses", "ContactAddressArray"},
        {"organizations", "ContactOrganizationArray"}, {"photos", "ContactPhotoArray"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.property);
        Cy_Variant out;
        ASSERT_EQ(contact->GetProperty(Cy_XString(row.property), out), 0);
        const Cy_Object* array = out.Deref().ToObject();
        ASSERT_NE(array, nullptr);
        EXPECT_STREQ(array->GetTypeName(), row.typeName);
        // An array answers to its own type name and to both general array classes. Four properties
        // share ContactFieldArray, so the name tells the element class and not the property.
        EXPECT_TRUE(array->IsInstanceOf(row.typeName));
        EXPECT_TRUE(array->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()));
        EXPECT_TRUE(array->IsInstanceOf(Cy_ArrayObject::_TypeCode()));
    }
}

// Each array takes a record of its element class, shared with whoever
// holds it, and ignores everything else; nothing replaces or clears it.
TEST(ContactArrays, TakeOnlyTheirElementClass)
{
    // These smart pointers keep the five records alive for the whole test, since the table below
    // stores bare pointers and the loop offers the same records to every contact it makes.
    const Cy_ObjectPtrT<Cy_ContactField> field = Make<Cy_ContactField>();
    const Cy_ObjectPtrT<Cy_ContactAddress> address = Make<Cy_ContactAddress>();
    const Cy_ObjectPtrT<Cy_ContactOrganization> organization = Make<Cy_ContactOrganization>();
    const Cy_ObjectPtrT<Cy_ContactPhoto> photo = Make<Cy_ContactPhoto>();
    const Cy_ObjectPtrT<Cy_ContactIM> im = Make<Cy_ContactIM>();
    const struct {
        const char* property;
        Cy_Object* element;
    } rows[] = {
        {"phonenumbers", field.Get()}, {"emails", field.Get()},        {"categories", field.Get()},
        {"urls", field.Get()},         {"ims", im.Get()},              {"addresses", address.Get()},
        {"organizations", organization.Get()}, {"photos", photo.Get()},
    };
    const Cy_Variant others[] = {ObjectValue(field.Get()), ObjectValue(address.Get()), ObjectValue(organization.Get()),
                                 ObjectValue(photo.Get()), ObjectValue(im.Get()),      Text("x"),
                                 Cy_Variant(int32_t(0)),   Cy_Variant()};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.property);
        Cy_ObjectPtrT<Cy_Contact> contact = Make<Cy_Contact>();
        const Cy_XString name(row.property);
        // Skips the value that carries the row's own element, compared by address, and offers the
        // other seven: for "ims" these are the four records of other classes, a text, the integer
        // 0 and an empty value. The setter answers 0 for them too, so a refusal shows in the count
        // alone.
        for (const Cy_Variant& other : others)
            if (other.ToObject() != row.element)
                EXPECT_EQ(contact->SetProperty(name, other), 0);
        EXPECT_EQ(CountOf(*contact, row.property), 0);
        // Setting an array property appends and doesn't replace, and a record already in the array
        // is accepted again: two identical calls leave a count of 2.
        EXPECT_EQ(contact->SetProperty(name, ObjectValue(row.element)), 0);
        EXPECT_EQ(contact->SetProperty(name, ObjectValue(row.element)), 0);
        EXPECT_EQ(CountOf(*contact, row.property), 2);
        Cy_Variant out;
        ASSERT_EQ(contact->GetProperty(name, out), 0);
        const auto* array = dynamic_cast<Cy_ObjectArrayObject*>(out.Deref().ToObject());
        ASSERT_NE(array, nullptr);
        // Equal addresses in both places show that the array holds the record itself and not a
        // copy.
        EXPECT_EQ(array->GetObjectAt(0), row.element);
        EXPECT_EQ(array->GetObjectAt(1), row.element);
    }
}

// One category against two ims: a getter or setter that reached the wrong array would show in the
// counts as well as in the object addresses.
TEST(ContactArrays, CategoriesAreNeverTheIms)
{
    Cy_ObjectPtrT<Cy_Contact> contact = Make<Cy_Contact>();
    EXPECT_EQ(contact->SetProperty(Cy_XString("categories"), ObjectValue(Make<Cy_ContactField>().Get())), 0);
    EXPECT_EQ(contact->SetProperty(Cy_XString("ims"), ObjectValue(Make<Cy_ContactIM>().Get())), 0);
    EXPECT_EQ(contact->SetProperty(Cy_XString("ims"), ObjectValue(Make<Cy_ContactIM>().Get())), 0);
    Cy_Variant categories;
    Cy_Variant ims;
    ASSERT_EQ(contact->GetProperty(Cy_XString("categories"), categories), 0);
    ASSERT_EQ(contact->GetProperty(Cy_XString("ims"), ims), 0);
    EXPECT_EQ(categories.Deref().ToObject(), contact->categories.Get());
    EXPECT_NE(categories.Deref().ToObject(), ims.Deref().ToObject());
    EXPECT_EQ(CountOf(*contact, "categories"), 1);
    EXPECT_EQ(CountOf(*contact, "ims"), 2);
}

TEST(ContactRecords, TextPropertiesTakeTheValueAsText)
{
    Cy_ObjectPtrT<Cy_ContactAddress> address = Make<Cy_ContactAddress>();
    EXPECT_EQ(Read(*address, "street"), "");
    EXPECT_EQ(address->SetProperty(Cy_XString("postcode"), Cy_Variant(int32_t(4021))), 0);
    EXPECT_EQ(address->SetProperty(Cy_XString("city"), Text("Busan")), 0);
    // Read from the member and not through the property, to show that the integer became the text
    // "4021" when it was stored, not when it was read.
    EXPECT_EQ(contact_test::TextOf(address->postcode), "4021");
    EXPECT_EQ(Read(*address, "city"), "Busan");
}

// The photo's label, type and url hold nothing; its imagedata holds an
// object or nothing.
TEST(ContactRecords, PhotoHoldsOnlyItsImage)
{
    Cy_ObjectPtrT<Cy_ContactPhoto> photo = Make<Cy_ContactPhoto>();
    for (const char* name : {"label", "type", "url"}) {
        // The setter answers 0 and drops the text; the read that follows succeeds too and gives an
        // empty value.
        EXPECT_EQ(photo->SetProperty(Cy_XString(name), Text("kept?")), 0);
        Cy_Variant out;
        EXPECT_EQ(photo->GetProperty(Cy_XString(name), out), 0);
        EXPECT_TRUE(out.Deref().IsEmpty()) << name;
    }
    Cy_ImagePtr image = new Cy_Image;
    EXPECT_EQ(photo->SetProperty(Cy_XString("imagedata"), ObjectValue(image.Get())), 0);
    EXPECT_EQ(photo->GetImageData(), image.Get());
    // A value that isn't an object still gets the answer 0, but it clears the image set before
    // instead of leaving it in place.
    EXPECT_EQ(photo->SetProperty(Cy_XString("imagedata"), Text("not an object")), 0);
    EXPECT_EQ(photo->GetImageData(), nullptr);
}

// The words of the text go to parts by position: of "Dr Kim Lee" the first becomes the prefix, the
// second the family name and the third the middle name. The test doesn't look at the other parts.
TEST(ContactRecords, NameTextFillsTheNameParts)
{
    Cy_ObjectPtrT<Cy_Contact> contact = Make<Cy_Contact>();
    Cy_Variant name;
    ASSERT_EQ(contact->GetProperty(Cy_XString("contactname"), name), 0);
    EXPECT_EQ(name.Deref().ToObject(), contact->contactname.Get());
    // Assigning a text fills the existing name object and doesn't replace it, so a caller that
    // fetched the object earlier still holds the contact's name.
    EXPECT_EQ(contact->SetProperty(Cy_XString("contactname"), Text("Dr Kim Lee")), 0);
    EXPECT_EQ(contact_test::TextOf(contact->contactname->GetPart(Cy_Contactname::Prefix)->GetText()), "Dr");
    EXPECT_EQ(contact_test::TextOf(contact->contactname->GetPart(Cy_Contactname::FamilyName)->GetText()), "Kim");
    EXPECT_EQ(contact_test::TextOf(contact->contactname->GetPart(Cy_Contactname::MiddleName)->GetText()), "Lee");
    // The same object afterwards.
    ASSERT_EQ(contact->GetProperty(Cy_XString("contactname"), name), 0);
    EXPECT_EQ(name.Deref().ToObject(), contact->contactname.Get());
}

// Without a form or an application behind it a contact has no script
// global to make a Date: the birthday stays as it was.
TEST(ContactRecords, BirthdayWithoutAnApplicationStaysUnchanged)
{
    Cy_ObjectPtrT<Cy_Contact> contact = Make<Cy_Contact>();
    // The number is one day in milliseconds. The same assignment gives a Date for a contact in a
    // form, so the outcome here comes from the absent application and not from the value. The
    // setter answers 0 although nothing is stored.
    EXPECT_EQ(contact->SetProperty(Cy_XString("birthday"), Cy_Variant(int32_t(86400000))), 0);
    Cy_Variant out;
    EXPECT_EQ(contact->GetProperty(Cy_XString("birthday"), out), 0);
    EXPECT_TRUE(out.Deref().IsEmpty());
    EXPECT_TRUE(contact->birthday.IsEmpty());
}

}  // namespace
