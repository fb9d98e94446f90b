#include "lumbase/object/Cy_Object.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/error/LastError.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A small class chain with a name of its own at each level.
class Shape : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    explicit Shape(int* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~Shape() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_Object* GetDerivedObject() const override { return m_derived; }
    Cy_Object* GetSuperObject() const override { return m_super; }
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override
    {
        ++parentCalls;
        m_parent = const_cast<Cy_Object*>(parent);
    }
    int GetChildCount() const override { return int(m_children.size()); }
    const char* GetChildObjectID(int index) const override
    {
        return index >= 0 && index < GetChildCount() ? m_children[size_t(index)] : nullptr;
    }
    Cy_Object* GetChildObject(const char* id) const override
    {
        return cy_strcmp(id, "kid") == 0 ? m_kid : nullptr;
    }

    void OnDestroy() override { ++destroyCalls; }

    Cy_Object* m_derived = nullptr;
    Cy_Object* m_super = nullptr;
    Cy_Object* m_parent = nullptr;
    Cy_Object* m_kid = nullptr;
    std::vector<const char*> m_children;
    int destroyCalls = 0;
    int parentCalls = 0;

private:
    int* m_destroyed;
};

class Circle : public Shape {
    CY_DECLARE_TYPE()
public:
    using Shape::Shape;
    const char* GetTypeName() const override { return _TypeName(); }
};

// Another class with the same type name text but its own code.
class ForeignShape : public Cy_Object {
    CY_DECLARE_TYPE()
};

CY_IMPLEMENT_TYPE(Shape, Cy_Object, "Shape")
CY_IMPLEMENT_TYPE(Circle, Shape, "Circle")
CY_IMPLEMENT_TYPE(ForeignShape, Cy_Object, "Shape")

TEST(CyObject, CountsAndHolders)
{
    int destroyed = 0;
    Shape* shape = new Shape(&destroyed);
    EXPECT_EQ(shape->GetRefCount(), 0);
    {
        Cy_ObjectPtr a(shape);
        EXPECT_EQ(shape->GetRefCount(), 1);
        {
            Cy_ObjectPtr b = a;
            EXPECT_EQ(shape->GetRefCount(), 2);
            b = a;  // its own object: no change
            EXPECT_EQ(shape->GetRefCount(), 2);
        }
        EXPECT_EQ(shape->GetRefCount(), 1);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(CyObject, CountsAcrossThreads)
{
    int destroyed = 0;
    Cy_ObjectPtr holder(new Shape(&destroyed));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                Cy_ObjectPtr copy = holder;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(holder->GetRefCount(), 1);
    holder.Release();
    EXPECT_EQ(destroyed, 1);
}

TEST(CyObject, TypeIdentityAlongTheChain)
{
    Circle circle;
    EXPECT_EQ(circle.IsInstanceOf("Circle"), 1);
    EXPECT_EQ(circle.IsInstanceOf("Shape"), 1);
    EXPECT_EQ(circle.IsInstanceOf("Object"), 1);
    EXPECT_EQ(circle.IsInstanceOf("Square"), 0);
    EXPECT_EQ(circle.IsInstanceOf(Shape::_TypeCode()), 1);
    // Codes compare addresses, not texts.
    EXPECT_EQ(circle.IsInstanceOf(ForeignShape::_TypeCode()), 0);
    ForeignShape foreign;
    EXPECT_EQ(foreign.IsInstanceOf("Shape"), 1);
    EXPECT_EQ(foreign.IsInstanceOf(Shape::_TypeCode()), 0);

    Cy_Object plain;
    EXPECT_EQ(plain.IsInstanceOf(nullptr), 0);
    EXPECT_EQ(plain.IsInstanceOf(""), 0);
    EXPECT_EQ(plain.IsInstanceOf(Cy_Object::_TypeCode()), 1);
}

TEST(CyObject, DerivedFromAsksTheSuperObject)
{
    Shape shape;
    Circle super;
    shape.m_super = &super;
    EXPECT_EQ(shape.IsInstanceOf("Circle"), 0);
    EXPECT_EQ(shape.IsDerivedFrom("Circle"), 1);
    EXPECT_EQ(shape.IsDerivedFrom(Circle::_TypeCode()), 1);
    EXPECT_EQ(shape.IsDerivedFrom("Square"), 0);
}

TEST(CyObject, TextAndValue)
{
    Cy_Object plain;
    Cy_XString text;
    EXPECT_EQ(plain.ConvToString(text), 1);
    EXPECT_STREQ(text.GetString(), "[object Object]");
    Cy_Variant value;
    EXPECT_EQ(plain.ConvToValue(value), 1);
    EXPECT_STREQ(value.GetStringRaw().GetString(), "[object Object]");
    Circle circle;
    circle.ConvToString(text);
    EXPECT_STREQ(text.GetString(), "[object Circle]");
}

TEST(CyObject, EnumeratesChildrenAfterProperties)
{
    Shape shape;
    shape.m_children = {"a", nullptr, "b"};
    Cy_XString name;
    int index = shape.GetNextEnumerable(-1, name, 0);
    EXPECT_EQ(index, 0);
    EXPECT_STREQ(name.GetString(), "a");
    index = shape.GetNextEnumerable(index, name, 0);
    EXPECT_EQ(index, 2);
    EXPECT_STREQ(name.GetString(), "b");
    EXPECT_EQ(shape.GetNextEnumerable(index, name, 0), -2);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(shape.GetNextEnumerable(-5, name, 0), -2);
}

TEST(CyObject, RelationsAndDefaults)
{
    Shape a, b, c;
    a.m_derived = &b;
    b.m_derived = &c;
    EXPECT_EQ(a.GetDelegateObject(), &c);
    EXPECT_EQ(c.GetDelegateObject(), &c);
    EXPECT_EQ(a.CreateChildObject("Button"), nullptr);

    // A child handed out in a value must live in pool storage.
    Cy_ObjectPtr kid(new Shape());
    a.m_kid = kid;
    Cy_Variant out;
    EXPECT_EQ(a.GetVariable("kid", out, 0), 0);
    EXPECT_EQ(out.ToObject(), kid.Get());
    EXPECT_EQ(a.GetVariable("nobody", out, 0), -2);
    EXPECT_EQ(a.SetVariable("x", out), -2);
    EXPECT_EQ(a.AddChild("x", kid), -1);
    EXPECT_EQ(a.GetTabOrder(), -1);
}

TEST(CyObject, ScriptErrorHooksRecordTheLastManagedError)
{
    Cy_Object plain;
    plain.OnScriptErrorV(0x85000006, "f.js", 3, "bad", Cy_Variant::_CyNullVariant, 0);
    EXPECT_EQ(uint32_t(CyLastManagedError()), 0x85000006u);
    std::thread([] { EXPECT_EQ(CyLastManagedError(), 0); }).join();
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    EXPECT_EQ(CyLastManagedError(), 0);
}

TEST(CyObject, SystemErrorText)
{
    EXPECT_STREQ(CySysErrorStr(183).GetString(), plat::ErrorText(183).c_str());
    EXPECT_STREQ(CySysErrorStr(0x1234567).GetString(), "Unknown error.");
}

}  // namespace
