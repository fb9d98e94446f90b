// The export library as the platform library finds it: its class table
// read through the exports of the loaded module, the class objects it
// hands out, the load-time list, and its version export.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumexport/Item/Cy_ExportItem.h"
#include "lumexport/Module/Cy_ExportLoadTime.h"
#include "lumexport/Progress/Cy_ExportProgress.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class ExportModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_module = plat::LoadModule("lumexport");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
    }
    void TearDown() override
    {
        if (m_module)
            plat::FreeModule(m_module);
    }

    plat::ModuleHandle m_module = nullptr;
    Cy_InnerClassExports exports{};
};

struct RowCase {
    const char* name;
    int32_t group;
    // The class's own name, which its class object starts with.
    const char* className;
};

constexpr RowCase kRows[] = {
    {"ExcelExportObject", 0, "Cy_ExportObjectAsync"},
    {"ExportItem", 13, "Cy_ExportItem"},
    {"ExportTypes", 13, "Cy_ExportTypes"},
    {"ExportItemTypes", 13, "Cy_ExportItemTypes"},
    {"ExcelExportEventInfo", 2, "Cy_ExcelExportEventInfo"},
    {"ExcelExportProgressEventInfo", 2, "Cy_ExcelExportProgressEventInfo"},
    {"ExcelExportErrorEventInfo", 2, "Cy_ExcelExportErrorEventInfo"},
    {"ExportProgress", 13, "Cy_ExportProgress"},
    {"ExcelImportObject", 0, "Cy_ExcelImportObject"},
    {"ExcelImportEventInfo", 2, "Cy_ExcelImportEventInfo"},
    {"ExcelImportErrorEventInfo", 2, "Cy_ExcelImportErrorEventInfo"},
    {"ImportTypes", 13, "Cy_ImportTypes"},
    {"ExcelImportProgressEventInfo", 2, "Cy_ExcelImportProgressEventInfo"},
};

constexpr int32_t kProgressRow = 7;

}  // namespace

TEST_F(ExportModule, ThirteenRowsInOrder)
{
    ASSERT_EQ(exports.getCount(), 13);
    for (int32_t i = 0; i < 13; ++i) {
        const RowCase& r = kRows[i];
        EXPECT_STREQ(exports.getName(i), r.name) << i;
        EXPECT_EQ(exports.getStatus(i), 0x11) << r.name;
        EXPECT_EQ(exports.getGroup(i), r.group) << r.name;
    }
    EXPECT_STREQ(exports.getName(12), "ExcelImportProgressEventInfo");
}

TEST_F(ExportModule, OutsideTheTableNoNameAndNoClassObject)
{
    for (int32_t index : {13, -1, 1000}) {
        EXPECT_EQ(exports.getName(index), nullptr) << index;
        EXPECT_EQ(exports.create(index), nullptr) << index;
    }
}

// One singleton a row, handed out again on every call; each makes an
// instance that belongs to it. Twelve are base class objects with the flag
// words 1 and 0; the progress component's is a platform class object with
// 0 and 1.
TEST_F(ExportModule, EachRowHandsOutItsOneClassObject)
{
    // A fresh load: no registry has renamed the class objects yet.
    CyExportUnload();
    CyExportLoad();
    for (int32_t i = 0; i < 13; ++i) {
        const RowCase& r = kRows[i];
        Cy_ClassObjectBase* classObject = exports.create(i);
        ASSERT_NE(classObject, nullptr) << r.name;
        EXPECT_EQ(exports.create(i), classObject) << r.name;
        EXPECT_STREQ(classObject->GetClassName(), r.className);
        const bool platform = dynamic_cast<Cy_ClassObject*>(classObject) != nullptr;
        EXPECT_EQ(platform, i == kProgressRow) << r.name;
        EXPECT_EQ(classObject->GetClassFlags(), i == kProgressRow ? 0u : 1u) << r.name;
        EXPECT_EQ(classObject->GetStatus(), i == kProgressRow ? 1u : 0u) << r.name;
        Cy_ObjectPtr instance(classObject->CreateInstanceObject());
        ASSERT_NE(instance.Get(), nullptr) << r.name;
        EXPECT_EQ(instance->GetClassObjectBase(), classObject) << r.name;
        EXPECT_STREQ(instance->GetTypeName(), r.className);
    }
}

TEST_F(ExportModule, ClassObjectsAnswerForTheirOwnAndTheirBasesNames)
{
    Cy_ClassObjectBase* item = exports.create(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item, Cy_ExportItem::GetClassObject());
    EXPECT_TRUE(item->IsInstanceOf("Cy_ExportItemClassObject"));
    EXPECT_TRUE(item->IsInstanceOf(Cy_ClassObjectBase::_TypeName()));
    EXPECT_TRUE(item->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()));
    EXPECT_FALSE(item->IsInstanceOf("Cy_ExportTypesClassObject"));

    Cy_ClassObjectBase* progress = exports.create(kProgressRow);
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->IsInstanceOf("Cy_ExportProgressClassObject"));
    EXPECT_TRUE(progress->IsInstanceOf(Cy_ClassObject::_TypeName()));
    EXPECT_TRUE(progress->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()));
}

// A clone is a new class object of the same kind with the same content.
TEST_F(ExportModule, AClassObjectClonesItsKind)
{
    for (int32_t index : {1, 4, kProgressRow, 11}) {
        Cy_ClassObjectBase* original = exports.create(index);
        ASSERT_NE(original, nullptr) << index;
        Cy_ObjectPtrT<Cy_ClassObjectBase> clone(original->GetCloneObj());
        ASSERT_NE(clone.Get(), nullptr) << index;
        EXPECT_NE(clone.Get(), original) << index;
        EXPECT_STREQ(clone->GetTypeName(), original->GetTypeName()) << index;
        EXPECT_STREQ(clone->GetClassName(), original->GetClassName()) << index;
        EXPECT_EQ(clone->GetClassFlags(), original->GetClassFlags()) << index;
    }
}

// Unload empties the slots before it lets go, so the table hands out
// nothing; a new load makes new class objects.
TEST_F(ExportModule, AfterUnloadTheTableHandsOutNothing)
{
    ASSERT_TRUE(CyExportLoaded());
    CyExportUnload();
    EXPECT_FALSE(CyExportLoaded());
    for (int32_t i = 0; i < 13; ++i)
        EXPECT_EQ(exports.create(i), nullptr) << i;
    EXPECT_STREQ(exports.getName(0), "ExcelExportObject");
    CyExportLoad();
    for (int32_t i = 0; i < 13; ++i)
        EXPECT_NE(exports.create(i), nullptr) << i;
}

TEST_F(ExportModule, GetModuleVersionReadsTheFileVersion)
{
    using VersionExport = int32_t (*)(Cy_XString&);
    auto version = reinterpret_cast<VersionExport>(plat::GetProcAddress(m_module, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    EXPECT_EQ(version(text), 0);
    EXPECT_STREQ(text.GetString(), "2015,3,5,1");
}
