// Tree objects: attributes without an element, the operation mask, the
// file-item lookups over the tree, the group item's identity, and the
// object helpers the property grid asks.
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumwidgets/Button/Cy_Button.h"
#include "tests/TiTestObjects.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>
#include <utility>

namespace {

// Builds project objects by hand, with or without an XML element, a tree row or an engine object,
// and checks what they answer from those parts. Lookups run over real tree rows, so parent and
// child links decide the result, and writes are checked by reading the XML element back. The
// test's smart pointers keep the items alive while rows and lists are given raw pointers to them.
// Further cases feed the free helpers with named, unnamed and null objects, and append and remove
// layout nodes under forms of differing version.
TEST(CTiObject, AttributesAndMask)
{
    Cy_ObjectPtrT<CTiObject> bare(new CTiObject(nullptr, nullptr, nullptr, "x", 40, nullptr, 2));
    EXPECT_STREQ("", bare->GetAttrStr("id"));
    EXPECT_STREQ("", bare->GetAttrStr("position2"));
    // With mask 2, small requests come back as the shared bits: 3 & 2 is 2 and 5 & 2 is 0. The
    // values 127 and 111 come back whole, although 127 & 2 would be 2, so they do not go through
    // the mask.
    struct Row {
        int op, expected;
    } rows[] = {{3, 2}, {5, 0}, {127, 127}, {111, 111}, {2, 2}, {1, 0}, {0, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, bare->IsOpAvailable(row.op)) << row.op;

    // The element has neither top nor width, and position2 leaves out the absent sides instead of
    // writing zeros: left 10 and height 30 give "absolute l:10 h:30". An attribute that is not
    // there reads as an empty string, not null.
    TiTestDoc doc("<Button id=\"b\" left=\"10\" height=\"30\"/>");
    Cy_ObjectPtrT<CTiObject> bound(new CTiObject(doc.Root(), nullptr, nullptr, "b", 40, nullptr, 0));
    EXPECT_STREQ("b", bound->GetAttrStr("id"));
    EXPECT_STREQ("absolute l:10 h:30", bound->GetAttrStr("position2"));
    EXPECT_STREQ("", bound->GetAttrStr("missing"));
}

TEST(CTiObject, LookupsOverTheTree)
{
    TiTestDoc doc("<Project><GlobalVars/><Form/></Project>");
    CTiTreeCtrl tree;
    Cy_ObjectPtrT<CTiObject> project(new CTiObject(doc.Root(), &tree, nullptr, "prj", 0, nullptr, 0));
    HTREEITEM root = tree.InsertItem("prj", 0, project.Get(), nullptr);
    Cy_ObjectPtrT<CTiObject> globals(new CTiFileItem(Cy_XmlNode(doc.Root()).GetChild(0), &tree, nullptr, "g", 11,
                                                     nullptr, 0));
    HTREEITEM globalsItem = tree.InsertItem("Globalvars", 11, globals.Get(), root);
    Cy_ObjectPtrT<CTiFDLItem> form(new CTiFDLItem(Cy_XmlNode(doc.Root()).GetChild(1), &tree, nullptr, "f", 38,
                                                    nullptr, 0));
    HTREEITEM formItem = tree.InsertItem("form.jfdl", 38, form.Get(), root);
    // The row carries no item data here; the object gets the row's handle instead. Lookups from
    // the button therefore start at that handle and climb through form.jfdl to prj, reading the
    // items attached to those rows.
    Cy_ObjectPtrT<CTiObject> button(new CTiObject(nullptr, &tree, tree.InsertItem("b", 40, nullptr, formItem), "b",
                                                  40, nullptr, 0));
    Cy_ObjectPtrT<CTiObject> variable(new CTiObject(nullptr, &tree, tree.InsertItem("v", 40, nullptr, globalsItem),
                                                    "v", 40, nullptr, 0));

    // With 0 the search covers the object's own branch: the button sits under the form and finds
    // nothing, while the variable sits under Globalvars. With 1 it also reaches the branch beside
    // the form.
    EXPECT_EQ(nullptr, button->GetGlobalvarsItem(0));
    EXPECT_EQ(globals.Get(), button->GetGlobalvarsItem(1));
    EXPECT_EQ(globals.Get(), variable->GetGlobalvarsItem(0));
    EXPECT_EQ(nullptr, button->GetFDLItem());  // the form has not been built yet
    // The flag is the one thing that changes between the two GetFDLItem calls, so a form that has
    // not loaded stays hidden from its own children.
    form->SetLoadSuccess(1);
    EXPECT_EQ(form.Get(), button->GetFDLItem());
    EXPECT_EQ(form.Get(), button->GetFileItem());
    // An object in no tree must give null even for the wide search, as there is no row to climb
    // from.
    Cy_ObjectPtrT<CTiObject> loose(new CTiObject);
    EXPECT_EQ(nullptr, loose->GetGlobalvarsItem(1));
}

TEST(CTiObject, IdentitiesAndLists)
{
    Cy_ObjectPtrT<CTiObject> group(new CTiCompGroupItem);
    Cy_ObjectPtrT<CTiObject> file(new CTiFileItem);
    // The check accepts the object's own type name and that of its base. A file item is a sibling
    // branch, so its name gives 0 for the group.
    EXPECT_EQ(1, group->IsInstanceOf("TiCompGroupItem"));
    EXPECT_EQ(1, group->IsInstanceOf("TiObject"));
    EXPECT_EQ(0, group->IsInstanceOf("TiFileItem"));
    EXPECT_EQ(1, file->IsInstanceOf("TiFileItem"));
    EXPECT_STREQ("TiCompGroupItem", group->GetTypeName());

    Cy_ObjectPtr engine(new TiNamedObject("b", nullptr));
    Cy_ObjectPtrT<CTiObject> item(new CTiObject(nullptr, nullptr, nullptr, "", 40, engine.Get(), 0));
    CTiObjectList list;
    EXPECT_EQ(nullptr, list.FindComponent(engine.Get(), 0));
    EXPECT_EQ(0, list.Add(item.Get()));
    // The match is on the engine object the item was built with, not on its id, which is empty
    // here. Passing 1 finds nothing in this list of one entry, and neither does a null object.
    EXPECT_EQ(item.Get(), list.FindComponent(engine.Get(), 0));
    EXPECT_EQ(nullptr, list.FindComponent(engine.Get(), 1));
    EXPECT_EQ(nullptr, list.FindComponent(nullptr, 0));
}

TEST(TiObjectMaps, TextsAndPrototypes)
{
    Cy_ObjectPtr dataset(new TiNamedObject("ds1", nullptr));
    Cy_ObjectPtr unnamed(new TiNamedObject("", nullptr));
    // The old content must not survive: a named object yields "@" plus its name, and an unnamed
    // one empties the text yet still counts as success. A null object is the case reported as
    // false.
    Cy_XString text("stale");
    EXPECT_TRUE(GetObjectValueStr(dataset.Get(), text, nullptr, "innerdataset"));
    EXPECT_STREQ("@ds1", text);
    EXPECT_TRUE(GetObjectValueStr(unnamed.Get(), text, nullptr, "x"));
    EXPECT_STREQ("", text);
    EXPECT_FALSE(GetObjectValueStr(nullptr, text, nullptr, "x"));

    // Two prototypes match on function name and on parameter types in order; parameter names and
    // blanks do not count. So a:String,b:Number equals x:String,y:Number, but Int in place of
    // Number differs. A parameter without a type never matches here, which is why "fn(a)" differs
    // from itself.
    struct Row {
        const char* a;
        const char* b;
        bool same;
    } rows[] = {
        {"fn(a:String,b:Number)", "fn(x:String,y:Number)", true},
        {"fn(a:String,b:Number)", "fn(x:String,y:Int)", false},
        {"fn(a:String,b:Number)", "fn(x:String)", false},
        {"fn(a:String,b:Number)", "gn(a:String,b:Number)", false},
        {" fn ( a:String )", "fn(b:String)", true},
        {"fn(a)", "fn(a)", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.same, isSamePrototype(row.a, row.b)) << row.a << " / " << row.b;

    EXPECT_EQ(0, GetShowModeType(16));
    EXPECT_EQ(1, GetShowModeType(32));
    EXPECT_EQ(2, GetShowModeType(0, 0, 0, 3));
    // Empty description and note add no lines of their own, leaving just the support text. When
    // both are given, the description leads and the other parts follow, each on its own line after
    // a dash.
    EXPECT_TRUE(GetObjectTypeTooltip(2, CString(), CString()) == u"HTML5 : P, Hybrid : P");
    EXPECT_TRUE(GetObjectTypeTooltip(16, CString(u"Desc"), CString(u"Note")) ==
                u"Desc\n - HTML5 : X, Hybrid : O\n - Note");
    EXPECT_EQ(nullptr, Ti_object_safe_cast(nullptr));
    EXPECT_EQ(nullptr, Ti_object_safe_cast(dataset.Get()));
    EXPECT_EQ(0, IsVisibleObject(static_cast<Cy_Object*>(nullptr)));
}

} // namespace

namespace {

TEST(CTiObject, PositionAttributesFollowTheEngineObject)
{
    Cy_ObjectPtrT<Cy_Button> button(new Cy_Button());
    for (auto [name, value] : {std::pair{"left", "12"}, {"top", "34"}, {"width", "56"}, {"height", "78"}})
        ASSERT_GE(button->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    // The element starts out disagreeing with the button, left being 1 against 12, so a copy that
    // did not happen would show. The text attribute is there to prove that other attributes are
    // left alone.
    TiTestDoc doc("<Button id=\"b\" left=\"1\" right=\"9\" text=\"t\"/>");
    Cy_ObjectPtrT<CTiObject> item(new CTiObject(doc.Root(), nullptr, nullptr, "b", 40, button.Get(), 0));
    // The value passed in is not parsed. Setting position1 makes the item take the sides from its
    // engine object, which turns left from 1 into 12.
    EXPECT_EQ(1, item->SetAttrStr("position1", "ignored"));
    Cy_XmlNode element(doc.Root());
    for (const char* side : {"left", "top", "width", "height", "right", "bottom"}) {
        Cy_Variant value;
        ASSERT_GE(button->GetProperty(Cy_XString(side), value), 0) << side;
        Cy_XString text = value.ToString();
        // The raw element can give null for a missing attribute, so null is treated as empty and
        // compared with the engine's text.
        const char* attribute = element.GetAttrStr(side);
        EXPECT_STREQ(text, attribute ? attribute : "") << side;
    }
    EXPECT_STREQ("12", element.GetAttrStr("left"));
    EXPECT_STREQ("t", element.GetAttrStr("text"));
}

TEST(CTiObject, LayoutsFollowTheFormsFormat)
{
    // The version on the FDL root decides where a new layout goes: 1.3 and a missing version put
    // it directly under the Div, while 1.4 puts it under a Layouts element.
    struct Row {
        const char* fdl;
        const char* holder;  // the new layout's parent
    } rows[] = {
        {"<FDL version=\"1.3\"><Form id=\"f\"><Div id=\"d\"/></Form></FDL>", "Div"},
        {"<FDL><Form id=\"f\"><Div id=\"d\"/></Form></FDL>", "Div"},
        {"<FDL version=\"1.4\"><Form id=\"f\"><Div id=\"d\"/></Form></FDL>", "Layouts"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fdl);
        TiTestDoc doc(row.fdl);
        _xmlNode* form = Cy_XmlNode(doc.Root()).GetChild("Form", 0);
        _xmlNode* div = Cy_XmlNode(form).GetChild("Div", 0);
        CTiTreeCtrl tree;
        Cy_ObjectPtrT<CTiFileItem> formItem(new CTiFileItem(form, &tree, nullptr, "f", 38, nullptr, 0));
        HTREEITEM formTreeItem = tree.InsertItem("f", 38, formItem.Get(), nullptr);
        formItem->SetLoadSuccess(1);
        Cy_ObjectPtrT<CTiObject> divItem(
            new CTiObject(div, &tree, tree.InsertItem("d", 40, nullptr, formTreeItem), "d", 40, nullptr, 0));
        _xmlNode* layout = AppendLayoutNode(divItem.Get());
        // A fatal check, because the next line reads layout->parent.
        ASSERT_NE(nullptr, layout);
        EXPECT_STREQ(row.holder, Cy_XmlNode(layout->parent).GetName());
        EXPECT_EQ(1, RemoveLayoutNode(divItem.Get(), layout));
        // With 1.4 this also shows that whatever remains of the holder does not count as a layout.
        EXPECT_EQ(nullptr, GetChildLayoutNode(div, 0));
    }
    Cy_ObjectPtrT<CTiObject> loose(new CTiObject);
    EXPECT_EQ(nullptr, AppendLayoutNode(loose.Get()));
}

} // namespace
