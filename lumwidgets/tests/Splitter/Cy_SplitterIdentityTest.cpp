// Tests of the splitter family's identity: type names and codes, the
// accessible role, and the class object a splitter item holds.
#include "lumwidgets/Splitter/Cy_Splitter.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"
#include "lumwidgets/Splitter/Cy_SplitterItems.h"

#include <gtest/gtest.h>

#include <cstring>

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
