// The dataset library as a module: its inner-class table read through the
// module's own exports, the class objects behind the rows, and the type
// names that follow a class object's registration.
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumdata/Cy_DatasetOptionString.h"
#include "lumdata/Cy_FilteredDataset.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The five exports as the platform library finds them in the module (the
// base library exports functions of the same names).
struct Exports {
    // Each cast has to repeat the export's real signature, since neither the compiler nor
    // GetProcAddress can check it. The tests compare the exports' results with class objects they
    // reach directly, so the module loaded here must be the same one: a second copy would have
    // singletons of its own.
    Exports() : module(plat::LoadModule("lumdata.dll"))
    {
        count = reinterpret_cast<int32_t (*)()>(plat::GetProcAddress(module, "GetInnerClassMapCount"));
        name = reinterpret_cast<const char* (*)(int32_t)>(plat::GetProcAddress(module, "GetInnerClassName"));
        create = reinterpret_cast<Cy_ClassObjectBase* (*)(int32_t)>(plat::GetProcAddress(module, "CreateInnerClass"));
        status = reinterpret_cast<int32_t (*)(int32_t)>(plat::GetProcAddress(module, "GetInnerClassStatEx"));
        group = reinterpret_cast<int32_t (*)(int32_t)>(plat::GetProcAddress(module, "GetInnerClassGroup"));
    }
    // Gives back the load made in the constructor. The function pointers must not be called after
    // this, so the tests keep the object alive to the end of their scope.
    ~Exports()
    {
        if (module)
            plat::FreeModule(module);
    }
    // Has to be asserted before any call through the pointers, because an export that was not
    // found leaves its pointer null.
    bool Complete() const { return module && count && name && create && status && group; }

    plat::ModuleHandle module;
    int32_t (*count)() = nullptr;
    const char* (*name)(int32_t) = nullptr;
    Cy_ClassObjectBase* (*create)(int32_t) = nullptr;
    int32_t (*status)(int32_t) = nullptr;
    int32_t (*group)(int32_t) = nullptr;
};

}  // namespace

// Walks the table by index and compares each entry with the class object that the C++ class hands
// out. The order of the rows is part of the contract: the exports know classes only by index, and
// the renaming test takes its name from index 0.
TEST(DataModule, TheTableListsSixClassesAndNothingOutsideThem)
{
    Exports table;
    ASSERT_TRUE(table.Complete());
    const struct {
        const char* name;
        Cy_ClassObjectBase* classObject;
        int32_t status;
        int32_t group;
        const char* typeName;
        uint32_t flags;
    } rows[] = {
        {"ColumnInfo", Cy_ColInfo::GetClassObject(), 0x11, 13, "Cy_ColInfoClassObject", 1},
        {"FilteredDataset", Cy_FilteredDataset::GetClassObject(), 0, 1, "Cy_FilteredDatasetClassObject", 0},
        {"DSRowsetChangeEventInfo", Cy_DSRowsetChangeEventInfo::GetClassObject(), 0x11, 2,
         "Cy_DSRowsetChangeEventInfoClassObject", 1},
        {"DSLoadEventInfo", Cy_DSLoadEventInfo::GetClassObject(), 0x11, 2, "Cy_DSLoadEventInfoClassObject", 1},
        {"DSColChangeEventInfo", Cy_DSColChangeEventInfo::GetClassObject(), 0x11, 2,
         "Cy_DSColChangeEventInfoClassObject", 1},
        {"DSRowPosChangeEventInfo", Cy_DSRowPosChangeEventInfo::GetClassObject(), 0x11, 2,
         "Cy_DSRowPosChangeEventInfoClassObject", 1},
    };
    ASSERT_EQ(table.count(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        const auto& row = rows[i];
        EXPECT_STREQ(table.name(i), row.name);
        // Fatal, because the checks below call through this pointer.
        ASSERT_NE(row.classObject, nullptr) << row.name;
        EXPECT_EQ(table.create(i), row.classObject) << row.name;  // the singleton, not a new object
        // Only the low byte of the status is compared; the higher bits are left out of this check.
        EXPECT_EQ(table.status(i) & 0xFF, row.status) << row.name;
        EXPECT_EQ(table.group(i), row.group) << row.name;
        EXPECT_STREQ(row.classObject->GetTypeName(), row.typeName) << row.name;
        EXPECT_TRUE(row.classObject->IsInstanceOf(Cy_ClassObjectBase::_TypeCode())) << row.name;
        EXPECT_EQ(row.classObject->GetClassFlags(), row.flags) << row.name;
    }
    // The first index past the end, a negative one and the largest int32. Name and creation answer
    // null for them, so a caller can probe an index without knowing the count.
    for (int32_t outside : {6, -1, 0x7FFFFFFF}) {
        EXPECT_EQ(table.name(outside), nullptr) << outside;
        EXPECT_EQ(table.create(outside), nullptr) << outside;
    }
}

// Registration renames the class object, and with it the class's type name;
// the original names are put back so that later tests see the library as
// loaded.
TEST(DataModule, RegisteringAClassRenamesItsTypeAndTheInstancesItCreates)
{
    Exports table;
    ASSERT_TRUE(table.Complete());
    // The class object is shared by the whole process, so the new name is seen by every later user
    // of the class until it is put back.
    Cy_ColInfo::Cy_ColInfoClassObject* columns = Cy_ColInfo::GetClassObject();
    ASSERT_NE(columns, nullptr);
    // Has to be read before the rename, as it is what the last step restores.
    const char* original = columns->GetClassName();
    EXPECT_STREQ(Cy_ColInfo::_TypeName(), "Cy_ColInfo");

    // The static type name comes from the class object and not from a constant, so it changes at
    // once. Instances answer to the new name only: the old one no longer matches in IsInstanceOf.
    columns->SetClassName(table.name(0));
    EXPECT_STREQ(Cy_ColInfo::_TypeName(), "ColumnInfo");
    Cy_ObjectPtr made(columns->CreateInstanceObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsInstanceOf("ColumnInfo"));
    EXPECT_FALSE(made->IsInstanceOf("Cy_ColInfo"));
    EXPECT_STREQ(made->GetTypeName(), "ColumnInfo");
    // The cast is unchecked; it holds because the object was made by the class object of
    // Cy_ColInfo.
    auto* column = static_cast<Cy_ColInfo*>(made.Get());
    EXPECT_EQ(column->GetClassObjectBase(), columns);
    // An instance made this way starts as an unnamed STRING column of size 0 without a property.
    EXPECT_TRUE(column->GetId().IsEmpty());
    EXPECT_EQ(column->GetColType(), CY_COLTYPE_STRING);
    EXPECT_EQ(column->GetColSize(), 0);
    EXPECT_EQ(column->GetColProp(), CY_COLPROP_NONE);
    columns->SetClassName(original);
    EXPECT_STREQ(Cy_ColInfo::_TypeName(), "Cy_ColInfo");
}

// Creates each event information through its class object, the way a script does, and checks that
// no field is left uninitialised.
TEST(DataModule, EventInformationsMadeByScriptStartAtZero)
{
    Cy_ObjectPtr load(Cy_DSLoadEventInfo::GetClassObject()->CreateInstanceObject());
    Cy_ObjectPtr position(Cy_DSRowPosChangeEventInfo::GetClassObject()->CreateInstanceObject());
    Cy_ObjectPtr rowset(Cy_DSRowsetChangeEventInfo::GetClassObject()->CreateInstanceObject());
    Cy_ObjectPtr change(Cy_DSColChangeEventInfo::GetClassObject()->CreateInstanceObject());
    // Fatal, because the casts below are followed by reads through the pointers.
    ASSERT_TRUE(load && position && rowset && change);

    auto* l = static_cast<Cy_DSLoadEventInfo*>(load.Get());
    // Or-ing the fields gives 0 only if each of them is 0, so one check covers them all.
    EXPECT_EQ(l->reason | l->errorcode, 0);
    EXPECT_TRUE(l->errormsg.IsEmpty());
    EXPECT_EQ(l->GetClassObjectBase(), Cy_DSLoadEventInfo::GetClassObject());
    auto* p = static_cast<Cy_DSRowPosChangeEventInfo*>(position.Get());
    EXPECT_EQ(p->oldrow | p->newrow | p->reason, 0);
    auto* r = static_cast<Cy_DSRowsetChangeEventInfo*>(rowset.Get());
    EXPECT_EQ(r->reason | r->row | r->count, 0);
    auto* c = static_cast<Cy_DSColChangeEventInfo*>(change.Get());
    EXPECT_EQ(c->row | c->col | c->colidx, 0);
    EXPECT_TRUE(c->columnid.IsEmpty());
    EXPECT_TRUE(c->oldvalue.IsEmpty() && c->newvalue.IsEmpty());

    // Besides its own type, each object must answer to the common event base, since code that
    // handles events in general tests for that type.
    for (Cy_Object* info : {load.Get(), position.Get(), rowset.Get(), change.Get()})
        EXPECT_TRUE(info->IsInstanceOf(Cy_EventInfo::_TypeCode())) << info->GetTypeName();
    // The name still has its prefix because this class has not been renamed here. Registering it
    // under the table's "DSLoadEventInfo" in the same process would make this line fail.
    EXPECT_STREQ(load->GetTypeName(), "Cy_DSLoadEventInfo");
}

// Type tests accept a name or a type code. A filtered view counts as a Dataset but not as a
// NormalDataset, so code that needs stored rows must ask for the narrower type.
TEST(DataModule, InstanceOfAnswersForTheListedTypesOnly)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    EXPECT_TRUE(ds->IsInstanceOf("NormalDataset"));
    EXPECT_TRUE(ds->IsInstanceOf("Dataset"));
    EXPECT_TRUE(ds->IsInstanceOf(Cy_Dataset::_TypeCode()));
    Cy_ObjectPtrT<Cy_FilteredDataset> view(new Cy_FilteredDataset());
    EXPECT_TRUE(view->IsInstanceOf("Dataset"));
    EXPECT_FALSE(view->IsInstanceOf("NormalDataset"));
    // A plain pointer that holds no reference of its own, so it is used only while ds is alive.
    Cy_DatasetKeyStringInfo* keys = ds->GetKeyStringInfo();
    EXPECT_TRUE(keys->IsInstanceOf("DatasetKeyStringInfo"));
    EXPECT_FALSE(keys->IsInstanceOf("DatasetOptionStringInfo"));
}
