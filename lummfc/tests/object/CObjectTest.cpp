// Run-time classes: kind tests along the base chain, creation by record
// and by name, and the classes that cannot be made.
#include "lummfc/object/CObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace CObjectTest {

// These tests exercise the run-time class records that the macros attach to a small family: Shape,
// and Circle and Square derived from it. Each class pairs a declaring macro in its body with an
// implementing one outside that names its base, and kind tests follow those base links. Lookup by
// name goes through a list of records, which a registration object joins and leaves. The last test
// covers the throw functions, whose text it collects through a debug sink.
class Shape : public CObject {
    LUM_DECLARE_DYNAMIC(Shape)
};
LUM_IMPLEMENT_DYNAMIC(Shape, CObject)

class Circle : public Shape {
    LUM_DECLARE_DYNCREATE(Circle)
public:
    // A value other than zero, so a test can tell that the initialiser ran on an object made
    // through the record.
    int radius = 7;
};
LUM_IMPLEMENT_DYNCREATE(Circle, Shape)

class Square : public Shape {
    LUM_DECLARE_DYNCREATE(Square)
};
// Square and Circle share a base but neither derives from the other, which gives the kind tests a
// case that must be refused.
LUM_IMPLEMENT_DYNCREATE(Square, Shape)

TEST(RuntimeClass, KindFollowsTheBaseChain)
{
    Circle circle;
    EXPECT_TRUE(circle.IsKindOf(LUM_RUNTIME_CLASS(Circle)));
    EXPECT_TRUE(circle.IsKindOf(LUM_RUNTIME_CLASS(Shape)));
    EXPECT_TRUE(circle.IsKindOf(LUM_RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(circle.IsKindOf(LUM_RUNTIME_CLASS(Square)));
    EXPECT_FALSE(circle.IsKindOf(nullptr));
    EXPECT_EQ(circle.GetRuntimeClass(), LUM_RUNTIME_CLASS(Circle));
    EXPECT_STREQ(circle.GetRuntimeClass()->m_lpszClassName, "Circle");
    EXPECT_EQ(circle.GetRuntimeClass()->m_nObjectSize, static_cast<int>(sizeof(Circle)));
    EXPECT_EQ(LUM_RUNTIME_CLASS(Circle)->GetBaseClass(), LUM_RUNTIME_CLASS(Shape));
    EXPECT_EQ(LUM_RUNTIME_CLASS(CObject)->GetBaseClass(), nullptr);
    EXPECT_FALSE(circle.IsSerializable());

    // Held as a CObject pointer, so the casts have to go by the object's run-time class and not by
    // its declared type.
    CObject* object = &circle;
    EXPECT_EQ(LUM_DYNAMIC_DOWNCAST(Shape, object), &circle);
    EXPECT_EQ(LUM_DYNAMIC_DOWNCAST(Square, object), nullptr);
    EXPECT_EQ(LUM_DYNAMIC_DOWNCAST(Square, nullptr), nullptr);
}

TEST(RuntimeClass, CreatesByRecordAndByName)
{
    // The caller owns what CreateObject returns, hence the unique_ptr.
    std::unique_ptr<CObject> made(LUM_RUNTIME_CLASS(Circle)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), LUM_RUNTIME_CLASS(Circle));
    EXPECT_EQ(static_cast<Circle*>(made.get())->radius, 7);

    EXPECT_EQ(CRuntimeClass::FromName("Square"), LUM_RUNTIME_CLASS(Square));
    EXPECT_EQ(CRuntimeClass::FromName(u"Circle"), LUM_RUNTIME_CLASS(Circle));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), LUM_RUNTIME_CLASS(CObject));
    std::unique_ptr<CObject> byName(CRuntimeClass::CreateObject(u"Square"));
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->IsKindOf(LUM_RUNTIME_CLASS(Square)));

    // Names are exact; a class without a factory makes nothing.
    EXPECT_EQ(CRuntimeClass::FromName("square"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(u"Circl"), nullptr);
    // The cast picks the narrow-string form, as a bare null has no character type to choose by.
    EXPECT_EQ(CRuntimeClass::FromName(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(LUM_RUNTIME_CLASS(Shape)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("Shape"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("NoSuchClass"), nullptr);
}

// A library's records leave the list when it unloads, so loading it again
// (its records at the same addresses) links each once and the list ends.
TEST(RuntimeClass, ARecordLeavesTheListWithItsRegistration)
{
    // Static, so both rounds of the loop register the same record at the same address.
    static CRuntimeClass plugged = {"PluggedClass", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                    &CObject::GetThisClass, nullptr};
    for (int load = 0; load < 2; ++load) {
        {
            // The constructor links the record and the destructor unlinks it at the closing brace,
            // so the inner block stands for one load and unload.
            const LumClassRegistration registration(&plugged);
            EXPECT_EQ(CRuntimeClass::FromName("PluggedClass"), &plugged);
            EXPECT_EQ(CRuntimeClass::FromName("Square"), LUM_RUNTIME_CLASS(Square));
        }
        EXPECT_EQ(CRuntimeClass::FromName("PluggedClass"), nullptr);
        // A name that is not there makes the search run to the end of the list, which it would
        // never reach if relinking had made a loop.
        EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);
        // Taking the record out must not cut off the ones already registered.
        EXPECT_EQ(CRuntimeClass::FromName("CObject"), LUM_RUNTIME_CLASS(CObject));
    }
}

}  // namespace CObjectTest

#include "lummfc/object/AfxThrow.h"
#include "platform/debug/DebugOutput.h"

#include <string>

namespace CObjectTest {

TEST(AfxThrow, ReportsOnTheDebugOutputAndReturns)
{
    std::string seen;
    // The sink holds a reference to seen, so the previous sink has to be put back before seen goes
    // out of scope.
    plat::DebugSink previous = plat::SetDebugSink([&](std::string_view text) { seen += text; });
    // This call returns to its caller and does not unwind, so the file exception after it is
    // reported too.
    AfxThrowInvalidArgException();
    AfxThrowFileException(2, 5, u"/p/a.txt");
    plat::SetDebugSink(previous);
    EXPECT_NE(seen.find("invalid argument"), std::string::npos) << seen;
    // The arguments 2 and 5 come out as the cause and the error, followed by the path. Searching
    // for the text allows for whatever else the output puts around it.
    EXPECT_NE(seen.find("file error: cause 2, error 5, /p/a.txt"), std::string::npos) << seen;
}

}  // namespace CObjectTest
