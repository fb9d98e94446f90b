// The ActiveX component's property rows as the design tools and the
// object model read them: the 51 names in table order, every row's flags,
// edit type, default, description, category and third word, and a map
// that holds these rows alone.
#include "lumolehost/Host/Cy_AxComponent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// One expected row. The tables below fill it by position, so the field order must match the
// columns. Three fields go by other names in the map's row: edit is compared with info.typeCode,
// help with info.helpText and x32 with info.designFlag.
struct Expected {
    const char* name;
    // Compared as a whole word, so a single added or dropped bit fails the row.
    uint32_t flags;
    int32_t edit;
    // An empty text here demands a row that points at an empty string; a null pointer in the row
    // would not compare equal to it.
    const char* defaultText;
    // For the two focus events this is the handler's signature rather than a "... Property" label.
    const char* help;
    int32_t category;
    int32_t x32;
    const char* typeName;
};

// clang-format off
constexpr Expected kRows[] = {
    {"name", 0x20, 1, "", "Name Property", 8, 1, ""},
    {"enable", 0, 2, "true", "Enable Property", 1, 0, ""},
    {"visible", 0, 2, "true", "Visible Property", 1, 1, ""},
    {"position", 0, 21, "absolute", "Position Property", 3, 1, ""},
    {"left", 0, 0, "", "Left Property", 3, 1, ""},
    {"top", 0, 0, "", "Top Property", 3, 1, ""},
    {"right", 0, 0, "", "Right Property", 3, 1, ""},
    {"bottom", 0, 0, "", "Bottom Property", 3, 1, ""},
    {"width", 0, 0, "", "Width Property", 3, 1, ""},
    {"height", 0, 0, "", "Height Property", 3, 1, ""},
    {"position1", 0x4c0, 100, "-1", "Position Property", 3, 1, ""},
    {"codebase", 0x100, 1, "", "codebase Property", 1, 1, ""},
    {"contents", 0, 121, "", "contents Property", 2, 1, ""},
    {"usepersistdata", 0x100, 2, "false", "usepersistdata Property", 1, 0, ""},
    {"progid", 0x100, 29, "", "progid Property", 1, 1, ""},
    {"popupstyle", 0x100, 2, "false", "popupstyle Property", 1, 0, ""},
    {"adjustalpha", 0, 2, "false", "alphaadjust Property", 1, 0, ""},
    {"windowed", 0, 2, "false", "windowed Property", 1, 1, ""},
    {"pluginsrc", 0, 1, "", "pluginsrc Property", 1, 1, ""},
    {"pluginmimetype", 0, 1, "", "pluginmimetype Property", 1, 1, ""},
    {"pluginpage", 0, 1, "", "pluginpage Property", 1, 1, ""},
    {"position2", 0x480, 100, "-1", "Position2 Property", 3, 1, ""},
    {"positiontype", 0x481, 21, "position", "PositionType Property", 3, 1, "Enum"},
    {"parent", 0x20, 100, "", "Parent Property", 19, 1, ""},
    {"anchor", 0x2080, 34, "left top", "anchor Property", 3, 1, "Anchor"},
    {"positionstep", 0, 0, "0", "PositionStep Property", 3, 1, ""},
    {"style", 0, 100, "", "Style Property", 19, 0, ""},
    {"align", 8, 100, "", "Align Property", 5, 0, "Align"},
    {"background", 8, 100, "", "Background Property", 5, 0, "Background"},
    {"blur", 8, 100, "", "Blur Property", 5, 0, "Blur"},
    {"border", 8, 100, "", "Border Property", 5, 1, "Border"},
    {"bordertype", 8, 100, "", "BorderType Property", 5, 1, "BorderType"},
    {"color", 8, 9, "", "Color Property", 5, 0, "Color"},
    {"cursor", 0x10000008, 21, "auto", "Cursor Property", 5, 2, "Enum"},
    {"glow", 8, 100, "", "Glow Property", 5, 0, "Glow"},
    {"gradation", 8, 100, "", "Gradation Property", 5, 0, "Gradations"},
    {"font", 8, 8, "", "Font Property", 5, 0, "Font"},
    {"hideeffect", 0x10000008, 111, "", "hideEffect Property", 5, 0, "EffectTrigger"},
    {"margin", 8, 100, "", "Margin Property", 5, 0, "Margin"},
    {"moveeffect", 0x10000008, 111, "", "moveEffect Property", 5, 0, "EffectTrigger"},
    {"mouseentereffect", 0x10000008, 111, "", "mouseEnterEffect Property", 5, 0, "EffectTrigger"},
    {"mouseleaveeffect", 0x10000008, 111, "", "mouseLeaveEffect Property", 5, 0, "EffectTrigger"},
    {"opacity", 8, 0, "100", "Opacity Property", 5, 2, "Scalar"},
    {"padding", 8, 100, "", "Padding Property", 5, 0, "Padding"},
    {"shadow", 8, 100, "", "Shadow Property", 5, 2, "Shadow"},
    {"showeffect", 0x10000008, 111, "", "showEffect Property", 5, 0, "EffectTrigger"},
    {"transformation", 0x10000008, 100, "", "Transformation Property", 5, 0, "Transformation"},
    {"taborder", 0, 0, "-9999", "TabOrder Property", 1, 1, ""},
    {"tabstop", 0, 2, "true", "TabStop Property", 1, 1, ""},
    {"onsetfocus", 0x1000, 37, "", "onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)", 6, 1, ""},
    {"onkillfocus", 0x1000, 37, "", "onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)", 6, 1, ""},
};
// clang-format on

TEST(CreatePropertyRows, FiftyOneRowsInTableOrderWithTheirValues)
{
    const Cy_ObjectMapPtr& map = Cy_AxComponent::GetPropertyMapList();
    // Stops the test on a wrong count, because the loop below walks the map and kRows by the same
    // index. A new row needs an entry in kRows at its place and a new count here, in the loop and
    // in the instance check further down.
    ASSERT_EQ(CyObjMapCount(map), 51);
    for (int i = 0; i < 51; ++i) {
        const Expected& want = kRows[i];
        // Fetched by position, not by name, so order is part of what is tested: index 14, for
        // example, must be "progid". A row inserted early shifts the ones after it and makes them
        // fail too.
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(row->item.name, want.name) << i;
        EXPECT_EQ(row->item.kind, 0x11u) << want.name;
        // The component's own rows carry 1 here and -1 as the id. A row made for a property of the
        // control carries 2 and the control's dispatch id instead, as RowedComponent sets up for
        // "Text".
        EXPECT_EQ(row->info.callKind, 1) << want.name;
        EXPECT_EQ(row->info.propertyId, -1) << want.name;
        EXPECT_EQ(row->info.flags, want.flags) << want.name;
        EXPECT_EQ(row->info.typeCode, want.edit) << want.name;
        EXPECT_STREQ(row->info.defaultText, want.defaultText) << want.name;
        EXPECT_STREQ(row->info.helpText, want.help) << want.name;
        EXPECT_EQ(row->info.category, want.category) << want.name;
        EXPECT_EQ(row->info.designFlag, want.x32) << want.name;
        EXPECT_STREQ(row->info.typeName, want.typeName) << want.name;
        // Needed even for the rows without a setter: "parent" can be read though not written.
        EXPECT_NE(row->info.getter.byValue, nullptr) << want.name;
    }
}

// Read-only rows have no setter; the keyword and unit tables are the
// component's, the plain own rows point at an empty text.
TEST(CreatePropertyRows, SettersAndTables)
{
    const Cy_ObjectMapPtr& map = Cy_AxComponent::GetPropertyMapList();
    // Without a setter a script's write is refused with a code: for "parent", CY_NOT_FOUND when
    // the component has a canvas and -3 when it has none. Names listed in this test must exist in
    // the table, since the row found is used directly.
    for (const char* name : {"position1", "parent", "onsetfocus", "onkillfocus"})
        EXPECT_EQ(CyObjMapFindProp(map, name)->info.setter.byValue, nullptr) << name;
    for (const char* name : {"usepersistdata", "progid", "popupstyle", "adjustalpha", "windowed", "pluginsrc",
                             "pluginmimetype", "pluginpage"}) {
        // The pointer is untyped, and reading it as text suits these rows only; the tables of rows
        // such as "position" are checked merely for being there.
        const char* table = static_cast<const char*>(CyObjMapFindProp(map, name)->info.valueTable);
        ASSERT_NE(table, nullptr) << name;
        EXPECT_STREQ(table, "") << name;
    }
    // Null and a pointer to an empty text are different states: these rows have no table at all,
    // unlike the eight above.
    for (const char* name : {"enable", "visible", "codebase", "contents", "name"})
        EXPECT_EQ(CyObjMapFindProp(map, name)->info.valueTable, nullptr) << name;
    for (const char* name : {"position", "left", "positiontype", "anchor", "positionstep", "cursor", "opacity"})
        EXPECT_NE(CyObjMapFindProp(map, name)->info.valueTable, nullptr) << name;
}

// The map holds the table's rows only: a base row the table leaves out is
// no member of the component, and a name is found exactly.
TEST(CreatePropertyRows, TheMapHoldsTheTablesRowsAlone)
{
    const Cy_ObjectMapPtr& map = Cy_AxComponent::GetPropertyMapList();
    // "Progid" differs from a real row only in its capital, so it shows that the lookup minds
    // case. Control methods called through callMethod are more lenient: "ping" and "Ping" reach
    // the same one.
    for (const char* name : {"text", "id", "tooltiptext", "usebitmapcache", "Progid"})
        EXPECT_EQ(CyObjMapFindProp(map, name), nullptr) << name;
    Cy_ObjectPtrT<Cy_AxComponent> ax(new Cy_AxComponent);
    // Compares addresses, not contents: the instance must hand out the shared map's own row, not a
    // copy.
    EXPECT_EQ(ax->FindObjPropInfo("progid"), CyObjMapFindProp(map, "progid"));
    // No control class has been loaded into this component, so only the table's rows are there to
    // count.
    EXPECT_EQ(ax->GetObjPropMapCount(), 51);
}

// The own rows' accessors: flags as booleans (read back as 1 and 0),
// texts as texts, and a
// stored value changes nothing else.
TEST(CreatePropertyRows, TheOwnRowsStoreTheirValues)
{
    // One component serves all the cases, so a setter that disturbed an earlier value shows up in
    // the field checks after the loop.
    Cy_ObjectPtrT<Cy_AxComponent> ax(new Cy_AxComponent);
    struct Case {
        const char* name;
        Cy_Variant value;
        const char* readBack;
    } const cases[] = {
        {"usepersistdata", Cy_Variant(Cy_XString("true")), "1"},
        {"popupstyle", Cy_Variant(int32_t(1)), "1"},
        {"adjustalpha", Cy_Variant(true), "1"},
        {"windowed", Cy_Variant(Cy_XString("false")), "0"},
        {"pluginsrc", Cy_Variant(Cy_XString("movie.swf")), "movie.swf"},
        {"pluginmimetype", Cy_Variant(Cy_XString("application/x-test")), "application/x-test"},
        {"pluginpage", Cy_Variant(Cy_XString("http://host/get")), "http://host/get"},
    };
    for (const Case& c : cases) {
        const _MAP_OBJPROP_INFO* row = ax->FindObjPropInfo(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        // Calls the accessor straight from the row, passing by the choice between control and
        // component that a script's setProperty goes through. The outer parentheses are required,
        // as a call binds tighter than ->*.
        EXPECT_EQ((ax.Get()->*row->info.setter.byValue)(c.value), 0) << c.name;
        // Fresh for each case, so a getter that leaves it untouched cannot pass on the previous
        // case's value.
        Cy_Variant out;
        EXPECT_EQ((ax.Get()->*row->info.getter.byValue)(out), 0) << c.name;
        EXPECT_STREQ(out.ToString().GetString(), c.readBack) << c.name;
    }
    EXPECT_EQ(ax->m_bUsePersistData, 1);
    // Set by the second case and still 1 after five more setters have run.
    EXPECT_EQ(ax->m_bPopupStyle, 1);
    EXPECT_EQ(ax->m_bAdjustAlpha, 1);
    // Given as the text "false", which has to be understood as a word: taking any non-empty text
    // for true would leave 1 here.
    EXPECT_EQ(ax->m_bWindowed, 0);
    // Storing settings, "windowed" and "popupstyle" included, does not by itself mark the
    // component as created.
    EXPECT_EQ(ax->m_bCreated, 0);
}

}  // namespace
