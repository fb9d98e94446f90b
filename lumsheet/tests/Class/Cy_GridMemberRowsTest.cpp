// The member rows of the library's classes against the data file that
// lists them (tests/data/grid_member_rows.tsv): each class's own rows come
// first in its map, in table order, with every field the design tools
// read; then the event infos' class objects, type names and start values.
#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Registration/Cy_SheetLoadTime.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// Groups the "prop" lines by the class name in their second field and keeps file order inside each
// group, which the index check in OwnRowsAsListed relies on. If the file can't be opened the map
// comes back empty, and the first rows.at there throws.
std::map<std::string, std::vector<Fields>> ReadRows()
{
    std::map<std::string, std::vector<Fields>> rows;
    std::ifstream file(std::string(LUM_SHEET_TEST_DATA) + "/grid_member_rows.tsv");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        Fields fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        // getline yields no field after a trailing tab, so a line whose last columns are blank
        // splits short: "prop\tX\tname\t" gives three fields. Padding to twelve keeps want[3] to
        // want[11] in range for every row.
        while (fields.size() < 12)
            fields.emplace_back();
        if (fields[0] == "prop")
            rows[fields[1]].push_back(fields);
    }
    return rows;
}

// Answers null while the class object slot is empty, as it is after CySheetUnload, so the caller's
// ASSERT_NE reports it instead of a crash. The return type is the base pointer so that each
// instantiation fits the map's function type.
template <class Info>
Cy_Object* FromClassObject()
{
    return Info::GetClassObject() ? Info::GetClassObject()->CreateInstanceObject() : nullptr;
}

// The classes built so far, each made as a script would get one.
const std::map<std::string, std::function<Cy_Object*()>>& Makers()
{
    // Built once, on the first call. The event info entries hold only the function, so the class
    // object is looked up each time an entry is called, and an unload and reload in between does
    // no harm.
    static const std::map<std::string, std::function<Cy_Object*()>> makers = {
        {"Cy_Cell", [] { return new Cy_Cell(); }},
        {"Cy_CellBand", [] { return new Cy_CellBand(); }},
        {"Cy_CellSize", [] { return new Cy_CellSize(); }},
        {"Cy_CellSizeRow", [] { return new Cy_CellSizeRow(); }},
        {"Cy_CellSizeCol", [] { return new Cy_CellSizeCol(); }},
        {"Cy_CellSizeList", [] { return new Cy_CellSizeList(); }},
        {"Cy_GridMouseEventInfo", FromClassObject<Cy_GridMouseEventInfo>},
        {"Cy_GridDragEventInfo", FromClassObject<Cy_GridDragEventInfo>},
        {"Cy_GridClickEventInfo", FromClassObject<Cy_GridClickEventInfo>},
        {"Cy_GridSubClickEventInfo", FromClassObject<Cy_GridSubClickEventInfo>},
        {"Cy_GridSelectEventInfo", FromClassObject<Cy_GridSelectEventInfo>},
        {"Cy_GridEditEventInfo", FromClassObject<Cy_GridEditEventInfo>},
        {"Cy_GridFormatChangedEventInfo", FromClassObject<Cy_GridFormatChangedEventInfo>},
        {"Cy_GridTreeStatusEventInfo", FromClassObject<Cy_GridTreeStatusEventInfo>},
        {"Cy_GridEditCharEventInfo", FromClassObject<Cy_GridEditCharEventInfo>},
        {"Cy_GridEditTextChangeEventInfo", FromClassObject<Cy_GridEditTextChangeEventInfo>},
        {"Cy_GridEditTextChangedEventInfo", FromClassObject<Cy_GridEditTextChangedEventInfo>},
        {"Cy_GridSizeChangedEventInfo", FromClassObject<Cy_GridSizeChangedEventInfo>},
    };
    return makers;
}

// Building a std::string from a null pointer is undefined, so null becomes empty text. A row with
// a null text therefore matches a blank column.
std::string Text(const char* text) { return text ? text : ""; }

// The table the data names by its exported symbol; "<symbol>.style" is the
// style view of an object model table.
const void* TableNamed(const std::string& name)
{
    const std::string view = ".style";
    // The suffix counts only when something stands before it. A blank column means no table and
    // gives null without a lookup; any other name is looked up whole among the symbols loaded in
    // the process.
    if (name.size() <= view.size() || name.compare(name.size() - view.size(), view.size(), view) != 0)
        return name.empty() ? nullptr : dlsym(RTLD_DEFAULT, name.c_str());
    // For "abc.style" the length is 9 and the suffix 6, so the symbol looked up is "abc".
    const std::string symbol = name.substr(0, name.size() - view.size());
    const auto* table = static_cast<const Cy_StyledEnumInfo*>(dlsym(RTLD_DEFAULT, symbol.c_str()));
    // The row points at the style member inside the table, not at the table itself, so the
    // member's address is what must match. An unresolved symbol has to be caught first, since a
    // member address can't be taken through null.
    return table ? &table->style : nullptr;
}

}  // namespace

TEST(CyGridMemberRows, OwnRowsAsListed)
{
    const auto rows = ReadRows();
    // These totals count lines of the file, repeated names included, because ReadRows doesn't
    // merge them. Adding or removing a line for either class means changing the number here too.
    ASSERT_EQ(rows.at("Cy_Cell").size(), 103u);
    ASSERT_EQ(rows.at("Cy_CellBand").size(), 31u);
    for (const auto& [name, make] : Makers()) {
        SCOPED_TRACE(name);
        // Stops the test with the class name in the trace; without it rows.at(name) below would
        // throw for a class the file lacks.
        ASSERT_TRUE(rows.count(name));
        Cy_ObjectPtrT<Cy_Object> object(make());
        ASSERT_NE(object.Get(), nullptr);
        std::set<std::string> seen;
        int index = 0;
        for (const Fields& want : rows.at(name)) {
            // A name listed twice is checked only against its first line, and index doesn't move
            // for the repeat. Lines a, b, a, c are thus compared with map rows 0, 1 and 2 for a, b
            // and c.
            if (!seen.insert(want[2]).second)
                continue;
            SCOPED_TRACE(want[2]);
            const _MAP_OBJPROP_INFO* row = object->GetObjPropInfo(index++);
            ASSERT_NE(row, nullptr);
            // The lookup by name must give the very same row as the lookup by position, so a row
            // of the same name from a base class can't be found in its place.
            EXPECT_EQ(object->FindObjPropInfo(want[2].c_str()), row);
            const _OBJECTPROPINFO& info = row->info;
            EXPECT_STREQ(row->item.name, want[2].c_str());
            EXPECT_EQ(info.callKind, 1);
            // Base 0 lets the file write flags in hex or decimal: "0x10" and "16" both read as 16.
            // A blank numeric column makes stoul or stoi throw, which fails the test.
            EXPECT_EQ(info.flags, std::stoul(want[4], nullptr, 0));
            EXPECT_EQ(info.typeCode, std::stoi(want[5]));
            EXPECT_EQ(Text(info.typeName), want[6]);
            EXPECT_EQ(info.valueTable, TableNamed(want[7]));
            EXPECT_EQ(Text(info.defaultText), want[8]);
            EXPECT_EQ(Text(info.helpText), want[9]);
            EXPECT_EQ(info.category, std::stoi(want[10]));
            EXPECT_EQ(info.designFlag, std::stoi(want[11]));
            // The two rows whose getters answer something other than a
            // stored value carry -1.
            const bool marked =
                (name == "Cy_Cell" && want[2] == "displaytext") || (name == "Cy_CellBand" && want[2] == "Cell");
            EXPECT_EQ(info.propertyId, marked ? -1 : 0);
            EXPECT_NE(info.getter.byValue, nullptr);
            // Only "r" in the access column means read-only; any other value, a blank one
            // included, expects a setter.
            EXPECT_EQ(info.setter.byValue != nullptr, want[3] != "r");
        }
    }
}

TEST(CyGridMemberRows, EventInfoClassObjects)
{
    ASSERT_TRUE(CySheetLoaded());
    EXPECT_STREQ(Cy_GridMouseEventInfo::_TypeName(), "Cy_GridMouseEventInfo");
    EXPECT_EQ(Cy_GridMouseEventInfo::_TypeCode(), Cy_GridMouseEventInfo::_TypeCode());
    // The type code is the address of the type name string, so it is the same on each call but
    // isn't a number to store or compare between runs.
    EXPECT_EQ(Cy_GridMouseEventInfo::_TypeCode(), reinterpret_cast<uintptr_t>(Cy_GridMouseEventInfo::_TypeName()));
    Cy_GridMouseEventInfo::WidgetClassObject* classObject = Cy_GridMouseEventInfo::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_GridMouseEventInfoClassObject");
    Cy_ObjectPtrT<Cy_GridMouseEventInfo> info(
        static_cast<Cy_GridMouseEventInfo*>(classObject->CreateInstanceObject()));
    EXPECT_EQ(info->GetClassObjectBase(), classObject);
    // The info holds one reference on its class object. Setting the same one again must leave the
    // count as it was, and setting null must give back exactly that one.
    const int32_t held = classObject->GetRefCount();
    info->SetClassObjectBase(classObject);
    EXPECT_EQ(classObject->GetRefCount(), held);
    info->SetClassObjectBase(nullptr);
    EXPECT_EQ(classObject->GetRefCount(), held - 1);
    EXPECT_EQ(info->GetClassObjectBase(), nullptr);
    // The start values, read as a script reads them.
    struct Start {
        const char* name;
        int32_t value;
    };
    // Row and pivotindex start at -9 while the other fields start at -1, because -1 is itself a
    // row number in this library: the head band's.
    for (const Start& s : {Start{"row", -9}, Start{"cell", -1}, Start{"col", -1}, Start{"pivotindex", -9},
                           Start{"subrow", -1}, Start{"mergecell", -1}}) {
        Cy_Variant value;
        EXPECT_EQ(info->GetProperty(Cy_XString(s.name), value), 0);
        EXPECT_EQ(value.ToInt32(), s.value) << s.name;
    }
    // Read-only to scripts.
    const _MAP_OBJPROP_INFO* row = info->FindObjPropInfo("row");
    // A script's write reaches the row through InvokeSetProperty, which must answer an error code,
    // not 0. The cast is there only because the call takes a non-const row.
    EXPECT_NE(info->InvokeSetProperty(const_cast<_OBJECTPROPINFO*>(&row->info), Cy_Variant(3)), 0);
    // The sub-click info answers its own fields above the click info's.
    Cy_ObjectPtrT<Cy_GridSubClickEventInfo> sub(new Cy_GridSubClickEventInfo());
    // The field is set from native code by its index and read back by name below, which ties kSubx
    // to the "subx" row. The untouched oldrow still shows its start value.
    sub->SetField(Cy_GridSubClickEventInfo::kSubx, Cy_Variant(12));
    Cy_Variant subx, oldrow, clickitem;
    sub->GetProperty(Cy_XString("subx"), subx);
    sub->GetProperty(Cy_XString("oldrow"), oldrow);
    EXPECT_EQ(subx.ToInt32(), 12);
    EXPECT_EQ(oldrow.ToInt32(), -9);
    EXPECT_EQ(sub->GetProperty(Cy_XString("clickitem"), clickitem), 0);
    // Without a grid the click item is the empty text.
    EXPECT_EQ(clickitem.GetTag(), CY_VT_STRING);
    EXPECT_EQ(clickitem.ToString().GetLength(), 0);
}

TEST(CyGridMemberRows, CellAndBandClassObjects)
{
    ASSERT_TRUE(CySheetLoaded());
    Cy_Cell::WidgetClassObject* cellClass = Cy_Cell::GetClassObject();
    ASSERT_NE(cellClass, nullptr);
    EXPECT_STREQ(cellClass->GetTypeName(), "Cy_CellClassObject");
    EXPECT_STREQ(Cy_Cell::_TypeName(), "Cy_Cell");
    EXPECT_EQ(Cy_Cell::_TypeCode(), reinterpret_cast<uintptr_t>(Cy_Cell::_TypeName()));
    Cy_ObjectPtrT<Cy_Cell> cell(static_cast<Cy_Cell*>(cellClass->CreateInstanceObject()));
    ASSERT_NE(cell.Get(), nullptr);
    EXPECT_EQ(cell->GetClassObjectBase(), cellClass);
    EXPECT_EQ(cell->GetOwner(), nullptr);
    const int32_t held = cellClass->GetRefCount();
    // A cell made by its class object already holds it, so setting it again must not add a
    // reference.
    cell->SetClassObjectBase(cellClass);
    EXPECT_EQ(cellClass->GetRefCount(), held);

    ASSERT_NE(Cy_CellBand::GetClassObject(), nullptr);
    EXPECT_STREQ(Cy_CellBand::GetClassObject()->GetTypeName(), "Cy_CellBandClassObject");
    Cy_ObjectPtrT<Cy_Object> band(Cy_CellBand::GetClassObject()->CreateInstanceObject());
    ASSERT_NE(band.Get(), nullptr);
    EXPECT_STREQ(band->GetTypeName(), "Cy_CellBand");
    EXPECT_TRUE(band->IsInstanceOf(Cy_VisualObject::_TypeCode()));
}

// The class objects are shared by the whole process, so the load at the end is needed: tests that
// run later in the same process create their infos through these slots.
TEST(CyGridMemberRows, UnloadEmptiesTheSlots)
{
    CySheetUnload();
    EXPECT_EQ(Cy_GridClickEventInfo::GetClassObject(), nullptr);
    EXPECT_FALSE(CySheetLoaded());
    CySheetLoad();
    EXPECT_NE(Cy_GridClickEventInfo::GetClassObject(), nullptr);
}
