// The element writers of object-valued properties over real engine
// objects: a composite animation's items (a move and a transition
// animation with its property items), a chart's legend and series set.
// Each write's bytes, its contents record and the record's before.
#include "lumide/formdesigner/edits/FormCollections.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "platform/module/Module.h"
#include "tests/formdesigner/designform/FormObjectScene.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace form_collections_test {

using namespace lumide::formcollections;

using formdesigner_test::NodeText;

// Keeps what the writers report, in call order, so that a test can check both the number of
// records and their contents.
struct Recorder : CollectionsRecorder {
    void RecordContents(Cy_Object* object, _xmlNode* before, _xmlNode* after) override
    {
        // The nodes are turned into text at once, so a record can still be compared after a later
        // write has replaced the element it came from.
        records.push_back({object, NodeText(before), NodeText(after)});
    }
    struct Record {
        // Not owned, and used only to check which object a record belongs to.
        Cy_Object* object;
        std::string before;
        std::string after;
    };
    std::vector<Record> records;
};

// The items are added to live animation objects, written into a small document through a
// CTiObject, and then read back from the XML tree. The same element is written twice to show that
// a write replaces the earlier collection, and refused calls come last.
TEST(FormCollections, ACompositeAnimationsItemsNestTheTransitionsPropertyItems)
{
    FormObjectScene scene;
    ASSERT_TRUE(scene.Ready());
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    const char text[] = R"(<Objects><CompositeAnimation id="ani0"><Old id="x"/></CompositeAnimation></Objects>)";
    // The length leaves out the array's terminating zero.
    ASSERT_TRUE(doc->LoadXML(text, int(sizeof text - 1)));
    // The root here is Objects, so the animation's element is its first child; the chart test
    // below uses the root itself.
    _xmlNode* element = xmlFirstElementChild(doc->GetRootNode());

    Cy_ObjectPtrT<Cy_CompositeAnimation> composite(new Cy_CompositeAnimation());
    composite->SetName("ani0");
    Cy_ObjectPtrT<Cy_MoveAnimation> move(new Cy_MoveAnimation());
    move->SetName("move0");
    Cy_ObjectPtrT<Cy_TransitionAnimation> transition(new Cy_TransitionAnimation());
    transition->SetName("trans0");
    // The string "10" given here is the value looked for as propval="10" in the written text.
    ASSERT_GE(transition->AddItem(new Cy_TransitionPropItem(Cy_XString("left"), Cy_Variant(Cy_XString("10")))), 0);
    // The order of these two calls is the order in which the elements are expected below: move
    // first, transition second.
    ASSERT_GE(composite->AddItem(move.Get()), 0);
    ASSERT_GE(composite->AddItem(transition.Get()), 0);

    // Ties the XML element to the live animation: the items come from the object and the result
    // goes into the element.
    Cy_ObjectPtrT<CTiObject> item(new CTiObject(element, nullptr, nullptr, "ani0", QD_ITEM_COMPONENT, composite.Get(), 127));
    Recorder recorder;
    ASSERT_EQ(WriteItemsElement(item.Get(), "items", scene.Global(), recorder), 1);
    const std::string written = NodeText(element);
    SCOPED_TRACE(written);
    // Every other child is gone; one collection element of the items.
    EXPECT_EQ(written.find("<Old"), std::string::npos);
    ASSERT_EQ(xmlChildElementCount(element), 1u);
    _xmlNode* holder = xmlFirstElementChild(element);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(holder->name)), "CompositeAnimationItems");
    // rfind with position 0 can match only at the start, so this is a prefix test. The closing
    // bracket in the prefix also shows that id is the only attribute.
    EXPECT_EQ(NodeText(holder).rfind(R"(<CompositeAnimationItems id="items">)", 0), 0u);
    _xmlNode* first = xmlFirstElementChild(holder);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first->name)), "MoveAnimation");
    EXPECT_EQ(xmlChildElementCount(first), 0u);  // a move animation's items are never written
    _xmlNode* second = xmlNextElementSibling(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second->name)), "TransitionAnimation");
    _xmlNode* props = xmlFirstElementChild(second);
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(NodeText(props).rfind(R"(<TransitionPropItems id="items">)", 0), 0u);
    ASSERT_NE(xmlFirstElementChild(props), nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(xmlFirstElementChild(props)->name)), "TransitionPropItem");
    EXPECT_NE(NodeText(props).find(R"(propval="10")"), std::string::npos);
    // Items carry no "items" attribute.
    EXPECT_EQ(xmlHasProp(second, BAD_CAST "items"), nullptr);

    // One record covers the whole nested write; the transition's own property items add none.
    ASSERT_EQ(recorder.records.size(), 1u);
    EXPECT_EQ(recorder.records[0].object, composite.Get());
    // The removed Old element was not this property's, so it does not count as the earlier
    // contents.
    EXPECT_EQ(recorder.records[0].before, "");
    EXPECT_EQ(recorder.records[0].after, NodeText(holder));
    // A second write: the record's before is the first write's element.
    const std::string firstWrite = NodeText(holder);
    // The write may replace the holder node, so its text was copied beforehand and the child is
    // looked up again afterwards.
    ASSERT_EQ(WriteItemsElement(item.Get(), "items", scene.Global(), recorder), 1);
    EXPECT_EQ(recorder.records[1].before, firstWrite);
    EXPECT_EQ(NodeText(xmlFirstElementChild(element)), firstWrite);

    // Values of other kinds are refused and leave the element alone.
    EXPECT_EQ(WriteItemsElement(item.Get(), "duration", scene.Global(), recorder), 0);
    EXPECT_EQ(WriteSubObjectElement(item.Get(), "duration", recorder), 0);
    EXPECT_EQ(WriteObjectArrayElement(item.Get(), "nosuch", scene.Global(), recorder), 0);
    // The live object is the same and "items" was accepted above, but with no element there is
    // nowhere to write.
    Cy_ObjectPtrT<CTiObject> bare(new CTiObject(nullptr, nullptr, nullptr, "x", QD_ITEM_COMPONENT, composite.Get(), 127));
    EXPECT_EQ(WriteItemsElement(bare.Get(), "items", scene.Global(), recorder), 0);
    // Still the two successful writes: the four refused calls recorded nothing.
    EXPECT_EQ(recorder.records.size(), 2u);
}

TEST(FormCollections, AChartsLegendAndSeriesSet)
{
    Cy_PlatformApp::SetDesignMode(1);
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal());
    global->SetDesignMode(1);
    ASSERT_EQ(global->InitClassRegistry(), 0);
    std::vector<plat::ModuleHandle> modules;
    // A module that does not load is passed over; whether the test runs depends only on the Chart
    // lookup below.
    for (const char* name : {"lumwidgets", "lumplot"})
        if (plat::ModuleHandle module = plat::LoadModule(name)) {
            modules.push_back(module);
            (void)global->RegisterModuleClasses(module);
        }
    Cy_ClassObjectBase* chartClass = global->GetClassObjectManager().Find("Chart");
    if (!chartClass) {
        for (plat::ModuleHandle module : modules)
            plat::FreeModule(module);
        GTEST_SKIP() << "no chart class";
    }
    {
        // The inner block ends the lives of the chart, document and item before the global closes
        // and the modules are unloaded; objects must not outlive the module code they rely on.
        Cy_ObjectPtr chart(chartClass->CreateInstanceObject());
        ASSERT_TRUE(chart);
        chart->SetName("Chart00");
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        // The old align value and the element after the legend make it visible that a write drops
        // stale attributes and puts the new legend last.
        const char text[] = R"(<Chart id="Chart00"><ChartLegend id="legend" align="x"/><Other id="o"/></Chart>)";
        ASSERT_TRUE(doc->LoadXML(text, int(sizeof text - 1)));
        _xmlNode* element = doc->GetRootNode();
        Cy_ObjectPtrT<CTiObject> item(new CTiObject(element, nullptr, nullptr, "Chart00", QD_ITEM_COMPONENT, chart.Get(), 127));
        Recorder recorder;
        ASSERT_EQ(WriteSubObjectElement(item.Get(), "legend", recorder), 1);
        // Written twice on purpose: a second write that added instead of replacing would leave two
        // legends.
        ASSERT_EQ(WriteSubObjectElement(item.Get(), "legend", recorder), 1);
        const std::string written = NodeText(element);
        SCOPED_TRACE(written);
        // One legend element, the last child, with its id and a style
        // attribute even when empty; a default value is not written.
        _xmlNode* last = xmlLastElementChild(element);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(last->name)), "ChartLegend");
        // The first and last occurrence are the same only if the name appears once, which also
        // means the element has no separate closing tag.
        EXPECT_EQ(written.find("ChartLegend"), written.rfind("ChartLegend"));
        EXPECT_EQ(NodeText(last).rfind(R"(<ChartLegend id="legend")", 0), 0u);
        EXPECT_NE(xmlHasProp(last, BAD_CAST "style"), nullptr);
        EXPECT_EQ(recorder.records[0].before, R"(<ChartLegend id="legend" align="x"/>)");

        // This chart was given no series, yet the write succeeds and leaves an empty element.
        ASSERT_EQ(WriteObjectArrayElement(item.Get(), "seriesset", global.Get(), recorder), 1);
        _xmlNode* series = xmlLastElementChild(element);
        EXPECT_EQ(NodeText(series), R"(<ChartSeriesSet id="seriesset"/>)");
        // Two legend writes and one series write.
        EXPECT_EQ(recorder.records.size(), 3u);
        // The text was taken before the series write, so no ChartSeriesSet appears in it.
        EXPECT_EQ(written, R"(<Chart id="Chart00"><Other id="o"/><ChartLegend id="legend" style=""/></Chart>)");
        chart->Destroy();
    }
    global->Close();
    // The variable lives until the end of the test, so its reference is dropped by hand here,
    // before the modules are freed.
    global = nullptr;
    for (plat::ModuleHandle module : modules)
        plat::FreeModule(module);
    Cy_PlatformApp::ClearDesignMode();
}

}  // namespace form_collections_test
