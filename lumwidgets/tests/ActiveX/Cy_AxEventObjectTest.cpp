// The control event objects: their type names, the handler list's event
// name, and the event info's "id" with the event's arguments read and
// written by name through the dispatcher's own array.
#include "lumwidgets/ActiveX/Cy_AxEventObject.h"

#include <gtest/gtest.h>

namespace {

TEST(AxEventObjects, TypeNamesAndTheEventName)
{
    Cy_ObjectPtrT<Cy_AxEventObject> event(new Cy_AxEventObject);
    EXPECT_STREQ(event->GetTypeName(), "AxEventObject");
    EXPECT_TRUE(event->IsInstanceOf(Cy_EventObject::_TypeCode()));
    EXPECT_TRUE(event->IsInstanceOf("EventObject") || event->IsInstanceOf(Cy_EventObject::_TypeName()));
    EXPECT_STREQ(event->GetName(), "");
    event->SetName("Clicked");
    EXPECT_STREQ(event->GetName(), "Clicked");
    event->SetName(nullptr);
    EXPECT_STREQ(event->GetName(), "");

    Cy_ObjectPtrT<Cy_AxEventObjectArrayObject> list(new Cy_AxEventObjectArrayObject);
    EXPECT_STREQ(list->GetTypeName(), "AxEventObjectArray");
    EXPECT_TRUE(list->IsInstanceOf(Cy_ArrayObject::_TypeCode()));
}

TEST(AxEventObjects, InfoNamesTheEventAndSharesItsArguments)
{
    Cy_VariableArray arguments;
    ASSERT_GE(arguments.Set("x", Cy_Variant(int32_t(7))), 0);
    ASSERT_GE(arguments.Set("text", Cy_Variant(Cy_XString("before"))), 0);
    Cy_ObjectPtrT<Cy_AxEventInfoObject> info(new Cy_AxEventInfoObject(Cy_XString("Changed"), &arguments));
    EXPECT_STREQ(info->GetTypeName(), "AxEventInfoObject");
    EXPECT_TRUE(info->IsInstanceOf(Cy_EventInfo::_TypeCode()));
    EXPECT_FALSE(info->IsInstanceOf(Cy_AxEventObject::_TypeCode()));

    // "id" is the info's own first row; renaming it changes what it reads.
    ASSERT_NE(info->GetObjPropInfo(0), nullptr);
    EXPECT_STREQ(info->GetObjPropInfo(0)->item.name, "id");
    EXPECT_NE(info->FindObjPropInfo("eventid"), nullptr);
    Cy_Variant id;
    ASSERT_EQ(info->GetProperty(Cy_XString("id"), id), 0);
    EXPECT_STREQ(id.ToString().GetString(), "Changed");
    ASSERT_EQ(info->SetProperty(Cy_XString("id"), Cy_Variant(Cy_XString("Renamed"))), 0);
    ASSERT_EQ(info->GetProperty(Cy_XString("id"), id), 0);
    EXPECT_STREQ(id.ToString().GetString(), "Renamed");

    // Arguments by their names; an assignment lands in the caller's array.
    Cy_Variant x;
    ASSERT_EQ(info->GetVariable(Cy_XString("x"), x, 0), 0);
    EXPECT_EQ(x.Deref().ToInt32(), 7);
    ASSERT_EQ(info->SetVariable(Cy_XString("text"), Cy_Variant(Cy_XString("after"))), 0);
    ASSERT_NE(arguments.Lookup("text"), nullptr);
    EXPECT_STREQ(arguments.Lookup("text")->value.ToString().GetString(), "after");

    // Without arguments a name that is neither a property nor an argument
    // answers as any event info does.
    Cy_ObjectPtrT<Cy_AxEventInfoObject> bare(new Cy_AxEventInfoObject(Cy_XString("Fired"), nullptr));
    Cy_ObjectPtrT<Cy_EventInfo> plain(new Cy_EventInfo);
    Cy_Variant a, b;
    EXPECT_EQ(bare->GetVariable(Cy_XString("nothing"), a, 0), plain->GetVariable(Cy_XString("nothing"), b, 0));
    EXPECT_TRUE(a.IsEmpty());
}

}  // namespace
