// The class behind a style type name, over hand-made class objects in a
// global's registry: visible classes only, names split and trimmed but
// compared exactly, the first registered class winning, and the base
// class's name on request.
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A class object reduced to what these tests vary: its name, its comma-separated style names and
// its status bits.
class TiStyledClass : public Cy_ClassObjectBase {
public:
    TiStyledClass(const char* name, const char* styleNames, uint32_t kind)
        : Cy_ClassObjectBase(name), m_styleNames(styleNames)
    {
        // The status decides whether the lookup considers the class at all. Classes with 1 and
        // 0x21 are found by their style names, the one with 0x10 is not.
        SetStatus(kind);
    }
    Cy_ClassObjectBase* GetCloneObj() override { return nullptr; }
    const char* GetStyleTypeName() const override { return m_styleNames; }

private:
    // The pointer is kept without copying the text, so the text must outlive the object. The
    // string literals passed in SetUp do.
    const char* m_styleNames;
};

// SetUp registers the classes in a fixed order that the tests depend on, because the first match
// wins.
class TiStyleClassName : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_global = new Cy_PlatformGlobal();
        m_global->AddRef();
        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        // The blanks around the comma are there on purpose: tialphaedit is found only if each name
        // is trimmed after the split.
        Add(new TiStyledClass("TiAlpha", "tialphabox , tialphaedit", 1));
        // Not a visible component class: its style names are never read.
        Add(new TiStyledClass("TiHidden", "tihiddenbox,tishared", 0x10));
        Add(new TiStyledClass("TiFirst", "tishared", 0x21));
        Add(new TiStyledClass("TiSecond", "tishared,tisecondbox", 1));
        TiStyledClass* derived = new TiStyledClass("TiDerived", "tiderivedbox", 1);
        // Index 0 is TiAlpha only because it was added first. Adding another class before it would
        // change the base that the test expects.
        derived->SetBaseClassObject(m_classes[0].Get());
        Add(derived);
        // A class without style names must be passed over without reading the null text.
        Add(new TiStyledClass("TiEmpty", nullptr, 1));
    }
    void TearDown() override
    {
        if (m_global) {
            m_global->Close();
            m_global->Release();
        }
    }
    void Add(TiStyledClass* classObject)
    {
        m_classes.emplace_back(classObject);
        ASSERT_EQ(1, m_global->GetClassObjectManager().AddClassObject(classObject->GetClassName(), classObject));
    }

    Cy_PlatformGlobal* m_global = nullptr;
    // Holds the class objects beyond TearDown, so they are still alive while the global closes its
    // registry.
    std::vector<Cy_ObjectPtrT<Cy_ClassObjectBase>> m_classes;
};

TEST_F(TiStyleClassName, FirstVisibleClassHoldingTheName)
{
    // tishared gives TiFirst: TiHidden also lists it and comes earlier, but is not visible, and
    // TiSecond comes later. The name asked for is not trimmed, so " tialphabox" finds nothing.
    // With base 1, tiderivedbox gives its base TiAlpha, while TiAlpha, for which no base was set,
    // gives its own name.
    struct Case {
        const char* styleName;
        int base;
        const char* className;
    } cases[] = {
        {"tialphabox", 0, "TiAlpha"},   {"tialphaedit", 0, "TiAlpha"},  {"tialphabox", 1, "TiAlpha"},
        {"TiAlphaBox", 0, ""},          {" tialphabox", 0, ""},          {"tihiddenbox", 0, ""},
        {"tishared", 0, "TiFirst"},     {"tisecondbox", 0, "TiSecond"}, {"tiderivedbox", 0, "TiDerived"},
        {"tiderivedbox", 1, "TiAlpha"}, {"tinosuchbox", 0, ""},          {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.styleName + "\" base " + std::to_string(c.base));
        EXPECT_STREQ(c.className, GetObjectClassName(c.styleName, "", m_global, c.base).GetString());
    }
}

TEST_F(TiStyleClassName, NothingWithoutAGlobalOrName)
{
    EXPECT_STREQ("", GetObjectClassName("tialphabox", "", nullptr, 0).GetString());
    EXPECT_STREQ("", GetObjectClassName(static_cast<const char*>(nullptr), "", m_global, 0).GetString());
    // A type definition nobody loaded adds no candidates and loses none.
    EXPECT_STREQ("TiAlpha", GetObjectClassName("tialphaedit", "tinosuchdef", m_global, 0).GetString());
}

} // namespace
