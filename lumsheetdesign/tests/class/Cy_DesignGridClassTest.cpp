// The design grid as a script class: the class object the library builds
// when it loads, the type identity it gives the grid, the method rows
// against tests/fixtures/design_grid_methods.tsv, the property and event
// rows, and how the maps merge with the grid's.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "../grid/DesignGridFixture_p.h"

#include "lumsheet/Core/Cy_Grid.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace design_grid_class_test {

using namespace design_grid_test;

// The rows as the fixture lists them: the fields the tools read.
std::string DumpMethodRows(const Cy_DesignGrid& grid)
{
    // Writes one line per row with tabs between the fields, in the column order of the fixture, so
    // that the whole text can be compared at once. A missing row stops the dump with a marker, and
    // the comparison then fails showing the rows read so far.
    std::ostringstream out;
    // The design grid's own rows take the indexes 0 to 37 of the merged map. Adding or removing a
    // method changes this number here, in MethodRowsAsListed and in the fixture.
    for (int i = 0; i < 38; ++i) {
        const _MAP_OBJMETHOD_INFO* row = grid.GetObjMethodInfo(i);
        if (!row)
            return out.str() + "<missing>\n";
        out << row->item.kind << '\t' << row->item.name << '\t' << row->info.callKind;
        for (int code : row->info.argInfo.argTypes)
            out << '\t' << code;
        // Only the presence of a handler is written, since its address differs from build to
        // build. A null help text becomes an empty field.
        out << '\t' << (row->info.handler.byValue ? "handler" : "none") << '\t' << row->info.methodTag << '\t'
            << row->info.methodCount << '\t' << row->info.methodFlag << '\t' << row->info.accessFlags << '\t'
            << (row->info.helpText ? row->info.helpText : "") << '\n';
    }
    return out.str();
}

// Drops empty lines and lines that start with '#'. Each line kept ends in a newline even if the
// file's last one has none, which is how DumpMethodRows ends its rows.
std::string WithoutComments(const std::string& text)
{
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            out += line + "\n";
    return out;
}

TEST(DesignGridClass, ClassObjectAndTypeIdentity)
{
    Cy_DesignGrid::WidgetClassObject* classObject = Cy_DesignGrid::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_DesignGridClassObject");
    EXPECT_STREQ(Cy_DesignGrid::_TypeName(), "Cy_DesignGrid");
    // Compares addresses, not text: the type code has to be the very pointer the class object
    // holds as its class name.
    EXPECT_EQ(Cy_DesignGrid::_TypeCode(), reinterpret_cast<uintptr_t>(classObject->GetClassName()));
    // The instance is made through the class object, the way that needs no C++ constructor call at
    // the place of use, and must then report that same class object as its own.
    Cy_ObjectPtrT<Cy_DesignGrid> grid(static_cast<Cy_DesignGrid*>(classObject->CreateInstanceObject()));
    ASSERT_NE(grid.Get(), nullptr);
    EXPECT_EQ(grid->GetClassObjectBase(), classObject);
    // The type names of the bases as they stand in this process (the
    // component library's registration may have renamed their class
    // objects).
    for (const char* name : {"Cy_DesignGrid", Cy_Grid::_TypeName(), Cy_ContainerNcComponent::_TypeName(),
                             Cy_ContainerComponent::_TypeName(), Cy_Component::_TypeName(),
                             Cy_VisualObject::_TypeName()})
        EXPECT_EQ(grid->IsInstanceOf(name), 1) << name;
    for (uintptr_t code : {Cy_Grid::_TypeCode(), Cy_ContainerNcComponent::_TypeCode(), Cy_Component::_TypeCode()})
        EXPECT_EQ(grid->IsInstanceOf(code), 1);
    // The negative case: without it, an IsInstanceOf that answered 1 to everything would pass the
    // checks above.
    EXPECT_EQ(grid->IsInstanceOf("Cy_CellBand"), 0);
    EXPECT_EQ(classObject->IsInstanceOf(Cy_ClassObject::_TypeCode()), 1);
    grid->OnDestroy();
}

TEST(DesignGridClass, MethodRowsAsListed)
{
    // No contents are loaded, because the rows belong to the class and can be read from a bare
    // grid.
    Cy_ObjectPtrT<Cy_DesignGrid> grid(new Cy_DesignGrid);
    EXPECT_EQ(DumpMethodRows(*grid), WithoutComments(Fixture("design_grid_methods.tsv")));

    // The grid's own rows follow under the names the design grid leaves.
    Cy_ObjectPtrT<Cy_Grid> plain(new Cy_Grid);
    std::set<std::string> own;
    for (int i = 0; i < 38; ++i)
        own.insert(grid->GetObjMethodInfo(i)->item.name);
    int others = 0;
    // Counts the plain grid's rows whose names the design grid does not define itself. A name
    // found in both counts once in the merged map: with 50 plain rows, 10 of them redefined, the
    // total would be 38 + 40 = 78.
    for (int i = 0; i < plain->GetObjMethodMapCount(); ++i)
        others += own.count(plain->GetObjMethodInfo(i)->item.name) ? 0 : 1;
    EXPECT_EQ(grid->GetObjMethodMapCount(), 38 + others);
    // The lookup by name must give the same row object as the index, here the thirteenth row, and
    // not a copy with equal fields.
    EXPECT_EQ(grid->FindObjMethodInfo("insertRow"), grid->GetObjMethodInfo(12));
    const _MAP_OBJMETHOD_INFO* gridRow = plain->FindObjMethodInfo("selectAll");
    ASSERT_NE(gridRow, nullptr);
    // An inherited row is shared with the plain grid: both lookups return the same pointer.
    EXPECT_EQ(grid->FindObjMethodInfo("selectAll"), gridRow);
    // Names that must not be found by a script. getPasteRow does exist as a C++ method of the
    // design grid, but it has no row in the map.
    EXPECT_EQ(grid->FindObjMethodInfo("changeFormat"), nullptr);
    EXPECT_EQ(grid->FindObjMethodInfo("getPasteRow"), nullptr);

    // A call through the row reaches the design grid's method.
    grid->OnDestroy();
    // The first grid is destroyed just before this, as the assignment drops the pointer to it. The
    // call below needs loaded contents.
    grid = Loaded(Fixture("two_formats.xml"), "f1");
    Cy_Variant result;
    ASSERT_EQ(grid->CallMethod(Cy_XString("countRow"), nullptr, 0, result), 0);
    // The 0 from CallMethod is only the status; the method's answer is in result. The 4 rows of f1
    // are one head row, two body rows and one summary row.
    EXPECT_EQ(result.ToInt32(), 4);
    grid->OnDestroy();
    plain->OnDestroy();
}

TEST(DesignGridClass, PropertyAndEventRows)
{
    Cy_ObjectPtrT<Cy_DesignGrid> grid = Loaded(Fixture("two_formats.xml"), "f1");
    // The position in this table is the row index used below, so the order is checked along with
    // the values. The rows name events by their script names, with the help text listing the
    // handler's arguments.
    const struct {
        const char* name;
        int32_t propertyId, designFlag;
        uint32_t flags;
        int32_t typeCode;
        const char* help;
        int32_t category;
    } rows[] = {
        {"realcontents", 1, 1, 0, 12, "Contents Property", 4},
        {"formatid", 1, 1, 0, 1, "FormatID Property", 2},
        {"onhscroll", 0, 1, 4096, 37, "onhscroll(obj,e)", 6},
        {"onvscroll", 0, 1, 4096, 37, "onvscroll(obj,e)", 6},
        {"oncellselect", 0, 1, 4096, 37, "oncellselect(obj,e)", 6},
        {"onrowselect", 0, 1, 4096, 37, "onrowselect(obj,e)", 6},
        {"oncolselect", 0, 1, 4096, 37, "oncolselect(obj,e)", 6},
        {"onheadselect", 0, 1, 4096, 37, "onheadselect(obj,e)", 6},
        {"onbodyselect", 0, 1, 4096, 37, "onbodyselect(obj,e)", 6},
        {"onsummselect", 0, 1, 4096, 37, "onsummselect(obj,e)", 6},
        {"onrowresizing", 0, 1, 4096, 37, "onrowresizing(obj,e)", 6},
        {"oncolresizing", 0, 1, 4096, 37, "oncolresizing(obj,e)", 6},
    };
    // Fields that are the same in all twelve rows are compared with constants, the others with the
    // table. Most checks carry the name, so a failure tells which row is wrong.
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        const _MAP_OBJPROP_INFO* row = grid->GetObjPropInfo(static_cast<int>(i));
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_STREQ(row->item.name, r.name);
        EXPECT_EQ(row->item.kind, 0x11u);
        EXPECT_EQ(row->info.callKind, 1);
        EXPECT_EQ(row->info.valueType, 0);
        EXPECT_EQ(row->info.propertyId, r.propertyId) << r.name;
        EXPECT_EQ(row->info.reserved7, 0);
        EXPECT_EQ(row->info.designFlag, r.designFlag) << r.name;
        EXPECT_EQ(row->info.flags, r.flags) << r.name;
        EXPECT_STREQ(row->info.typeName, "");
        EXPECT_EQ(row->info.typeCode, r.typeCode) << r.name;
        EXPECT_EQ(row->info.valueTable, nullptr);
        EXPECT_STREQ(row->info.defaultText, "");
        EXPECT_EQ(row->info.reserved14, 0);
        EXPECT_STREQ(row->info.helpText, r.help);
        EXPECT_EQ(row->info.category, r.category) << r.name;
        EXPECT_EQ(row->info.categoryText, nullptr);
        // Only the first two rows, realcontents and formatid, can be set; the ten event rows have
        // no setter.
        EXPECT_EQ(row->info.setter.byValue != nullptr, i < 2) << r.name;
    }

    // Events: one object, named on every read; the scroll event is the
    // grid's own.
    Cy_Variant first, second;
    ASSERT_EQ(grid->GetProperty(Cy_XString("oncolselect"), first), 0);
    // The object is renamed between the two reads to show that the second read puts the event's
    // name back. The left side of && skips the renaming for a null object, which the assertion
    // below then reports, and the comma gives && a bool to work on.
    first.ToObject() && (static_cast<Cy_EventObject*>(first.ToObject())->SetName("renamed"), true);
    ASSERT_EQ(grid->GetProperty(Cy_XString("oncolselect"), second), 0);
    ASSERT_NE(first.ToObject(), nullptr);
    EXPECT_EQ(first.ToObject(), second.ToObject());
    EXPECT_EQ(first.ToObject(), grid->oncolselect());
    EXPECT_STREQ(static_cast<Cy_EventObject*>(second.ToObject())->GetName(), "oncolselect");
    Cy_Variant scroll;
    ASSERT_EQ(grid->GetProperty(Cy_XString("onhscroll"), scroll), 0);
    // The qualified call goes to the base's lookup directly, so this proves that the design grid's
    // row hands out the base's event object and not a second one.
    EXPECT_EQ(scroll.ToObject(), grid->Cy_Grid::GetEventObject(Cy_XString("onhscroll")));

    // realcontents through the row.
    Cy_Variant text;
    ASSERT_EQ(grid->GetProperty(Cy_XString("realcontents"), text), 0);
    // The grid was loaded for f1, yet the text also holds f2: realcontents covers all the formats
    // of the document, not just the one being shown.
    EXPECT_NE(Str(text.Deref().ToString()).find("id=\"f2\""), std::string::npos);
    grid->OnDestroy();
}

}  // namespace design_grid_class_test
