// The small item kinds and the basic component list, over small element
// tables and the real type definition of a design-mode engine.
#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiSmallItems.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "tests/TiDesignForm.h"
#include "tests/TiTestObjects.h"
#include "tests/project/TiProjectTestFolder.h"

#include <gtest/gtest.h>

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <string>
#include <vector>

namespace {

// Checks small project items and the component list by reading their property rows, writing values
// through properties or setters, and looking at the XML element to see where each value went.
// RowNames and ExpectLeadingRows turn an item's property map into lists that can be compared by
// order, flags and group. Most items sit on elements of a document declared before them, so the
// element outlasts the item. The component list is tested for its image choice and for its lookups
// by number, id and class name.
std::vector<std::string> RowNames(const Cy_Object& item)
{
    std::vector<std::string> names;
    for (int i = 0; i < item.GetObjPropMapCount(); ++i)
        names.push_back(item.GetObjPropInfo(i)->item.name);
    return names;
}

// The first rows of a map, with the flag word and group each must carry.
void ExpectLeadingRows(const Cy_Object& item, const std::vector<std::string>& first, uint32_t flags, int group)
{
    std::vector<std::string> names = RowNames(item);
    // Fatal, because the next line would otherwise step past the end of a shorter list. It leaves
    // this helper alone; the calling test carries on.
    ASSERT_GE(names.size(), first.size());
    // Just the leading rows are compared, so a map may have more rows after these.
    EXPECT_EQ(first, std::vector<std::string>(names.begin(), names.begin() + first.size()));
    for (const std::string& name : first) {
        const _MAP_OBJPROP_INFO* row = item.FindObjPropInfo(name.c_str());
        ASSERT_NE(nullptr, row) << name;
        EXPECT_EQ(flags, row->info.flags) << name;
        EXPECT_EQ(group, row->info.category) << name;
    }
    // The count itself is one past the last index, and must give null instead of a row.
    EXPECT_EQ(nullptr, item.GetObjPropInfo(item.GetObjPropMapCount()));
}

// The order matters, since the list is compared as the start of a map.
const std::vector<std::string> kFileRows = {"filename",     "filepath", "filetype",
                                            "lastmodified", "readonly", "sourcecontrol"};

TEST(CTiSmallItems, VariableRowsReadAndWriteTheEntry)
{
    TiTestDoc doc("<GlobalVariables><v id=\"a\" usecookie=\"TRUE\" initval=\"1\"/></GlobalVariables>");
    Cy_ObjectPtrT<CTiVariableItem> variable(
        new CTiVariableItem(TiElementChildAt(doc.Root(), 0), nullptr, nullptr, "a", 40, nullptr, 127));
    ExpectLeadingRows(*variable, {"id", "initval", "usecookie"}, 0x20, 15);
    EXPECT_EQ(nullptr, variable->FindObjPropInfo("filename"));
    Cy_Object& object = *variable;
    Cy_Variant value;
    ASSERT_GE(object.GetProperty(Cy_XString("usecookie"), value), 0);
    // The attribute says "TRUE" in capitals and still reads as true. Writing false below stores
    // the lower-case word in the element.
    EXPECT_EQ(1, value.ToBoolean());
    ASSERT_GE(object.GetProperty(Cy_XString("initval"), value), 0);
    EXPECT_STREQ("1", value.ToString());
    ASSERT_GE(object.SetProperty(Cy_XString("usecookie"), Cy_Variant(false)), 0);
    ASSERT_GE(object.SetProperty(Cy_XString("id"), Cy_Variant(Cy_XString("b"))), 0);
    Cy_XmlNode entry(variable->GetNode());
    EXPECT_STREQ("false", entry.GetAttrStr("usecookie"));
    EXPECT_STREQ("b", entry.GetAttrStr("id"));
}

TEST(CTiSmallItems, ImageAndThemeShowTheFileRows)
{
    Cy_ObjectPtrT<CTiImageItem> image(new CTiImageItem);
    Cy_ObjectPtrT<CTiThemeItem> theme(new CTiThemeItem);
    Cy_ObjectPtrT<CTiFileItem> file(new CTiFileItem);
    // The casts give both pointers one type, which the braced list needs to be deduced.
    for (const Cy_Object* item : {static_cast<Cy_Object*>(image.Get()), static_cast<Cy_Object*>(theme.Get())}) {
        SCOPED_TRACE(item->GetTypeName());
        ExpectLeadingRows(*item, kFileRows, 0x40, 15);
        // Comparing the whole lists goes further than the leading rows: neither item adds a row to
        // those of a plain file item.
        EXPECT_EQ(RowNames(*file), RowNames(*item));
        EXPECT_STREQ("last modify date", item->FindObjPropInfo("lastmodified")->info.helpText);
        EXPECT_STREQ("source control status", item->FindObjPropInfo("sourcecontrol")->info.helpText);
        EXPECT_STREQ("0", item->FindObjPropInfo("readonly")->info.defaultText);
    }
}

TEST(CTiSmallItems, GroupRowsAreItsAttributesOnly)
{
    TiTestDoc doc("<Group componentpath=\"./comps/\" version=\"2\"/>");
    Cy_ObjectPtrT<CTiCompGroupItem> group(new CTiCompGroupItem(doc.Root(), nullptr, nullptr, "g", 51, nullptr, 0));
    // Open succeeds for this path, and the values read below are still the ones in the element, so
    // the group does not depend on a file being there.
    EXPECT_EQ(1, group->Open(Cy_XString("/nowhere"), 5));
    ExpectLeadingRows(*group, {"componentpath", "version"}, 0, 8);
    for (const std::string& name : kFileRows)
        EXPECT_EQ(nullptr, group->FindObjPropInfo(name.c_str())) << name;
    // The row's default text is empty although the element holds "2"; default and current value
    // are kept apart.
    EXPECT_STREQ("", group->FindObjPropInfo("version")->info.defaultText);
    EXPECT_STREQ("./comps/", group->get_componentpath());
    Cy_Object& object = *group;
    Cy_Variant value;
    ASSERT_GE(object.GetProperty(Cy_XString("version"), value), 0);
    EXPECT_STREQ("2", value.ToString());
    ASSERT_GE(object.SetProperty(Cy_XString("componentpath"), Cy_Variant(Cy_XString("../other/"))), 0);
    // One value is written through the property and the other through its setter. Both must end up
    // in the same element, which is why one is read from the document and one from the getter.
    group->set_version("3");
    EXPECT_STREQ("../other/", Cy_XmlNode(doc.Root()).GetAttrStr("componentpath"));
    EXPECT_STREQ("3", group->get_version());
    EXPECT_FALSE(group->IsInstanceOf("TiFileItem"));
}

TEST(CTiSmallItems, VariableCookie)
{
    TiTestDoc doc("<GlobalVariables><v id=\"a\" usecookie=\"TRUE\" initval=\"1\"/></GlobalVariables>");
    Cy_ObjectPtrT<CTiVariableItem> variable(
        new CTiVariableItem(TiElementChildAt(doc.Root(), 0), nullptr, nullptr, "a", 40, nullptr, 127));
    EXPECT_EQ(1, variable->get_usecookie());
    // Among the values tried, 1 alone means true: 2 is written as "false" and reads back as 0,
    // unlike the usual nonzero test.
    struct Row {
        int set;
        const char* written;
        int read;
    } rows[] = {{1, "true", 1}, {2, "false", 0}, {0, "false", 0}};
    for (const Row& row : rows) {
        variable->set_usecookie(row.set);
        EXPECT_STREQ(row.written, Cy_XmlNode(variable->GetNode()).GetAttrStr("usecookie")) << row.set;
        EXPECT_EQ(row.read, variable->get_usecookie());
    }
    EXPECT_STREQ("a", variable->get_id());
    variable->set_initval("7");
    EXPECT_STREQ("7", variable->get_initval());
    // With no element behind it, the item answers with an empty id and 0.
    Cy_ObjectPtrT<CTiVariableItem> loose(new CTiVariableItem);
    EXPECT_STREQ("", loose->get_id());
    EXPECT_EQ(0, loose->get_usecookie());
}

TEST(CTiSmallItems, DatasetColumns)
{
    // The second column element is in lower case on purpose: both spellings must become rows, in
    // document order.
    TiTestDoc doc("<ds id=\"d\"><ColumnInfo><Column id=\"a\"/><column id=\"b\"/></ColumnInfo></ds>");
    CTiTreeCtrl tree;
    HTREEITEM item = tree.InsertItem("d", 12, nullptr, nullptr);
    Cy_ObjectPtrT<CTiDatasetItem> dataset(new CTiDatasetItem(doc.Root(), &tree, item, "d", 12, nullptr, 127));
    dataset->RefreshColumnList();
    HTREEITEM first = tree.GetChildItem(item);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ("a", tree.GetItemText(first));
    EXPECT_EQ(14, tree.GetItemType(first));
    EXPECT_STREQ("b", tree.GetItemText(tree.GetNextSiblingItem(first)));

    // A refresh on an element without ColumnInfo must clear the rows of the previous one, not
    // leave a and b standing.
    TiTestDoc bare("<ds id=\"d\"><Rows/></ds>");
    dataset->SetNode(bare.Root());
    dataset->RefreshColumnList();
    EXPECT_EQ(nullptr, tree.GetChildItem(item));
    // bare is declared after dataset and so is destroyed before it. Clearing the node keeps the
    // item from pointing into a document that has ended.
    dataset->SetNode(nullptr);
}

TEST(CTiSmallItems, ImageFileAndStamp)
{
    TiProjectTestFolder folder("tiimage");
    const std::string path = folder.Write("Images/logo.png", "png");
    // Gives the file a known time, so the stamp can be compared exactly. touch reads the text as
    // local time and the expected 20140305070809 has the same digits, so the stamp is local time
    // too. Were the command to fail, the file would keep its creation time.
    ASSERT_EQ(0, std::system(("touch -d '2014-03-05 07:08:09' '" + path + "'").c_str()));
    Cy_ObjectPtrT<CTiImageItem> image(new CTiImageItem);
    // A missing file gives 0 and leaves the item without a file object.
    EXPECT_EQ(0, image->SetImageFile(folder.Path("none.png").c_str()));
    EXPECT_EQ(nullptr, image->GetFile());
    ASSERT_EQ(1, image->SetImageFile(path.c_str()));
    CTiFile* held = image->GetFile();
    std::string other = path;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : other)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(0, image->SetImageFile(other.c_str()));  // the same path in another case
    // The 0 above means nothing changed, not that the file was missing: the item keeps the same
    // file object instead of making a new one.
    EXPECT_EQ(held, image->GetFile());
    EXPECT_STREQ("20140305070809", image->get_lastmodified());
    EXPECT_STREQ("logo", image->get_filename());
    EXPECT_STREQ("png", image->get_filetype());

    Cy_ObjectPtrT<CTiThemeItem> theme(new CTiThemeItem);
    EXPECT_EQ(0, theme->IsExtern());
    EXPECT_TRUE(theme->IsInstanceOf("TiImageItem"));

    CTiStatementItem statement(nullptr, nullptr, nullptr, "q", 60);
    EXPECT_STREQ("", statement.GetQueryStr());
    statement.SetQueryStr("select 1");
    EXPECT_STREQ("select 1", statement.GetQueryStr());
}

TEST(CTiSmallItems, ComponentInfo)
{
    TiTestDoc doc("<Component type=\"JavaScript\" id=\"Button\" classname=\"lumetra.Button\" version=\"1\"/>");
    Cy_ObjectPtrT<CTiCompInfoItem> info(new CTiCompInfoItem(doc.Root(), nullptr, nullptr, "Button", 50, nullptr, 0));
    EXPECT_EQ(1, info->Open(Cy_XString("/nowhere"), 5));
    EXPECT_EQ(4, info->IsOpAvailable(4));
    // The id does not change through its setter and stays "Button", whereas classname takes its
    // new value.
    info->set_id("Other");
    EXPECT_STREQ("Button", info->get_id());
    info->set_classname("lumetra.Other");
    EXPECT_STREQ("lumetra.Other", info->get_classname());
    EXPECT_STREQ("JavaScript", info->get_type());
    EXPECT_STREQ("", info->get_module());

    // Its rows first, then the file item's.
    std::vector<std::string> names;
    for (int i = 0; i < info->GetObjPropMapCount(); ++i)
        names.push_back(info->GetObjPropInfo(i)->item.name);
    const std::vector<std::string> first = {"id",       "version",  "classname", "type",     "module",
                                            "filename", "filepath", "filetype",  "lastmodified", "readonly",
                                            "sourcecontrol"};
    ASSERT_GE(names.size(), first.size());
    EXPECT_EQ(first, std::vector<std::string>(names.begin(), names.begin() + first.size()));
    ASSERT_NE(nullptr, info->FindObjPropInfo("lastmodified"));
    // Tests the one bit, so other flags on the row do not matter here.
    EXPECT_EQ(0x40u, info->FindObjPropInfo("lastmodified")->info.flags & 0x40u);
    EXPECT_STREQ("last modify date", info->FindObjPropInfo("lastmodified")->info.helpText);
    Cy_Variant value;
    ASSERT_GE(info->GetProperty(Cy_XString("classname"), value), 0);
    EXPECT_STREQ("lumetra.Other", value.ToString());
}

TEST(CBasicCompList, EntriesAndImages)
{
    TiTestDoc doc(R"(<Components>
      <Component id="UF" type="UserForm" classname="user.Form"/>
      <Component id="Button" type="JavaScript" classname="lumetra.Button"/>
      <Component id="Five" type="JavaScript" classname="x.Five"/>
      <Component id="U18" type="userform" classname="u.Eighteen"/>
      <Module url="x"/>
    </Components>)");
    TiTestDoc info(R"(<Info><None/><None/><I image="5"/><I image="18"/></Info>)");
    CBasicCompList list;
    // Without an information element the image is 18, or 31 for a user form. An image of 5 is
    // taken as given. The last entry states 18 but is a user form, spelled in lower case, and
    // still gets 31, so for that type 18 is replaced.
    struct Row {
        int image;
    } rows[] = {{31}, {18}, {5}, {31}};
    for (int i = 0; i < 4; ++i) {
        _xmlNode* information = TiElementChildAt(info.Root(), i);
        ASSERT_EQ(i, list.AddComponent(TiElementChildAt(doc.Root(), i), i < 2 ? nullptr : information, i));
        EXPECT_EQ(rows[i].image, list.Items(i)->imageIndex) << i;
        EXPECT_EQ(rows[i].image, list.Items(i)->imageIndex2);
    }
    // The fifth child is a Module, not a Component: it is refused with -1 and the count stays at
    // 4.
    EXPECT_EQ(-1, list.AddComponent(TiElementChildAt(doc.Root(), 4), nullptr, 0));
    EXPECT_EQ(4, list.GetCount());
    // Numbers map to entries from 21001 upwards, so 21001 is index 0 and 21004 is index 3. Those
    // on either side, 21000 and 21005, give -1.
    EXPECT_EQ(-1, list.GetImageIndex(21000u));
    EXPECT_EQ(31, list.GetImageIndex(21001u));
    EXPECT_EQ(31, list.GetImageIndex(21004u));
    EXPECT_EQ(-1, list.GetImageIndex(21005u));
    // The class name is matched without regard to case here, while the id lookup on the next line
    // is exact, so "button" does not find "Button".
    EXPECT_EQ(18, list.GetImageIndex("LUMETRA.BUTTON"));
    EXPECT_EQ(nullptr, list.FindComponent("button"));
    EXPECT_NE(nullptr, list.FindComponentByName("lumetra.Button"));

    CBasicCompList shared(list);
    shared.ClearComponent();
    // After clearing, index 0 is already past the end, and the list answers with null.
    EXPECT_EQ(nullptr, shared.Items(0));
}

TEST(CBasicCompList, TagNames)
{
    TiDesignForm form;
    // Fatal, since the objects looked up below exist once the form has opened.
    ASSERT_TRUE(form.Open(R"(<FDL version="1.3"><Form id="main"><Layout><Button id="b"/></Layout></Form></FDL>)"));
    CBasicCompList list;
    // A null object gives an empty name, not a null string.
    EXPECT_STREQ("", list.GetObjectTagName(nullptr));
    EXPECT_STREQ("Form", list.GetObjectTagName(form.Form()));
    EXPECT_STREQ("Button", list.GetObjectTagName(form.Find("b")));  // no type definition: the class name
}

} // namespace
