// The design-time item objects as the property pane reads them: each
// class's map (own rows in table order, then the engine object's rows not
// shadowed), the rows' look, and values set through one road read back
// through every other.
#include "lumide/controls/designobjects/CQdADLMenuItemObject.h"
#include "lumide/controls/designobjects/CQdScreenObject.h"
#include "lumide/controls/designobjects/FileEntryObjects.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace design_objects_test {

// Deletion goes through the Cy_Object pointer, which the language allows for a derived object only
// when the base destructor is virtual.
struct Deleter {
    void operator()(Cy_Object* object) const { delete object; }
};
using Owned = std::unique_ptr<Cy_Object, Deleter>;

std::string Get(const Cy_Object& object, const char* name)
{
    _MAP_OBJPROP_INFO* row = object.FindObjPropInfo(name);
    if (!row || !row->info.getter.byValue)
        return "<none>";
    Cy_Variant value;
    // The getter is a pointer to member held in the row, so it has to be bound to the object it is
    // read from. A result of 0 is taken as success.
    EXPECT_EQ((object.*row->info.getter.byValue)(value), 0);
    return value.ToString().GetString();
}

// The value is handed over as text in a variant. The assertion returns from this helper alone, so
// the calling test runs on after a missing row.
void Set(Cy_Object& object, const char* name, const char* text)
{
    _MAP_OBJPROP_INFO* row = object.FindObjPropInfo(name);
    ASSERT_NE(row, nullptr) << name;
    Cy_Variant value;
    value = Cy_XString(text);
    EXPECT_EQ((object.*row->info.setter.byValue)(value), 0);
}

// Walks the map by index from 0 to the count less one, then checks that the index just past the
// end gives null and not a stray row.
std::vector<std::string> MapNames(const Cy_Object& object)
{
    std::vector<std::string> names;
    for (int i = 0; i < object.GetObjPropMapCount(); ++i)
        names.push_back(object.GetObjPropInfo(i)->item.name);
    EXPECT_EQ(object.GetObjPropInfo(object.GetObjPropMapCount()), nullptr);
    return names;
}

// The engine object's rows whose names are not among own.
std::vector<std::string> BaseNamesAfter(const std::vector<std::string>& own)
{
    // The expected list starts with the own rows, so they keep their place in front. With own rows
    // a, b and engine rows b, c the result is a, b, c.
    std::vector<std::string> names = own;
    const Cy_ObjectMapPtr& base = Cy_Object::GetPropertyMapList();
    for (int i = 0; i < CyObjMapCount(base); ++i) {
        std::string name = CyObjMapPropAt(base, i)->item.name;
        // Only the class's own names can shadow a row. Two engine rows sharing a name would both
        // stay in the expected list.
        bool shadowed = false;
        for (const std::string& o : own)
            shadowed |= o == name;
        if (!shadowed)
            names.push_back(name);
    }
    return names;
}

struct ClassCase {
    const char* typeName;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    Owned (*make)();
    // Kept in map order, since the position of a name here is also the index its row must have.
    // The loop below works that index out from the element's address.
    std::vector<std::string> ownRows;
};

TEST(IdeDesignObjects, MapsTypesAndOwnRowsFirst)
{
    // An empty list of own rows means the class's map must equal the engine object's map exactly.
    const ClassCase cases[] = {
        {"QdScreenObject", [] { return Owned(new CQdScreenObject); },
         {"name", "type", "screenwidth", "sizeorientation", "autozoom", "zoommin", "zoommax", "systemos",
          "systemlocale", "formlayoutwidth", "formlayoutheight"}},
        {"QdADLMenuItemObject", [] { return Owned(new CQdADLMenuItemObject); },
         {"name", "caption", "level", "enable", "checkbox", "userdata", "hotkey", "icon"}},
        {"QdADLStyleObject", [] { return Owned(new CQdStyleFileObject); }, {"url"}},
        {"QdADLThemeObject", [] { return Owned(new CQdThemeFileObject); }, {}},
        {"QdCompGroupObject", [] { return Owned(new CQdCompGroupObject); }, {}},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.typeName);
        Owned object = c.make();
        ASSERT_TRUE(object);
        EXPECT_STREQ(object->GetTypeName(), c.typeName);
        EXPECT_EQ(object->IsInstanceOf(c.typeName), 1);
        // The type code is the address of the type name as an integer, so this form of the test
        // goes by the pointer and the one above it by the text.
        EXPECT_EQ(object->IsInstanceOf(reinterpret_cast<uintptr_t>(object->GetTypeName())), 1);
        EXPECT_EQ(object->IsInstanceOf("QdNoSuchObject"), 0);
        // Comparing whole lists checks order, row count and shadowing in one step. A row out of
        // place fails as surely as a missing one.
        EXPECT_EQ(MapNames(*object), BaseNamesAfter(c.ownRows));
        // An own row wins over a base row of the same name.
        for (const std::string& name : c.ownRows)
            EXPECT_EQ(object->FindObjPropInfo(name.c_str()), object->GetObjPropInfo(
                          static_cast<int>(&name - c.ownRows.data())));
        EXPECT_EQ(object->FindObjPropInfo("nosuchproperty"), nullptr);
    }
}

TEST(IdeDesignObjects, RowLooks)
{
    CQdScreenObject screen;
    CQdADLMenuItemObject item;
    CQdStyleFileObject style;
    // Holds the fields that differ between the sampled rows. Values that all of them share are
    // written out in the loop.
    struct Row {
        // Not owned; it points at one of the three objects above, which live until the test ends.
        const Cy_Object* object;
        const char* name;
        int32_t editType;
        uint32_t flags;
        const char* typeName;
        const char* defaultText;
        const char* help;
        int32_t group;
        // Compared with the row's propertyId: -1 for the screen's rows, 0 for those of the menu
        // item and the style file.
        int32_t field7;
    };
    const Row rows[] = {
        {&screen, "name", 1, 0, "", "", "Screen Name Property", 19, -1},
        {&screen, "type", 35, 0, "", "", "Screen Type Property", 19, -1},
        {&screen, "sizeorientation", 21, 0, "", "", "Screen Size Orientation Property", 19, -1},
        {&screen, "autozoom", 2, 0, "", "0", "Screen AutoZoom Property", 19, -1},
        {&screen, "formlayoutheight", 0, 0, "", "", "Form Layout Height Property", 19, -1},
        {&item, "name", 1, 0, "", "0", "", 8, 0},
        {&item, "level", 0, 64, "", "0", "", 8, 0},
        {&item, "userdata", 1, 0, "", "", "", 8, 0},
        {&item, "hotkey", 36, 0, "HotKey", "", "HotKey Property", 8, 0},
        {&item, "icon", 7, 0, "icon", "", "icon Property", 8, 0},
        {&style, "url", 11, 0, "", "0", "", 8, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const _MAP_OBJPROP_INFO* row = r.object->FindObjPropInfo(r.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->item.kind, 0x11u);
        EXPECT_EQ(row->info.callKind, 1);
        EXPECT_EQ(row->info.valueType, 0);
        EXPECT_EQ(row->info.propertyId, r.field7);
        EXPECT_EQ(row->info.reserved7, 0);
        EXPECT_EQ(row->info.designFlag, 1);
        EXPECT_EQ(row->info.flags, r.flags);
        // The texts are compared by content, so it doesn't matter whether the row points at the
        // same literal.
        EXPECT_STREQ(row->info.typeName, r.typeName);
        EXPECT_EQ(row->info.typeCode, r.editType);
        EXPECT_EQ(row->info.valueTable, nullptr);
        EXPECT_STREQ(row->info.defaultText, r.defaultText);
        EXPECT_STREQ(row->info.helpText, r.help);
        EXPECT_EQ(row->info.category, r.group);
    }
}

TEST(IdeDesignObjects, ValuesThroughAccessorsAndRows)
{
    CQdScreenObject screen;
    EXPECT_EQ(Get(screen, "zoommin"), "");  // never set: empty, not "<none>"
    EXPECT_STREQ(screen.GetName(), "");
    // The name is set through the base class and read back through the row, so both must reach the
    // same stored text.
    Cy_Object& asObject = screen;
    asObject.SetName("phone");
    EXPECT_EQ(Get(screen, "name"), "phone");

    screen.SetAutoZoom("true");
    EXPECT_STREQ(screen.GetAutoZoom(), "true");
    EXPECT_EQ(Get(screen, "autozoom"), "true");
    screen.SetSizeOrientation("landscape");
    EXPECT_STREQ(screen.GetSizeOrientation(), "landscape");
    // Goes the other way, written by row and read by accessor. The zoom check after it shows that
    // one row's setter leaves a neighbouring value alone.
    Set(screen, "sizeorientation", "portrait");
    EXPECT_STREQ(screen.GetSizeOrientation(), "portrait");
    EXPECT_STREQ(screen.GetAutoZoom(), "true");
    Set(screen, "zoommax", "200");
    EXPECT_EQ(Get(screen, "zoommax"), "200");

    // A setter takes any value as its text.
    _MAP_OBJPROP_INFO* width = screen.FindObjPropInfo("screenwidth");
    Cy_Variant number;
    // An integer, not text: the setter must turn 480 into "480" before storing it.
    number = 480;
    EXPECT_EQ((screen.*width->info.setter.byValue)(number), 0);
    EXPECT_STREQ(screen.GetScreenWidth(), "480");

    CQdStyleFileObject style;
    // The style file has no name row of its own; its url row and GetName share one value.
    Set(style, "url", "Base::a.css");
    EXPECT_STREQ(style.GetName(), "Base::a.css");

    CQdADLMenuItemObject item;
    Set(item, "name", "mnuFile");
    EXPECT_STREQ(item.GetName(), "mnuFile");
    Set(item, "level", "2");  // the row is read-only to the pane only
    EXPECT_EQ(Get(item, "level"), "2");

    CQdThemeFileObject theme;
    // The theme file adds no rows, and its name must match a plain engine object's. The temporary
    // lives until the comparison is done, so its text may be read here.
    EXPECT_STREQ(theme.GetName(), Cy_Object().GetName());
}

} // namespace design_objects_test
