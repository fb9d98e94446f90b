// Placeholder class objects: the property, event, method and pseudo rows
// built from metadata attributes, names and inheritance, the two roads that
// make placeholders (after the type definition, and the module agent's
// JAVASCRIPT components), and clones.
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/PlatformLib/Registry/ObjectInfoTestSupport_p.h"
#include "tests/PlatformLib/Registry/RegistryTestSupport_p.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds placeholder classes directly from metadata text. SetUp prepares the class registry and
// attaches a name space that records what is published; Build then loads a body, looks up one
// Object by id and turns it into a class, without registering that class.
class DummyClassObjectTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<MetaGlobal> global = new MetaGlobal();
    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
    // The global receives only the address of this member. TearDown closes the global while the
    // name space is still alive.
    RecordingNameSpace nameSpace;

    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // half-built registry.
        ASSERT_EQ(global->InitClassRegistry(), 0);
        global->SetNameSpaceObject(&nameSpace);
    }
    void TearDown() override { global->Close(); }

    // A placeholder built from the Object with that id of a metadata body.
    Cy_ObjectPtrT<Cy_DummyClassObject> Build(const std::string& body, const char* id)
    {
        // The load's answer isn't checked here. If the id is not found, the null object info makes
        // the build below answer 0, and the check on 1 reports it.
        global->LoadMeta("<MetaInfo>" + body + "</MetaInfo>");
        Cy_ObjectPtrT<Cy_DummyClassObject> placeholder = new Cy_DummyClassObject();
        // An EXPECT rather than an ASSERT, because the fatal form returns without a value and
        // can't be used in a function that returns one.
        EXPECT_EQ(placeholder->BuildFromObjectInfo(global->GetObjectInfoManager().FindObject(id), global.Get(),
                                                   agent.Get()),
                  1);
        return placeholder;
    }
};

// Each table row becomes one Property, and the row's index ties it to its entry in the map. A row
// that is silent about a field shows the default: type code 1, group 26 with an empty text, no
// object info, requirement 1.
TEST_F(DummyClassObjectTest, PropertyRowsTakeTheirFieldsFromTheAttributes)
{
    struct Row {
        const char* attributes;
        // The bits of the set attributes are joined: deprecated gives 0x10000000 and unused gives
        // 0x80, hence 0x10000080. Only the exact value "true" counts, so readonly="TRUE" leaves 0.
        uint32_t flags;
        // Type names fold case: "Number" here and "number" in a later test both give 0. An unknown
        // name such as "decimal" falls back to 1, the code of a property with no type at all.
        int32_t typeCode;
        // A known group gives its own number and no text, and "Misc" (5) is not the same as
        // "Misc." (8). An unknown group such as "Layout" gets 26 and keeps its text.
        int32_t group;
        const char* groupText;  // null: none
        // Certain style names are translated, for example "lumetra.Style_color" to "Color". The
        // match is exact: "lumetra.style_color" passes through unchanged.
        const char* objectInfo;  // null: none
        // 1 when the attribute is missing, empty, or a list that contains "HTML5", as in
        // "HTML5,Runtime". "Runtime" alone gives 0, and so does "html5", because case counts.
        int32_t requirement;
    } const rows[] = {
        {R"(readonly="true")", 0x40, 1, 26, "", nullptr, 1},
        {R"(readonly="TRUE")", 0, 1, 26, "", nullptr, 1},
        {R"(initonly="true" hidden="true")", 0x220, 1, 26, "", nullptr, 1},
        {R"(control="true" objectinfo="MyButton")", 0x4000, 1, 26, "", "MyButton", 1},
        {R"(style="true" group="Misc" objectinfo="lumetra.Style_color")", 0x08, 1, 5, nullptr, "Color", 1},
        {R"(expr="true" bind="true")", 0x06, 1, 26, "", nullptr, 1},
        {R"(deprecated="true" unused="true")", 0x10000080, 1, 26, "", nullptr, 1},
        {R"(type="Number")", 0, 0, 26, "", nullptr, 1},
        {R"(type="number2")", 0, 41, 26, "", nullptr, 1},
        {R"(type="decimal")", 0, 1, 26, "", nullptr, 1},
        {R"(type="innerdatasetid")", 0x2000, 107, 26, "", nullptr, 1},
        {R"(type="datasetid")", 0, 106, 26, "", nullptr, 1},
        {R"(type="MultiEnum" group="Misc.")", 0, 35, 8, nullptr, nullptr, 1},
        {R"(group="user properties")", 0, 1, 20, nullptr, nullptr, 1},
        {R"(group="Layout")", 0, 1, 26, "Layout", nullptr, 1},
        {R"(group="Sandbox")", 0, 1, 24, nullptr, nullptr, 1},
        {R"(requirement="")", 0, 1, 26, "", nullptr, 1},
        {R"(requirement="Runtime")", 0, 1, 26, "", nullptr, 0},
        {R"(requirement="HTML5,Runtime")", 0, 1, 26, "", nullptr, 1},
        {R"(requirement="html5")", 0, 1, 26, "", nullptr, 0},
        {R"(objectinfo="lumetra.Style_gradation")", 0, 1, 26, "", "Gradations", 1},
        {R"(objectinfo="lumetra.Style_strokepen")", 0, 1, 26, "", "Stroke", 1},
        {R"(objectinfo="lumetra.style_color")", 0, 1, 26, "", "lumetra.style_color", 1},
    };
    std::string body = R"(<Object id="P"><ObjectInfo group="g" csstypename="P"/><PropertyInfo>)";
    // The names p0, p1 and so on must differ, since a repeated name would be dropped and shift the
    // later rows away from their expectations.
    for (size_t i = 0; i < std::size(rows); ++i)
        body += "<Property name=\"p" + std::to_string(i) + "\" " + rows[i].attributes + "/>";
    body += "</PropertyInfo></Object>";
    const Cy_ObjectPtrT<Cy_DummyClassObject> placeholder = Build(body, "P");
    const Cy_ObjectMapPtr& map = placeholder->GetInstanceObjPropertyMap();
    // Fatal, because the loop below pairs map entries with table rows by position alone.
    ASSERT_EQ(CyObjMapCount(map), int(std::size(rows)));

    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const _MAP_OBJPROP_INFO* prop = CyObjMapPropAt(map, int(i));
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->item.kind, 0x11u);
        EXPECT_EQ(std::string(prop->item.name), "p" + std::to_string(i));
        const _OBJECTPROPINFO& info = prop->info;
        // This field and the next two are the same for every row, whatever its attributes say.
        EXPECT_EQ(info.callKind, 2) << row.attributes;
        EXPECT_EQ(info.propertyId, -1) << row.attributes;
        EXPECT_EQ(info.reserved7, 0) << row.attributes;
        EXPECT_EQ(info.flags, row.flags) << row.attributes;
        EXPECT_EQ(info.typeCode, row.typeCode) << row.attributes;
        EXPECT_EQ(info.category, row.group) << row.attributes;
        // An empty text and no text are different answers: a missing group gives "", a known group
        // gives null.
        if (row.groupText)
            EXPECT_STREQ(info.categoryText, row.groupText) << row.attributes;
        else
            EXPECT_EQ(info.categoryText, nullptr) << row.attributes;
        if (row.objectInfo)
            EXPECT_STREQ(info.typeName, row.objectInfo) << row.attributes;
        else
            EXPECT_EQ(info.typeName, nullptr) << row.attributes;
        EXPECT_EQ(info.designFlag, row.requirement) << row.attributes;
        // No row here names an enum or unit table, so there is nothing to point at.
        EXPECT_EQ(info.valueTable, nullptr) << row.attributes;
    }
}

// Empty and repeated names are dropped, and properties and events share one map. Of the five
// declared entries two remain: the first "text", with its default "hello", and "onclick". The
// second "text", the empty name and the event called "text" are lost.
TEST_F(DummyClassObjectTest, DefaultsDescriptionsAndRepeatedNames)
{
    const Cy_ObjectPtrT<Cy_DummyClassObject> placeholder = Build(R"X(
        <Object id="P"><ObjectInfo group="g" csstypename="P"/>
          <PropertyInfo>
            <Property name="text" defaultvalue="hello" description="The text"/>
            <Property name="text" defaultvalue="second"/>
            <Property name=""/>
          </PropertyInfo>
          <MethodInfo><Method name="run" requirement="Runtime" deprecated="true"/><Method name="run"/></MethodInfo>
          <EventHandlerInfo>
            <EventHandler name="onclick" unused="true"><Syntax text="onclick(obj, e)"/></EventHandler>
            <EventHandler name="text"/>
          </EventHandlerInfo>
        </Object>)X",
                                                                  "P");
    const Cy_ObjectMapPtr& props = placeholder->GetInstanceObjPropertyMap();
    ASSERT_EQ(CyObjMapCount(props), 2);
    const _MAP_OBJPROP_INFO* text = CyObjMapFindProp(props, "text");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->info.defaultText, "hello");
    EXPECT_STREQ(text->info.helpText, "The text");

    const _MAP_OBJPROP_INFO* event = CyObjMapFindProp(props, "onclick");
    ASSERT_NE(event, nullptr);
    // 0x1000 is on an event row that sets only unused, and unused adds the same 0x80 as it does
    // for a property.
    EXPECT_EQ(event->info.flags, 0x1000u | 0x80u);
    EXPECT_EQ(event->info.typeCode, 37);
    EXPECT_EQ(event->info.category, 6);
    EXPECT_EQ(event->info.propertyId, -1);
    EXPECT_EQ(event->info.designFlag, 1);
    // An event takes its help text from the Syntax child, where a property takes it from its
    // description attribute.
    EXPECT_STREQ(event->info.helpText, "onclick(obj, e)");
    // The row describes a member without any accessor functions behind it, so code that walks the
    // map must test for a getter or setter before it calls one.
    EXPECT_FALSE(CyHasGetter(&event->info));
    EXPECT_FALSE(CyHasSetter(&event->info));

    const Cy_ObjectMapPtr& methods = placeholder->GetInstanceObjMethodMap();
    // The second "run" is dropped like a repeated property, so the flags below come from the first
    // one.
    ASSERT_EQ(CyObjMapCount(methods), 1);
    const _MAP_OBJMETHOD_INFO* run = CyObjMapFindMethod(methods, "run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->item.kind, 0x12u);
    EXPECT_FALSE(CyHasHandler(&run->info));
    EXPECT_EQ(run->info.methodTag, -1);
    EXPECT_EQ(run->info.methodCount, 0);
    EXPECT_EQ(run->info.methodFlag, 0);
    // Just the deprecated bit. The requirement="Runtime" on the same method adds nothing to this
    // word.
    EXPECT_EQ(run->info.accessFlags, 0x10000000u);
    EXPECT_EQ(run->info.helpText, nullptr);
}

// A property can name an enum table, a unit table or both. The unit table is taken when it exists;
// "enum" names a missing unit table and so keeps its enum table, and "none" finds neither and
// stays null.
TEST_F(DummyClassObjectTest, RowsPointAtRegisteredTablesAndTheUnitTableWins)
{
    const Cy_ObjectPtrT<Cy_DummyClassObject> placeholder = Build(R"(
        <EnumInfo id="E"><Enum name="left"/></EnumInfo>
        <UnitInfo id="U"><Unit symbol="px"/></UnitInfo>
        <Object id="P"><ObjectInfo group="g" csstypename="P"/><PropertyInfo>
          <Property name="both" enuminfo="E" unitinfo="U"/>
          <Property name="enum" enuminfo="E" unitinfo="Missing"/>
          <Property name="unit" unitinfo="U"/>
          <Property name="none" enuminfo="Missing"/>
          <Property name="styled" objectinfo="Enum" enuminfo="E"/>
          <Property name="styledunit" objectinfo="Enum" unitinfo="U"/>
        </PropertyInfo></Object>)",
                                                                  "P");
    const Cy_ObjectMapPtr& map = placeholder->GetInstanceObjPropertyMap();
    // Plain addresses, because the checks below ask whether a row points at the registered table
    // itself and not at an equal copy.
    const void* enums = global->FindEnumInfo("E")->GetEnumInfo();
    const void* units = global->FindUnitInfo("U")->GetUnitInfo();
    EXPECT_EQ(CyObjMapFindProp(map, "both")->info.valueTable, units);
    EXPECT_EQ(CyObjMapFindProp(map, "enum")->info.valueTable, enums);
    EXPECT_EQ(CyObjMapFindProp(map, "unit")->info.valueTable, units);
    EXPECT_EQ(CyObjMapFindProp(map, "none")->info.valueTable, nullptr);
    // A keyword row that a style sheet reads gets the style system's view
    // of the table (folding case as the table does), and no unit table.
    const void* view = global->FindEnumInfo("E")->GetStyleKeywords();
    // Without this check a null view would match a row whose table was never set.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CyObjMapFindProp(map, "styled")->info.valueTable, view);
    EXPECT_EQ(CyObjMapFindProp(map, "styledunit")->info.valueTable, nullptr);

    // The class keeps its tables when the global replaces or drops them.
    ASSERT_EQ(global->LoadMeta(R"(<MetaInfo><EnumInfo id="E"><Enum name="other"/></EnumInfo></MetaInfo>)"), 0);
    // The reload above has replaced "E", and closing the global drops what it holds, so from here
    // on the placeholder must be what keeps the old tables alive.
    global->Close();
    const auto* kept = static_cast<const Cy_EnumInfo*>(CyObjMapFindProp(map, "enum")->info.valueTable);
    // "left" is the first entry and gives 0. The replacing table holds only "other", so reading
    // that one would give the fallback -1.
    EXPECT_EQ(kept->ConvToValue("left", -1), 0);
    const auto* keptView = static_cast<const Cy_StyleEnumInfo*>(CyObjMapFindProp(map, "styled")->info.valueTable);
    EXPECT_EQ(keptView->ConvToValue("LEFT", -1), 0);
    EXPECT_STREQ(keptView->ConvToName(0), "left");
}

TEST_F(DummyClassObjectTest, NamesKindsAndStyleNames)
{
    // The class name is typename, or the Object id when typename is missing or empty. The style
    // name is csscontrolname, or else the class name with "Control" added: "lumetra.Chart" gives
    // "lumetra.ChartControl". The kind is 1 only for the exact group "UIComponent"; "uicomponent"
    // gives 0.
    struct Row {
        const char* objectInfo;
        const char* className;
        const char* styleName;
        uint32_t kind;
    } const rows[] = {
        {R"(group="UIComponent" csstypename="Chart")", "X", "XControl", 1},
        {R"(group="uicomponent" typename="" csstypename="Chart")", "X", "XControl", 0},
        {R"(group="Object" typename="my.pkg.Chart" csstypename="Chart" csscontrolname="ChartCtl")", "my.pkg.Chart",
         "ChartCtl", 0},
        {R"(group="UIComponent" typename="lumetra.Chart" csstypename="Chart")", "lumetra.Chart",
         "lumetra.ChartControl", 1},
    };
    // Each pass loads another Object with the id "X", so the lookup has to give the newest
    // definition for the later rows to hold.
    for (const Row& row : rows) {
        const Cy_ObjectPtrT<Cy_DummyClassObject> placeholder =
            Build(std::string(R"(<Object id="X"><ObjectInfo )") + row.objectInfo + "/></Object>", "X");
        EXPECT_STREQ(placeholder->GetClassName(), row.className) << row.objectInfo;
        EXPECT_STREQ(placeholder->GetStyleName().GetString(), row.styleName) << row.objectInfo;
        EXPECT_EQ(placeholder->GetAccessWord(), row.kind) << row.objectInfo;
        EXPECT_STREQ(placeholder->GetStyleTypeName(), "Chart") << row.objectInfo;
        EXPECT_EQ(placeholder->GetComponentType(), CY_COMPTYPE_BIN);
        EXPECT_EQ(placeholder->GetModuleAgent(), agent.Get());
        // Building ties the class to the global's manager even though this test never adds it
        // there.
        EXPECT_EQ(placeholder->GetOwningManager(), &global->GetClassObjectManager());
    }
}

TEST_F(DummyClassObjectTest, TypeIdentityAndClone)
{
    const Cy_ObjectPtrT<Cy_DummyClassObject> placeholder = Build(
        R"(<Object id="X"><ObjectInfo group="g" csstypename="Css"/><PropertyInfo><Property name="a"/></PropertyInfo></Object>)",
        "X");
    // The type name is that of an ordinary class object, so it can't tell a placeholder apart;
    // IsInstanceOf with "DummyClassObject" can.
    EXPECT_STREQ(placeholder->GetTypeName(), "ClassObject");
    EXPECT_TRUE(placeholder->IsInstanceOf("DummyClassObject"));
    EXPECT_TRUE(placeholder->IsInstanceOf("ClassObject"));
    EXPECT_TRUE(placeholder->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()));
    EXPECT_TRUE(placeholder->IsInstanceOf(Cy_DummyClassObject::_TypeCode()));
    const Cy_ObjectPtrT<Cy_ClassObject> plain = new Cy_ClassObject();
    EXPECT_FALSE(plain->IsInstanceOf("DummyClassObject"));

    const Cy_ClassObjectBasePtr clone = placeholder->GetCloneObj();
    ASSERT_TRUE(clone->IsInstanceOf("DummyClassObject"));
    EXPECT_STREQ(clone->GetClassName(), "X");
    EXPECT_STREQ(clone->GetStyleTypeName(), "Css");
    // The clone shares the very same map object, so rows changed through one class would show in
    // the other.
    EXPECT_EQ(clone->GetInstanceObjPropertyMap().Get(), placeholder->GetInstanceObjPropertyMap().Get());
    // A class with no module agent makes no instances.
    const Cy_ObjectPtrT<Cy_DummyClassObject> unattached = new Cy_DummyClassObject();
    EXPECT_EQ(unattached->CreateInstanceObject(), nullptr);
}

TEST_F(DummyClassObjectTest, InheritanceTakesAKnownClassAndSkipsAnUnknownOne)
{
    const Cy_ObjectPtrT<Cy_ClassObject> base = new Cy_ClassObject();
    base->SetClassName("KnownBase");
    // The base must be registered before the derived class is built, since the build looks it up
    // by name at that moment.
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("KnownBase", base.Get()), 1);

    const auto known = Build(R"(<Object id="K"><ObjectInfo group="g" csstypename="K" inheritance="KnownBase"/></Object>)", "K");
    EXPECT_EQ(known->GetBaseClassObject(), base.Get());
    const auto unknown = Build(R"(<Object id="U"><ObjectInfo group="g" csstypename="U" inheritance="Nowhere"/></Object>)", "U");
    // An unknown base is no error: the build still answers 1 inside Build, the class simply has no
    // base, and nothing is fired.
    EXPECT_EQ(unknown->GetBaseClassObject(), nullptr);
    EXPECT_TRUE(global->fired.empty());
}

// Of the five declared names only "pushed" shows in the expected list. "focused" is marked unused,
// "notastate" is no known state, and the empty name and the capitalised "Pushed" add no row
// either.
TEST_F(DummyClassObjectTest, PseudoStatesStartFromTheComponentStates)
{
    const auto placeholder = Build(R"(
        <Object id="X"><ObjectInfo group="UIComponent" csstypename="X"/>
          <PseudoInfo>
            <Pseudo name="focused" unused="true"/>
            <Pseudo name="pushed"/>
            <Pseudo name="notastate"/>
            <Pseudo name=""/>
            <Pseudo name="Pushed"/>
          </PseudoInfo></Object>)",
                                   "X");
    const Cy_ObjectMapPtr& map = placeholder->GetPseudoMap();
    ASSERT_TRUE(map);
    std::string names;
    for (int i = 0; i < map->GetCount(); ++i) {
        // The cast holds only because this map was built from pseudo rows; rows of a property or
        // method map have another layout.
        const auto* row = reinterpret_cast<const _MAP_OBJPSEUDO_INFO*>(map->GetRow(i));
        // A null text is printed as "(null)", which keeps it apart from the empty text of the
        // enabled state and avoids building a string from a null pointer.
        names += std::string(row->item.name) + "=" + std::to_string(row->pseudoValue) + ":" +
                 (row->pseudoText ? row->pseudoText : "(null)") + " ";
    }
    EXPECT_EQ(names, "enabled=1: disabled=2:disabled mouseover=17:mouseover selected=14:selected pushed=15:pushed ");

    // Without a PseudoInfo child there is no pseudo table at all.
    const auto none = Build(R"(<Object id="Y"><ObjectInfo group="g" csstypename="Y"/></Object>)", "Y");
    EXPECT_FALSE(none->GetPseudoMap());
}

TEST_F(DummyClassObjectTest, RowsNeedAModuleAgent)
{
    global->LoadMeta(R"(<MetaInfo><Object id="X"><ObjectInfo group="g" csstypename="X"/>
        <PropertyInfo><Property name="a"/></PropertyInfo></Object></MetaInfo>)");
    const Cy_ObjectPtrT<Cy_DummyClassObject> placeholder = new Cy_DummyClassObject();
    // A missing agent doesn't fail the build. The names are still taken from the metadata, but no
    // member rows are made.
    ASSERT_EQ(placeholder->BuildFromObjectInfo(global->GetObjectInfoManager().FindObject("X"), global.Get(), nullptr), 1);
    EXPECT_STREQ(placeholder->GetStyleTypeName(), "X");
    EXPECT_EQ(CyObjMapCount(placeholder->GetInstanceObjPropertyMap()), 0);
    // The object info and the global are both required: either one being null makes the build
    // answer 0.
    EXPECT_EQ(placeholder->BuildFromObjectInfo(nullptr, global.Get(), agent.Get()), 0);
    EXPECT_EQ(placeholder->BuildFromObjectInfo(global->GetObjectInfoManager().FindObject("X"), nullptr, agent.Get()), 0);
}

TEST_F(DummyClassObjectTest, AfterTheTypeDefinitionUnknownObjectsAreRegisteredAndPublished)
{
    const Cy_ObjectPtrT<Cy_ClassObject> existing = new Cy_ClassObject();
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("Taken", existing.Get()), 1);
    global->LoadMeta(R"(<MetaInfo>
        <Object id="Chart"><ObjectInfo group="UIComponent" typename="my.pkg.Chart" csstypename="ChartCss"/></Object>
        <Object id="Taken"><ObjectInfo group="g" csstypename="T"/></Object>
        </MetaInfo>)");
    // The answer counts new classes only. "Taken" already has a class, so of the two Objects just
    // "Chart" is built.
    EXPECT_EQ(global->BuildDummyClassObjects(), 1);

    // The manager knows the class by the Object id "Chart", while the name space gets it under its
    // class name "my.pkg.Chart".
    Cy_ClassObjectBase* chart = global->GetClassObjectManager().Find("Chart");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->IsInstanceOf("DummyClassObject"));
    EXPECT_STREQ(chart->GetClassName(), "my.pkg.Chart");
    EXPECT_STREQ(chart->GetStyleTypeName(), "ChartCss");
    EXPECT_EQ(global->GetClassObjectManager().Find("Taken"), existing.Get());
    ASSERT_EQ(nameSpace.published.size(), 1u);
    EXPECT_EQ(nameSpace.published[0].first, "my.pkg.Chart");
    EXPECT_EQ(nameSpace.published[0].second, chart);

    // A second run finds every id known.
    EXPECT_EQ(global->BuildDummyClassObjects(), 0);
}

// Adds a loaded type definition to the fixture, so a class can be requested by component id. The
// context and the module agent are entered in the application's lists under one name, the same
// that the global carries as its type definition name.
class JavaScriptRoadTest : public DummyClassObjectTest {
protected:
    void SetUp() override
    {
        // Comes first because the steps below rely on the global that the base fixture prepares.
        DummyClassObjectTest::SetUp();
        global->SetTypeDefinitionName("meta-road.xml");
        context->SetName("meta-road.xml");
        ASSERT_GE(CyGetApp()->GetContextList().Add("meta-road.xml", context.Get()), 0);
        ASSERT_GE(CyGetApp()->AddModuleAgent("meta-road.xml", agent.Get()), 0);
        Cy_ObjectPtrT<Cy_XmlDoc> document = ParseXml(R"(<TypeDefinition><Services/><Components>
            <Component id="Gauge" type="JAVASCRIPT" classname="ext.Gauge"/>
            <Component id="Lost" type="JAVASCRIPT" classname="ext.Lost"/>
            <Component id="Loop" type="JAVASCRIPT" classname="ext.Loop"/>
          </Components></TypeDefinition>)");
        ASSERT_EQ(context->LoadContextNode(Cy_XmlNode(document->GetRootNode()), global.Get()), 0);
    }
    void TearDown() override
    {
        DummyClassObjectTest::TearDown();
        // These lists belong to the application and outlive the test. An entry left behind would
        // make the next test's Add of the same name fail with -1.
        CyGetApp()->GetContextList().Remove("meta-road.xml");
        CyGetApp()->RemoveModuleAgent("meta-road.xml");
    }

    Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
};

TEST_F(JavaScriptRoadTest, BuildsFromTheRegisteredObjectAndFailsWithoutOne)
{
    // The Object ids are the components' class names, not their component ids. "ext.Lost" is left
    // out on purpose, and "ext.Loop" names its own component id as its base.
    global->LoadMeta(R"(<MetaInfo>
        <Object id="ext.Gauge"><ObjectInfo group="UIComponent" csstypename="Gauge"/>
          <PropertyInfo><Property name="value" type="number"/></PropertyInfo></Object>
        <Object id="ext.Loop"><ObjectInfo group="g" csstypename="Loop" inheritance="Loop"/></Object>
        </MetaInfo>)");

    // The agent is asked by class name; the manager further down is asked by component id.
    const Cy_ClassObjectBasePtr gauge = agent->GetClassObject("ext.Gauge", global.Get());
    ASSERT_TRUE(gauge);
    ASSERT_TRUE(gauge->IsInstanceOf("DummyClassObject"));
    EXPECT_STREQ(gauge->GetStyleTypeName(), "Gauge");
    EXPECT_EQ(static_cast<Cy_ClassObject*>(gauge.Get())->GetModuleAgent(), agent.Get());
    EXPECT_EQ(CyObjMapFindProp(gauge->GetInstanceObjPropertyMap(), "value")->info.typeCode, 0);

    EXPECT_FALSE(agent->GetClassObject("ext.Lost", global.Get()));

    // Through the registry: the component id resolves to its class name,
    // and the class is published.
    Cy_ClassObjectBase* requested = global->GetClassObjectManager().Request("Gauge", "", 0);
    ASSERT_NE(requested, nullptr);
    EXPECT_TRUE(requested->IsInstanceOf("DummyClassObject"));
    // Being declared as a component is not enough. With no Object behind "ext.Lost", the request
    // gives null.
    EXPECT_EQ(global->GetClassObjectManager().Request("Lost", "", 0), nullptr);

    // A class whose base is itself is built once, without a base, instead
    // of recursing.
    Cy_ClassObjectBase* loop = global->GetClassObjectManager().Request("Loop", "", 0);
    ASSERT_NE(loop, nullptr);
    // The base "Loop" leads back to the class being built, so that inner lookup has to end without
    // a class.
    EXPECT_EQ(loop->GetBaseClassObject(), nullptr);
}

}  // namespace
