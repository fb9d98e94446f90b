// The three constant holders: every constant a read-only row of the class
// object, in order, with its value, marker, group, flag words and
// description ("DATASSET" for DATASET); an instance has no properties.
#include "lumexport/Vocabulary/Cy_ExportConstants.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct ConstantCase {
    const char* name;
    int32_t value;
    int32_t flagA;
    uint32_t flagB;
    const char* description;
};

// The holder name only labels failures. The class object pointer is borrowed from GetClassObject,
// so nothing here deletes it.
struct HolderCase {
    const char* holder;
    Cy_ClassObjectBase* classObject;
    std::vector<ConstantCase> constants;
};

std::vector<HolderCase> Holders()
{
    return {
        {"ExportTypes",
         Cy_ExportTypes::GetClassObject(),
         {{"NULL", 0, 0, 0, "NULL"},
          {"EXCEL", 256, 1, 0, "EXCEL"},
          {"EXCEL2007", 1280, 1, 0, "EXCEL2007"},
          {"EXCEL97", 1536, 1, 0, "EXCEL97"},
          {"OPENOFFICE", 512, 0, 128, "OPENOFFICE"},
          {"PDF", 768, 0, 128, "PDF"},
          {"HANCEL", 1024, 0, 0, "HANCEL"}}},
        {"ExportItemTypes",
         Cy_ExportItemTypes::GetClassObject(),
         {{"NULL", 0, 0, 128, "NULL"},
          {"GRID", 256, 1, 0, "GRID"},
          {"DATASET", 512, 0, 128, "DATASSET"},
          {"XML", 768, 0, 128, "XML"}}},
        {"ImportTypes", Cy_ImportTypes::GetClassObject(), {{"EXCEL", 256, 1, 0, "EXCEL"}}},
    };
}

}  // namespace

TEST(ExportConstants, ClassObjectsPublishTheConstantsInOrder)
{
    for (const HolderCase& h : Holders()) {
        SCOPED_TRACE(h.holder);
        ASSERT_NE(h.classObject, nullptr);
        // The count is asserted before the loop for two reasons: the rows are then read by
        // position, and a surplus row at the end, which the loop would not reach, still fails the
        // test.
        ASSERT_EQ(h.classObject->GetObjPropMapCount(), static_cast<int>(h.constants.size()));
        for (size_t i = 0; i < h.constants.size(); ++i) {
            const ConstantCase& c = h.constants[i];
            const _MAP_OBJPROP_INFO* row = h.classObject->GetObjPropInfo(static_cast<int>(i));
            ASSERT_NE(row, nullptr) << c.name;
            EXPECT_STREQ(row->item.name, c.name);
            EXPECT_EQ(row->info.propertyId, 101) << c.name;
            EXPECT_EQ(row->info.category, 8) << c.name;
            EXPECT_EQ(row->info.designFlag, c.flagA) << c.name;
            EXPECT_EQ(row->info.flags, c.flagB) << c.name;
            EXPECT_STREQ(row->info.helpText, c.description) << c.name;
            EXPECT_EQ(row->info.setter.byValue, nullptr) << c.name;
            // A fresh variant per constant keeps the previous one's value from passing for this
            // one. The tag check matters most for NULL: its value is 0, so the number alone could
            // not tell a stored integer from nothing read.
            Cy_Variant value;
            EXPECT_EQ(h.classObject->GetProperty(Cy_XString(c.name), value), 0) << c.name;
            EXPECT_EQ(value.GetTag(), CY_VT_INT32) << c.name;
            EXPECT_EQ(value.ToInt32(), c.value) << c.name;
        }
    }
}

TEST(ExportConstants, AConstantCannotBeWritten)
{
    Cy_ClassObjectBase* types = Cy_ExportTypes::GetClassObject();
    ASSERT_NE(types, nullptr);
    // The result alone would not prove the refusal, so the constant is read back: it must still be
    // 1280, not the 7 offered here.
    EXPECT_NE(types->SetProperty(Cy_XString("EXCEL2007"), Cy_Variant(int32_t(7))), 0);
    Cy_Variant value;
    ASSERT_EQ(types->GetProperty(Cy_XString("EXCEL2007"), value), 0);
    EXPECT_EQ(value.ToInt32(), 1280);
}

TEST(ExportConstants, AnInstanceHasNoProperties)
{
    for (const HolderCase& h : Holders()) {
        SCOPED_TRACE(h.holder);
        ASSERT_NE(h.classObject, nullptr);
        Cy_ObjectPtr instance(h.classObject->CreateInstanceObject());
        ASSERT_NE(instance.Get(), nullptr);
        EXPECT_EQ(instance->GetClassObjectBase(), h.classObject);
        EXPECT_EQ(instance->GetObjPropMapCount(), 0);
        Cy_Variant value;
        // The name tried is one the class object does answer, "NULL" for the two export holders
        // and "EXCEL" for the import one. The failed read must also leave the fresh variant empty.
        EXPECT_NE(instance->GetProperty(Cy_XString(h.constants.front().name), value), 0);
        EXPECT_TRUE(value.IsEmpty());
    }
}
