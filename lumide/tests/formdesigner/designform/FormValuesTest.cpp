// Recorded values put back into the design form: a grid's formats, an
// inner dataset, the position type, an invisible object's id, the items of
// the animations, a dataset's contents, the repaint of a component shown in
// every step, whole elements replaced, and paths that name nothing.
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace FormValuesTest {

// Puts recorded values and elements back into a live design form and checks that both the engine
// object and its XML element end up matching them. Each entry of kRows pairs a description with a
// function; AllRows hands pointers to the entries to the parameterised test, whose fixture builds
// a fresh engine, scene and project items from this text before the function runs. The function
// then calls one of the form's Apply or Replace methods and reads the result through the fixture's
// lookups. The ids, sizes and columns written here are what the rows compare against, so changing
// one can change the outcome of several rows.
constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Objects>
      <Dataset id="ds1">
        <ColumnInfo>
          <Column id="a" type="STRING" size="10"/>
        </ColumnInfo>
      </Dataset>
      <TransitionAnimation id="ta"/>
      <CompositeAnimation id="ca"/>
    </Objects>
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A"/>
      <Button id="B" left="146" top="30" width="100" height="40" text="B"/>
      <Button id="C" left="140" top="70" width="100" height="40" text="C"/>
      <Grid id="grid" left="10" top="120" width="200" height="100">
        <Formats>
          <Format id="now"/>
        </Formats>
      </Grid>
      <ListBox id="list" left="220" top="120" width="100" height="60">
        <Dataset id="innerdataset">
          <ColumnInfo>
            <Column id="code" type="STRING" size="10"/>
          </ColumnInfo>
        </Dataset>
      </ListBox>
      <Static id="everystep" left="250" top="200" width="100" height="30" positionstep="-1" text="x"/>
    </Layout>
  </Form>
</FDL>)";

// Searches depth first in document order, over the given node, what lies beneath it and its later
// siblings, and returns the first match or null. An id used twice therefore yields the earlier
// element, and anything in Objects is met before anything in Layout.
_xmlNode* FindById(_xmlNode* node, const char* id)
{
    for (; node; node = node->next) {
        // Blanks between tags can be text nodes of their own, which carry no attributes to read.
        if (node->type != XML_ELEMENT_NODE)
            continue;
        const char* own = Cy_XmlNode(node).GetAttrStr("id");
        if (own && std::strcmp(own, id) == 0)
            return node;
        // An element's children are searched before its next sibling; for an element without
        // children the call gets null and returns null at once.
        if (_xmlNode* inner = FindById(node->children, id))
            return inner;
    }
    return nullptr;
}

// A null element or a failed save gives a marker text, so an expectation on a missing element
// fails with something readable instead of dereferencing null.
std::string Saved(_xmlNode* element)
{
    Cy_XString text;
    if (!element || !Cy_XmlNode(element).SaveXML_NODECL(text, 0))
        return "(none)";
    return text.GetString() ? text.GetString() : "";
}

// The text's elements without the blanks between them, for texts the
// grid writes in its own layout.
std::string Canonical(const std::string& text)
{
    // The last argument is false here and true in Recorded, whose texts are compared with their
    // blanks in place.
    _xmlDoc* doc = CyXmlReadMemory(text.c_str(), int(text.size()), nullptr, false);
    // The root belongs to the document, so its text has to be taken before the document is freed.
    // A text that does not parse gives a different marker from a missing element.
    const std::string saved = doc ? Saved(xmlDocGetRootElement(doc)) : "(unreadable)";
    if (doc)
        xmlFreeDoc(doc);
    return saved;
}

// A missing element and a missing attribute read the same, which lets a row expect "(none)" for an
// attribute that should be gone.
std::string Attr(_xmlNode* element, const char* name)
{
    const char* text = element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
    return text ? text : "(none)";
}

// Reads the live object rather than its element. The failure text differs from the one Attr gives,
// so comparing an absent attribute with an unreadable property fails instead of matching on two
// equal markers.
std::string PropertyText(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) < 0)
        return "(failed)";
    return value.Deref().ToString().GetString();
}

// A parsed element that outlives the row that uses it.
class Recorded {
public:
    // Blanks are kept, so Saved on the root can be compared character for character with what the
    // form took over.
    explicit Recorded(const char* text) : m_doc(CyXmlReadMemory(text, int(std::strlen(text)), nullptr, true)) {}
    ~Recorded()
    {
        if (m_doc)
            xmlFreeDoc(m_doc);
    }
    // The destructor frees the document, so a copy would free it a second time.
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;
    // Null when the text did not parse. The node stays owned by this object, and several rows save
    // it again after the form has used it.
    _xmlNode* Root() const { return m_doc ? xmlDocGetRootElement(m_doc) : nullptr; }

private:
    _xmlDoc* m_doc;
};

// The form above (its objects first: the scene takes the first Dataset
// element for ds1) on an engine with the widget and grid classes, every
// object given its project item as the project pane makes them.
struct Row;

// The parameter is a pointer because Row is only declared at this point: its function takes a
// FormValues reference, so each of the two types needs the other's name first.
class FormValues : public ::testing::TestWithParam<const Row*> {
protected:
    // The order matters: design mode and the class registry come first, then the modules with the
    // component classes, then the scene that builds the form from them, and last the project items
    // that need the scene's tree and elements.
    void SetUp() override
    {
        plat::headless::Reset();
        Cy_PlatformApp::SetDesignMode(1);
        m_global = new Cy_PlatformGlobal();
        // This reference is given back by the Release in TearDown.
        m_global->AddRef();
        m_global->SetDesignMode(1);
        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        for (const char* name : {"lumwidgets", "lumsheet"}) {
            plat::ModuleHandle module = plat::LoadModule(name);
            ASSERT_TRUE(module) << name;
            // Stored only after the load is asserted, so TearDown frees no null handle.
            m_modules.push_back(module);
            (void)m_global->RegisterModuleClasses(module);
        }
        m_scene.emplace(kForm, m_global);
        ASSERT_TRUE(m_scene->Ready());
        // Borrowed from the scene, so it is valid only until TearDown resets m_scene.
        form = m_scene->Form();
        CTiTreeCtrl* tree = m_scene->FormItem()->GetTreeCtrl();
        // The scene already has items for the button A and the dataset; their parents in the tree
        // are the folders under which the remaining items go.
        HTREEITEM layout = tree->GetParentItem(m_scene->Item("A")->GetTreeItem());
        HTREEITEM objects = tree->GetParentItem(m_scene->DatasetItem()->GetTreeItem());
        for (const char* id : {"grid", "list", "everystep"})
            AddItem(tree, layout, id, m_scene->Get(id));
        // The animations are not components of the surface, so they come from the form's invisible
        // objects instead of the scene's Get.
        for (const char* id : {"ta", "ca"})
            AddItem(tree, objects, id, form->GetInvisibleObject(Cy_XString(id), 0));
        // Drops the messages logged while the scene was made, so the sequence a row checks holds
        // only what its own calls sent.
        m_scene->m_parent.m_log.clear();
    }
    // Undoes SetUp backwards. GoogleTest also runs this after a fatal failure in SetUp, so the
    // global may still be null and the scene empty.
    void TearDown() override
    {
        // The items refer to elements and objects of the scene, so they go before it.
        m_items.clear();
        m_scene.reset();
        if (m_global) {
            m_global->Close();
            m_global->Release();
        }
        // The registered classes come from these modules, so the modules are unloaded only after
        // the scene and the global are gone.
        for (plat::ModuleHandle module : m_modules)
            plat::FreeModule(module);
        Cy_PlatformApp::ClearDesignMode();
        plat::headless::Reset();
    }

    // Makes the tree entry first, because the item is constructed with its handle, then ties the
    // item to the live object and the entry back to the item.
    void AddItem(CTiTreeCtrl* tree, HTREEITEM folder, const char* id, Cy_Object* object)
    {
        // A fatal failure here leaves only this method; SetUp goes on with the next id, but
        // GoogleTest then skips the test body.
        ASSERT_TRUE(object) << id;
        HTREEITEM treeItem = tree->InsertItem(id, QD_ITEM_COMPONENT, nullptr, folder);
        Cy_ObjectPtrT<CTiObject> item(new CTiObject(Element(id), tree, treeItem, id, QD_ITEM_COMPONENT, nullptr, 127));
        item->SetObject(object, QD_ITEM_COMPONENT);
        // The tree gets a plain pointer; the reference kept in m_items is what holds the item for
        // as long as the entry uses it.
        tree->SetItemData(treeItem, item.Get());
        m_items.push_back(item);
    }

public:
    // Joins the form's name and the id with a dot, the shape of "abc.nothing" in the last row.
    Cy_XString Path(const char* id) const { return Cy_XString((std::string(form->GetName()) + "." + id).c_str()); }
    // Searches from the form's element on every call, so after a replacement it finds the new
    // element and not the old one.
    _xmlNode* Element(const char* id) const { return FindById(m_scene->FormItem()->GetNode(), id); }
    Cy_Object* Get(const char* id) const { return m_scene->Get(id); }
    Cy_Object* Invisible(const char* id) const { return form->GetInvisibleObject(Cy_XString(id), 0); }
    FormObjectScene& Scene() { return *m_scene; }

    // Public, like the lookups above, because the rows are functions outside the class and get
    // only a reference to the fixture.
    CQDPIDFormBase* form = nullptr;

private:
    Cy_PlatformGlobal* m_global = nullptr;
    std::vector<plat::ModuleHandle> m_modules;
    // Optional so that the scene can be made after the global is ready and destroyed before the
    // global is closed.
    std::optional<FormObjectScene> m_scene;
    std::vector<Cy_ObjectPtrT<CTiObject>> m_items;
};

// The description is printed with a failure through SCOPED_TRACE; the function receives the
// fixture of the running test, so it starts from an unused form.
struct Row {
    const char* what;
    std::function<void(FormValues&)> check;
};

// Each row puts one recorded value back and looks at what it reached.
const Row kRows[] = {
    {"undoing a bind change restores the grid's formats as recorded",
     [](FormValues& t) {
         // The root is only a wrapper: the Formats element beneath it is what the grid should
         // receive. It differs from the form's own Formats, which holds the id "now", so a grid
         // left as it was would fail.
         Recorded contents("<Contents><Formats>\n  <Format id=\"default\">\n    <Columns><Col size=\"80\"/></Columns>\n"
                           "  </Format>\n</Formats></Contents>");
         t.form->ApplyComponentValue(t.Path("grid"), Cy_XString("binddataset"), Cy_XString("ds1"), Cy_XString(),
                                     contents.Root());
         _xmlNode* formats = xmlFirstElementChild(t.Element("grid"));
         const std::string recorded = Saved(xmlFirstElementChild(contents.Root()));
         // The element must match the recorded text with its line breaks, while the grid writes
         // its property in its own layout and is compared without blanks.
         EXPECT_EQ(Saved(formats), recorded);
         EXPECT_EQ(Canonical(PropertyText(t.Get("grid"), "formats")), Canonical(recorded));
         EXPECT_EQ(Attr(t.Element("grid"), "binddataset"), "ds1");
     }},
    {"clearing the bind removes the grid element's first child",
     [](FormValues& t) {
         t.form->ApplyComponentValue(t.Path("grid"), Cy_XString("binddataset"), Cy_XString(""), Cy_XString(),
                                     nullptr);
         // The grid starts with a single element child, Formats, so null means it was removed and
         // nothing took its place.
         EXPECT_EQ(xmlFirstElementChild(t.Element("grid")), nullptr);
     }},
    {"any other grid property brings the Formats element in line with the grid",
     [](FormValues& t) {
         Cy_Object* grid = t.Get("grid");
         // Changes the live grid only; the element still says "now". When "engine" turns up in the
         // element later, it can have come only by way of the call that sets left.
         ASSERT_GE(grid->SetProperty(Cy_XString("formats"),
                                     Cy_Variant(Cy_XString("<Formats><Format id=\"engine\"/></Formats>"))),
                   0);
         t.form->ApplyComponentValue(t.Path("grid"), Cy_XString("left"), Cy_XString("20"), Cy_XString(), nullptr);
         _xmlNode* formats = xmlFirstElementChild(t.Element("grid"));
         EXPECT_EQ(Canonical(Saved(formats)), Canonical(PropertyText(grid, "formats")));
         EXPECT_EQ(Attr(xmlFirstElementChild(formats), "id"), "engine");
         // Formats has to be replaced or updated, not added next to the old one.
         EXPECT_EQ(xmlNextElementSibling(formats), nullptr);
     }},
    {"@innerdataset makes the inner dataset from the element's Dataset child",
     [](FormValues& t) {
         Cy_Object* list = t.Get("list");
         // The property is set to an empty text first, so the dataset found afterwards has to come
         // from the call under test and not from loading the form.
         ASSERT_GE(list->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString(""))), 0);
         t.form->ApplyComponentValue(t.Path("list"), Cy_XString("innerdataset"), Cy_XString("@innerdataset"),
                                     Cy_XString(), nullptr);
         Cy_Variant value;
         ASSERT_GE(list->GetProperty(Cy_XString("innerdataset"), value), 0);
         auto* inner = CyObjectAs<Cy_NormalDataset>(value.Deref().ToObject());
         ASSERT_NE(inner, nullptr);
         EXPECT_STREQ(inner->GetName(), "innerdataset");
         // Index 0 is the first column: code is the only one in the ListBox's Dataset child. An
         // unknown name gives -1, as the dataset row further down shows.
         EXPECT_EQ(inner->GetRawColFind("code"), 0);
     }},
    {"positiontype converts the element's position attributes",
     [](FormValues& t) {
         t.form->ApplyComponentValue(t.Path("A"), Cy_XString("positiontype"), Cy_XString("position2"), Cy_XString(),
                                     nullptr);
         _xmlNode* element = t.Element("A");
         SCOPED_TRACE(Saved(element));
         // The element's text has to agree with what the live button reports, so no coordinates
         // are written out here.
         EXPECT_EQ(Attr(element, "position2"), PropertyText(t.Get("A"), "position2"));
         EXPECT_EQ(Attr(element, "position1"), "(none)");
         // And back: the second form's text goes.
         t.form->ApplyComponentValue(t.Path("A"), Cy_XString("positiontype"), Cy_XString("position1"), Cy_XString(),
                                     nullptr);
         // The element pointer was taken before this second call, so the conversion has to edit
         // the attributes of the same node.
         EXPECT_EQ(Attr(element, "position2"), "(none)");
     }},
    {"an invisible object's id is restored and the host told",
     [](FormValues& t) {
         std::vector<std::string> rows;
         // The recorder answers false when this is not set, so the row has to claim that the pane
         // shows the dataset's item before a refresh can be expected.
         t.Scene().sites.propertyPaneShows = [&t](CTiObject* item) {
             return item == t.Scene().DatasetItem();
         };
         t.Scene().sites.refreshPropertyRow = [&rows](const char* row) { rows.push_back(row); };
         Cy_Object* dataset = t.Invisible("ds1");
         t.form->ApplyInvObjectValue(t.Path("ds1"), Cy_XString("id"), Cy_XString("dsMain"));
         EXPECT_STREQ(dataset->GetName(), "dsMain");
         // Finding the node by its new id shows that the attribute was rewritten; comparing it
         // with the item's node shows that the item still points at it.
         EXPECT_EQ(t.Element("dsMain"), t.Scene().DatasetItem()->GetNode());
         EXPECT_EQ(rows, (std::vector<std::string>{"id"}));
         // Asserted rather than expected, because the next lines index the first log entry.
         ASSERT_EQ(t.Scene().m_parent.Sequence(), "2131");
         // The first message carries the object itself as its wParam.
         EXPECT_EQ(t.Scene().m_parent.m_log[0].wParam, reinterpret_cast<WPARAM>(dataset));
         EXPECT_EQ(t.Scene().m_parent.m_log[0].lParam, 40);
     }},
    {"a transition animation gets one item per child element",
     [](FormValues& t) {
         Recorded contents("<TransitionPropItems id=\"items\">"
                           "<TransitionPropItem id=\"TransitionPropItem0\" propid=\"text\" propval=\"a\"/>"
                           "<TransitionPropItem id=\"TransitionPropItem1\" propid=\"left\" propval=\"5\"/>"
                           "</TransitionPropItems>");
         t.form->ApplyInvObjectContents(t.Path("ta"), contents.Root());
         auto* animation = static_cast<Cy_TransitionAnimation*>(t.Invisible("ta"));
         Cy_Variant items;
         ASSERT_GE(animation->GetProperty(Cy_XString("items"), items), 0);
         auto* list = CyObjectAs<Cy_TransitionPropItems>(items.Deref().ToObject());
         ASSERT_NE(list, nullptr);
         // Two child elements must give two items. The second is then checked by its propid, which
         // also shows that the order was kept.
         ASSERT_EQ(list->GetCount(), 2);
         auto* second = CyObjectAs<Cy_TransitionPropItem>(list->GetObjectAt(1));
         ASSERT_NE(second, nullptr);
         EXPECT_STREQ(second->propid.GetString(), "left");
     }},
    {"a composite animation's items list is made again",
     [](FormValues& t) {
         Cy_Variant before;
         ASSERT_GE(t.Invisible("ca")->GetProperty(Cy_XString("items"), before), 0);
         // Holding the old list keeps its address in use, so a newly made list cannot land on it
         // and be taken for the old one in the last comparison.
         Cy_ObjectPtr old(before.Deref().ToObject());
         Recorded contents("<CompositeAnimationItems id=\"items\"/>");
         t.form->ApplyInvObjectContents(t.Path("ca"), contents.Root());
         Cy_Variant after;
         ASSERT_GE(t.Invisible("ca")->GetProperty(Cy_XString("items"), after), 0);
         Cy_Object* list = after.Deref().ToObject();
         EXPECT_NE(CyObjectAs<Cy_CompositeAnimationItems>(list), nullptr);
         EXPECT_NE(list, old.Get());
     }},
    {"a dataset's element and columns become the recorded contents",
     [](FormValues& t) {
         // Differs from the form's ds1 in an added attribute and in having column b in place of a,
         // so attributes and columns are both seen to change.
         Recorded contents("<Dataset id=\"ds1\" keystring=\"b\">\n  <ColumnInfo>\n"
                           "    <Column id=\"b\" type=\"STRING\" size=\"4\"/>\n  </ColumnInfo>\n</Dataset>");
         std::vector<CTiObject*> restored;
         t.Scene().sites.datasetContentsRestored = [&restored](CTiObject* item) { restored.push_back(item); };
         t.form->ApplyInvObjectContents(t.Path("ds1"), contents.Root());
         EXPECT_EQ(Saved(t.Scene().DatasetItem()->GetNode()), Saved(contents.Root()));
         auto* dataset = CyObjectAs<Cy_NormalDataset>(t.Invisible("ds1"));
         ASSERT_NE(dataset, nullptr);
         // Column b takes index 0 and a is no longer found, so the columns were replaced and not
         // appended to.
         EXPECT_EQ(dataset->GetRawColFind("b"), 0);
         EXPECT_EQ(dataset->GetRawColFind("a"), -1);
         // The site is told exactly once, and with the dataset's own item.
         EXPECT_EQ(restored, (std::vector<CTiObject*>{t.Scene().DatasetItem()}));
     }},
    {"a dataset without recorded contents is emptied and keeps its attributes",
     [](FormValues& t) {
         t.form->ApplyInvObjectContents(t.Path("ds1"), nullptr);
         _xmlNode* element = t.Scene().DatasetItem()->GetNode();
         // The ColumnInfo child goes but the id stays, so the element closes itself.
         EXPECT_EQ(Saved(element), "<Dataset id=\"ds1\"/>");
         EXPECT_EQ(CyObjectAs<Cy_NormalDataset>(t.Invisible("ds1"))->GetRawColCount(), 0);
     }},
    {"a component shown in every step repaints the whole form",
     [](FormValues& t) {
         HWND window = t.form->GetWindowHandle();
         // Pending messages are handled and the update region emptied first, so whatever region is
         // found later was caused by the one call in between.
         FormObjectScene::Pump();
         (void)::ValidateRect(window, nullptr);
         t.form->ApplyComponentValue(t.Path("everystep"), Cy_XString("text"), Cy_XString("y"), Cy_XString(), nullptr);
         RECT update{};
         RECT client{};
         // GetUpdateRect returns zero when nothing awaits painting, so this also asserts that a
         // repaint was asked for at all.
         ASSERT_TRUE(::GetUpdateRect(window, &update, FALSE));
         ASSERT_TRUE(::GetClientRect(window, &client));
         // The component is 100 by 30 with a positionstep of -1; a repaint of its own rectangle
         // alone would not reach the size of the client area.
         EXPECT_EQ(update.right - update.left, client.right - client.left);
         EXPECT_EQ(update.bottom - update.top, client.bottom - client.top);
         EXPECT_EQ(PropertyText(t.Get("everystep"), "text"), "y");
         // One step's component repaints its own rectangle only.
         FormObjectScene::Pump();
         (void)::ValidateRect(window, nullptr);
         t.form->ApplyComponentValue(t.Path("B"), Cy_XString("text"), Cy_XString("b2"), Cy_XString(), nullptr);
         ASSERT_TRUE(::GetUpdateRect(window, &update, FALSE));
         // B is 100 wide on a form of 400, so its update has to stay narrower than the client
         // area.
         EXPECT_LT(update.right - update.left, client.right - client.left);
     }},
    {"an element named otherwise replaces the first child of its name",
     [](FormValues& t) {
         const std::string before = Saved(t.Element("grid"));
         // A Formats element does not match the component's own Grid element, so it takes the
         // place of the Formats child and the grid keeps its attributes, width 200 among them.
         Recorded element("<Formats>\n  <Format id=\"restored\"/>\n</Formats>");
         t.form->ReplaceComponentNode(t.Path("grid"), element.Root());
         _xmlNode* grid = t.Element("grid");
         EXPECT_EQ(Saved(xmlFirstElementChild(grid)), Saved(element.Root()));
         EXPECT_EQ(Attr(grid, "width"), "200");
         // Of the component's own name: the element itself.
         Recorded own("<Button id=\"A\" text=\"restored\" left=\"1\"/>");
         // The replacement has no top, width or height, so the comparison of the whole text also
         // shows that no old attributes were carried over.
         t.form->ReplaceComponentNode(t.Path("A"), own.Root());
         EXPECT_EQ(Saved(t.Element("A")), Saved(own.Root()));
         // The project item has to be pointed at the new node, since the one it held has been
         // replaced.
         EXPECT_EQ(t.Element("A"), t.Scene().Item("A")->GetNode());
     }},
    {"a selected component's row is shown again, once and last",
     [](FormValues& t) {
         std::vector<std::string> rows;
         t.Scene().sites.refreshPropertyRow = [&rows](const char* row) { rows.push_back(row); };
         // Only the selection is set here; the question whether the pane shows an item keeps its
         // unset answer of false.
         t.Scene().Select({"A"});
         t.form->ApplyComponentValue(t.Path("A"), Cy_XString("text"), Cy_XString("A2"), Cy_XString(), nullptr);
         EXPECT_EQ(rows, (std::vector<std::string>{"text"}));
         EXPECT_EQ(Attr(t.Element("A"), "text"), "A2");
         rows.clear();
         t.form->ApplyComponentValue(t.Path("A"), Cy_XString("left"), Cy_XString("50"), Cy_XString(), nullptr);
         // Asserted, because back() on an empty vector is undefined.
         ASSERT_FALSE(rows.empty());
         // Moving a component may refresh other rows too, so only the place and number of "left"
         // are fixed: last, and once.
         EXPECT_EQ(rows.back(), "left");
         EXPECT_EQ(std::count(rows.begin(), rows.end(), "left"), 1);
         EXPECT_EQ(t.Scene().RectOf("A").left, 50);
         // One that is not selected: the pane shows another.
         rows.clear();
         t.form->ApplyComponentValue(t.Path("B"), Cy_XString("text"), Cy_XString("B2"), Cy_XString(), nullptr);
         EXPECT_TRUE(rows.empty());
     }},
    {"the form's own position lays the surface out again",
     [](FormValues& t) {
         std::vector<std::string> rows;
         t.Scene().sites.refreshPropertyRow = [&rows](const char* row) { rows.push_back(row); };
         // The path is the form's name alone, without a dot or an id, so the value goes to the
         // form itself.
         t.form->ApplyComponentValue(Cy_XString(t.form->GetName()), Cy_XString("width"), Cy_XString("500"),
                                     Cy_XString(), nullptr);
         EXPECT_EQ(Attr(t.Scene().FormItem()->GetNode(), "width"), "500");
         EXPECT_FALSE(rows.empty());
         EXPECT_EQ(rows.back(), "width");
     }},
    {"a path that names nothing changes nothing",
     [](FormValues& t) {
         const std::string before = Saved(t.Scene().FormItem()->GetNode());
         // The id is that of a real button, so a call that went by the element instead of the path
         // would change A and show up in the comparison.
         Recorded element("<Button id=\"A\" text=\"gone\"/>");
         // Three ways to miss: the right form with an unknown id, a name that is no form, and an
         // empty path.
         for (const char* path : {"abc.nothing", "nothing", ""}) {
             t.form->ApplyComponentValue(Cy_XString(path), Cy_XString("text"), Cy_XString("z"), Cy_XString(),
                                         nullptr);
             t.form->ApplyInvObjectValue(Cy_XString(path), Cy_XString("id"), Cy_XString("z"));
             t.form->ApplyInvObjectContents(Cy_XString(path), element.Root());
             t.form->ReplaceComponentNode(Cy_XString(path), element.Root());
         }
         EXPECT_EQ(Saved(t.Scene().FormItem()->GetNode()), before);
         // No message may reach the parent window either.
         EXPECT_EQ(t.Scene().m_parent.Sequence(), "");
     }},
};

TEST_P(FormValues, ReachesTheFormAndItsItem)
{
    SCOPED_TRACE(GetParam()->what);
    GetParam()->check(*this);
}

// The pointers stay valid for the whole run because kRows has static storage.
std::vector<const Row*> AllRows()
{
    std::vector<const Row*> rows;
    for (const Row& row : kRows)
        rows.push_back(&row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, FormValues, ::testing::ValuesIn(AllRows()));

}  // namespace FormValuesTest
