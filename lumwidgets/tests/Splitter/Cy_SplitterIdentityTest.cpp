// Tests of the splitter family's identity: type names and codes, the
// accessible role, and the class object a splitter item holds.
#include "lumwidgets/Splitter/Cy_Splitter.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"
#include "lumwidgets/Splitter/Cy_SplitterItems.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(SplitterIdentity, TypeNamesCodesAndRole)
{
    ASSERT_NE(Cy_Splitter::GetClassObject(), nullptr);
    // The name text is the one its class object holds; the code is that
    // text's own address, the same call after call, and
    // not the class object's.
    EXPECT_EQ(Cy_Splitter::_TypeCode(), reinterpret_cast<uintptr_t>(Cy_Splitter::_TypeName()));
    EXPECT_EQ(Cy_Splitter::_TypeName(), Cy_Splitter::_TypeName());
    EXPECT_NE(Cy_Splitter::_TypeCode(), Cy_Splitter::Cy_SplitterClassObject::_TypeCode());
    EXPECT_STREQ(Cy_Splitter::Cy_SplitterClassObject::_TypeName(), "Cy_SplitterClassObject");

    Cy_ObjectPtrT<Cy_Splitter> splitter(
        static_cast<Cy_Splitter*>(Cy_Splitter::GetClassObject()->CreateInstanceObject()));
    ASSERT_TRUE(splitter);
    for (int child : {0, 5})
        EXPECT_EQ(splitter->GetAccessibleRole(child), 21) << child;

    Cy_ObjectPtrT<Cy_SplitterItems> items(new Cy_SplitterItems());
    EXPECT_EQ(items->GetItemTypeName(), Cy_SplitterItem::_TypeName());
    // The same answer to a tool that holds the items only as an object.
    const Cy_Object* asObject = items.Get();
    const auto* collection = dynamic_cast<const Cy_ItemCollection*>(asObject);
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->GetItemTypeName(), Cy_SplitterItem::_TypeName());
}

// The items are an object array: a tool that reads "items" finds the
// splitter's items as its elements, and one that writes a new array of
// items makes them the splitter's; an element of another kind is passed
// over by look-ups and by the written format.
TEST(SplitterIdentity, TheItemsAreAnObjectArrayReadAndWritten)
{
    Cy_ObjectPtrT<Cy_Splitter> splitter(
        static_cast<Cy_Splitter*>(Cy_Splitter::GetClassObject()->CreateInstanceObject()));
    ASSERT_TRUE(splitter);
    ASSERT_EQ(0, splitter->AddItem(Cy_XString("a"), Cy_XString("edt00"), Cy_XString("move"), 0, Cy_XString("")));
    ASSERT_EQ(1, splitter->AddItem(Cy_XString("b"), Cy_XString("edt01"), Cy_XString("move"), 0, Cy_XString("")));
    Cy_Variant read;
    ASSERT_EQ(0, splitter->get_items(read));
    auto* array = dynamic_cast<Cy_ObjectArrayObject*>(read.Deref().ToObject());
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(2, array->GetCount());
    EXPECT_STREQ("b", static_cast<Cy_SplitterItem*>(array->GetObjectAt(1))->GetItemName().GetString());

    // A new array as a collection editor writes it: the second item only,
    // and a stranger.
    Cy_ObjectPtr made(Cy_SplitterItems::GetClassObject()->CreateInstanceObject());
    auto* written = dynamic_cast<Cy_ObjectArrayObject*>(made.Get());
    ASSERT_NE(written, nullptr);
    ASSERT_GE(written->Add(Cy_ObjectPtr(new Cy_Object())), 0);
    ASSERT_GE(written->Add(Cy_ObjectPtr(array->GetObjectAt(1))), 0);
    Cy_Variant value;
    value.SetObject(written, 0);
    ASSERT_EQ(0, splitter->set_items(value));
    EXPECT_EQ(2, splitter->Count());
    EXPECT_EQ(1, splitter->FindItem(Cy_XString("b")));
    EXPECT_EQ(-1, splitter->FindItem(Cy_XString("a")));
    const std::string format = splitter->SaveFormatCurrent().GetString();
    const size_t first = format.find("<SplitterItem ");
    EXPECT_NE(std::string::npos, format.find("<SplitterItem id=\"b\""));
    EXPECT_EQ(std::string::npos, format.find("<SplitterItem ", first + 1));
    splitter->Destroy();
}

TEST(SplitterIdentity, AnItemHoldsItsClassObjectCounted)
{
    Cy_SplitterItem::WidgetClassObject* maker = Cy_SplitterItem::GetClassObject();
    ASSERT_NE(maker, nullptr);
    Cy_ObjectPtrT<Cy_SplitterItem> item(static_cast<Cy_SplitterItem*>(maker->CreateInstanceObject()));
    ASSERT_TRUE(item);
    ASSERT_EQ(item->GetClassObjectBase(), maker);
    const int held = maker->GetRefCount();
    // The same object again: no change of count.
    item->SetClassObjectBase(maker);
    EXPECT_EQ(maker->GetRefCount(), held);
    // Another: the old one is let go, the new one held.
    Cy_ObjectPtrT<Cy_ClassObjectBase> other(maker->GetCloneObj());
    ASSERT_TRUE(other);
    const int otherHeld = other->GetRefCount();
    item->SetClassObjectBase(other.Get());
    EXPECT_EQ(maker->GetRefCount(), held - 1);
    EXPECT_EQ(other->GetRefCount(), otherHeld + 1);
    // Null lets go.
    item->SetClassObjectBase(nullptr);
    EXPECT_EQ(other->GetRefCount(), otherHeld);
    EXPECT_EQ(item->GetClassObjectBase(), nullptr);
}

}  // namespace
