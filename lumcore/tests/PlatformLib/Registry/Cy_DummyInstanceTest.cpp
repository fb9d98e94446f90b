// Placeholder instances: the reserved table behind the declared
// properties, style values made on first read, forwarding to the base
// class's instance, attributes with references, the CSS type name, the
// member maps and pseudo states, sub-controls, and the frame with the name.
#include "lumcore/PlatformLib/Registry/Cy_DummyInstance.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "platform/image/PngWrite.h"
#include "tests/PlatformLib/Raster/Cy_FontTestFixture.h"
#include "tests/PlatformLib/Registry/ObjectInfoTestSupport_p.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

// Wraps a literal as a text value, in the form SetProperty and AddVariable take.
Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// Reads a property as text. A failed read and an empty value both come back as "", so a test that
// must tell them apart passes result and looks at the code.
std::string Read(const Cy_Object& object, const char* name, int32_t* result = nullptr)
{
    Cy_Variant value;
    const int32_t got = object.GetProperty(Cy_XString(name), value);
    if (result)
        *result = got;
    // The null check is needed because a std::string can't be built from a null pointer.
    return value.ToString().GetString() ? value.ToString().GetString() : "";
}

// Tests call Register to turn metadata into registered placeholder classes, then Make to create an
// instance and run its creation step. Tests that want an instance before that step call
// CreateInstanceObject themselves.
class DummyInstanceTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<MetaGlobal> global = new MetaGlobal();
    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();

    void SetUp() override { ASSERT_EQ(global->InitClassRegistry(), 0); }
    void TearDown() override { global->Close(); }

    // Loads the metadata body and registers a placeholder class for each id.
    void Register(const std::string& body, std::initializer_list<const char*> ids)
    {
        // Each call loads only its own body, so a test may register more classes later, after
        // instances of the earlier ones exist.
        global->LoadMeta("<MetaInfo>" + body + "</MetaInfo>");
        for (const char* id : ids) {
            Cy_ObjectPtrT<Cy_DummyClassObject> placeholder = new Cy_DummyClassObject();
            ASSERT_EQ(placeholder->BuildFromObjectInfo(global->GetObjectInfoManager().FindObject(id), global.Get(),
                                                       agent.Get()),
                      1);
            ASSERT_EQ(global->GetClassObjectManager().AddClassObject(id, placeholder.Get()), 1);
        }
    }
    // Creates an instance through the class registry and runs RunOnCreate, with the root of the
    // given element or with no element. Unless a parent is passed, the fixture's owner is the
    // parent, which is where references are looked up.
    Cy_ObjectPtr Make(const char* id, const char* element = nullptr, Cy_Object* parent = nullptr)
    {
        Cy_ClassObjectBase* placeholder = global->GetClassObjectManager().Request(id, "", 0);
        EXPECT_NE(placeholder, nullptr);
        Cy_ObjectPtr instance(placeholder ? placeholder->CreateInstanceObject() : nullptr);
        // A class may make no instance, so the empty pointer goes back to the test to judge.
        if (!instance)
            return instance;
        if (element) {
            // Kept in the fixture and not in a local, so the parsed document outlasts the call.
            // The next Make with an element replaces it.
            doc = new Cy_XmlDoc();
            EXPECT_EQ(doc->LoadXML(element, int(std::strlen(element))), 1);
            Cy_XmlNode root(doc->GetRootNode());
            EXPECT_EQ(instance->RunOnCreate(parent ? parent : owner.Get(), &root, nullptr, 0), 0);
        } else {
            EXPECT_EQ(instance->RunOnCreate(parent ? parent : owner.Get(), nullptr, nullptr, 0), 0);
        }
        return instance;
    }

    // A component keeps the variables that references resolve to.
    Cy_ObjectPtr owner = new Cy_Component();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

// Two classes with the same "note" and "colour" properties but different groups. "UIComponent"
// gives a Cy_DummyComponent and "Data" a Cy_DummyObject, which lets the tests compare how both
// treat the same declaration.
const char* const kWidget = R"(
    <Object id="Gauge"><ObjectInfo group="UIComponent" csstypename="Gauge"/>
      <PropertyInfo>
        <Property name="caption" defaultvalue="hello"/>
        <Property name="note"/>
        <Property name="colour" style="true" objectinfo="lumetra.Style_color"/>
        <Property name="shade" style="true" objectinfo="Unknown"/>
        <Property name="source" type="innerdatasetid"/>
      </PropertyInfo>
      <MethodInfo><Method name="refresh"/></MethodInfo>
    </Object>
    <Object id="Record"><ObjectInfo group="Data" csstypename="Record"/>
      <PropertyInfo>
        <Property name="note"/>
        <Property name="colour" style="true" objectinfo="lumetra.Style_color"/>
      </PropertyInfo>
    </Object>)";

TEST_F(DummyInstanceTest, DeclaredPropertiesLiveInTheInstancesOwnTable)
{
    Register(kWidget, {"Gauge", "Record"});
    const Cy_ObjectPtr widget = Make("Gauge", R"(<Gauge note="from the form"/>)");
    ASSERT_TRUE(widget && widget->IsInstanceOf(Cy_DummyComponent::_TypeCode()));
    EXPECT_STREQ(widget->GetTypeName(), "Gauge");
    EXPECT_EQ(Read(*widget, "caption"), "hello");
    // The element's attribute wins over the declared default.
    EXPECT_EQ(Read(*widget, "note"), "from the form");
    // The table takes a value of another kind than the default text: the number 7 replaces "hello"
    // and reads back as "7".
    EXPECT_EQ(widget->SetProperty(Cy_XString("caption"), Cy_Variant(int32_t(7))), 0);
    EXPECT_EQ(Read(*widget, "caption"), "7");

    const Cy_ObjectPtr record = Make("Record");
    ASSERT_TRUE(record && record->IsInstanceOf(Cy_DummyObject::_TypeCode()));
    EXPECT_STREQ(record->GetTypeName(), "Record");
    int32_t result = 0;
    EXPECT_EQ(Read(*record, "note", &result), "");
    // A declared property with neither a default nor an attribute still reads with 0 once the
    // instance has been created, just with an empty value.
    EXPECT_EQ(result, 0);
    // An undeclared name is no member to read.
    Read(*record, "nothing", &result);
    EXPECT_EQ(result, -5);

    // A declared property never stored reads as nothing, value untouched.
    const Cy_ObjectPtr bare(global->GetClassObjectManager().Request("Record", "", 0)->CreateInstanceObject());
    // Starts with a text of its own, so the check can show that the failed read wrote nothing.
    Cy_Variant untouched = Text("kept");
    // This instance never ran RunOnCreate, so "note" has no entry yet and answers -1, unlike the
    // same property on the created record above.
    EXPECT_EQ(static_cast<Cy_DummyObject*>(bare.Get())->get_reserved("note", untouched), -1);
    EXPECT_EQ(untouched.ToString(), Cy_XString("kept"));
}

TEST_F(DummyInstanceTest, StylePropertiesMakeTheirValueOnFirstRead)
{
    Register(kWidget, {"Gauge", "Record"});
    const Cy_ObjectPtr widget = Make("Gauge");
    Cy_Variant first;
    // Nothing has been stored under "colour" so far; this read makes the colour object and keeps
    // it.
    ASSERT_EQ(widget->GetProperty(Cy_XString("colour"), first), 0);
    Cy_Object* colour = first.ToObject();
    ASSERT_NE(colour, nullptr);
    EXPECT_TRUE(colour->IsInstanceOf(Cy_Color::_TypeCode()));
    Cy_Variant second;
    ASSERT_EQ(widget->GetProperty(Cy_XString("colour"), second), 0);
    // The same address proves that the second read returned the kept object and didn't make
    // another.
    EXPECT_EQ(second.ToObject(), colour);

    // A text goes to the value; NULL clears it and the next read makes anew.
    EXPECT_EQ(widget->SetProperty(Cy_XString("colour"), Text("red")), 0);
    Cy_XString saved;
    // Reads through the pointer from the first read, which shows that "red" went into the existing
    // object instead of replacing it.
    EXPECT_EQ(static_cast<Cy_Color*>(colour)->Save(saved), 0);
    EXPECT_EQ(saved, Cy_XString("red"));
    // Holds the old colour past the clearing. If it were freed, the new one could land on the same
    // address and the comparison below would mean nothing.
    const Cy_ObjectPtr keep(colour);
    Cy_Variant null;
    null.SetNULL();
    EXPECT_EQ(widget->SetProperty(Cy_XString("colour"), null), 0);
    Cy_Variant fresh;
    ASSERT_EQ(widget->GetProperty(Cy_XString("colour"), fresh), 0);
    EXPECT_NE(fresh.ToObject(), nullptr);
    EXPECT_NE(fresh.ToObject(), keep.Get());

    // An object-info text of no value type, and any style property of a
    // non-visual object, read as an empty object value.
    Cy_Variant shade;
    EXPECT_EQ(widget->GetProperty(Cy_XString("shade"), shade), 0);
    EXPECT_EQ(shade.ToObject(), nullptr);
    const Cy_ObjectPtr record = Make("Record");
    Cy_Variant recordColour;
    EXPECT_EQ(record->GetProperty(Cy_XString("colour"), recordColour), 0);
    EXPECT_EQ(recordColour.ToObject(), nullptr);
}

TEST_F(DummyInstanceTest, ReferenceAttributesResolveUpTheParents)
{
    Register(kWidget, {"Gauge"});
    // The variable sits on the owner, which Make passes as parent, so the reference is found one
    // level above the instance.
    ASSERT_EQ(owner->AddVariable(Cy_XString("ds"), Text("the dataset")), 0);
    EXPECT_EQ(Read(*Make("Gauge", R"(<Gauge source="@ds"/>)"), "source"), "the dataset");
    // A reference that finds nothing leaves its name without the "@" as the value.
    EXPECT_EQ(Read(*Make("Gauge", R"(<Gauge source="@missing"/>)"), "source"), "missing");
    // Only a reference-typed property resolves.
    EXPECT_EQ(Read(*Make("Gauge", R"(<Gauge note="@ds"/>)"), "note"), "@ds");
}

TEST_F(DummyInstanceTest, ABaseInstanceTakesWhatThePlaceholderDoesNotDeclare)
{
    Register(R"(
        <Object id="Base"><ObjectInfo group="UIComponent" csstypename="Base"/>
          <PropertyInfo><Property name="depth"/></PropertyInfo></Object>
        <Object id="Derived"><ObjectInfo group="UIComponent" csstypename="Derived" inheritance="Base"/>
          <PropertyInfo><Property name="depth" defaultvalue="3"/><Property name="own"/></PropertyInfo></Object>)",
             {"Base", "Derived"});
    const Cy_ObjectPtr derived = Make("Derived");
    ASSERT_TRUE(derived);
    // The base instance is an object of its own with its own table, so each check below can ask
    // either side where a value landed.
    Cy_Object* base = derived->GetSuperObject();
    ASSERT_NE(base, nullptr);
    EXPECT_STREQ(base->GetTypeName(), "Base");
    // The default found no entry here, so it went to the base instance.
    EXPECT_EQ(Read(*base, "depth"), "3");
    // The derived instance has no entry for "depth", so its read goes to the base, although it
    // declares the property itself.
    EXPECT_EQ(Read(*derived, "depth"), "3");
    // An undeclared name reaches the base; geometry stays here.
    EXPECT_EQ(derived->SetProperty(Cy_XString("loose"), Text("v")), 0);
    EXPECT_EQ(Read(*base, "loose"), "v");
    // Unlike "loose" above, "left" is a name the placeholder keeps, so the 9 must not show up in
    // the base.
    EXPECT_EQ(derived->SetProperty(Cy_XString("left"), Cy_Variant(int32_t(9))), 0);
    EXPECT_EQ(Read(*derived, "left"), "9");
    EXPECT_NE(Read(*base, "left"), "9");

    // Declared rows come first, then the base's, then a component's.
    const Cy_ObjectMapPtr& map = derived->GetObjPropertyMap();
    // Guards the two fixed positions read next.
    ASSERT_GE(CyObjMapCount(map), 3);
    EXPECT_STREQ(CyObjMapPropAt(map, 0)->item.name, "depth");
    EXPECT_STREQ(CyObjMapPropAt(map, 1)->item.name, "own");
    // "position" is declared by neither class, so it can only come from the component part of the
    // joined map.
    EXPECT_NE(derived->FindObjPropInfo("position"), nullptr);

    // A base class that makes no instance makes no placeholder either.
    Register(R"(<Object id="Orphan"><ObjectInfo group="UIComponent" csstypename="O" inheritance="NoSuch"/></Object>)",
             {"Orphan"});
    // A plain class object with no module agent: it can be registered and found but creates no
    // instance. That differs from "NoSuch", which isn't registered at all, so "Orphan" is built
    // without a base and still gives an instance.
    const Cy_ObjectPtrT<Cy_ClassObject> barren = new Cy_ClassObject();
    barren->SetClassName("Barren");
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("Barren", barren.Get()), 1);
    Register(R"(<Object id="Child"><ObjectInfo group="UIComponent" csstypename="C" inheritance="Barren"/></Object>)",
             {"Child"});
    EXPECT_EQ(global->GetClassObjectManager().Request("Child", "", 0)->CreateInstanceObject(), nullptr);
    EXPECT_TRUE(Make("Orphan"));
}

TEST_F(DummyInstanceTest, ADerivedInstanceMadeFirstBuildsItsBasesMapsToo)
{
    // No instance of the bases exists yet, so each derived class's maps are
    // the first asked for and build their bases' maps on the way.
    Register(R"(
        <Object id="Base"><ObjectInfo group="Data" csstypename="Base"/>
          <PropertyInfo><Property name="depth"/></PropertyInfo><MethodInfo><Method name="ping"/></MethodInfo></Object>
        <Object id="Derived"><ObjectInfo group="Data" csstypename="Derived" inheritance="Base"/>
          <PropertyInfo><Property name="own"/></PropertyInfo></Object>
        <Object id="Panel"><ObjectInfo group="UIComponent" csstypename="Panel" inheritance="Base"/>
          <PropertyInfo><Property name="label"/></PropertyInfo></Object>)",
             {"Base", "Derived", "Panel"});
    // "Derived" is a non-visual object and "Panel" a component, both over the same non-visual
    // base, so both instance types are covered.
    for (const char* id : {"Derived", "Panel"}) {
        SCOPED_TRACE(id);
        // Made without Make, so the member lookups below run before RunOnCreate and are the first
        // to ask for the maps.
        Cy_ObjectPtr instance(global->GetClassObjectManager().Request(id, "", 0)->CreateInstanceObject());
        ASSERT_TRUE(instance);
        EXPECT_NE(instance->FindObjPropInfo("depth"), nullptr);
        EXPECT_NE(instance->FindObjMethodInfo("ping"), nullptr);
        EXPECT_EQ(instance->RunOnCreate(owner.Get(), nullptr, nullptr, 0), 0);
        instance->Destroy();
    }
}

TEST_F(DummyInstanceTest, ABasesMembersOfAnotherClassReachTheBaseInstance)
{
    // A component over the compiled Rect, and a non-visual object over a
    // placeholder component: the rows the base brings belong to a class the
    // placeholder is not, so they act on the base instance.
    Register(R"(
        <Object id="Frame"><ObjectInfo group="UIComponent" csstypename="Frame" inheritance="Rect"/></Object>
        <Object id="Panel"><ObjectInfo group="UIComponent" csstypename="Panel"/></Object>
        <Object id="Record"><ObjectInfo group="Data" csstypename="Record" inheritance="Panel"/></Object>)",
             {"Frame", "Panel", "Record"});
    const Cy_ObjectPtr frame = Make("Frame");
    ASSERT_TRUE(frame && frame->GetSuperObject());
    // "left" is a name the placeholder keeps, so it takes the map's row.
    EXPECT_EQ(frame->SetProperty(Cy_XString("left"), Cy_Variant(int32_t(9))), 0);
    // Here the base is the compiled Rect, so "left" is stored there. In the test with a
    // placeholder base the same name stayed with the derived instance.
    EXPECT_EQ(Read(*frame->GetSuperObject(), "left"), "9");
    EXPECT_EQ(Read(*frame, "left"), "9");
    Cy_Variant width;
    // Calls through the row itself and so skips the lookup by name. That is the path on which a
    // row of the base's class could be applied to the wrong object.
    EXPECT_EQ(frame->InvokeGetProperty(&frame->FindObjPropInfo("width")->info, width), 0);
    EXPECT_EQ(width.ToString(), Cy_XString(Read(*frame->GetSuperObject(), "width").c_str()));

    const Cy_ObjectPtr record = Make("Record");
    Cy_Object* panel = record ? record->GetSuperObject() : nullptr;
    ASSERT_NE(panel, nullptr);
    // Set on the panel and read on the record, so the value can only arrive by forwarding.
    ASSERT_EQ(panel->SetProperty(Cy_XString("cssclass"), Text("wide")), 0);
    EXPECT_EQ(Read(*record, "cssclass"), "wide");
    ASSERT_EQ(panel->SetProperty(Cy_XString("position"), Text("0 0 40 20")), 0);
    Cy_Variant fromRecord, fromPanel;
    // Both calls must give the same text, as the record has no width of its own to answer with.
    EXPECT_EQ(record->CallMethod(Cy_XString("getPixelWidth"), nullptr, 0, fromRecord), 0);
    EXPECT_EQ(panel->CallMethod(Cy_XString("getPixelWidth"), nullptr, 0, fromPanel), 0);
    EXPECT_EQ(fromRecord.ToString(), fromPanel.ToString());
    record->Destroy();
    panel->Destroy();
}

// The type text is a list split at commas. An entry "Name[prop=value]" is chosen when that
// property holds the value, otherwise the entry without a condition is. With mode "single",
// "Edit[mode=multi],Edit2" gives "Edit2".
TEST_F(DummyInstanceTest, TheCssTypeNameFollowsThePropertyItNames)
{
    struct Row {
        const char* cssType;
        const char* control;
        // 1 takes the name from csstypename, 2 from csscontrolname, and 0 gives an empty name.
        int useType;
        const char* mode;
        const char* expected;
    } const rows[] = {
        {"Edit[mode=multi],Edit2", "", 1, "multi", "Edit"},
        {"Edit[mode=multi],Edit2", "", 1, "single", "Edit2"},
        {"Edit[mode=multi]", "", 1, "single", "Edit[mode=multi]"},
        {"Plain", "", 1, "multi", "Plain"},
        {"Plain", "PlainBox[mode=multi],PlainBox2", 2, "multi", "PlainBox"},
        {"Plain", "PlainBox[mode=multi],PlainBox2", 2, "x", "PlainBox2"},
        {"Plain", "", 0, "multi", ""},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.cssType) + " / " + row.control + " / " + row.mode);
        // A new id for each row, so every pass registers a class of its own.
        const std::string id = "Css" + std::to_string(index++);
        Register("<Object id=\"" + id + "\"><ObjectInfo group=\"UIComponent\" csstypename=\"" + row.cssType +
                     "\" csscontrolname=\"" + row.control +
                     "\"/><PropertyInfo><Property name=\"mode\"/></PropertyInfo></Object>",
                 {id.c_str()});
        const Cy_ObjectPtr instance = Make(id.c_str());
        auto* component = static_cast<Cy_DummyComponent*>(instance.Get());
        component->SetStyleUseType(row.useType);
        // Set after creation, which shows that the name follows the property's current value.
        ASSERT_EQ(component->SetProperty(Cy_XString("mode"), Text(row.mode)), 0);
        EXPECT_EQ(component->GetCSSObjTypeName(), Cy_XString(row.expected));
    }
}

TEST_F(DummyInstanceTest, PseudoStatesMethodsAndTheClasslessComponent)
{
    Register(R"(<Object id="P"><ObjectInfo group="UIComponent" csstypename="P"/>
        <MethodInfo><Method name="refresh"/></MethodInfo>
        <PseudoInfo><Pseudo name="pushed"/></PseudoInfo></Object>)",
             {"P"});
    const Cy_ObjectPtr instance = Make("P");
    auto* component = static_cast<Cy_DummyComponent*>(instance.Get());
    ASSERT_EQ(component->GetObjPseudoMapCount(), 6);
    EXPECT_NE(component->FindObjPseudoInfo("pushed"), nullptr);
    // Lookup goes by the state's text and not by its name. The enabled state has an empty text, so
    // "" finds it and "enabled" doesn't.
    EXPECT_NE(component->FindObjPseudoInfo(""), nullptr);
    EXPECT_EQ(component->FindObjPseudoInfo("enabled"), nullptr);
    EXPECT_EQ(component->FindObjPseudoInfo("checked"), nullptr);
    EXPECT_NE(component->FindObjMethodInfo("refresh"), nullptr);
    // Not declared in the metadata: it comes from the component's own methods, which are joined to
    // the declared ones.
    EXPECT_NE(component->FindObjMethodInfo("getSetter"), nullptr);

    // An instance made without a class has no metadata to draw on. It falls back to the plain
    // component: that type name, the component's own property map and no pseudo states.
    const Cy_ObjectPtrT<Cy_DummyComponent> classless = new Cy_DummyComponent();
    EXPECT_STREQ(classless->GetTypeName(), "Component");
    EXPECT_EQ(classless->GetObjPseudoMapCount(), 0);
    EXPECT_EQ(classless->GetObjPseudoMap(), nullptr);
    EXPECT_EQ(classless->GetObjPropertyMap().Get(), Cy_Component::GetPropertyMapList().Get());
}

TEST_F(DummyInstanceTest, SubControlsAreMadeOnlyOfComponentClasses)
{
    Register(R"(
        <Object id="Knob"><ObjectInfo group="UIComponent" csstypename="Knob"/></Object>
        <Object id="Datum"><ObjectInfo group="Data" csstypename="Datum"/></Object>
        <Object id="Dial"><ObjectInfo group="UIComponent" csstypename="Dial"/>
          <PropertyInfo>
            <Property name="knob" control="true" objectinfo="Knob"/>
            <Property name="datum" control="true" objectinfo="Datum"/>
            <Property name="ghost" control="true" objectinfo="NoSuchClass"/>
          </PropertyInfo></Object>)",
             {"Knob", "Datum", "Dial"});
    // Sub-control classes come from the global the component belongs to.
    const Cy_ObjectPtr instance = Make("Dial", nullptr, global.Get());
    auto* dial = static_cast<Cy_DummyComponent*>(instance.Get());
    ASSERT_EQ(dial->SetProperty(Cy_XString("position"), Text("0 0 40 20")), 0);
    ASSERT_NE(dial->CreateComponentCanvas(dial, nullptr, nullptr), nullptr);
    Cy_Variant knob;
    // This read makes the sub-control, which gets the property's name "knob" as its own name and
    // "Knob" as its type.
    ASSERT_EQ(dial->GetProperty(Cy_XString("knob"), knob), 0);
    ASSERT_NE(knob.ToObject(), nullptr);
    EXPECT_STREQ(knob.ToObject()->GetTypeName(), "Knob");
    EXPECT_STREQ(knob.ToObject()->GetName(), "knob");
    Cy_Variant datum;
    // The class "Datum" exists but is not a component class, so the read succeeds with an empty
    // object and adds no control; the count below stays at 1.
    EXPECT_EQ(dial->GetProperty(Cy_XString("datum"), datum), 0);
    EXPECT_EQ(datum.ToObject(), nullptr);
    EXPECT_EQ(dial->GetControlCount(), 1);
    dial->Destroy();
}

TEST_F(DummyInstanceTest, DrawsAFrameWithItsNameInIt)
{
    // The name is drawn as text, so the fonts are chosen before anything is painted.
    CyUseTestFonts();
    Register(R"(<Object id="Box"><ObjectInfo group="UIComponent" csstypename="Box"/></Object>)", {"Box"});
    const Cy_ObjectPtr instance = Make("Box");
    auto* box = static_cast<Cy_DummyComponent*>(instance.Get());
    box->SetName("Div00");
    ASSERT_EQ(box->SetProperty(Cy_XString("position"), Text("0 0 60 24")), 0);
    ASSERT_NE(box->CreateComponentCanvas(box, nullptr, nullptr), nullptr);

    // The same size as the position above, so the frame falls exactly on the outermost pixels of
    // the bitmap.
    constexpr int W = 60, H = 24;
    const Cy_ObjectPtrT<Cy_Painter> painter = new Cy_Painter();
    ASSERT_EQ(painter->GetWindowImageBitmap().Init(W, H), 1);
    const Cy_Rect all(0, 0, W, H);
    // Fills the bitmap with white, so that every dark pixel found later must come from the two
    // draw calls.
    ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0), 0);
    EXPECT_EQ(box->OnDrawNC(painter.Get()), 0);
    EXPECT_EQ(box->OnDrawClient(painter.Get()), 0);
    EXPECT_EQ(box->OnDrawClient(nullptr), -1);
    // Without a painter, or with an object that is none, nothing is drawn.
    EXPECT_EQ(box->OnDrawClient(box), -1);
    EXPECT_EQ(box->OnDrawNC(box), -1);

    const uint32_t* pixels = painter->GetWindowImageBitmap().GetPixels();
    // The mask drops the top byte, so a pixel counts as dark when its colour is pure black,
    // whatever its alpha.
    auto dark = [&](int x, int y) { return (pixels[y * W + x] & 0xffffff) == 0; };
    // The middle of each side: (30, 0), (30, 23), (0, 12) and (59, 12).
    EXPECT_TRUE(dark(W / 2, 0) && dark(W / 2, H - 1) && dark(0, H / 2) && dark(W - 1, H / 2));
    int inked = 0;
    // Stays two pixels inside the edge to leave the frame out. The remaining 56 by 20 pixels can
    // only be darkened by the name, and more than 20 of them must be.
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2; x < W - 2; ++x)
            inked += (pixels[y * W + x] & 0xff) < 128;
    EXPECT_GT(inked, 20);
    // Leaves a picture in the working directory to look at; no check depends on it.
    std::ofstream("placeholder-frame.png", std::ios::binary)
        << plat::EncodePng(pixels, W, H, W * 4, plat::PixelOrder::BGRA, false);
    box->Destroy();

    // An empty area draws nothing.
    const Cy_ObjectPtr flat = Make("Box");
    auto* empty = static_cast<Cy_DummyComponent*>(flat.Get());
    // Width 0 with height 24: one empty side is enough, and the draw answers -1 although the
    // painter is valid.
    ASSERT_EQ(empty->SetProperty(Cy_XString("position"), Text("0 0 0 24")), 0);
    ASSERT_NE(empty->CreateComponentCanvas(empty, nullptr, nullptr), nullptr);
    EXPECT_EQ(empty->OnDrawClient(painter.Get()), -1);
    empty->Destroy();
}

}  // namespace
