// Property access on real design objects: an id change carried into the
// element, the label, the bind items and the script as whole identifiers;
// dependent rows recorded first; a form's position; a dataset reference
// and the component's own inner dataset; dotted reads; the unbound object
// refused.
#include "lumdesignmodel/project/CTiFDLItem.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "tests/TiDesignForm.h"
#include "tests/TiTestObjects.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <string>


namespace {

// The ids are chosen to trap a plain text replacement: "btn00" is the start of "btn001" and the
// end of "xbtn00". The script type "old" makes it visible that an edit of the script also rewrites
// the type.
constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="main" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="btn00" left="10" top="10" width="80" height="24" text="OK"/>
      <Button id="btn001" left="10" top="40" width="80" height="24" text="Other"/>
      <Combo id="cmb00" left="10" top="70" width="80" height="24"/>
    </Layout>
    <Objects>
      <Dataset id="ds_list"/>
    </Objects>
    <Bind>
      <BindItem id="b1" compid="btn00" propid="text" datasetid="ds_list" columnid="c"/>
      <BindItem id="b2" compid="btn001" propid="text" datasetid="ds_list" columnid="c"/>
    </Bind>
    <Script type="old"><![CDATA[var a = this.btn00; var b = this.btn001; xbtn00 = 1;]]></Script>
  </Form>
</FDL>
)";

const char* AttrOf(_xmlNode* element, const char* name)
{
    // A missing attribute reads as null, which becomes "" here so that string checks can take it.
    // Missing and empty therefore look alike through this helper. Checks that must tell them apart
    // use xmlHasProp or GetAttrStr directly.
    const char* value = Cy_XmlNode(element).GetAttrStr(name);
    return value ? value : "";
}

TEST(CTiObjectProperty, IdChangeRenamesWholeIdentifiers)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiObject* button = form.Item("btn00");
    ASSERT_NE(button, nullptr);
    // Taken before the edit, so the name check further down proves that this same engine object
    // was renamed and not replaced by a new one.
    Cy_Object* engine = button->GetObject();
    CTiUndoItem undo;
    // Success is any result from 0 up, and a refusal is -1, so the check is for not being
    // negative.
    ASSERT_GE(button->SetProperty("id", Cy_Variant(Cy_XString("btnOK")), &undo, 1, "", nullptr), 0);

    EXPECT_STREQ("btnOK", AttrOf(button->GetNode(), "id"));
    EXPECT_STREQ("btnOK", form.Tree().GetItemText(button->GetTreeItem()));
    EXPECT_STREQ("btnOK", button->GetName());
    EXPECT_STREQ("btnOK", engine->GetName());
    // The first bind item must follow the rename, because it refers to the button by id. The
    // second refers to btn001 and must stay as it is.
    _xmlNode* bind = form.FormItem()->GetBindNode();
    EXPECT_STREQ("btnOK", AttrOf(TiElementChildAt(bind, 0), "compid"));
    EXPECT_STREQ("btn001", AttrOf(TiElementChildAt(bind, 1), "compid"));  // another component's
    _xmlNode* script = TiFindChild(form.FormElement(), "Script");
    EXPECT_STREQ("vexlang5.0", AttrOf(script, "type"));
    // Only the whole identifier btn00 changes. Replacing bare text would have given "btnOK1" for
    // btn001 and "xbtnOK" for xbtn00.
    EXPECT_STREQ("var a = this.btnOK; var b = this.btn001; xbtn00 = 1;", TiGetText(script));
    // The rewritten script must still be saved as a CDATA section, as it was loaded.
    EXPECT_NE(std::string::npos, form.Saved().find("<![CDATA[var a = this.btnOK;"));

    // The rename also touched the bind item and the script, yet it leaves a single record, which
    // names only the id.
    ASSERT_EQ(1, undo.Count());
    EXPECT_EQ(1, undo.GetArea(0));
    EXPECT_EQ(3, undo.GetAction(0));
    EXPECT_STREQ("id", undo.GetXmlAttrID(0, 1));
    // The second index picks the side of the change: 1 is the value before, here "btn00", and 0 is
    // the value after, "btnOK".
    EXPECT_STREQ("btn00", undo.GetXmlAttrVal(0, 1));
    EXPECT_STREQ("btnOK", undo.GetXmlAttrVal(0, 0));
}

TEST(CTiObjectProperty, ValuesAndTheirElements)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));

    // A plain value: engine, element, one record.
    CTiObject* button = form.Item("btn00");
    CTiUndoItem undo;
    ASSERT_GE(button->SetProperty("text", Cy_Variant(Cy_XString("Go")), &undo, 1, "", nullptr), 0);
    Cy_Variant read;
    // A read reports success with exactly 0.
    ASSERT_EQ(0, button->GetProperty("text", read, ""));
    EXPECT_STREQ("Go", read.ToString());
    EXPECT_STREQ("Go", AttrOf(button->GetNode(), "text"));
    ASSERT_EQ(1, undo.Count());
    EXPECT_STREQ("OK", undo.GetXmlAttrVal(0, 1));

    // A dataset reference is written "@" + its name.
    CTiObject* combo = form.Item("cmb00");
    Cy_Object* dataset = form.Find("ds_list");
    ASSERT_NE(dataset, nullptr);
    Cy_Variant reference;
    reference.SetObject(dataset, 0);
    // The undo item may be null: the edit is still carried out, only nothing is recorded.
    ASSERT_GE(combo->SetProperty("innerdataset", reference, nullptr, 1, "", nullptr), 0);
    EXPECT_STREQ("@ds_list", AttrOf(combo->GetNode(), "innerdataset"));

    // The combo's own inner dataset is its `Dataset` child: the attribute
    // goes, and the record names the dataset for the replay to find again.
    _xmlNode* child = xmlNewChild(combo->GetNode(), nullptr, reinterpret_cast<const xmlChar*>("Dataset"), nullptr);
    // The child's id is the same word as the property, and the undo record below refers to the
    // dataset by it as "@innerdataset".
    xmlSetProp(child, reinterpret_cast<const xmlChar*>("id"), reinterpret_cast<const xmlChar*>("innerdataset"));
    Cy_XmlNode childNode(child);
    // The inner dataset has to exist on the combo before the property can be set to it, so it is
    // built from the child element first.
    Cy_Object* inner = CreateInnerDataset(combo->GetObject(), &childNode, nullptr);
    ASSERT_NE(inner, nullptr);
    Cy_Variant own;
    own.SetObject(inner, 0);
    CTiUndoItem ownUndo;
    // The combo still refers to ds_list at this point, which is why the old side of the record
    // reads "@ds_list".
    ASSERT_GE(combo->SetProperty("innerdataset", own, &ownUndo, 1, "", nullptr), 0);
    EXPECT_EQ(GetInnerDataset(combo->GetObject(), "innerdataset"), inner);
    // Asks whether the attribute exists at all, since an empty one would also be wrong here.
    EXPECT_EQ(nullptr, xmlHasProp(combo->GetNode(), reinterpret_cast<const xmlChar*>("innerdataset")));
    ASSERT_GE(ownUndo.Count(), 1);
    // Records of dependent rows come before that of the edited property, so the property's own
    // record is the last one, however many there are.
    const int last = ownUndo.Count() - 1;
    EXPECT_STREQ("innerdataset", ownUndo.GetXmlAttrID(last, 1));
    EXPECT_STREQ("@ds_list", ownUndo.GetXmlAttrVal(last, 1));
    EXPECT_STREQ("@innerdataset", ownUndo.GetXmlAttrVal(last, 0));

    // The form's first position form sets its size.
    CTiObject* formItem = form.Item("");
    // The numbers after "absolute" are left, top, right and bottom, so the width is 110 - 10 = 100
    // and the height 70 - 20 = 50. The form was opened at 400 by 300, so these sizes can only come
    // from the edit.
    ASSERT_GE(formItem->SetProperty("position1", Cy_Variant(Cy_XString("absolute, 10, 20, 110, 70")), nullptr, 1,
                                    "", nullptr),
              0);
    Cy_Variant width, height;
    form.Form()->GetProperty(Cy_XString("width"), width);
    form.Form()->GetProperty(Cy_XString("height"), height);
    EXPECT_EQ(100, width.ToInt32());
    EXPECT_EQ(50, height.ToInt32());

    // A dotted read answers the holder's name for "id".
    Cy_Variant id;
    ASSERT_EQ(0, formItem->GetProperty("btn00.id", id, ""));
    EXPECT_STREQ("btn00", id.ToString());
    // For a dotted path this answers the object that holds the last part, not the value:
    // "btn00.text" gives the button. A first part that names nothing gives null.
    EXPECT_EQ(form.Find("btn00"), formItem->GetPropertyObj("btn00.text", ""));
    EXPECT_EQ(nullptr, formItem->GetPropertyObj("nothing.text", ""));
    EXPECT_NE(nullptr, CTiObject::FindPropInfo(form.Find("btn00"), "text"));

    // Another area records one basic action.
    CTiUndoItem basic;
    // The fourth argument is the area, and it comes back from the record's GetArea: 4 here, 1 in
    // the other edits.
    ASSERT_GE(button->SetProperty("text", Cy_Variant(Cy_XString("Again")), &basic, 4, "", nullptr), 0);
    ASSERT_EQ(1, basic.Count());
    EXPECT_EQ(4, basic.GetArea(0));
}

TEST(CTiObjectProperty, GridFormatsAreContent)
{
    TiDesignForm form;
    // The module that supplies Grid is added before the form is opened, so that the Grid element
    // can get its engine object.
    ASSERT_TRUE(form.AddModule("lumsheet"));
    ASSERT_TRUE(form.Open(R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Grid id="grd00" left="0" top="0" width="200" height="100"><Formats><Format id="default"><Columns><Column size="80"/></Columns><Rows><Row size="24"/></Rows><Band id="body"><Cell/></Band></Format></Formats></Grid>
</Layout></Form></FDL>)"));
    CTiObject* grid = form.Item("grd00");
    ASSERT_NE(grid, nullptr);
    const char* formats = R"(<Formats><Format id="other"><Columns><Column size="50"/></Columns><Rows><Row size="20"/></Rows><Band id="body"><Cell/></Band></Format></Formats>)";
    CTiUndoItem undo;
    // The value is a whole Formats element as text. It replaces the "default" format of the
    // fixture with "other".
    ASSERT_GE(grid->SetProperty("formats", Cy_Variant(Cy_XString(formats)), &undo, 1, "", nullptr), 0);
    EXPECT_EQ(nullptr, Cy_XmlNode(grid->GetNode()).GetAttrStr("formats"));  // no attribute
    // The lookup ignores case: it is asked for "formats" and finds the element written as
    // "Formats".
    _xmlNode* child = TiFindChild(grid->GetNode(), "formats");
    ASSERT_NE(child, nullptr);
    Cy_XString text;
    // Writing the element back to text shows its exact nesting. In the check below, rfind with
    // position 0 matches only at the start of the text, so 0 means "begins with".
    Cy_XmlNode(child).SaveXML_NODECL(text, 0);
    // The text's root is the element itself, never a second one inside.
    EXPECT_EQ(0u, std::string(text.GetString()).rfind("<Formats><Format id=\"other\">", 0)) << text.GetString();
    ASSERT_EQ(1, undo.Count());
    EXPECT_EQ(3, undo.GetAction(0));  // a grid's change keeps the format element beside it
    EXPECT_NE(nullptr, undo.GetXmlFormats(0));

    // An empty value removes the Formats element itself, not just its content, so the grid is left
    // with no child elements.
    ASSERT_GE(grid->SetProperty("formats", Cy_Variant(Cy_XString("")), nullptr, 1, "", nullptr), 0);
    EXPECT_EQ(0, TiElementChildCount(grid->GetNode()));
}

TEST(CTiObjectProperty, UnboundObjectsAreRefused)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    // Each row lacks something an edit needs: the element, the engine object, a property name, or
    // both element and engine at once.
    struct Row {
        bool element;
        bool engine;
        const char* name;
    } rows[] = {{false, true, "text"}, {true, false, "text"}, {true, true, ""}, {false, false, "id"}};
    for (const Row& row : rows) {
        // Built without an engine object; the rows that want one bind it afterwards through
        // SetObject.
        Cy_ObjectPtrT<CTiObject> loose(new CTiObject(row.element ? form.ElementOf(form.Find("btn00")) : nullptr,
                                                     &form.Tree(), nullptr, "x", QD_ITEM_COMPONENT, nullptr, 127));
        if (row.engine)
            loose->SetObject(form.Find("btn00"), QD_ITEM_COMPONENT);
        CTiUndoItem undo;
        // The refusal has to come before anything is recorded, or undo would hold a step that
        // never took place.
        EXPECT_EQ(-1, loose->SetProperty(row.name, Cy_Variant(Cy_XString("v")), &undo, 1, "", nullptr)) << row.name;
        EXPECT_EQ(0, undo.Count());
        // The engine button belongs to the form, so it is unbound before the loose object is
        // released at the end of the pass.
        loose->SetObject(nullptr, QD_ITEM_COMPONENT);
    }
    // The loose objects shared the real button's element and engine object, so this shows that no
    // refused edit reached the element.
    EXPECT_STREQ("OK", AttrOf(form.ElementOf(form.Find("btn00")), "text"));
}

} // namespace

namespace {

// An object with one dependent row: setting "size" changes "area".
class TiDependentObject : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_size(Cy_Variant& out) const
    {
        out = Cy_Variant(m_size);
        return 0;
    }
    // One write changes two properties, because the area is worked out here: size 5 gives area 25.
    // The value may be a reference, hence the Deref before it is converted.
    int32_t set_size(const Cy_Variant& value)
    {
        m_size = value.Deref().ToInt32();
        m_area = m_size * m_size;
        return 0;
    }
    int32_t get_area(Cy_Variant& out) const
    {
        out = Cy_Variant(m_area);
        return 0;
    }
    // The text never changes. The test element spells it "SAME", so the two differ in case alone.
    int32_t get_label(Cy_Variant& out) const
    {
        out = Cy_Variant(Cy_XString("same"));
        return 0;
    }

private:
    // Both start at 1, matching size="1" and area="1" in the test element, so any difference seen
    // later comes from the edit.
    int32_t m_size = 1;
    int32_t m_area = 1;
};

// Only "size" has a setter. "area" and "label" can be read but not written from outside, so a
// change in them can only be a side effect.
const _MAP_OBJPROP_INFO kDependentRows[] = {
    CyPropRow<&TiDependentObject::get_size, &TiDependentObject::set_size>("size", 0),
    CyPropRow<&TiDependentObject::get_area>("area", 0, 0x100),
    CyPropRow<&TiDependentObject::get_label>("label", 0, 0x100),
};

} // namespace

// The rows must be defined before this point, since the maps are built from them.
CY_IMPLEMENT_MEMBER_MAPS(TiDependentObject, Cy_Object, kDependentRows, std::span<const _MAP_OBJMETHOD_INFO>())

namespace {

// A path with an empty part names nothing: once "SSSSSSo." wrote an empty
// attribute of that name which its undo record could not take back.
TEST(CTiObjectProperty, PathsWithAnEmptyPartAreRefused)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiObject* button = form.Item("btn00");
    ASSERT_NE(button, nullptr);
    // A snapshot of the whole saved form. Comparing against it after each refusal catches a stray
    // attribute wherever it was written.
    const std::string saved = form.Saved();
    // The empty part is tried at the end, at the start, in the middle and as the whole name:
    // "text..x" splits into "text", "" and "x". Known and unknown first parts must be refused
    // alike.
    for (const char* name : {"text.", ".text", "text..x", "", "SSSSSSo.", "style..color", "style.color."}) {
        CTiUndoItem undo;
        EXPECT_EQ(-1, button->SetProperty(name, Cy_Variant(Cy_XString("v")), &undo, 1, "", nullptr)) << name;
        EXPECT_EQ(0, undo.Count()) << name;
        EXPECT_EQ(saved, form.Saved()) << name;
    }
    Cy_Variant text;
    (void)button->GetProperty("text", text, "");
    EXPECT_STREQ("OK", text.ToString().GetString()) << "the engine object kept its value";
}

TEST(CTiObjectProperty, DependentsAreRecordedFirst)
{
    // A bare element and a hand-made engine object are enough here; no form is opened.
    TiTestDoc doc("<Thing size=\"1\" area=\"1\" label=\"SAME\"/>");
    Cy_ObjectPtrT<TiDependentObject> engine(new TiDependentObject);
    Cy_ObjectPtrT<CTiObject> item(new CTiObject(doc.Root(), nullptr, nullptr, "t", QD_ITEM_COMPONENT, nullptr, 127));
    item->SetObject(engine.Get(), QD_ITEM_COMPONENT);
    CTiUndoItem undo;
    // The setter turns the area from 1 into 25 while the element still says "1", and that
    // difference is what makes "area" a row to record.
    ASSERT_GE(item->SetProperty("size", Cy_Variant(int32_t(5)), &undo, 1, "", nullptr), 0);
    ASSERT_EQ(2, undo.Count());  // "label" differs only in case: not recorded
    // The dependent row stands at index 0 and the edited "size" at index 1, although the area
    // changes only as a result of the size.
    EXPECT_STREQ("area", undo.GetXmlAttrID(0, 0));
    EXPECT_STREQ("1", undo.GetXmlAttrVal(0, 1));
    EXPECT_STREQ("25", undo.GetXmlAttrVal(0, 0));
    EXPECT_EQ(23, undo.GetAction(0));  // not a visible class
    EXPECT_STREQ("size", undo.GetXmlAttrID(1, 0));
    EXPECT_STREQ("5", Cy_XmlNode(doc.Root()).GetAttrStr("size"));
    // Unbinds the engine object before the item and then the engine are released.
    item->SetObject(nullptr, QD_ITEM_COMPONENT);
}

} // namespace

namespace CTiObjectPropertyTest {

// A null element gives an empty string, so a container that was not found shows up as an ordinary
// mismatch in the comparison.
std::string ElementText(_xmlNode* element)
{
    Cy_XString text;
    if (element)
        Cy_XmlNode(element).SaveXML_NODECL(text, 0);
    return text.IsEmpty() ? std::string() : std::string(text.GetString());
}

}  // namespace CTiObjectPropertyTest

// A collection edit is stored as the collection's elements where the
// engine reads them (here the chart's format), never as an attribute: a
// member kept keeps its element with its changed value, one gone loses
// it, a new one gets an element of its class; the undo record holds the
// container before and after; an emptied collection drops the container.
TEST(CTiObjectProperty, CollectionsAreStoredAsElements)
{
    namespace pc = CTiObjectPropertyTest;
    TiDesignForm form;
    // Chart comes from this module, which therefore has to be added before the form is opened.
    ASSERT_TRUE(form.AddModule("lumplot"));
    ASSERT_TRUE(form.Open(R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Chart id="cht00" left="0" top="0" width="300" height="200"><Formats><Format id="default"><ChartSeriesSet id="seriesset"><ChartSeries id="sales" type="bar"/><ChartSeries id="cost"/></ChartSeriesSet></Format></Formats></Chart>
</Layout></Form></FDL>)"));
    CTiObject* chart = form.Item("cht00");
    ASSERT_NE(chart, nullptr);
    Cy_Variant read;
    ASSERT_GE(chart->GetProperty("seriesset", read, nullptr), 0);
    // The cast gives null if the property holds anything but an object collection, and the check
    // below then stops the test.
    auto* set = dynamic_cast<Cy_ObjectArrayObject*>(read.Deref().ToObject());
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(2, set->GetCount());
    Cy_Object* cost = set->GetObjectAt(1);
    ASSERT_GE(cost->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("Cost"))), 0);
    // The new member is created through the class of an existing one, so it gets the element name
    // ChartSeries without the test naming the class.
    Cy_ObjectPtr added(cost->GetClassObjectBase()->CreateInstanceObject());
    ASSERT_TRUE(added);
    // The name becomes the id of the new element.
    added->SetName("margin");
    // Removing index 0 takes out "sales" and moves "cost" to the front; "margin" is then added
    // behind it. The stored elements must follow this order.
    set->RemoveAt(0, 1);
    ASSERT_GE(set->Add(added), 0);

    Cy_Variant value;
    value.SetObject(set, 0);
    CTiUndoItem undo;
    // The same collection that was read is handed back. It has already changed by now, while the
    // element still lists the old members, and the record's old side must show those.
    ASSERT_GE(chart->SetProperty("seriesset", value, &undo, 1, "", nullptr), 0);
    EXPECT_EQ(nullptr, Cy_XmlNode(chart->GetNode()).GetAttrStr("seriesset"));
    const std::string stored =
        R"(<ChartSeriesSet id="seriesset"><ChartSeries id="cost" text="Cost"/><ChartSeries id="margin"/></ChartSeriesSet>)";
    // The container lies two levels down, inside Formats and Format, not directly under the Chart
    // element.
    _xmlNode* format = TiFindChild(TiFindChild(chart->GetNode(), "Formats"), "Format");
    EXPECT_EQ(stored, pc::ElementText(TiFindChild(format, "ChartSeriesSet")));
    ASSERT_EQ(1, undo.Count());
    EXPECT_EQ(6, undo.GetAction(0));
    EXPECT_EQ(R"(<ChartSeriesSet id="seriesset"><ChartSeries id="sales" type="bar"/><ChartSeries id="cost"/></ChartSeriesSet>)",
              pc::ElementText(undo.GetXmlNode(0, 1)));
    EXPECT_EQ(stored, pc::ElementText(undo.GetXmlNode(0, 0)));

    // Only the container goes: the Format element around it stays, so the pointer to it can still
    // be used below.
    ASSERT_GE(chart->SetProperty("seriesset", Cy_Variant(Cy_XString("")), nullptr, 1, "", nullptr), 0);
    EXPECT_EQ(nullptr, TiFindChild(format, "ChartSeriesSet"));
    EXPECT_EQ(nullptr, Cy_XmlNode(chart->GetNode()).GetAttrStr("seriesset"));
}
