#include "lumbase/object/Cy_Object.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/value/Cy_Variant.h"
#include "lummempool/CyMemPool.h"
#include "object/Cy_BlockCache_p.h"
#include "platform/error/LastError.h"

#include <array>
#include <atomic>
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

// Objects held by two threads at once and let go by both at the same time:
// whichever lets go last destroys each object, exactly once.
TEST(CyObject, TheLastHolderOnEitherThreadDestroysOnce)
{
    constexpr int kObjects = 4000;
    std::atomic<int> destroyed{0};
    class Counted : public Cy_Object {
    public:
        explicit Counted(std::atomic<int>& destroyed) : m_destroyed(destroyed) {}
        ~Counted() override { m_destroyed.fetch_add(1); }

    private:
        std::atomic<int>& m_destroyed;
    };
    std::vector<Cy_ObjectPtr> first, second;
    for (int i = 0; i < kObjects; ++i) {
        first.emplace_back(new Counted(destroyed));
        second.push_back(first.back());
    }
    std::atomic<int> ready{0};
    auto letGo = [&ready](std::vector<Cy_ObjectPtr>& held) {
        ready.fetch_add(1);
        while (ready.load() < 2) {
        }
        for (Cy_ObjectPtr& object : held)
            object.Release();
    };
    std::thread other(letGo, std::ref(second));
    letGo(first);
    other.join();
    EXPECT_EQ(destroyed.load(), kObjects);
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

TEST(CyObject, ClearingTheLastManagedErrorSeesOnlyThisThreadsRecord)
{
    // Other threads setting, replacing, clearing or ending with a record
    // leave this thread's record to be cleared.
    CySetLastManagedError(0x85000006, Cy_Variant(int32_t(1)));
    CySetLastManagedError(0x85000007, Cy_Variant(int32_t(2)));
    std::thread([] {
        CySetLastManagedError(0x85000006, Cy_Variant::_CyNullVariant);
        CySetLastManagedError(0x85000008, Cy_Variant::_CyNullVariant);
    }).join();
    std::thread([] {
        CySetLastManagedError(0x85000006, Cy_Variant::_CyNullVariant);
        CyClearLastManagedError();
        CyClearLastManagedError();
        EXPECT_EQ(CyLastManagedError(), 0);
    }).join();
    EXPECT_EQ(uint32_t(CyLastManagedError()), 0x85000007u);
    EXPECT_EQ(CyLastManagedErrorValue().ToInt32(0, 0), 2);
    CyClearLastManagedError();
    EXPECT_EQ(CyLastManagedError(), 0);
    EXPECT_TRUE(CyLastManagedErrorValue().IsEmpty());
    CyClearLastManagedError();
    CySetLastManagedError(0x85000006, Cy_Variant::_CyNullVariant);
    CyClearLastManagedError();
    EXPECT_EQ(CyLastManagedError(), 0);
}

TEST(CyObject, SystemErrorText)
{
    EXPECT_STREQ(CySysErrorStr(183).GetString(), plat::ErrorText(183).c_str());
    EXPECT_STREQ(CySysErrorStr(0x1234567).GetString(), "Unknown error.");
}

TEST(CyBlockCache, SizeClassesHoldWhatThePoolGivesAnyway)
{
    struct Row {
        size_t size;
        size_t room;  // 0: not kept
    };
    const Row rows[] = {{1, 8}, {8, 8}, {9, 24}, {24, 24}, {25, 40}, {57, 72}, {72, 72},
                        {352, 360}, {497, 504}, {504, 504}, {505, 0}, {4096, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        EXPECT_EQ(lum::BlockCache::IsKept(row.size), row.room != 0);
        EXPECT_EQ(lum::BlockCache::AllocationBytes(row.size), row.room ? row.room : row.size);
    }
}

TEST(CyBlockCache, GivesBackTheLastBlockOfTheClassOnly)
{
    lum::BlockCache cache;
    std::array<void*, 3> blocks{};
    for (void*& block : blocks)
        block = CyMemAlloc(72);
    EXPECT_EQ(cache.Take(72), nullptr);
    ASSERT_TRUE(cache.Keep(blocks[0], 72));
    ASSERT_TRUE(cache.Keep(blocks[1], 64));  // same class: 72 bytes of room
    EXPECT_FALSE(cache.Keep(blocks[2], 600));
    EXPECT_EQ(cache.GetKeptBytes(), 144u);
    EXPECT_EQ(cache.Take(56), nullptr);
    EXPECT_EQ(cache.Take(73), nullptr);
    EXPECT_EQ(cache.Take(60), blocks[1]);
    EXPECT_EQ(cache.Take(72), blocks[0]);
    EXPECT_EQ(cache.Take(72), nullptr);
    EXPECT_EQ(cache.GetKeptBytes(), 0u);
    for (void* block : blocks)
        CyMemFree(block);
}

TEST(CyBlockCache, KeepsUpToItsLimitAndNothingOnceClosed)
{
    lum::BlockCache cache;
    std::vector<void*> refused;
    size_t kept = 0;
    for (size_t i = 0; i <= lum::BlockCache::kMaxKeptBytes / 504; ++i) {
        void* block = CyMemAlloc(504);
        if (cache.Keep(block, 504))
            ++kept;
        else
            refused.push_back(block);
    }
    EXPECT_EQ(kept, lum::BlockCache::kMaxKeptBytes / 504);
    EXPECT_EQ(refused.size(), 1u);
    size_t drained = 0;
    cache.Drain([&drained](void* block) { ++drained, CyMemFree(block); }, false);
    EXPECT_EQ(drained, kept);
    EXPECT_EQ(cache.GetKeptBytes(), 0u);
    EXPECT_TRUE(cache.Keep(refused[0], 504));
    cache.Drain([](void* block) { CyMemFree(block); }, true);
    void* late = CyMemAlloc(24);
    EXPECT_FALSE(cache.Keep(late, 24));
    CyMemFree(late);
}

// Objects of a kept size and of a larger one, made on one thread and freed on
// others that then end: each block is reused or returned once (the leak and
// address checks of the sanitizer build watch this).
class Cached : public Cy_Object {
public:
    CY_CACHED_STORAGE()
    const char* GetTypeName() const override { return "Cached"; }
    int m_value = 0;
};

class CachedPayload : public Cached {
public:
    explicit CachedPayload(int value) { m_bytes.fill(static_cast<unsigned char>(value)); }
    std::array<unsigned char, 600> m_bytes{};
};

TEST(CyBlockCache, ObjectsFreedOnOtherThreadsAreReusedOrReturned)
{
    for (int round = 0; round < 3; ++round) {
        std::vector<Cy_Object*> made;
        for (int i = 0; i < 200; ++i) {
            made.push_back(new Cached());
            made.push_back(new CachedPayload(i));
        }
        std::thread([&made] {
            for (Cy_Object* object : made)
                delete object;
        }).join();
    }
    // Blocks kept by this thread serve its next objects of the same size.
    auto* first = new Cached();
    const auto firstAt = reinterpret_cast<uintptr_t>(first);
    delete first;
    auto* second = new Cached();
    EXPECT_EQ(reinterpret_cast<uintptr_t>(second), firstAt);
    delete second;
}

}  // namespace
