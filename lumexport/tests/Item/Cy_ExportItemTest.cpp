// The export item: what a fresh item reads through its script rows, the
// rows themselves, the keyword setters, and the resolution of grid,
// dataset and XML sources into the records an export writes.
#include "lumexport/Item/Cy_ExportItem.h"

#include "../Support/ExportGridScene.h"

#include "lumdata/Cy_Dataset.h"
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using export_test::DatasetXml;

constexpr int32_t kGrid = 256, kDataset = 512, kXml = 768;

// An item made as the class registry makes one: through its class object.
struct Item {
    Item()
    {
        object = static_cast<Cy_ExportItem*>(classObject->CreateInstanceObject());
        EXPECT_NE(object.Get(), nullptr);
        EXPECT_EQ(object->GetClassObjectBase(), classObject.Get());
    }
    ~Item()
    {
        if (object)
            object->Destroy();
    }
    std::string Read(const char* name) const
    {
        Cy_Variant out;
        EXPECT_EQ(object->GetProperty(Cy_XString(name), out), 0) << name;
        return out.Deref().ToString().GetString();
    }
    void Write(const char* name, const Cy_Variant& value)
    {
        EXPECT_EQ(object->SetProperty(Cy_XString(name), value), 0) << name;
    }
    void Write(const char* name, const char* text) { Write(name, Cy_Variant(Cy_XString(text))); }
    void WriteObject(const char* name, Cy_Object* value)
    {
        Cy_Variant v;
        v.SetObject(value, 0);
        Write(name, v);
    }
    Cy_ExportItem* operator->() const { return object.Get(); }

    Cy_ObjectPtrT<Cy_ExportItem::Cy_ExportItemClassObject> classObject{new Cy_ExportItem::Cy_ExportItemClassObject};
    Cy_ObjectPtrT<Cy_ExportItem> object;
};

// A dataset of count rows of one column, the rows in selected flagged.
Cy_ObjectPtrT<Cy_NormalDataset> Dataset(int count, std::vector<int> selected = {})
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset);
    EXPECT_GE(ds->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
    for (int i = 0; i < count; ++i)
        EXPECT_GE(ds->SetColumn(ds->AppendRow(CY_ROWTYPE_NORMAL), 0, Cy_Variant(i)), 0);
    for (int row = 0; row < count; ++row)
        ds->SetSelect(row, 0);
    for (int row : selected)
        ds->SetSelect(row, 1);
    return ds;
}

TEST(CyExportItem, AFreshItemReadsItsStartingValues)
{
    Item item;
    const std::pair<const char*, const char*> expected[] = {
        {"exporthead", "default"}, {"exportselect", "allrecord"}, {"exportmerge", "suppress"},
        {"exportimage", "none"},   {"exportvalue", "allstyle"},   {"exceptstyle", ""},
        {"exportsize", "width"},   {"range", ""},                 {"type", "-1"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(item.Read(name), text) << name;
    EXPECT_EQ(item->GetHeadValue(), 0xF000);
    EXPECT_EQ(item->GetSelectValue(), 1);
    EXPECT_EQ(item->GetMergeValue(), 1);
    EXPECT_EQ(item->GetImageValue(), 0);
    EXPECT_EQ(item->GetValueValue(), 1);
    EXPECT_EQ(item->GetExceptStyleBits(), 0u);
    EXPECT_EQ(item->GetSizeValue(), 0);
    Cy_Variant source;
    EXPECT_EQ(item->get_source(source), 0);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(item->GetResolvedSource(), nullptr);
    EXPECT_EQ(item->GetRecordCount(), 0);
    EXPECT_EQ(std::string(item->GetTypeName()), "Cy_ExportItem");
    EXPECT_EQ(std::string(item.classObject->GetTypeName()), "Cy_ExportItemClassObject");
    EXPECT_EQ(item->IsInstanceOf("Cy_ExportItem"), 1);
    EXPECT_EQ(item->IsInstanceOf(Cy_Object::_TypeCode()), 1);
    EXPECT_EQ(item->IsInstanceOf(Cy_Dataset::_TypeCode()), 0);
}

TEST(CyExportItem, TenRowsInOrderWithTheirLook)
{
    struct Row {
        const char* name;
        int32_t typeCode;
        const char* defaultText;
        const char* help;
        const void* table;
        int32_t flagA;
        uint32_t flagB;
    };
    const Row rows[] = {
        {"exporthead", 21, "allband", "ExportHead Property", &g_Enum_ExportHeadType, 1, 1},
        {"exportselect", 21, "allrecord", "ExportSelect Property", &g_Enum_ExportSelectType, 1, 1},
        {"exportmerge", 21, "suppress", "ExportMerge Property", &g_Enum_ExportMergeType, 1, 1},
        {"exportimage", 21, "none", "ExportImage Property", &g_Enum_ExportImageType, 1, 1},
        {"exportvalue", 21, "allstyle", "ExportValue Property", &g_Enum_ExportValueType, 1, 1},
        {"exceptstyle", 35, "", "ExceptStyle Property", &g_Enum_ExceptStyleType, 1, 1},
        {"range", 1, "", "Range Property", nullptr, 1, 0},
        {"source", 100, "", "Source Property", nullptr, 1, 0},
        {"type", 0, "", "Type Property", nullptr, 1, 0},
        {"exportsize", 21, "width", "ExportSize Property", &g_Enum_ExportSize, 0, 1},
    };
    Item item;
    for (int i = 0; i < 10; ++i) {
        const Row& want = rows[i];
        const _MAP_OBJPROP_INFO* row = item->GetObjPropInfo(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(row->item.name, want.name);
        EXPECT_EQ(item->FindObjPropInfo(want.name), row) << want.name;
        EXPECT_EQ(row->info.typeCode, want.typeCode) << want.name;
        EXPECT_STREQ(row->info.defaultText, want.defaultText) << want.name;
        EXPECT_STREQ(row->info.helpText, want.help) << want.name;
        EXPECT_EQ(row->info.valueTable, want.table) << want.name;
        EXPECT_EQ(row->info.designFlag, want.flagA) << want.name;
        EXPECT_EQ(row->info.flags, want.flagB) << want.name;
        EXPECT_EQ(row->info.category, 19) << want.name;
        EXPECT_NE(row->info.getter.byValue, nullptr) << want.name;
        EXPECT_NE(row->info.setter.byValue, nullptr) << want.name;
    }
    // The object itself adds no rows to them.
    EXPECT_EQ(item->GetObjPropMapCount(), 10);
    EXPECT_EQ(item->FindObjPropInfo("exportopenmode"), nullptr);
}

TEST(CyExportItem, KeywordSettersTakeKnownKeywordsOnly)
{
    struct Case {
        const char* property;
        const char* text;
        const char* reads;
        int32_t value;  // the value the export reads, -1 without a keyword
    };
    const Case cases[] = {
        {"exporthead", "nohead,singlepivot", "nohead,singlepivot", 17},
        {"exporthead", "allband", "allband", 0},
        {"exportselect", "selectrecord", "selectrecord", 2},
        {"exportmerge", "merge", "merge", 16},
        {"exportimage", "imageem", "imageem", 3},
        {"exportvalue", "onlyvalue", "onlyvalue", 16},
        {"exportsize", "both", "both", 2},
        // Unknown, of another table, in another case, empty: no keyword.
        {"exportselect", "bogus", "", -1},
        {"exportmerge", "overwrite", "", -1},
        {"exportimage", "Image", "", -1},
        {"exportsize", "", "", -1},
    };
    for (const Case& c : cases) {
        Item item;
        item.Write(c.property, c.text);
        EXPECT_EQ(item.Read(c.property), c.reads) << c.property << " " << c.text;
        const int32_t values[] = {item->GetHeadValue(), item->GetSelectValue(), item->GetMergeValue(),
                                  item->GetImageValue(), item->GetValueValue(), item->GetSizeValue()};
        const std::string name = c.property;
        const int at = name == "exporthead"     ? 0
                       : name == "exportselect" ? 1
                       : name == "exportmerge"  ? 2
                       : name == "exportimage"  ? 3
                       : name == "exportvalue"  ? 4
                                                : 5;
        EXPECT_EQ(values[at], c.value) << c.property << " " << c.text;
    }

    Item item;
    item.Write("exceptstyle", "font,align");
    EXPECT_EQ(item->GetExceptStyleBits(), 12u);
    EXPECT_EQ(item.Read("exceptstyle"), "font,align");
    item.Write("exceptstyle", "");
    EXPECT_EQ(item->GetExceptStyleBits(), 0u);
    item.Write("range", Cy_Variant(42));
    EXPECT_EQ(item.Read("range"), "42");
}

TEST(CyExportItem, DatasetCountsSelectedOrAllRecords)
{
    Item item;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = Dataset(10, {1, 4, 8});
    item.Write("type", Cy_Variant(kDataset));
    item.Write("exportselect", "selectrecord");
    item.WriteObject("source", ds.Get());
    EXPECT_EQ(item->GetResolvedSource(), ds.Get());
    EXPECT_EQ(item->GetRecordCount(), 3);
    // exportselect counts again only at the next resolution.
    item.Write("exportselect", "allrecord");
    EXPECT_EQ(item->GetRecordCount(), 3);
    EXPECT_EQ(item->Resolve(0), 0);
    EXPECT_EQ(item->GetRecordCount(), 10);
}

TEST(CyExportItem, ASourceOfTheWrongKindResolvesToNothing)
{
    Item item;
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    Cy_ObjectPtrT<Cy_NormalDataset> ds = Dataset(4);
    item.Write("type", Cy_Variant(kDataset));
    item.WriteObject("source", grid.Get());
    EXPECT_EQ(item->GetResolvedSource(), nullptr);
    EXPECT_EQ(item->GetRecordCount(), 0);

    item.Write("type", Cy_Variant(kGrid));
    item.WriteObject("source", ds.Get());
    EXPECT_EQ(item->GetResolvedSource(), nullptr);
    EXPECT_EQ(item->GetRecordCount(), 0);

    // A text, nothing, an unknown type.
    item.Write("source", "not an object");
    EXPECT_EQ(item->GetResolvedSource(), nullptr);
    item.WriteObject("source", ds.Get());
    item.Write("type", Cy_Variant(1234));
    EXPECT_EQ(item->GetResolvedSource(), nullptr);
    EXPECT_EQ(item->GetRecordCount(), 0);
    // The source stays as given.
    Cy_Variant source;
    EXPECT_EQ(item->get_source(source), 0);
    EXPECT_EQ(source.ToObject(), ds.Get());
}

TEST(CyExportItem, XmlTextLoadsIntoTheItemsOwnDataset)
{
    Item item;
    item.Write("type", Cy_Variant(kXml));
    item.Write("source", Cy_Variant(Cy_XString(DatasetXml(5).c_str())));
    auto* own = dynamic_cast<Cy_NormalDataset*>(item->GetResolvedSource());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(item->GetRecordCount(), 5);
    EXPECT_EQ(own->GetRowCount(), 5);

    // The same type again resolves nothing: the dataset keeps what was done
    // to it and the count stands.
    own->ClearData(0);
    item.Write("type", Cy_Variant(kXml));
    EXPECT_EQ(own->GetRowCount(), 0);
    EXPECT_EQ(item->GetRecordCount(), 5);
    // Resolving without reload counts what the dataset holds.
    EXPECT_EQ(item->Resolve(0), 0);
    EXPECT_EQ(item->GetRecordCount(), 0);

    // New text reloads the same dataset and counts again.
    item.Write("source", Cy_Variant(Cy_XString(DatasetXml(3).c_str())));
    EXPECT_EQ(item->GetResolvedSource(), own);
    EXPECT_EQ(item->GetRecordCount(), 3);
    EXPECT_EQ(own->GetRowCount(), 3);
    // Text that is no dataset leaves none of the earlier rows.
    item.Write("source", "<Dataset");
    EXPECT_EQ(item->GetRecordCount(), 0);
    item.Write("source", "");
    EXPECT_EQ(item->GetRecordCount(), 0);

    // A type change resolves again and lets the own dataset be.
    item.Write("type", Cy_Variant(kDataset));
    EXPECT_EQ(item->GetResolvedSource(), nullptr);
}

TEST(CyExportItem, SetAllSetsWithoutResolvingAndDestroyEmpties)
{
    Item item;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = Dataset(4);
    Cy_Variant source;
    source.SetObject(ds.Get(), 0);
    EXPECT_EQ(item->SetAll(kDataset, Cy_XString("Data!B3"), source, 3, 2, 16, 16, 6), 0);
    EXPECT_EQ(item->GetType(), kDataset);
    EXPECT_EQ(std::string(item->GetRange().GetString()), "Data!B3");
    EXPECT_EQ(item->GetResolvedSource(), nullptr);
    EXPECT_EQ(item.Read("exporthead"), "nohead,nosumm");
    EXPECT_EQ(item.Read("exportselect"), "selectrecord");
    EXPECT_EQ(item.Read("exportmerge"), "merge");
    EXPECT_EQ(item.Read("exportvalue"), "onlyvalue");
    EXPECT_EQ(item->GetExceptStyleBits(), 6u);
    EXPECT_EQ(item->Resolve(0), 0);
    EXPECT_EQ(item->GetRecordCount(), 0);  // nothing selected

    // Torn down, the item lets its source go and has no keywords left.
    const int32_t held = ds->GetRefCount();
    item->Destroy();
    EXPECT_EQ(ds->GetRefCount(), held - 1);
    for (const char* name : {"exporthead", "exportselect", "exportmerge", "exportimage", "exportvalue",
                             "exceptstyle", "exportsize"})
        EXPECT_EQ(item.Read(name), "") << name;
    EXPECT_EQ(item->GetResolvedSource(), nullptr);
    item.object = nullptr;
}

// Over the scene's grid: real rows, or the selected ones.
class CyExportItemGrid : public export_test::ExportGridScene {};

TEST_F(CyExportItemGrid, GridCountsRealOrSelectedRows)
{
    Cy_Grid* grid = Build({.records = 10});
    ASSERT_NE(grid, nullptr);
    Item item;
    item.Write("type", Cy_Variant(kGrid));
    item.WriteObject("source", grid);
    EXPECT_EQ(item->GetResolvedSource(), grid);
    EXPECT_EQ(item->GetRecordCount(), 10);

    SelectRows({2, 3, 7, 8});
    item.Write("exportselect", "selectrecord");
    EXPECT_EQ(item->Resolve(0), 0);
    EXPECT_EQ(item->GetRecordCount(), 4);

    SetRecordCount(6);
    item.Write("exportselect", "allrecord");
    EXPECT_EQ(item->Resolve(0), 0);
    EXPECT_EQ(item->GetRecordCount(), 6);

    // A grid given to a dataset item counts nothing.
    item.Write("type", Cy_Variant(kDataset));
    EXPECT_EQ(item->GetResolvedSource(), nullptr);
    EXPECT_EQ(item->GetRecordCount(), 0);
}

}  // namespace
