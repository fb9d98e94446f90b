// The fixture project end to end, headless: its form opened in design mode
// through the engine and the component library (a Button, a Div holding an
// Edit, a Tab with a Tabpage, a dataset), a tree object for every
// component, the older position attributes migrated, and one undo group
// for a move and an id change, undone and redone as the form designer
// replays it. After the undo the saved file equals the fixture byte for
// byte; xmllint accepts every file written.
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/propgrid/CTiPositionRows.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "tests/propgrid/TiGridScene.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "tests/TiTestObjects.h"
#include "tests/TiXmlLint.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <libxml/tree.h>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are, since the tests compare whole files byte for byte. A
// file that cannot be opened gives an empty string, not an error.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test the engine with the component library registered and a private copy of the
// fixture project, so tests may overwrite its files. Only Open fills m_form and m_doc; a test that
// does not call it leaves both empty.
class DesignProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        Cy_PlatformApp::SetDesignMode(1);
        // The process id keeps test processes running side by side apart; remove_all clears what
        // an earlier run with the same id may have left.
        m_folder = fs::temp_directory_path() / ("tiproject-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::copy(LUM_DESIGNKIT_FIXTURES "/project", m_folder, fs::copy_options::recursive);
        m_global = new Cy_PlatformGlobal();
        // m_global is a plain pointer, so this reference is taken by hand and given back by the
        // Release in TearDown.
        m_global->AddRef();
        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        m_library = plat::LoadModule("lumwidgets");
        ASSERT_NE(m_library, nullptr);
        ASSERT_EQ(m_global->RegisterModuleClasses(m_library), 0);
    }
    // Undoes SetUp from the users down to what they use: tree objects, form, document, engine, and
    // the module last, because its classes' code must stay loaded while objects made from them can
    // still be called. The null checks matter because gtest runs TearDown even after an ASSERT has
    // ended SetUp early.
    void TearDown() override
    {
        m_items.clear();
        if (m_form) {
            CyTestTearDownForm(*m_form);
            m_form->Destroy();
            m_form = nullptr;
        }
        m_doc = nullptr;
        if (m_global) {
            m_global->Close();
            m_global->Release();
        }
        if (m_library)
            plat::FreeModule(m_library);
        // Design mode is set through static calls, not on the engine object, so it has to be
        // cleared separately or it would outlast this test.
        Cy_PlatformApp::ClearDesignMode();
        fs::remove_all(m_folder);
        plat::headless::Reset();
    }

    // Reads the form file and builds its form in design mode.
    void Open(const std::string& path)
    {
        Cy_XString text;
        ASSERT_GT(CTiFile::ReadFile(path.c_str(), text, 65001), 0);
        m_doc = new Cy_XmlDoc();
        ASSERT_TRUE(m_doc->LoadXML(text, text.GetLength()));
        Cy_ClassObjectBase* formClass = m_global->GetClassObjectManager().Find("Form");
        ASSERT_NE(formClass, nullptr);
        // The registry creates a plain engine object; the cast yields null if the class "Form"
        // does not make a Cy_Form, and the next check stops there.
        m_form = dynamic_cast<Cy_Form*>(formClass->CreateInstanceObject());
        ASSERT_TRUE(m_form);
        m_form->SetPlatformGlobal(m_global);
        m_form->SetUrl(Cy_XString(("file://" + path).c_str()));
        // The form is built from the document kept in m_doc, the one the tests later edit and
        // save. The platform global and the URL are set before this call.
        ASSERT_EQ(m_form->LoadUrl(m_doc.Get(), nullptr, 0), 0);
    }

    // The element belongs to m_doc and is valid only as long as that document is.
    _xmlNode* FormElement() const { return Cy_XmlNode(m_doc->GetRootNode()).GetChild("Form", 0); }

    // The engine object of a dotted id below the form ("div00.edt00").
    Cy_Object* Find(const std::string& dotted) const
    {
        // Walks one id per round: "div00.edt00" looks up div00 in the form, then edt00 in div00.
        // The form's own name must not be part of the path.
        Cy_XStrArray parts;
        if (parts.Parse(dotted.c_str(), -1, ".", 0, 1, 0, 0, 1, 0) <= 0)
            return nullptr;
        Cy_Object* at = m_form.Get();
        for (int i = 0; at && i < parts.GetCount(); ++i) {
            // Only an object that has to hold a further part must be a Cy_FormBase; the last one
            // found may be of any class, as it is returned without this cast.
            auto* holder = dynamic_cast<Cy_FormBase*>(at);
            if (!holder)
                return nullptr;
            Cy_Object* next = holder->GetComponentObject(parts.GetAt(i));
            // Components without a display, such as the dataset ds1, are not among the form's
            // components and are looked for second. If both lookups fail, the loop ends and the
            // result is null.
            at = next ? next : holder->GetInvisibleObject(parts.GetAt(i), 0);
        }
        return at;
    }

    // The element of an engine object, as the project model finds it.
    _xmlNode* ElementOf(Cy_Object* object) const
    {
        // The parent element comes first because it depends on the kind of component: that of ds1
        // is the form's "Objects" element.
        return FindComponentNodeInChildList(object, FindComponentParentNode(object, FormElement(), false));
    }

    // Writes the document under a new name beside the fixture's files and returns the path. It
    // checks with EXPECT because gtest's ASSERT macros only work in functions returning void.
    std::string Save(const char* name)
    {
        Cy_XString text;
        EXPECT_EQ(1, SaveDOM(m_doc.Get(), text));
        std::string path = (m_folder / name).string();
        EXPECT_EQ(0, CTiFile::WriteFile(path.c_str(), text, 65001));
        EXPECT_EQ(0, TiXmlLint(path));
        return path;
    }

    // One property change as the designer makes it: the engine object and
    // the element, the id renaming the object.
    void Apply(Cy_Object* object, const char* name, const char* value)
    {
        // Looked up before the change, while the object's name and the element's id still agree;
        // after a rename they would differ until the last line of this function.
        _xmlNode* element = ElementOf(object);
        ASSERT_NE(element, nullptr) << object->GetName();
        if (std::string(name) == "id") {
            Cy_XString old(object->GetName());
            auto* form = dynamic_cast<Cy_FormBase*>(object->GetParentObject());
            ASSERT_NE(form, nullptr);
            // The parent finds its children by id, so it has to learn the new id along with the
            // object; otherwise Find would miss the renamed component.
            ASSERT_GE(form->ChangeChildID(old, Cy_XString(value), object), 0);
            object->SetName(value);
        } else
            (void)object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value)));
        // Saving writes the document, not the engine objects, so a change made only to the object
        // would never reach the file.
        XmlNode_SetAttrStr(element, name, value);
    }

    // Replays one action of a group (undo: the before values).
    void Replay(CTiUndoItem& group, int index, bool undo)
    {
        // Only property changes are replayed here, recorded as action 3 by the test.
        ASSERT_EQ(3, group.GetAction(index));
        std::string path = group.GetIDList(index).GetString();
        std::string name = group.GetXmlAttrID(index, undo).GetString();
        Cy_XString target = group.GetXmlAttrVal(index, undo);
        // The recorded path names the object as it was before the change.
        if (name == "id" && undo)
            path = path.substr(0, path.rfind('.') + 1) + group.GetXmlAttrVal(index, 0).GetString();
        // Undoing the rename: the recorded "main.btn00" has become "main.btnOK" above, "btnOK" is
        // left here and found, and the target value "btn00" is applied. A path without a dot stays
        // whole, since npos + 1 is 0.
        std::string below = path.substr(path.find('.') + 1);  // the form's own name first
        Cy_Object* object = Find(below);
        ASSERT_NE(object, nullptr) << path;
        Apply(object, name.c_str(), target);
    }

    fs::path m_folder;
    Cy_PlatformGlobal* m_global = nullptr;
    plat::ModuleHandle m_library = nullptr;
    Cy_ObjectPtrT<Cy_Form> m_form;
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    // Holds the references to the tree objects; the tree's item data and the test's map keep plain
    // pointers to them.
    std::vector<Cy_ObjectPtrT<CTiObject>> m_items;
};

TEST_F(DesignProject, OpenMoveRenameUndoRedo)
{
    const std::string formPath = (m_folder / "Base" / "main.jfdl").string();
    // Read before anything is saved, because the end of the test writes over this very file.
    const std::string fixture = Bytes(formPath);
    Open(formPath);
    ASSERT_EQ(1, Cy_PlatformApp::IsDesignMode());

    // The project tree: the project, its application and the form file.
    CTiTreeCtrl tree;
    Cy_ObjectPtrT<CTiObject> project(new CTiObject(nullptr, &tree, nullptr, "app", QD_ITEM_PROJECT, nullptr, 127));
    HTREEITEM projectItem = tree.InsertItem("app", QD_ITEM_PROJECT, project.Get(), nullptr);
    Cy_ObjectPtrT<CTiFileItem> formItem(
        new CTiFileItem(FormElement(), &tree, nullptr, "main", QD_ITEM_FDL, m_form.Get(), 127));
    HTREEITEM formTreeItem = tree.InsertItem("main.jfdl", QD_ITEM_FDL, formItem.Get(), projectItem);
    // The test built the form itself instead of having the item open its file, so it also sets the
    // item's load flag.
    formItem->SetLoadSuccess(1);

    // A tree object for every component, each bound to its element.
    const char* components[] = {"btn00", "div00", "div00.edt00", "tab00", "tab00.page1", "ds1"};
    std::map<std::string, CTiObject*> items;
    for (const char* dotted : components) {
        SCOPED_TRACE(dotted);
        Cy_Object* object = Find(dotted);
        ASSERT_NE(object, nullptr);
        _xmlNode* element = ElementOf(object);
        ASSERT_NE(element, nullptr);
        EXPECT_STREQ(object->GetName(), Cy_XmlNode(element).GetAttrStr("id"));
        // Every item goes directly below the form, even div00.edt00, so the full dotted id checked
        // after the loop cannot come from the nesting of the tree.
        HTREEITEM item = tree.InsertItem(object->GetName(), QD_ITEM_COMPONENT, nullptr, formTreeItem);
        m_items.emplace_back(new CTiObject(element, &tree, item, object->GetName(), QD_ITEM_COMPONENT, nullptr, 127));
        // The object is created without an engine object and bound only here; the end of the test
        // unbinds it the same way.
        m_items.back()->SetObject(object, QD_ITEM_COMPONENT);
        tree.SetItemData(item, m_items.back().Get());
        items[dotted] = m_items.back().Get();
        EXPECT_EQ(formItem.Get(), m_items.back()->GetFDLItem());
        // Nothing in the current format is left to migrate.
        EXPECT_EQ(0, CTiPositionUtil::PositionMigration(element));
    }
    EXPECT_STREQ("main.div00.edt00", items["div00.edt00"]->GetDottedID());
    EXPECT_EQ(Cy_XmlNode(FormElement()).GetChild("Objects", 0),
              FindComponentParentNode(Find("ds1"), FormElement(), false));
    EXPECT_STREQ("OK", items["btn00"]->GetAttrStr("text"));
    EXPECT_EQ(1, CheckFDL_Befroe_1_4(m_doc->GetRootNode()));
    // The version is below 1.4 although no element needed migrating, so the version alone does not
    // tell whether positions are in the older format.
    EXPECT_LT(GetFdlVersion(FormElement()), 1.4);
    // The baseline for the later comparisons: loading and saving alone change no byte, so any
    // later difference comes from an edit.
    EXPECT_EQ(fixture, Bytes(Save("unchanged.jfdl")));

    // One user operation: move the button, then change its id.
    CTiUndoItemList undoList;
    EXPECT_EQ(1, undoList.SetSavePoint());
    auto* group = new CTiUndoItem;
    Cy_Object* button = Find("btn00");
    const __qd_action_design change{3};
    // Recorded before it is applied, as the group takes the path from the object's current id.
    // Were the rename applied first, its path would read main.btnOK instead of the main.btn00
    // expected below.
    ASSERT_EQ(1, group->Add(1, change, button, "left", "10", "30", ""));
    Apply(button, "left", "30");
    ASSERT_EQ(1, group->Add(1, change, button, "id", "btn00", "btnOK", ""));
    Apply(button, "id", "btnOK");
    EXPECT_STREQ("main.btn00", group->GetIDList(1));
    undoList.AddUndoItem(group, 1);
    EXPECT_TRUE(undoList.IsModified());
    std::string moved = Bytes(Save("moved.jfdl"));
    EXPECT_NE(fixture, moved);
    EXPECT_NE(std::string::npos, moved.find("<Button id=\"btnOK\" left=\"30\""));

    // Undo: last action first, with the group locked against recording.
    CTiUndoItem* undo = undoList.GetUndoItemAndMoveNextUndo();
    ASSERT_EQ(group, undo);
    undo->Lock();
    // The order matters: the rename at index 1 goes first, because the move at index 0 is recorded
    // under main.btn00, which can be found only once the old id is back.
    for (int i = undo->Count() - 1; i >= 0; --i)
        Replay(*undo, i, true);
    // While locked, the group refuses the action and returns 0, where the same call returned 1
    // above; a replay therefore cannot record itself.
    EXPECT_EQ(0, undo->Add(1, change, button, "left", "x", "y", ""));
    undo->Unlock();
    EXPECT_FALSE(undoList.IsModified());
    // The same engine object answers to the old id again; it was renamed, not created anew.
    EXPECT_EQ(button, Find("btn00"));
    EXPECT_EQ(fixture, Bytes(Save("undone.jfdl")));

    // Redo: first action first.
    CTiUndoItem* redo = undoList.GetRedoItemAndMoveNextRedo();
    ASSERT_EQ(group, redo);
    // The move finds btn00 under its recorded path only while the rename has not yet been redone.
    for (int i = 0; i < redo->Count(); ++i)
        Replay(*redo, i, false);
    EXPECT_EQ(moved, Bytes(Save("redone.jfdl")));
    EXPECT_EQ(button, Find("btnOK"));

    // And undo once more: the file saved over the original is the fixture.
    undo = undoList.GetUndoItemAndMoveNextUndo();
    for (int i = undo->Count() - 1; i >= 0; --i)
        Replay(*undo, i, true);
    Cy_XString text;
    ASSERT_EQ(1, SaveDOM(m_doc.Get(), text));
    // The last argument is 0 here where Save passes 65001; the fixture's bytes must come out the
    // same either way.
    ASSERT_EQ(0, CTiFile::WriteFile(formPath.c_str(), text, 0));
    EXPECT_EQ(fixture, Bytes(formPath));
    EXPECT_EQ(0, TiXmlLint(formPath));

    Cy_XString undoText;
    ASSERT_EQ(1, group->SaveXML(undoText));
    EXPECT_EQ(0, TiXmlLintText(undoText.GetString()));
    // The tree and the form item are locals and go before TearDown clears m_items, so the items
    // let go of their engine objects while everything still exists.
    for (auto& item : m_items)
        item->SetObject(nullptr, QD_ITEM_COMPONENT);
}

TEST_F(DesignProject, ClassesOfTheRegistry)
{
    Cy_ClassObjectBase* button = GetClassObjectBase("Button", "", m_global, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ("Button", GetObjectClassName(button, 0));
    EXPECT_EQ(1, IsVisibleObject(button));
    // An empty name, a missing platform global and an unknown class each give null.
    EXPECT_EQ(nullptr, GetClassObjectBase("", "", m_global, 1));
    EXPECT_EQ(nullptr, GetClassObjectBase("Button", "", nullptr, 1));
    EXPECT_EQ(nullptr, GetClassObjectBase("NoSuchClass", "", m_global, 0));
    Cy_ObjectMapPtr rows = GetObjPropertyMap(button);
    EXPECT_NE(nullptr, rows->FindRow("text"));
    EXPECT_GT(CyObjMapCount(GetObjMethodMap(button)), 0);
    // Without a class the result is a null pointer, not an empty map, so callers must test it
    // before use.
    EXPECT_FALSE(GetObjPropertyMap(static_cast<Cy_ClassObjectBase*>(nullptr)));
    Cy_ClassObjectBase* dataset = GetClassObjectBase("Dataset", "", m_global, 0);
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(0, IsVisibleObject(dataset));
    // A null class also answers 1, so this result does not prove that a class was found.
    EXPECT_EQ(1, IsObjectType(static_cast<Cy_ClassObjectBase*>(nullptr)));
}

TEST_F(DesignProject, PositionsBetweenEngineAndElement)
{
    Open((m_folder / "Base" / "main.jfdl").string());
    Cy_Object* button = Find("btn00");
    ASSERT_NE(button, nullptr);
    Cy_Variant type;
    ASSERT_GE(button->GetProperty(Cy_XString("positiontype"), type), 0);

    // The element takes the object's current form and drops the other.
    TiTestDoc doc("<Button id=\"btn00\" position2=\"absolute l:1\" anchor=\"x\" positiontype=\"old\" text=\"OK\"/>");
    // The node starts with a position2, an anchor and an outdated positiontype, so the checks
    // below see both what is replaced and what is dropped.
    ASSERT_EQ(1, CTiPositionUtil::ConvertNodeByPositionType(button, doc.Root()));
    Cy_XmlNode element(doc.Root());
    // An object that reports no type counts as position1.
    Cy_XString expectedType = type.ToString().IsEmpty() ? Cy_XString("position1") : type.ToString();
    EXPECT_STREQ(expectedType, element.GetAttrStr("positiontype"));
    EXPECT_STREQ("positiontype", element.GetAttrID(element.GetAttrCount() - 1));  // written last
    EXPECT_EQ(nullptr, element.GetAttrStr(CTiPositionUtil::GetSwapPositionID(expectedType)));

    // The grid shows the element's sides, layout overrides in blue.
    CTiTreeCtrl tree;
    _xmlNode* buttonElement = ElementOf(button);
    Cy_ObjectPtrT<CTiObject> item(new CTiObject(buttonElement, &tree, nullptr, "btn00", QD_ITEM_COMPONENT, button, 0));
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    // The rows must exist before the sides are filled in, since the checks below use the results
    // of FindItem directly.
    for (const char16_t* side : {u"left", u"top", u"width", u"height", u"right", u"bottom"})
        scene.AddRow(side);
    TiTestDoc layout("<Layout left=\"99\"/>");
    ASSERT_EQ(1, CTiPositionRows::SetPositionPropBlue(item.Get(), &grid, layout.Root()));
    EXPECT_TRUE(grid.FindItem(u"left", 1)->GetValue() == u"99");
    // Windows colours hold blue in the high byte, so 0xFF0000 is blue, not red.
    EXPECT_EQ(0xFF0000u, grid.FindItem(u"left", 1)->GetValueColor());
    EXPECT_TRUE(grid.FindItem(u"top", 1)->GetValue().IsEmpty());  // the layout holds sides of its own
    EXPECT_EQ(1, grid.FindItem(u"top", 1)->GetValueColorFlag());  // the element has a top
    // Without a layout the same rows return to the element's own values: left goes from 99 to 10,
    // and its blue from the first call is reset to 0.
    ASSERT_EQ(1, CTiPositionRows::SetPositionPropBlue(item.Get(), &grid, nullptr));
    EXPECT_TRUE(grid.FindItem(u"left", 1)->GetValue() == u"10");
    EXPECT_EQ(0u, grid.FindItem(u"left", 1)->GetValueColor());
    EXPECT_EQ(0, grid.FindItem(u"right", 1)->GetValueColorFlag());
    // It has the same element as the item above but no engine object, and that alone makes the
    // call return 0.
    Cy_ObjectPtrT<CTiObject> unbound(new CTiObject(buttonElement, &tree, nullptr, "x", QD_ITEM_COMPONENT, nullptr, 0));
    EXPECT_EQ(0, CTiPositionRows::SetPositionPropBlue(unbound.Get(), &grid, nullptr));
}

// Works on the document alone and builds no form, so the migration is tested without the engine
// reading the older positions.
TEST_F(DesignProject, OlderPositionsMigrate)
{
    const std::string path = (m_folder / "Base" / "old.jfdl").string();
    Cy_XString text;
    ASSERT_GT(CTiFile::ReadFile(path.c_str(), text, 65001), 0);
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    ASSERT_TRUE(doc->LoadXML(text, text.GetLength()));
    _xmlNode* form = Cy_XmlNode(doc->GetRootNode()).GetChild("Form", 0);
    _xmlNode* layout = GetChildLayoutNode(form, 0);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(1, CheckFDL_Befroe_1_4(doc->GetRootNode()));
    EXPECT_LT(GetFdlVersion(form), 1.4);
    // Returns 1 when something was migrated, against 0 for the current elements in the first test.
    // The form is migrated by a call of its own, apart from the children of its layout.
    EXPECT_EQ(1, CTiPositionUtil::PositionMigration(form));
    // The step to the next sibling is read after the migration, so an element must be changed in
    // place and not replaced.
    for (_xmlNode* element = Cy_XmlNode(layout).GetFirstChild(); element; element = Cy_XmlNode(element).GetNext())
        EXPECT_EQ(1, CTiPositionUtil::PositionMigration(element));
    Cy_XString saved;
    ASSERT_EQ(1, SaveDOM(doc.Get(), saved));
    std::string out = saved.GetString();
    // The position attribute keeps only "absolute"; the sides become attributes of their own,
    // placed after those already there, here after text.
    EXPECT_NE(std::string::npos,
              out.find("<Button id=\"btn00\" position=\"absolute\" text=\"OK\" left=\"10\" top=\"20\" width=\"100\" "
                       "height=\"50\"/>"));
    // Units such as 10px and 50% are kept. The sides come as left, width, top, height, unlike the
    // button's left, top, width, height, so their order is not fixed.
    EXPECT_NE(std::string::npos,
              out.find("<Edit id=\"edt00\" position=\"absolute\" left=\"10px\" width=\"50%\" top=\"5\" height=\"20\"/>"));
    std::string written = (m_folder / "migrated.jfdl").string();
    ASSERT_EQ(0, CTiFile::WriteFile(written.c_str(), saved, 0));
    EXPECT_EQ(0, TiXmlLint(written));
}

} // namespace
