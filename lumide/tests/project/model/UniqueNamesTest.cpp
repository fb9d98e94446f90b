// Unique and copy names over a small tree, the child name and device
// checks, the component id check against a type definition, and the
// class-name tests.
#include "lumide/project/model/names/UniqueNames.h"
#include "lumide/project/model/tree/CQDTreeModel.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <vector>

namespace unique_names_test {

using namespace lumide::project;

// Checks the functions that make and test names, using a small tree and short XML texts parsed in
// memory. The parsed documents supply the nodes that mark an item as a service, an application or
// a screen, or hold the components an id is compared with. Tests using the fixture share its tree
// type and the captured output lines; each test gets a fresh fixture, but within a test the lines
// pile up until cleared.
struct Doc {
    // The text must be well-formed with a root element, because Child follows the root without
    // testing it.
    explicit Doc(const char* text) : doc(xmlReadMemory(text, int(std::strlen(text)), "t.xml", nullptr, XML_PARSE_NONET))
    {
    }
    ~Doc() { xmlFreeDoc(doc); }
    _xmlNode* Root() const { return xmlDocGetRootElement(doc); }
    _xmlNode* Child(int index) const
    {
        _xmlNode* at = Root()->children;
        // Counts elements only, since the index is decremented just when the node is an element.
        // Child(1) steps over the first element, leaving 0, and stops at the second; an index past
        // the end gives null.
        for (; at && (at->type != XML_ELEMENT_NODE || index-- > 0); at = at->next) {
        }
        return at;
    }
    xmlDoc* doc;
};

class ProjectUniqueNames : public model_test_support::ModelTest {
protected:
    // An object whose engine object (another tree object) carries the name.
    HTREEITEM AddNamed(HTREEITEM parent, int type, const char* name)
    {
        auto* object = new CTiObject(nullptr, &tree, nullptr, name, type, nullptr, 0);
        object->SetObject(new CTiObject(nullptr, nullptr, nullptr, name, type, nullptr, 0), type);
        // The outer object goes to the tree item; the name in use is meant to be found through the
        // engine object set on it.
        return tree.InsertItem(name, type, nullptr, 0, parent, TVI_LAST, object);
    }
    CQDTreeModel tree;
};

TEST_F(ProjectUniqueNames, NamesInUseUnderAServiceAndInAFile)
{
    Doc doc("<Root><Service/><Application/></Root>");
    HTREEITEM project = tree.InsertItem("Project", 0, nullptr, 0, nullptr);
    HTREEITEM service = tree.InsertItem("Base", 2, doc.Child(0), 0, project);
    AddNamed(service, 38, "Widget0");
    AddNamed(service, 38, "Widget2");
    AddNamed(service, 38, "widget0");  // a different name
    HTREEITEM adl = tree.InsertItem("ADL 'start'", 21, doc.Child(1), 0, project);
    HTREEITEM widgets = tree.InsertItem("Widgets", 31, nullptr, 0, adl);
    AddNamed(widgets, 32, "A");
    AddNamed(widgets, 32, "A_copy");

    struct Case {
        HTREEITEM item;
        const char* base;
        int width;
        bool copy;
        const char* name;
    };
    // Numbering takes the first free number: Widget0 is used, so Widget1 fills the gap before
    // Widget2. A width pads with zeros, and Widget000 is free because it differs from Widget0 as
    // text. A copy first tries the plain "_copy" and only then numbers from 1, so A gives
    // A_copy_1, or A_copy_01 at width 2. An empty base becomes "Object".
    const Case kCases[] = {
        {service, "Widget", 0, false, "Widget1"}, {service, "widget", 0, false, "widget1"},
        {service, "Widget", 3, false, "Widget000"}, {service, "Widget0", 0, true, "Widget0_copy"},
        {widgets, "A", 0, true, "A_copy_1"},      {widgets, "A", 0, false, "A0"},
        {widgets, "", 0, false, "Object0"},       {widgets, "A", 2, true, "A_copy_01"},
    };
    for (const Case& c : kCases)
        EXPECT_STREQ(MakeUniqueObjectName(tree, c.item, c.base, c.width, c.copy).GetString(), c.name) << c.name;
    HTREEITEM loose = tree.InsertItem("loose", 40, nullptr, 0, nullptr);  // no owning file
    // With no owning file, or no item, the result is an empty string, which callers have to check
    // for.
    EXPECT_STREQ(MakeUniqueObjectName(tree, loose, "A", 0, false).GetString(), "");
    EXPECT_STREQ(MakeUniqueObjectName(tree, nullptr, "A", 0, false).GetString(), "");

    std::vector<Cy_XString> images{"Image0", "Image1", "image2"};
    // "image2" does not block Image2, as case counts here too. An empty list and a null one both
    // start at 0.
    EXPECT_STREQ(MakeUniqueNumberedName("Image", &images).GetString(), "Image2");
    std::vector<Cy_XString> none;
    EXPECT_STREQ(MakeUniqueNumberedName("Image", &none).GetString(), "Image0");
    EXPECT_STREQ(MakeUniqueNumberedName("Image", nullptr).GetString(), "Image0");
}

TEST_F(ProjectUniqueNames, ScreensByNameAndDevices)
{
    Doc doc("<Root><Screen name=\"phone\" device=\"d1\"/><Screen name=\"tablet\"/></Root>");
    HTREEITEM folder = tree.InsertItem("ScreenInfo", 89, nullptr, 0, nullptr);
    // The label differs from the node's name attribute on purpose, to show which of the two is
    // compared.
    tree.InsertItem("shown label", 90, doc.Child(0), 0, folder);
    tree.InsertItem("other", 90, doc.Child(1), 0, folder);
    EXPECT_TRUE(IsNameUsedByChildItem(tree, folder, "phone"));
    EXPECT_FALSE(IsNameUsedByChildItem(tree, folder, "shown label"));  // screens by "name"
    EXPECT_FALSE(IsNameUsedByChildItem(tree, folder, "Phone"));
    EXPECT_TRUE(IsDeviceUsedByChildItem(tree, folder, "d1"));
    EXPECT_FALSE(IsDeviceUsedByChildItem(tree, folder, "D1"));
    // An empty device is never in use, although the second screen has no device attribute.
    EXPECT_FALSE(IsDeviceUsedByChildItem(tree, folder, ""));
}

TEST_F(ProjectUniqueNames, ComponentIds)
{
    Doc byId("<TypeDefinition><Components><Component id=\"Button\" classname=\"lumetra.Button\"/></Components></TypeDefinition>");
    Doc byClass("<TypeDefinition><Components><Component id=\"Btn\" classname=\"button\"/></Components></TypeDefinition>");
    Doc empty("<TypeDefinition><Components/></TypeDefinition>");
    Doc without("<TypeDefinition/>");
    // The first document matches "button" through the id, the second through the classname while
    // its id is "Btn". Both comparisons ignore case, unlike the name checks above.
    for (const Doc* doc : {&byId, &byClass}) {
        m_output.lines.clear();
        EXPECT_EQ(ValidateComponentId("button", 1, 1, doc->Root()), 0);
        ASSERT_EQ(m_output.lines.size(), 1u);
        EXPECT_EQ(m_output.lines[0].kind, 0);
        EXPECT_EQ(m_output.lines[0].text, "Invalid ID ('button').");
    }
    m_output.lines.clear();
    // With 0 as the second argument the id is refused just the same, but nothing is written to the
    // output.
    EXPECT_EQ(ValidateComponentId("button", 0, 1, byId.Root()), 0);
    EXPECT_TRUE(m_output.lines.empty());
    EXPECT_EQ(ValidateComponentId("Other", 1, 1, byId.Root()), 1);
    // An empty Components element accepts any valid id, while a missing one, or no node at all,
    // refuses silently.
    EXPECT_EQ(ValidateComponentId("Other", 1, 1, empty.Root()), 1);
    EXPECT_EQ(ValidateComponentId("Other", 1, 1, without.Root()), 0);
    EXPECT_EQ(ValidateComponentId("Other", 1, 1, nullptr), 0);
    EXPECT_TRUE(m_output.lines.empty());
    EXPECT_EQ(ValidateComponentId("1abc", 1, 1, byId.Root()), 0);  // the identifier check, as a warning
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].kind, 1);
    EXPECT_EQ(m_output.lines[0].text, "Number cannot be used as a first character.");
}

TEST(ProjectClassNames, AnimationsAndRefreshProperties)
{
    // The name must end in "Animation" in any case with something before it, so the bare word and
    // a plural both fail.
    for (const char* name : {"movEAnimation", "PropertyAnimation", "transitionanimation", "CompositeAnimation"})
        EXPECT_TRUE(IsAnimationClassName(name)) << name;
    for (const char* name : {"Animation", "MoveAnimations", ""})
        EXPECT_FALSE(IsAnimationClassName(name)) << name;
    EXPECT_FALSE(IsPropertyGridRefreshProperty(nullptr, "innerdataset"));
}

} // namespace unique_names_test
