// The component as scripts see it: the order and contents of its property,
// method, status and pseudo tables, the natives behind its own rows, how
// script-added variables stand beside the native members, the event-handler
// methods and the names a script loop is given.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Touch/Cy_Gesture.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A component that records the repaints it is asked for.
class RecordingComponent : public Cy_Component {
public:
    // The base repaint is replaced, not extended: the kind is stored and nothing else runs, so a
    // test can tell from the list how often and with which kind a repaint was asked for.
    void Redraw(int kind) override { redraws.push_back(kind); }
    // Kinds in the order of the calls. Nothing empties the list, so later expectations in a test
    // include the earlier repaints.
    std::vector<int> redraws;
};

// A host function: counts its calls and answers 7.
Cy_ObjectPtrT<Cy_JFunctionObject> HostFunction(int* calls, int32_t kind = 0)
{
    // The lambda keeps the pointer to the caller's counter, not a copy of the count. The counter
    // must outlive the function object, which is why the tests declare calls before the function
    // that uses it.
    Cy_ObjectPtrT<Cy_JFunctionObject> function(new Cy_JFunctionObject(
        nullptr, [calls](Cy_Object*, Cy_Object*, const Cy_Variant*, int, Cy_Variant& result) -> int32_t {
            // The count proves that the body ran, the 7 that its result reached the caller. The
            // returned 0 is the success code CallMethod is expected to pass on.
            ++*calls;
            result.Set(int32_t(7));
            return 0;
        }));
    // Kind 0 means that the kind given by the constructor stays; the tests of getters and setters
    // pass 3 and 4.
    if (kind)
        function->SetFunctionKind(kind);
    return function;
}

Cy_Variant Text(const char* text)
{
    Cy_Variant value;
    value.Set(Cy_XString(text));
    return value;
}

// A null pointer is accepted too: the draw hook test uses it to write an empty object.
Cy_Variant Object(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

std::string ReadText(const Cy_Object& object, const char* name)
{
    Cy_Variant out;
    // EXPECT is used because the ASSERT macros need a function returning void. On a failed read
    // the caller still gets the text of whatever out holds, so a second failure may follow from
    // this one.
    EXPECT_EQ(object.GetProperty(Cy_XString(name), out), 0) << name;
    return out.ToString().GetString();
}

// A name's index here is the index of its row in the component's property table, so moving an
// entry is a change of the table order. The list starts with 49 plain properties, goes on with 29
// events from onsize to oncontextmenu, and ends with ondraw, which is named like an event but does
// not carry the event flag. The event property test walks the same list.
const char* const kPropertyOrder[] = {
    "name", "cssclass", "parent", "enable", "visible", "enableredraw", "enableevent", "transparenthittest",
    "usebitmapcache", "position", "left", "top", "right", "bottom", "width", "height", "position1", "position2",
    "positiontype", "anchor", "bindgestureset", "tooltiptype", "tooltiptext", "dropformat", "hotkey",
    "positionstep", "canvas", "currentstyle", "style", "background", "border", "color", "margin", "padding",
    "bordertype", "align", "font", "cursor", "opacity", "shadow", "blur", "glow", "gradation", "transformation",
    "showeffect", "hideeffect", "moveeffect", "mouseentereffect", "mouseleaveeffect", "onsize", "onmove",
    "onmouseenter", "onmousemove", "onmouseleave", "onmousehover", "onmousepush", "onlbuttondown", "onlbuttonup",
    "ondrag", "ondragenter", "ondragmove", "ondragleave", "ondrop", "ontouchstart", "ontouchmove", "ontouchend",
    "onpinch", "onpinchstart", "onpinchend", "onflingstart", "onfling", "onflingend", "onlongpress", "onslide",
    "onslidestart", "onslideend", "onzoom", "oncontextmenu", "ondraw",
};

// As with the properties, the index is the row number. The comparison is by exact text, so the
// capital D of the Default methods counts.
const char* const kMethodOrder[] = {
    "constructor", "init", "destroy", "show", "sendToNext", "sendToBack", "bringToPrev", "bringToFront",
    "moveToNext", "moveToPrev", "saveToImage", "saveToImageObject", "print", "redraw", "move", "resize",
    "DefaultDraw", "DefaultDrawNC", "DefaultSetRegion", "DefaultSetNCRegion", "addEventHandler", "setEventHandler",
    "removeEventHandler", "findEventHandler", "clearEventHandler", "addEventHandlerLookup", "setEventHandlerLookup",
    "removeEventHandlerLookup", "findEventHandlerLookup", "getPixelLeft", "getPixelTop", "getPixelRight",
    "getPixelBottom", "getPixelWidth", "getPixelHeight", "getOffsetLeft", "getOffsetTop", "getOffsetRight",
    "getOffsetBottom", "getOffsetWidth", "getOffsetHeight", "setOffsetLeft", "setOffsetTop", "setOffsetRight",
    "setOffsetBottom", "setOffsetWidth", "setOffsetHeight", "getCurrentPseudo", "setCurrentPseudo",
    "getStyleValue", "setStyleValue",
};

// --- tables -----------------------------------------------------------------------

TEST(ComponentScriptTableTest, PropertyRowsComeFirstInTheirOrder)
{
    // The literal 79 bounds the loop below. Adding a name without raising it stops the build,
    // where otherwise the last name would silently go unchecked.
    static_assert(std::size(kPropertyOrder) == 79);
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    // At least 79, not exactly: further rows may follow the component's own, as long as they come
    // after them.
    ASSERT_GE(component->GetObjPropMapCount(), 79);
    int events = 0;
    for (int i = 0; i < 79; ++i) {
        const _MAP_OBJPROP_INFO* row = component->GetObjPropInfo(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(row->item.name, kPropertyOrder[i]) << i;
        // Looking the name up must give the very row found by index, not one with equal contents.
        // A second row of the same name found earlier would fail here.
        EXPECT_EQ(component->FindObjPropInfo(kPropertyOrder[i]), row) << kPropertyOrder[i];
        // Events are recognised by their flag, not by the on prefix. That is why ondraw is left
        // out and the total is 29, not 30.
        if (row->info.flags & CY_PROPFLAG_EVENT) {
            ++events;
            EXPECT_EQ(row->info.typeCode, 37) << row->item.name;
            EXPECT_FALSE(CyHasSetter(&row->info)) << row->item.name;
        }
    }
    EXPECT_EQ(events, 29);
    // The count itself is the first index past the table and has to give null, so a caller may
    // walk until null.
    EXPECT_EQ(component->GetObjPropInfo(component->GetObjPropMapCount()), nullptr);
}

TEST(ComponentScriptTableTest, RowsCarryTheirTypesFlagsLevelsAndTexts)
{
    // Some fields carry other names than the row members they are checked against: level is
    // compared with designFlag, group with category, and editor with typeName.
    struct Case {
        const char* name;
        int32_t typeCode;
        uint32_t flags;
        int32_t level;
        int32_t group;
        const char* defaultText;
        const char* editor;
        const char* help;
        bool writable;
    };
    const Case cases[] = {
        {"name", 1, 0x20, 1, 0x13, "", "", "Name Property", true},
        {"cssclass", 26, 0x0, 1, 0x13, "", "", "Class Property", true},
        {"parent", 100, 0x20, 1, 0x13, "", "", "Parent Property", false},
        {"enableredraw", 2, 0x20, 0, 0x1, "true", "", "Redraw Property", true},
        {"position1", 100, 0x4c0, 1, 0x3, "-1", "", "Position Property", false},
        {"positiontype", 21, 0x481, 1, 0x3, "position", "Enum", "PositionType Property", true},
        {"anchor", 34, 0x2480, 1, 0x3, "default", "Anchor", "anchor Property", true},
        {"bindgestureset", 116, 0x2000, 0, 0x8, "", "", "bindgestureset Property", true},
        {"tooltiptype", 21, 0x1, 2, 0x1, "default", "Enum", "TooltipType Property", true},
        {"canvas", 100, 0x60, 0, 0x13, "", "", "Canvas Property", false},
        {"color", 9, 0x18, 1, 0x5, "", "Color", "Color Property", true},
        {"opacity", 0, 0x8, 2, 0x5, "100", "Scalar", "Opacity Property", true},
        {"cursor", 21, 0x18, 1, 0x5, "auto", "Enum", "Cursor Property", true},
        {"mouseleaveeffect", 111, 0x8, 0, 0x5, "", "EffectTrigger", "mouseLeaveEffect Property", true},
        {"onmousehover", 37, 0x1080, 0, 0x6, "", "", "onmousehover(obj:Object,e:lumetra.MouseEventInfo)", false},
        {"oncontextmenu", 37, 0x1080, 1, 0x6, "", "", "oncontextmenu(obj:Object,e:lumetra.ContextEventInfo)",
         false},
        {"ondraw", 100, 0x10020, 0, 0x8, "", "ondraw", "ondraw override method", true},
    };
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    for (const Case& c : cases) {
        const _MAP_OBJPROP_INFO* row = component->FindObjPropInfo(c.name);
        // A failed ASSERT leaves the whole test, so a name without a row also ends the checks of
        // the cases after it. Going on would dereference null.
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->item.kind, uint32_t(CY_MAP_PROPERTY)) << c.name;
        EXPECT_EQ(row->info.typeCode, c.typeCode) << c.name;
        EXPECT_EQ(row->info.flags, c.flags) << c.name;
        EXPECT_EQ(row->info.designFlag, c.level) << c.name;
        EXPECT_EQ(row->info.category, c.group) << c.name;
        // EXPECT_STREQ tells a null pointer from an empty string. A row without a default, an
        // editor or a help text must therefore hold "" and not null.
        EXPECT_STREQ(row->info.defaultText, c.defaultText) << c.name;
        EXPECT_STREQ(row->info.typeName, c.editor) << c.name;
        EXPECT_STREQ(row->info.helpText, c.help) << c.name;
        EXPECT_EQ(CyHasSetter(&row->info), c.writable) << c.name;
    }
}

TEST(ComponentScriptTableTest, MeasuredAndKeywordRowsNameTheirTables)
{
    // The keyword tables and the unit tables are of different types, so their addresses are kept
    // as plain pointers. Only identity is checked here: a row pointing to an equal copy of a table
    // would fail.
    struct RowCase {
        const char* name;
        const void* table;
    };
    const RowCase rows[] = {
        {"position", &g_Enum_PositionType},     {"left", &g_Unit_Position2Type},
        {"top", &g_Unit_Position2Type},         {"right", &g_Unit_Position2Type},
        {"bottom", &g_Unit_Position2Type},      {"width", &g_Unit_Position2Type},
        {"height", &g_Unit_Position2Type},      {"positiontype", &g_Enum_PositionUsingType},
        {"anchor", &g_Enum_AnchorSubChild},     {"tooltiptype", &g_Enum_TooltipType},
        {"dropformat", &g_Enum_DropFormatType}, {"positionstep", &g_Unit_PositionStep},
        {"cursor", &g_Enum_CursorType},         {"opacity", &g_Unit_Opacity},
    };
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    for (const RowCase& c : rows) {
        const _MAP_OBJPROP_INFO* row = component->FindObjPropInfo(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->info.valueTable, c.table) << c.name;
    }
    // The second position form's own edges measure in the same units.
    Cy_ObjectPtrT<Cy_Position2> position2(new Cy_Position2);
    const _MAP_OBJPROP_INFO* edge = position2->FindObjPropInfo("width");
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->info.valueTable, &g_Unit_Position2Type);

    // Units with their limits; a unit outside a table answers the fallback.
    struct UnitCase {
        const Cy_UnitInfo* table;
        const char* unit;
        float lower;
        float upper;
    };
    // The limits are read with -7 as the fallback, a value that is no limit in these tables. It
    // cannot be -1, since -1 is the real lower limit of a position step. So "px" gives 0 and 65536
    // for a position, while "in" is unknown and gives -7 twice. "PX" does too, because units are
    // matched by case.
    const UnitCase units[] = {
        {&g_Unit_Position2Type, "px", 0, 65536},    {&g_Unit_Position2Type, "%", 0, 100},
        {&g_Unit_Position2Type, "in", -7, -7},      {&g_Unit_Position2Type, "PX", -7, -7},
        {&g_Unit_PositionStep, "undefined", -1, 65536}, {&g_Unit_PositionStep, "px", -7, -7},
        {&g_Unit_Opacity, "undefined", 0, 100},     {&g_Unit_Opacity, "%", -7, -7},
    };
    for (const UnitCase& c : units) {
        SCOPED_TRACE(c.unit);
        EXPECT_FLOAT_EQ(c.table->ConvToValue(c.unit, Cy_UnitInfo::MinLimit, -7), c.lower);
        EXPECT_FLOAT_EQ(c.table->ConvToValue(c.unit, Cy_UnitInfo::MaxLimit, -7), c.upper);
    }
    // With the counts fixed, the units found above are the complete contents: px and % for
    // positions, and the single unit "undefined" for the step and for the opacity.
    EXPECT_EQ(g_Unit_Position2Type.GetCount(), 2);
    EXPECT_EQ(g_Unit_PositionStep.GetCount(), 1);
    EXPECT_EQ(g_Unit_Opacity.GetCount(), 1);

    struct WordCase {
        const char* word;
        int value;
    };
    // The sides are single bits: 1 + 2 + 4 + 8 = 15, which is the value of "all". Since "none" is
    // a real 0, an unknown word needs another fallback, here -9. "middle" is no anchor word, and
    // "Left" fails on its capital letter.
    const WordCase words[] = {{"left", 1}, {"top", 2},  {"right", 4},   {"bottom", 8},
                              {"all", 15}, {"none", 0}, {"middle", -9}, {"Left", -9}};
    for (const WordCase& c : words)
        EXPECT_EQ(g_Enum_AnchorSubChild.ConvToValue(c.word, -9), c.value) << c.word;
}

TEST(ComponentScriptTableTest, MethodRowsComeFirstInTheirOrder)
{
    static_assert(std::size(kMethodOrder) == 51);
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    ASSERT_GE(component->GetObjMethodMapCount(), 51);
    for (int i = 0; i < 51; ++i) {
        const _MAP_OBJMETHOD_INFO* row = component->GetObjMethodInfo(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(row->item.name, kMethodOrder[i]) << i;
        // Each of the 51 rows needs a handler, including the ones scripts seldom call by hand,
        // such as constructor and init.
        EXPECT_TRUE(CyHasHandler(&row->info)) << kMethodOrder[i];
    }

    const _MAP_OBJMETHOD_INFO* constructor = component->FindObjMethodInfo("constructor");
    EXPECT_EQ(constructor->info.methodCount, 5);
    EXPECT_EQ(constructor->info.accessFlags, 0x10000u);
    EXPECT_STREQ(component->FindObjMethodInfo("bringToFront")->info.helpText, "bringToFornt()");
    // One row serves both ways of calling, and its help text lists the two signatures separated by
    // a line break.
    EXPECT_STREQ(component->FindObjMethodInfo("moveToNext")->info.helpText,
                 "moveToNext(objTarget)\nmoveToNext(strTargetid)");
    const _MAP_OBJMETHOD_INFO* draw = component->FindObjMethodInfo("DefaultDraw");
    EXPECT_EQ(draw->info.methodTag, 1001);
    EXPECT_EQ(draw->info.accessFlags, 0x10000u);
    // One argument, so argTypes[0] is the only slot in use, and the slot after it is expected to
    // stay 0.
    EXPECT_EQ(draw->info.argInfo.argCount, 1);
    EXPECT_EQ(draw->info.argInfo.resultType, 2);
    EXPECT_EQ(draw->info.argInfo.argTypes[0], 10);
    EXPECT_EQ(draw->info.argInfo.argTypes[1], 0);
    EXPECT_STREQ(component->FindObjMethodInfo("setStyleValue")->info.helpText,
                 "setStyleValue(strStylePropID, strPseudo, strStyleValue)");
}

TEST(ComponentScriptTableTest, StatusAndPseudoTablesCountTheirTerminator)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    // Four named rows and the empty one make 5. Code that loops up to the count will meet the row
    // without a name and must be ready for it.
    EXPECT_EQ(component->GetObjStatusMapCount(), 5);
    EXPECT_EQ(component->GetObjPseudoMapCount(), 5);

    struct Status {
        const char* name;
        int32_t group;
        int32_t value;
        const char* text;
    };
    // Statuses that exclude each other share a group: enabled and disabled have 0x157c1 with the
    // values 1 and 2, focused and unfocused have 0x157c3 with 12 and 13.
    const Status statuses[] = {
        {"enabled", 0x157c1, 1, "enable status"},
        {"disabled", 0x157c1, 2, "disable status"},
        {"focused", 0x157c3, 12, "focus status"},
        {"unfocused", 0x157c3, 13, "unfocus status"},
    };
    for (const Status& s : statuses) {
        const _MAP_OBJSTATUS_INFO* row = component->FindObjStatusInfo(s.name);
        ASSERT_NE(row, nullptr) << s.name;
        EXPECT_EQ(row->statusGroup, s.group) << s.name;
        EXPECT_EQ(row->statusValue, s.value) << s.name;
        EXPECT_EQ(row->statusFlag, 1) << s.name;
        EXPECT_STREQ(row->statusText, s.text) << s.name;
    }
    EXPECT_EQ(component->FindObjStatusInfo("mode"), nullptr);

    // The numbers agree with the status table where the names do: disabled is 2 and focused is 12
    // in both.
    const std::pair<const char*, int32_t> pseudos[] = {
        {"disabled", 2}, {"focused", 12}, {"mouseover", 17}, {"selected", 14}};
    for (const auto& [name, value] : pseudos) {
        const _MAP_OBJPSEUDO_INFO* row = component->FindObjPseudoInfo(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->pseudoValue, value) << name;
    }
    EXPECT_EQ(component->FindObjPseudoInfo("hover"), nullptr);

    // Sorted by name: the empty terminator first.
    const _MAP_OBJPSEUDO_INFO* sorted = component->GetObjPseudoMap();
    // The terminator may have a null name or an empty one. The null test has to stand first,
    // because the second half reads the first character.
    EXPECT_TRUE(sorted[0].item.name == nullptr || *sorted[0].item.name == '\0');
    EXPECT_STREQ(sorted[4].item.name, "selected");
}

// --- natives of the component's own rows ---------------------------------------------

TEST(ComponentScriptNativeTest, TextAndEditableRepaintOnlyOnAChange)
{
    // text and editable are rows of the component libraries' tables: their
    // natives are reached directly here.
    Cy_ObjectPtrT<RecordingComponent> component(new RecordingComponent);
    // The first text differs from the initial one and asks for one repaint of kind 4. The same
    // text again still succeeds with 0 but leaves the list at one entry.
    EXPECT_EQ(component->set_text(Text("Save")), 0);
    Cy_Variant text;
    component->get_text(text);
    EXPECT_EQ(std::string(text.ToString().GetString()), "Save");
    EXPECT_EQ(component->redraws, std::vector<int>{4});
    EXPECT_EQ(component->set_text(Text("Save")), 0);
    EXPECT_EQ(component->redraws.size(), 1u);

    Cy_Variant off;
    off.SetBoolean(0);
    // Only the first of the two calls changes the value, so together they add one repaint to the
    // one from the text. This relies on editable being on in a new component.
    component->set_editable(off);
    component->set_editable(off);
    EXPECT_EQ(component->editable, 0);
    EXPECT_EQ(component->redraws, (std::vector<int>{4, 4}));
}

TEST(ComponentScriptNativeTest, IdAndNameAreOneText)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    // The text goes in through the name row and comes out through the id native, then the other
    // way round. Two separate fields would fail one of the directions.
    EXPECT_EQ(component->SetProperty(Cy_XString("name"), Text("btnOk")), 0);
    EXPECT_STREQ(component->GetName(), "btnOk");
    Cy_Variant id;
    component->get_id(id);
    EXPECT_EQ(std::string(id.ToString().GetString()), "btnOk");
    component->set_id(Text("btnCancel"));
    EXPECT_EQ(ReadText(*component, "name"), "btnCancel");
}

TEST(ComponentScriptNativeTest, SwitchesReadAsBooleans)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    const char* const switches[] = {"enable", "visible", "enableredraw", "enableevent", "transparenthittest",
                                    "usebitmapcache"};
    for (const char* name : switches) {
        Cy_Variant value;
        value.SetBoolean(0);
        EXPECT_EQ(component->SetProperty(Cy_XString(name), value), 0) << name;
        Cy_Variant out;
        ASSERT_EQ(component->GetProperty(Cy_XString(name), out), 0) << name;
        EXPECT_EQ(out.ToBoolean(), 0) << name;
        // Both values are written in turn because the switches need not start alike. With only one
        // of them, a setter that did nothing could pass on a switch that already had that value.
        value.SetBoolean(1);
        component->SetProperty(Cy_XString(name), value);
        component->GetProperty(Cy_XString(name), out);
        EXPECT_EQ(out.ToBoolean(), 1) << name;
    }
}

// The unit and keyword tables tell the tools what to offer; the values
// neither clamp to them nor refuse what they lack: a component without an
// application keeps a step below -1, an opacity above 100 stays as
// written, and an anchor of words it does not know is the default anchor.
TEST(ComponentScriptNativeTest, ValuesOutsideTheTablesAreKeptAsTheValuesRead)
{
    struct Case {
        const char* name;
        Cy_Variant value;
        const char* readBack;
    };
    const Case cases[] = {
        {"positionstep", Cy_Variant(int32_t(-5)), "-5"},
        {"opacity", Cy_Variant(Cy_XString("150")), "150"},
        {"anchor", Cy_Variant(Cy_XString("left top")), "left top"},
        {"anchor", Cy_Variant(Cy_XString("middle")), ""},
    };
    // One component goes through all the cases, so their order matters. When "middle" is written,
    // the anchor is still "left top"; reading back an empty text shows that the unknown word
    // replaced it, not that it was ignored.
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.ToString().GetString());
        EXPECT_EQ(component->SetProperty(Cy_XString(c.name), c.value), 0);
        Cy_Variant out;
        ASSERT_EQ(component->GetProperty(Cy_XString(c.name), out), 0);
        Cy_XString text = out.ToString();
        // A property may hand out a plain value or an object. A plain value is compared by its own
        // text; for an object the text is emptied first, so that only what Save writes into it
        // counts. An anchor that saves nothing thus reads as "".
        if (const Cy_Object* held = out.Deref().ToObject()) {
            text = Cy_XString();
            held->Save(text);
        }
        EXPECT_STREQ(text.GetString(), c.readBack);
    }
}

TEST(ComponentScriptNativeTest, ExprReloadsOnlyADifferentText)
{
    Cy_ObjectPtrT<RecordingComponent> component(new RecordingComponent);
    component->set_expr(Text("a + b"));
    EXPECT_EQ(std::string(component->expr->GetValue().GetString()), "a + b");
    Cy_Variant saved;
    component->get_expr(saved);
    EXPECT_EQ(std::string(saved.ToString().GetString()), "a + b");
    // The repaint count stands in for the reload, which cannot be seen from here: 1 after the
    // first text, and still 1 after the equal one.
    EXPECT_EQ(component->redraws.size(), 1u);
    component->set_expr(Text("a + b"));
    EXPECT_EQ(component->redraws.size(), 1u);
}

TEST(ComponentScriptNativeTest, EventPropertiesMakeNamedEventObjectsOnce)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    for (const char* name : kPropertyOrder) {
        const _MAP_OBJPROP_INFO* row = component->FindObjPropInfo(name);
        if (!(row->info.flags & CY_PROPFLAG_EVENT))
            continue;
        // Two reads have to give the same object. If a read made a new one each time, handlers
        // added through the first would not be on the object the next reader gets.
        Cy_Variant first;
        Cy_Variant second;
        ASSERT_EQ(component->GetProperty(Cy_XString(name), first), 0) << name;
        component->GetProperty(Cy_XString(name), second);
        Cy_Object* event = first.ToObject();
        ASSERT_NE(event, nullptr) << name;
        EXPECT_TRUE(event->IsInstanceOf(Cy_EventObject::_TypeCode())) << name;
        EXPECT_STREQ(event->GetName(), name);
        EXPECT_EQ(second.ToObject(), event) << name;
    }
    // The event properties have no setter: a script cannot replace them.
    EXPECT_NE(component->SetProperty(Cy_XString("onsize"), Text("x")), 0);
}

TEST(ComponentScriptNativeTest, DrawHookReadsButIgnoresWrites)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    Cy_Object* hook = component->ondraw.Get();
    Cy_Variant out;
    ASSERT_EQ(component->GetProperty(Cy_XString("ondraw"), out), 0);
    EXPECT_EQ(out.ToObject(), hook);
    // The write reports success, unlike the one on onsize above: ondraw has a setter, which
    // accepts the null and leaves the hook as it was. A script therefore gets no error for it.
    EXPECT_EQ(component->SetProperty(Cy_XString("ondraw"), Object(nullptr)), 0);
    EXPECT_EQ(component->ondraw.Get(), hook);
}

TEST(ComponentScriptNativeTest, ParentIsTheParentComponent)
{
    Cy_ObjectPtrT<Cy_Component> parent(new Cy_Component);
    Cy_ObjectPtrT<Cy_Component> child(new Cy_Component);
    child->SetParentObject(parent.Get());
    Cy_Variant out;
    ASSERT_EQ(child->GetProperty(Cy_XString("parent"), out), 0);
    EXPECT_EQ(out.ToObject(), parent.Get());
    // The link is undone while both objects are still alive, so neither is destroyed with the
    // other attached. The later tests with parents end in the same way.
    child->SetParentObject(nullptr);
}

TEST(ComponentScriptNativeTest, MethodsCheckTheirArgumentCounts)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    // One array serves all cases, with argc saying how many of its values count. They are plain
    // integers even where a method takes a target or a name, as these cases are about the number
    // of arguments.
    const Cy_Variant args[4] = {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3)),
                                Cy_Variant(int32_t(4))};
    const Cy_Variant negative[2] = {Cy_Variant(int32_t(-1)), Cy_Variant(int32_t(2))};
    struct Case {
        const char* method;
        const Cy_Variant* args;
        int argc;
        int32_t expected;
    };
    // Where a method appears with too few and with enough arguments, the rows show both sides of
    // its check: move refuses 1 and takes 4. For resize the count comes before the range: one
    // argument is an argument count error, -1 and 2 give the range warning, and 1 and 2 pass.
    const Case cases[] = {
        {"moveToNext", args, 0, CY_COMPONENT_E_ARGCOUNT}, {"moveToNext", args, 1, 0},
        {"moveToPrev", args, 2, 0},                       {"saveToImage", args, 0, CY_COMPONENT_E_ARGCOUNT},
        {"saveToImage", args, 3, 0},                      {"move", args, 1, CY_COMPONENT_E_ARGCOUNT},
        {"move", args, 4, 0},                             {"resize", args, 1, CY_COMPONENT_E_ARGCOUNT},
        {"resize", negative, 2, CY_COMPONENT_W_RANGE},    {"resize", args, 2, 0},
        {"clearEventHandler", args, 0, CY_COMPONENT_E_ARGCOUNT},
        {"addEventHandler", args, 1, CY_COMPONENT_E_ARGCOUNT},
    };
    for (const Case& c : cases) {
        Cy_Variant result;
        EXPECT_EQ(component->CallMethod(Cy_XString(c.method), c.args, c.argc, result), c.expected)
            << c.method << "/" << c.argc;
    }
}

TEST(ComponentScriptNativeTest, EventHandlerMethodsRegisterOnTheNamedEvent)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    Cy_ObjectPtrT<Cy_Component> target(new Cy_Component);
    int calls = 0;
    Cy_ObjectPtrT<Cy_JFunctionObject> function = HostFunction(&calls);
    // The order is event name, function, target. Calls that need less are given the same array
    // with a smaller argc.
    const Cy_Variant args[3] = {Text("onmousemove"), Object(function.Get()), Object(target.Get())};

    Cy_Variant result;
    // Two answers have to be kept apart: the returned code says whether the call itself worked,
    // while result holds what the script sees.
    ASSERT_EQ(component->CallMethod(Cy_XString("addEventHandler"), args, 3, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    // Nothing has read onmousemove before this point, so the check also shows that adding a
    // handler leaves an event object in the member. It is an ASSERT because the next lines
    // dereference it.
    ASSERT_NE(component->onmousemove.Get(), nullptr);
    EXPECT_EQ(component->onmousemove->GetHandlerCount(), 1);
    component->CallMethod(Cy_XString("findEventHandler"), args, 3, result);
    // Here 0 means found and -1 means not found, so the result must not be tested as true or
    // false. Removing, in contrast, answers 1 when it took the handler away.
    EXPECT_EQ(result.ToInt32(), 0);
    component->CallMethod(Cy_XString("removeEventHandler"), args, 3, result);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(component->onmousemove->GetHandlerCount(), 0);
    component->CallMethod(Cy_XString("findEventHandler"), args, 3, result);
    EXPECT_EQ(result.ToInt32(), -1);

    // A name that is no event registers nothing.
    const Cy_Variant notEvent[3] = {Text("text"), Object(function.Get()), Object(target.Get())};
    component->CallMethod(Cy_XString("addEventHandler"), notEvent, 3, result);
    EXPECT_EQ(result.ToInt32(), -1);

    // The Lookup form finds the function by name on the target.
    target->AddVariable(Cy_XString("fnMove"), Object(function.Get()));
    const Cy_Variant byName[3] = {Text("onmousemove"), Text("fnMove"), Object(target.Get())};
    component->CallMethod(Cy_XString("addEventHandlerLookup"), byName, 3, result);
    EXPECT_EQ(result.ToInt32(), 0);
    // With an argc of 1 only the event name is passed, so the clearing does not depend on the
    // function or target behind it in the array.
    component->CallMethod(Cy_XString("clearEventHandler"), args, 1, result);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(component->onmousemove->GetHandlerCount(), 0);
}

// --- variables beside the native members ------------------------------------------------

TEST(ComponentVariableTest, NativeWinsOnReadAndTheVariableOnWrite)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    component->SetProperty(Cy_XString("name"), Text("native"));
    // A variable may take the name of a native property; adding it succeeds and does not touch the
    // native value.
    ASSERT_EQ(component->AddVariable(Cy_XString("name"), Text("variable")), 0);

    EXPECT_EQ(ReadText(*component, "name"), "native");
    // Reading and writing part ways here: the write lands in the variable, which now holds
    // "written", while GetName still gives "native". A script that reads the property back does
    // not get what it just wrote.
    EXPECT_EQ(component->SetProperty(Cy_XString("name"), Text("written")), 0);
    EXPECT_STREQ(component->GetName(), "native");
    Cy_Variant stored;
    ASSERT_EQ(component->GetVariable(Cy_XString("name"), stored, 0), 0);
    EXPECT_EQ(std::string(stored.ToString().GetString()), "written");
}

TEST(ComponentVariableTest, AVariableAnswersWhereNoRowDoes)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    Cy_Variant out;
    // The failing read comes first to show that the name has no row, so the later success can come
    // only from the variable.
    EXPECT_NE(component->GetProperty(Cy_XString("userValue"), out), 0);
    component->AddVariable(Cy_XString("userValue"), Text("42"));
    ASSERT_EQ(component->GetProperty(Cy_XString("userValue"), out), 0);
    EXPECT_EQ(std::string(out.ToString().GetString()), "42");

    Cy_Variant holder;
    Cy_Object::_InvokeFuncInfo info{};
    // Found is 1 in this lookup, whereas GetProperty and GetVariable answer 0 for success. The
    // value itself arrives in holder.
    EXPECT_EQ(component->GetObjectByName(Cy_XString("userValue"), &holder, info, 0), 1);
    EXPECT_EQ(std::string(holder.ToString().GetString()), "42");
    EXPECT_EQ(component->GetObjectByName(Cy_XString("nothing"), &holder, info, 0), CY_NOT_FOUND);

    EXPECT_EQ(component->SetVariable(Cy_XString("userValue"), Text("43")), 0);
    component->GetVariable(Cy_XString("userValue"), out, 0);
    EXPECT_EQ(std::string(out.ToString().GetString()), "43");
}

TEST(ComponentVariableTest, DeletingMissingProtectedAndPlainVariables)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    EXPECT_EQ(component->DelVariable(Cy_XString("none")), -5);
    // The flag 0x2 keeps the variable from being deleted: the attempt gives -1, and the value can
    // still be read afterwards. A missing name gives -5, so a caller can tell the two refusals
    // apart.
    component->AddVariable(Cy_XString("kept"), Text("k"), 0x2);
    component->AddVariable(Cy_XString("plain"), Text("p"));
    EXPECT_EQ(component->DelVariable(Cy_XString("kept")), -1);
    EXPECT_EQ(component->DelVariable(Cy_XString("plain")), 0);
    // Once deleted, a variable is like one that never existed, and the answer changes from 0 to
    // -5.
    EXPECT_EQ(component->DelVariable(Cy_XString("plain")), -5);
    Cy_Variant out;
    EXPECT_EQ(component->GetVariable(Cy_XString("kept"), out, 0), 0);

    // A name-only variable starts NULL.
    component->AddVariable(Cy_XString("empty"));
    component->GetVariable(Cy_XString("empty"), out, 0);
    EXPECT_TRUE(out.IsNull());
}

TEST(ComponentVariableTest, FunctionKindsDecideWhatReadingAndWritingDo)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    int calls = 0;

    // Kind 3 (getter): reading calls it (it runs nothing and leaves the
    // result alone); writing stores over it.
    Cy_ObjectPtrT<Cy_JFunctionObject> getter = HostFunction(&calls, 3);
    component->AddVariable(Cy_XString("g"), Object(getter.Get()));
    Cy_Variant out;
    // A marker that no getter here would produce. Finding -99 after the read shows that the result
    // was left alone, not set to null or to the 7 of the host function.
    out.Set(int32_t(-99));
    EXPECT_EQ(component->GetProperty(Cy_XString("g"), out), 0);
    EXPECT_EQ(out.ToInt32(), -99);
    EXPECT_EQ(component->SetProperty(Cy_XString("g"), Text("over")), 0);
    component->GetVariable(Cy_XString("g"), out, 0);
    EXPECT_EQ(std::string(out.ToString().GetString()), "over");

    // Kind 4 (setter): writing runs its setter form (this one has no setter
    // body and refuses), reading hands out the function itself.
    Cy_ObjectPtrT<Cy_JFunctionObject> setter = HostFunction(&calls, 4);
    component->AddVariable(Cy_XString("s"), Object(setter.Get()));
    EXPECT_EQ(component->SetProperty(Cy_XString("s"), Text("x")), CY_E_READONLY_PROPERTY);
    ASSERT_EQ(component->GetProperty(Cy_XString("s"), out), 0);
    EXPECT_EQ(out.ToObject(), static_cast<Cy_Object*>(setter.Get()));
    // The refused write must not have replaced the function: "x" is stored nowhere, and both ways
    // of reading still give the setter object.
    component->GetVariable(Cy_XString("s"), out, 0);
    EXPECT_EQ(out.ToObject(), static_cast<Cy_Object*>(setter.Get()));
    // Neither the getter read nor the setter write ran the host body, so the counter shared by
    // both functions is still 0.
    EXPECT_EQ(calls, 0);
}

TEST(ComponentVariableTest, CallingAVariableNeedsAFunction)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    int calls = 0;
    Cy_ObjectPtrT<Cy_JFunctionObject> function = HostFunction(&calls);
    component->AddVariable(Cy_XString("fn"), Object(function.Get()));
    Cy_Variant result;
    // A function stored as a variable is called like a method: the body runs once and its 7 comes
    // back as the result.
    EXPECT_EQ(component->CallMethod(Cy_XString("fn"), nullptr, 0, result), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result.ToInt32(), 7);

    component->AddVariable(Cy_XString("notFn"), Text("x"));
    // The variable exists but holds text, and the caller gets the same code as for a name that is
    // no member.
    EXPECT_EQ(component->CallMethod(Cy_XString("notFn"), nullptr, 0, result), CY_NO_MEMBER);

    // A variable named like a method hides the native method.
    component->AddVariable(Cy_XString("redraw"), Text("x"));
    // There is no falling back: the native redraw exists, but the text variable found first ends
    // the search.
    EXPECT_EQ(component->CallMethod(Cy_XString("redraw"), nullptr, 0, result), CY_NO_MEMBER);
}

TEST(ComponentVariableTest, AnUnknownNameGoesToTheSuperObject)
{
    Cy_ObjectPtrT<Cy_Component> base(new Cy_Component);
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    component->SetSuperObject(base.Get());
    // The component has neither a row nor a variable of this name, so the write passes on to the
    // super object and creates the variable there. The component itself stays without one, which
    // the two reads below confirm.
    EXPECT_EQ(component->SetProperty(Cy_XString("extra"), Text("v")), 0);
    Cy_Variant out;
    EXPECT_NE(component->GetVariable(Cy_XString("extra"), out, 0), 0);
    ASSERT_EQ(base->GetVariable(Cy_XString("extra"), out, 0), 0);
    EXPECT_EQ(std::string(out.ToString().GetString()), "v");
    component->SetSuperObject(nullptr);
}

// --- script loops -----------------------------------------------------------------------

std::vector<std::string> Enumerate(const Cy_Component& component, int visibleOnly)
{
    std::vector<std::string> names;
    Cy_XString name;
    // The loop hands each returned index back as the next starting point: -1 asks for the first
    // name and -2 means the end. The call fills name before the body copies it, and at -2 the body
    // no longer runs.
    for (int index = component.GetNextEnumerable(-1, name, visibleOnly); index != -2;
         index = component.GetNextEnumerable(index, name, visibleOnly))
        names.emplace_back(name.GetString());
    return names;
}

bool Has(const std::vector<std::string>& names, const char* name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ComponentEnumerationTest, PropertiesThenVisibleVariables)
{
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    component->AddVariable(Cy_XString("shown"), Text("1"));
    // The flag 0x1 hides the variable from loops altogether, even from the one that asks for more
    // than the visible names. It is added last, so it would be the final name if it were listed.
    component->AddVariable(Cy_XString("hidden"), Text("1"), 0x1);

    const std::vector<std::string> all = Enumerate(*component, 0);
    // The size is asserted before front and back are used, as both are undefined on an empty
    // vector.
    ASSERT_GE(all.size(), 79u);
    EXPECT_EQ(all.front(), "name");
    EXPECT_EQ(all.back(), "shown");
    EXPECT_TRUE(Has(all, "position1"));
    EXPECT_FALSE(Has(all, "hidden"));

    const std::vector<std::string> visible = Enumerate(*component, 1);
    EXPECT_TRUE(Has(visible, "name"));
    EXPECT_TRUE(Has(visible, "onsize"));
    EXPECT_TRUE(Has(visible, "shown"));
    // These are rows of the property table that only the full loop lists; position1 was found in
    // it above.
    for (const char* skipped : {"position1", "background", "opacity", "onmousehover", "ondraw"})
        EXPECT_FALSE(Has(visible, skipped)) << skipped;
}

}  // namespace

// --- serialised style ---------------------------------------------------------------------

namespace {

// Writes the component's own style into a throwaway element and returns the attribute. A component
// that writes no attribute and one that writes an empty one both give "".
std::string SerializedStyle(Cy_Component& component)
{
    Cy_XmlDoc doc;
    const char xml[] = "<Button/>";
    // The length leaves out the closing zero of the array. Loading answers nonzero on success, the
    // opposite of the serialising call below, where 0 is success.
    EXPECT_NE(doc.LoadXML(xml, int(sizeof(xml) - 1)), 0);
    Cy_XmlNode node(doc.GetRootNode());
    EXPECT_EQ(component.SerializeXML_StyleProperties(&node), 0);
    const char* style = node.GetAttrStr("style");
    // The attribute is copied into a string of its own on return, before the document it was read
    // from is destroyed.
    return style ? style : "";
}

}  // namespace

// A base for the styled components: rules are turned into values only for
// objects under one.
class StyleBase : public Cy_Object {
public:
    // Answering 1 is all the tests need from a base, so a bare object can be the parent and no
    // form has to be built.
    int IsValidBase() const override { return 1; }
};

TEST(ComponentStyleTextTest, OwnStyleStatesBecomeTheStyleAttribute)
{
    Cy_ObjectPtrT<StyleBase> base(new StyleBase);
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    // Without a node there is nothing to write to: the call answers -1 and does not touch the null
    // pointer.
    EXPECT_EQ(component->SerializeXML_StyleProperties(nullptr), -1);
    EXPECT_EQ(SerializedStyle(*component), "");

    struct Case {
        const char* style;
        const char* serialized;
    };
    // The written text is normalised, not copied. Colours gain an opaque alpha, so #0000ff becomes
    // #0000ffff. The rules of the normal state come first, and each state follows after a space,
    // which is why a style with states only begins with one. The states keep a fixed order:
    // disabled is written before mouseover although the source has them the other way round.
    const Case cases[] = {
        {":focused{color:#0000ff}", " :focused{color:#0000ffff;}"},
        {"color:#ff0000; :focused{color:#0000ff}", "color:#ff0000ff; :focused{color:#0000ffff;}"},
        {":mouseover{color:#00ff00} :disabled{color:#ff0000}",
         " :disabled{color:#ff0000ff;} :mouseover{color:#00ff00ff;}"},
    };
    for (const Case& c : cases) {
        // Each case gets a new component, so no state of the case before can appear in its text.
        Cy_ObjectPtrT<Cy_Component> styled(new Cy_Component);
        // The parent has to be set before the style text: the rules become values only under a
        // base.
        styled->SetParentObject(base.Get());
        styled->GetStyleObject()->SetStyleProperty(c.style);
        EXPECT_EQ(SerializedStyle(*styled), c.serialized) << c.style;
        styled->SetParentObject(nullptr);
    }
}

// --- gesture sets ---------------------------------------------------------------------------

namespace {

// A form that is a base and knows one invisible object by name.
class GestureForm : public Cy_FormBase {
public:
    int IsValidBase() const override { return 1; }
    Cy_Object* GetInvisibleObject(const Cy_XString& name, int) override
    {
        // The form gives out a plain pointer and keeps its own reference, so the object lives at
        // least as long as the form holds it. Any other name gives null, which lets the search go
        // on.
        return name == objectName ? object.Get() : nullptr;
    }
    Cy_XString objectName;
    Cy_ObjectPtr object;
};

}  // namespace

TEST(ComponentGestureSetTest, ANameIsFoundThroughTheEnclosingForms)
{
    Cy_ObjectPtrT<GestureForm> outer(new GestureForm);
    Cy_ObjectPtrT<GestureForm> inner(new GestureForm);
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    Cy_ObjectPtrT<Cy_GestureSet> set(new Cy_GestureSet);
    outer->objectName = "swipe";
    outer->object = set.Get();
    inner->objectName = "swipe";
    inner->object = new Cy_Component;  // not a gesture set: the search goes on outward
    // The chain runs from the component to inner to outer. Both forms know "swipe", so the test
    // fails if the search stops at the first match by name without looking at its type.
    inner->SetParentObject(outer.Get());
    component->SetParentObject(inner.Get());

    EXPECT_EQ(component->SetProperty(Cy_XString("bindgestureset"), Text("swipe")), 0);
    Cy_Variant out;
    component->GetProperty(Cy_XString("bindgestureset"), out);
    // Text was written but an object is read: the name was resolved to the gesture set, and the
    // set counts one binding.
    EXPECT_EQ(out.ToObject(), static_cast<Cy_Object*>(set.Get()));
    EXPECT_EQ(set->GetBindCount(), 1);

    // A name nobody knows stays as text.
    component->SetProperty(Cy_XString("bindgestureset"), Text("pinch"));
    component->GetProperty(Cy_XString("bindgestureset"), out);
    EXPECT_EQ(out.ToObject(), nullptr);
    EXPECT_EQ(std::string(out.ToString().GetString()), "pinch");

    // A gesture set given as an object is bound directly.
    component->SetProperty(Cy_XString("bindgestureset"), Object(set.Get()));
    component->GetProperty(Cy_XString("bindgestureset"), out);
    EXPECT_EQ(out.ToObject(), static_cast<Cy_Object*>(set.Get()));
    // The same set is bound a second time. The count goes from 1 to 2, so moving to "pinch" in
    // between did not take the first binding back.
    EXPECT_EQ(set->GetBindCount(), 2);

    // The links are cut from the inside outwards while all the objects still exist.
    component->SetParentObject(nullptr);
    inner->SetParentObject(nullptr);
}
