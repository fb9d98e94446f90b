// What the info getters make of their fields, one case per kind of field
// (and the edges of each kind); the fields' start values on both creation
// paths; and the type chains, the map infos' above all.
#include "lumdevice/EventInfo/Cy_AccelerationEventInfos.h"
#include "lumdevice/EventInfo/Cy_AsyncVFileEventInfos.h"
#include "lumdevice/EventInfo/Cy_AudioEventInfos.h"
#include "lumdevice/EventInfo/Cy_CameraEventInfos.h"
#include "lumdevice/EventInfo/Cy_ContactSetEventInfos.h"
#include "lumdevice/EventInfo/Cy_GeolocationEventInfos.h"
#include "lumdevice/EventInfo/Cy_ImagePickerEventInfos.h"
#include "lumdevice/EventInfo/Cy_LiteDBEventInfos.h"
#include "lumdevice/EventInfo/Cy_MapEventInfos.h"
#include "lumdevice/EventInfo/Cy_SmsEventInfos.h"
#include "lumdevice/EventInfo/Cy_UltraLiteEventInfos.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// The length is passed along with the pointer, so a zero byte inside the text counts in
// comparisons. A getter that returned the three bytes "A", zero, "B" would not pass for "A". A
// null pointer is replaced by "", which relies on the length being 0 in that case.
std::string Text(const Cy_Variant& value)
{
    // Kept in a named local because the pointer from GetString is used after this statement and
    // must not outlive the text it came from.
    const Cy_XString text = value.ToString();
    return std::string(text.GetString() ? text.GetString() : "", size_t(text.GetLength()));
}

// An info made through its class object, as scripts make them.
template <class C>
Cy_ObjectPtrT<C> Make()
{
    // The cast is unchecked: it relies on the class object of C creating a C and nothing else.
    return Cy_ObjectPtrT<C>(static_cast<C*>(C::GetClassObject()->CreateInstanceObject()));
}

// The one object each object case stores and expects back.
Cy_Object* Held()
{
    // Made on the first call and kept by a static pointer, so each later call gives the same
    // address. The object cases compare by address, and the static reference keeps the object
    // alive after the infos that stored it are gone.
    static Cy_ObjectPtr held = new Cy_SmsEventInfo;
    return held.Get();
}

Cy_Buffer Bytes(std::initializer_list<unsigned char> bytes)
{
    Cy_Buffer buffer;
    // Set gets an explicit count, so zero bytes in the list are stored like others and do not end
    // the buffer.
    buffer.Set(std::data(bytes), int(bytes.size()));
    return buffer;
}

// One row of the getter table. The info is a function rather than an object, so it is created when
// its row runs. The tag decides which expectation counts: object for CY_VT_OBJECT, neither for
// CY_VT_EMPTY, text for the rest.
struct GetterCase {
    const char* what;
    std::function<Cy_ObjectPtr()> info;
    const char* property;
    uint8_t tag;
    std::string text;
    // Null means that some object must come back, whichever it is; the contacts row needs this
    // because its array is made along with the info and has no address known beforehand.
    Cy_Object* object = nullptr;
};

// Wraps the making of an info and the setting of its fields into one function to be called later.
// The closure holds its own copy of fill, since the lambda passed in is a temporary that is gone
// by then.
template <class C, class Fill>
std::function<Cy_ObjectPtr()> Filled(Fill fill)
{
    return [fill] {
        Cy_ObjectPtrT<C> info = Make<C>();
        fill(*info);
        // The returned pointer takes its reference before the local info gives up its own at the
        // end of the scope, so the object survives the return.
        return Cy_ObjectPtr(info.Get());
    };
}

TEST(EventInfoGetters, EachKindReadsItsField)
{
    // Rows with an empty fill check what construction leaves in the field: -1 for smsid, an empty
    // variant for returnvalue, false for fileisexist.
    const std::vector<GetterCase> cases = {
        {"integer", Filled<Cy_SmsErrorEventInfo>([](auto& i) { i.statuscode = 1101; }), "statuscode", CY_VT_INT32,
         "1101"},
        {"integer, negative start", Filled<Cy_SmsEventInfo>([](auto&) {}), "smsid", CY_VT_INT32, "-1"},
        {"text", Filled<Cy_SmsErrorEventInfo>([](auto& i) { i.errormsg = "no signal"; }), "errormsg", CY_VT_STRING,
         "no signal"},
        {"acceleration x", Filled<Cy_AccelerationEventInfo>([](auto& i) { i.xpos = 1; }), "xpos", CY_VT_INT32, "1"},
        {"acceleration y", Filled<Cy_AccelerationEventInfo>([](auto& i) { i.ypos = 2; }), "ypos", CY_VT_INT32, "2"},
        {"acceleration z", Filled<Cy_AccelerationEventInfo>([](auto& i) { i.zpos = 3; }), "zpos", CY_VT_INT32, "3"},
        {"object", Filled<Cy_GeolocationEventInfo>([](auto& i) { i.coords = Held(); }), "coords", CY_VT_OBJECT, "",
         Held()},
        {"variant copy, integer", Filled<Cy_AsyncLiteDBEventInfo>([](auto& i) { i.returnvalue.Set(int32_t(7)); }),
         "returnvalue", CY_VT_INT32, "7"},
        {"variant copy, text",
         Filled<Cy_ImagePickerEventInfo>([](auto& i) { i.imagefile.Set(Cy_XString("/pictures/a.png")); }),
         "imagefile", CY_VT_STRING, "/pictures/a.png"},
        {"variant copy, empty", Filled<Cy_AsyncUltraLiteEventInfo>([](auto&) {}), "returnvalue", CY_VT_EMPTY, ""},
        {"variant's object", Filled<Cy_CameraEventInfo>([](auto& i) { i.imagedata.SetObject(Held(), 0); }),
         "imagedata", CY_VT_OBJECT, "", Held()},
        {"bytes up to the first zero", Filled<Cy_AsyncVFileEventInfo>([](auto& i) {
             // Three bytes are stored and a text of length 1 is expected. The next row holds 0x41
             // 0x42 with no zero at all, so there the getter has to stop at the buffer's size and
             // give "AB".
             i.binarydata = Bytes({0x41, 0x00, 0x42});
         }),
         "binarydata", CY_VT_STRING, "A"},
        {"bytes without a zero", Filled<Cy_AsyncVFileEventInfo>([](auto& i) { i.binarydata = Bytes({0x41, 0x42}); }),
         "binarydata", CY_VT_STRING, "AB"},
        {"bytes starting with a zero",
         Filled<Cy_AsyncVFileEventInfo>([](auto& i) { i.binarydata = Bytes({0x00, 0x41}); }), "binarydata",
         CY_VT_STRING, ""},
        {"boolean of a non-zero integer", Filled<Cy_AsyncVFileEventInfo>([](auto& i) { i.fileisexist = 5; }),
         "fileisexist", CY_VT_BOOLEAN, "true"},
        {"boolean of zero", Filled<Cy_AsyncVFileEventInfo>([](auto&) {}), "fileisexist", CY_VT_BOOLEAN, "false"},
        {"keyword 2", Filled<Cy_GeolocationEventInfo>([](auto& i) { i.sourcetype = 2; }), "sourcetype", CY_VT_STRING,
         "WPS"},
        {"keyword 1", Filled<Cy_GeolocationEventInfo>([](auto& i) { i.sourcetype = 1; }), "sourcetype", CY_VT_STRING,
         "GPS"},
        {"keyword the table lacks", Filled<Cy_GeolocationEventInfo>([](auto& i) { i.sourcetype = 7; }),
         "sourcetype", CY_VT_STRING, ""},
        {"object array made with the info", Filled<Cy_ContactSetEventInfo>([](auto&) {}), "contacts", CY_VT_OBJECT,
         ""},
    };
    for (const GetterCase& c : cases) {
        SCOPED_TRACE(c.what);
        Cy_ObjectPtr info = c.info();
        ASSERT_TRUE(info);
        Cy_Variant out;
        // Reads by name, the way a script would, so the lookup of the property is tested along
        // with its getter. A result other than 0 ends the whole test, as out would then hold
        // nothing worth comparing.
        ASSERT_EQ(info->GetProperty(Cy_XString(c.property), out), 0);
        const Cy_Variant& value = out.Deref();
        EXPECT_EQ(value.GetTag(), c.tag);
        // Objects are compared by identity and not through their text, so an equal copy of the
        // held object would fail.
        if (c.tag == CY_VT_OBJECT) {
            if (c.object)
                EXPECT_EQ(value.ToObject(), c.object);
            else
                EXPECT_NE(value.ToObject(), nullptr);
        } else if (c.tag != CY_VT_EMPTY) {
            EXPECT_EQ(Text(value), c.text);
        }
    }
}

// A variant copy is a copy: changing the field afterwards leaves the value
// read before.
TEST(EventInfoGetters, VariantCopiesStandAlone)
{
    Cy_ObjectPtrT<Cy_AsyncLiteDBEventInfo> info = Make<Cy_AsyncLiteDBEventInfo>();
    info->returnvalue.Set(Cy_XString("first"));
    Cy_Variant out;
    ASSERT_EQ(info->GetProperty(Cy_XString("returnvalue"), out), 0);
    info->returnvalue.Set(Cy_XString("second"));
    // Had the getter handed out a reference to the field, Deref would follow it and give "second"
    // here.
    EXPECT_EQ(Text(out.Deref()), "first");
}

// The date-time getter gives a date-time value equal to the field, of its
// own: it outlives the info and a later change of the field.
TEST(EventInfoGetters, DateTimeReadsAsACopy)
{
    Cy_ObjectPtrT<Cy_AccelerationEventInfo> info = Make<Cy_AccelerationEventInfo>();
    info->timestamp.SetDateTime(2027, 1, 1, 9, 30, 15, 250);
    // Copied out before the field is changed below; comparing with the field itself would test
    // against the year 2000.
    const Cy_DateTime expected(info->timestamp);
    Cy_Variant out;
    ASSERT_EQ(info->GetProperty(Cy_XString("timestamp"), out), 0);
    info->timestamp.SetDateTime(2000, 1, 1, 0, 0, 0, 0);
    // Drops the test's reference to the info, so the value in out has to stand without it. The
    // field was changed first because it can no longer be reached after this.
    info = nullptr;
    ASSERT_EQ(out.Deref().GetTag(), CY_VT_DATE);
    Cy_DateTimePtr read = out.Deref().ToDateTime();
    // Stops here on null, since the next line dereferences the pointer.
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == expected);
}

// The rows with no field behind them leave the result as it was.
TEST(EventInfoGetters, RowsWithoutAFieldLeaveTheResult)
{
    // Holds the info itself, not a maker, because these rows need no field set beforehand.
    struct Untouched {
        const char* what;
        Cy_ObjectPtr info;
        const char* property;
    };
    const Untouched cases[] = {
        {"errortype", Cy_ObjectPtr(Make<Cy_SmsErrorEventInfo>().Get()), "errortype"},
        {"errortype beside further fields", Cy_ObjectPtr(Make<Cy_AsyncUltraLiteErrorEventInfo>().Get()),
         "errortype"},
        {"the audio error's reason", Cy_ObjectPtr(Make<Cy_AudioErrorEventInfo>().Get()), "reason"},
    };
    for (const Untouched& c : cases) {
        SCOPED_TRACE(c.what);
        // The row is looked up and its getter called directly, so the result shows what the getter
        // does and not what GetProperty might add around it.
        const _MAP_OBJPROP_INFO* row = c.info->FindObjPropInfo(c.property);
        ASSERT_NE(row, nullptr);
        // A preset of 42 with an integer tag makes any write visible: clearing the variant would
        // change the tag, storing another number would change the value.
        Cy_Variant out(int32_t(42));
        // The getter is a pointer to member, and the outer parentheses are needed because a call
        // binds tighter than ->*. It must report 0 even though it stores nothing.
        EXPECT_EQ((c.info.Get()->*row->info.getter.byValue)(out), 0);
        EXPECT_EQ(out.GetTag(), CY_VT_INT32);
        EXPECT_EQ(out.ToInt32(), 42);
    }
}

// Start values hold on both paths: a handler's plain construction (no
// class-object reference, type identity all the same) and the class
// object's.
TEST(EventInfoGetters, StartValuesOnEveryCreationPath)
{
    Cy_ObjectPtrT<Cy_SmsEventInfo> byHandler = new Cy_SmsEventInfo;
    Cy_ObjectPtrT<Cy_SmsEventInfo> byClass = Make<Cy_SmsEventInfo>();
    // The same checks run on both infos, so a start value set on just one creation path fails for
    // the other.
    for (Cy_SmsEventInfo* info : {byHandler.Get(), byClass.Get()}) {
        EXPECT_EQ(info->smsid, -1);
        EXPECT_TRUE(info->phonenumber.IsEmpty());
        EXPECT_TRUE(info->message.IsEmpty());
        EXPECT_STREQ(info->GetTypeName(), Cy_SmsEventInfo::_TypeName());
        EXPECT_TRUE(info->IsInstanceOf(Cy_SmsEventInfo::_TypeCode()));
    }
    EXPECT_EQ(byHandler->GetClassObjectBase(), nullptr);
    EXPECT_EQ(byClass->GetClassObjectBase(), Cy_SmsEventInfo::GetClassObject());
    // Only the message info starts its id at -1.
    EXPECT_EQ(Make<Cy_SmsErrorEventInfo>()->smsid, 0);

    // The arrays are made with each info, empty, one per info.
    Cy_ObjectPtrT<Cy_ContactSetEventInfo> first = new Cy_ContactSetEventInfo;
    // One info comes from each creation path, so the array checks cover both.
    Cy_ObjectPtrT<Cy_ContactSetEventInfo> second = Make<Cy_ContactSetEventInfo>();
    // Both arrays must exist before the lines below dereference them.
    ASSERT_TRUE(first->contacts && second->contacts);
    // Two infos sharing one array would let the entries of one event appear in another.
    EXPECT_NE(first->contacts.Get(), second->contacts.Get());
    EXPECT_EQ(first->contacts->GetCount(), 0);
    EXPECT_STREQ(first->contacts->GetTypeName(), "ContactArray");
    EXPECT_TRUE(first->contacts->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()));
    Cy_ObjectPtrT<Cy_SmsMessageListEventInfo> list = new Cy_SmsMessageListEventInfo;
    ASSERT_TRUE(list->smsmessages);
    EXPECT_EQ(list->smsmessages->GetCount(), 0);
    EXPECT_STREQ(list->smsmessages->GetTypeName(), "SmsMessageArray");
    // The message array is checked against Cy_ArrayObject, whereas the contact array above is
    // checked against Cy_ObjectArrayObject.
    EXPECT_TRUE(list->smsmessages->IsInstanceOf(Cy_ArrayObject::_TypeCode()));
}

// The type chains: the map infos answer for every class they derive
// from, by code and by name, and for no sibling.
TEST(EventInfoGetters, TypeChains)
{
    // The names in both lists must be the pointers that _TypeName() returns, because the loop
    // below also uses their addresses as type codes. A literal with the same spelling could match
    // by name and still fail by code.
    struct Chain {
        const char* what;
        Cy_ObjectPtr info;
        std::vector<const char*> is;
        std::vector<const char*> isNot;
    };
    // Being a map info does not imply Cy_MapEventInfo: the change info derives from it, while the
    // click and drag infos go through Cy_ClickEventInfo or Cy_DragEventInfo to Cy_MouseEventInfo.
    // Code that tests for Cy_MapEventInfo will not catch clicks and drags.
    const Chain chains[] = {
        {"change info", Cy_ObjectPtr(new Cy_MapChangeEventInfo),
         {Cy_MapChangeEventInfo::_TypeName(), Cy_MapEventInfo::_TypeName(), Cy_EventInfo::_TypeName()},
         {Cy_MapErrorEventInfo::_TypeName(), Cy_MouseEventInfo::_TypeName()}},
        {"click info", Cy_ObjectPtr(new Cy_MapClickEventInfo),
         {Cy_MapClickEventInfo::_TypeName(), Cy_ClickEventInfo::_TypeName(), Cy_MouseEventInfo::_TypeName(),
          Cy_WinMsgEventInfo::_TypeName(), Cy_EventInfo::_TypeName()},
         {Cy_MapEventInfo::_TypeName(), Cy_DragEventInfo::_TypeName(), Cy_MapDragEventInfo::_TypeName()}},
        {"drag info", Cy_ObjectPtr(new Cy_MapDragEventInfo),
         {Cy_MapDragEventInfo::_TypeName(), Cy_DragEventInfo::_TypeName(), Cy_MouseEventInfo::_TypeName(),
          Cy_WinMsgEventInfo::_TypeName(), Cy_EventInfo::_TypeName()},
         {Cy_ClickEventInfo::_TypeName(), Cy_MapEventInfo::_TypeName()}},
        {"a direct child", Cy_ObjectPtr(new Cy_SmsErrorEventInfo),
         {Cy_SmsErrorEventInfo::_TypeName(), Cy_EventInfo::_TypeName()},
         {Cy_SmsEventInfo::_TypeName(), Cy_MapEventInfo::_TypeName(), Cy_MouseEventInfo::_TypeName()}},
    };
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.what);
        for (const char* name : chain.is) {
            EXPECT_TRUE(chain.info->IsInstanceOf(name)) << name;
            // The address of the type name serves as the type code, so the cast selects the
            // overload that takes a code. Both overloads have to agree for each class.
            EXPECT_TRUE(chain.info->IsInstanceOf(reinterpret_cast<uintptr_t>(name))) << name;
        }
        // The refusals matter as much as the matches: a check that accepted any event info would
        // pass the loop above.
        for (const char* name : chain.isNot) {
            EXPECT_FALSE(chain.info->IsInstanceOf(name)) << name;
            EXPECT_FALSE(chain.info->IsInstanceOf(reinterpret_cast<uintptr_t>(name))) << name;
        }
    }
}

}  // namespace
