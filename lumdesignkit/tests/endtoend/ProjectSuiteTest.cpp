// A whole fixture project end to end, headless: the project, application
// (main frame, frame set, child frames), two forms, type definition with a
// service served from loopback, and global variables with an image group
// open as the tree a project pane builds. A scripted run renames a
// component, changes its style per pseudo state, adds an event stub, moves
// a frame and edits a global variable; everything is saved, undone back
// to the save point (the form designer's replay stood in for by the test)
// and saved again: every file equals the fixture byte for byte, xmllint
// accepts every file written, and the pane's message log is the expected
// sequence.
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiServiceItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "tests/TiDesignForm.h"
#include "tests/TiLoopbackService.h"
#include "tests/TiRecordingWindow.h"
#include "tests/TiXmlLint.h"
#include "tests/project/TiProjectTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"app.jprj", "app.jadl", "typedef.xml", "globals.xml", "Base/f1.jfdl", "Base/f2.jfdl"};

// The form designer's replay of its own property and script actions, as
// the test stands in for it: the pending group is locked meanwhile.
void ReplayDesignerGroup(CTiFDLItem& form, CTiUndoItem& group, bool undo)
{
    form.LockUndo();
    for (int n = group.Count(), k = 0; k < n; ++k) {
        const int i = undo ? n - 1 - k : k;
        if (group.GetAction(i) == 7) {
            TiSetCData(TiFindChild(form.GetNode(), "Script"), group.GetXmlValue(i, undo));
            continue;
        }
        const Cy_XString name = group.GetXmlAttrID(i, undo);
        const Cy_XString value = group.GetXmlAttrVal(i, undo);
        std::string path = group.GetIDList(i).GetString();
        std::string id = path.substr(path.rfind('.') + 1);
        if (name.CompareNoCase("id") == 0 && undo)
            id = group.GetXmlAttrVal(i, 0).GetString();  // the object carries its new name
        CTiTreeCtrl* tree = form.GetTreeCtrl();
        CTiObject* item = tree->GetItemData(tree->GetChildItem(form.GetTreeItem(), QD_ITEM_COMPONENT, id.c_str(), 1));
        ASSERT_NE(item, nullptr) << id;
        if (name.CompareNoCase("style") == 0) {
            item->GetObject()->SetProperty(Cy_XString("style"), Cy_Variant(value));
            if (value.IsEmpty())
                item->DelAttrStr("style");
            else
                item->SetAttrStr("style", value);
        } else
            ASSERT_GE(item->SetProperty(name, Cy_Variant(value), nullptr, 1, "", nullptr), 0) << name.GetString();
    }
    form.UnlockUndo();
}

TEST(ProjectSuite, EditSaveUndoSave)
{
    TiProjectTestFolder folder("tisuite");
    const fs::path root = folder.Path("");
    fs::copy(LUM_DESIGNKIT_FIXTURES "/suite", root, fs::copy_options::recursive);
    std::map<std::string, std::string> fixture;
    for (const char* name : kFiles)
        fixture[name] = TiProjectTestFolder::Read(folder.Path(name));

    TiDesignForm design;  // the engine in design mode; resets the window layer first
    TiRecordingWindow pane;
    CTiTreeCtrl tree;
    ASSERT_TRUE(tree.Create(DWORD(WS_CHILD) | TVS_HASBUTTONS, CRect(0, 0, 200, 300), CWnd::FromHandle(pane.Handle()), 1));
    auto path = [&](const char* name) { return Cy_XString(folder.Path(name).c_str()); };

    // The tree a project pane builds.
    HTREEITEM projectTree = tree.InsertItem("app", QD_ITEM_PROJECT, nullptr, nullptr);
    Cy_ObjectPtrT<CTiProjectItem> project(new CTiProjectItem(nullptr, &tree, projectTree, "app", 0, nullptr, nullptr, 127));
    tree.SetItemData(projectTree, project.Get());
    ASSERT_EQ(1, project->Open(path("app.jprj"), 127));

    HTREEITEM adlTree = tree.InsertItem("ADL 'app'", QD_ITEM_ADL, nullptr, projectTree);
    Cy_ObjectPtrT<CTiADLItem> adl(new CTiADLItem(nullptr, &tree, adlTree, "ADL 'app'", QD_ITEM_ADL, nullptr, nullptr, 127));
    tree.SetItemData(adlTree, adl.Get());
    ASSERT_EQ(1, adl->Open(path("app.jadl"), 127));
    ASSERT_NE(nullptr, adl->GetProjectAdlNode(nullptr));

    HTREEITEM typedefTree = tree.InsertItem("typedef", QD_ITEM_TYPEDEF, nullptr, projectTree);
    Cy_ObjectPtrT<CTiTypedefItem> typedefs(new CTiTypedefItem(nullptr, &tree, typedefTree, "typedef", 1, nullptr, 127));
    tree.SetItemData(typedefTree, typedefs.Get());
    ASSERT_EQ(1, typedefs->Open(path("typedef.xml"), 127));

    HTREEITEM globalsTree = tree.InsertItem("globals", QD_ITEM_GLOBALVARS, nullptr, projectTree);
    Cy_ObjectPtrT<CTiGlobalvarsItem> globals(new CTiGlobalvarsItem(nullptr, &tree, globalsTree, "globals", 11, nullptr, 127));
    tree.SetItemData(globalsTree, globals.Get());
    ASSERT_EQ(1, globals->Open(path("globals.xml"), 127));
    ASSERT_NE(nullptr, globals->GetImageGroupNode(0));

    std::vector<Cy_ObjectPtrT<CTiFDLItem>> forms;
    for (const char* name : {"Base/f1.jfdl", "Base/f2.jfdl"}) {
        HTREEITEM formTree = tree.InsertItem(name, QD_ITEM_FDL, nullptr, adlTree);
        forms.emplace_back(new CTiFDLItem(nullptr, &tree, formTree, name, QD_ITEM_FDL, nullptr, 127));
        tree.SetItemData(formTree, forms.back().Get());
        ASSERT_EQ(1, forms.back()->Open(path(name), 127)) << name;
        forms.back()->SetLoadSuccess(1);
    }
    EXPECT_EQ(1, project->IsLoadSuccess());

    // The service below the type definition, served from loopback.
    _xmlNode* serviceElement = TiFindChild(TiFindChild(typedefs->GetNode(), "Services"), "Service");
    ASSERT_NE(serviceElement, nullptr);
    TiProjectTestFolder serviceFolder("tisuite-service");
    TiLoopbackService server(serviceFolder.Path("requests.log"));
    ASSERT_GT(server.Port(), 0);
    HTREEITEM serviceTree = tree.InsertItem("svc", 2, nullptr, typedefTree);
    Cy_ObjectPtrT<CTiServiceItem> service(new CTiServiceItem(serviceElement, &tree, serviceTree, "svc", 2, nullptr, 0));
    tree.SetItemData(serviceTree, service.Get());
    EXPECT_EQ(0, service->Refresh("/svc/list"));  // the fixture's port 0: nobody answers, nothing changes
    EXPECT_EQ(nullptr, tree.GetChildItem(serviceTree));
    // The live port, in memory only: the type definition is not saved.
    Cy_XmlNode(serviceElement).SetAttrStr("url", server.Base().c_str());
    service->SetDispSvcTxt("model");
    ASSERT_EQ(1, service->Refresh("/svc/list"));
    HTREEITEM domain = tree.GetChildItem(serviceTree);
    ASSERT_NE(domain, nullptr);
    EXPECT_STREQ("sales", tree.GetItemText(domain));
    EXPECT_STREQ("order", tree.GetItemText(tree.GetChildItem(domain)));
    EXPECT_EQ("/svc/list\n", server.Log());

    // The first form in design mode, bound to its item.
    CTiFDLItem& f1 = *forms[0];
    ASSERT_TRUE(design.OpenItem(&f1));
    CTiObject* button = design.Item("btn00");
    ASSERT_NE(button, nullptr);

    // The edit run.
    ASSERT_GE(button->SetProperty("id", Cy_Variant(Cy_XString("btnOK")), f1.GetUndoItem(), 1, "", nullptr), 0);
    ASSERT_GE(button->SetProperty("style", Cy_Variant(Cy_XString("color:#ff0000; :focused {color:#0000ff;}")),
                                  f1.GetUndoItem(), 1, "", nullptr),
              0);
    Cy_XString scriptBefore = TiGetText(TiFindChild(f1.GetNode(), "Script"));
    Cy_XString handler;
    ASSERT_EQ(1, f1.MakeEvent(button, "onclick", handler, false, nullptr));
    Cy_XString scriptAfter = TiGetText(TiFindChild(f1.GetNode(), "Script"));
    ASSERT_EQ(1, f1.GetUndoItem()->Add(2, __qd_action_basic{7}, scriptBefore, scriptAfter, -1));
    ASSERT_EQ(1, f1.OnUndoPoint());
    EXPECT_STREQ("btnOK_onclick", handler);

    // Move cf2 in front of cf1: removed at 1, created at 0.
    _xmlNode* frames = TiFindChild(TiFindChild(adl->GetMainFrameNode(), "FrameSet"), "Frames");
    _xmlNode* cf2 = TiElementChildAt(frames, 1);
    Cy_XString moved;
    Cy_XmlNode(cf2).SaveXML_NODECL(moved, 0);
    const std::string move = "<UndoItemList><Undo Area=\"14\" Action=\"2\" ID=\"mainframe.fs.cf2\" Sequence=\"1\">"
                             "<PreVal Type=\"XML\">" + std::string(moved.GetString()) + "</PreVal></Undo>"
                             "<Undo Area=\"14\" Action=\"1\" ID=\"mainframe.fs.cf2\" Sequence=\"0\">"
                             "<PostVal Type=\"XML\">" + std::string(moved.GetString()) + "</PostVal></Undo></UndoItemList>";
    CTiUndoItem moveGroup;
    ASSERT_EQ(1, moveGroup.LoadXML(move.c_str(), static_cast<int>(move.size())));
    adl->GetUndoItem()->AddUndoItem(&moveGroup);
    TiInsertAtPosition(frames, cf2, 0);
    ASSERT_EQ(1, adl->OnUndoPoint());

    // A global variable's initial value.
    Cy_ObjectPtrT<CTiVariableItem> variable(
        new CTiVariableItem(TiFindChild(globals->GetNode(), "Variable"), &tree, nullptr, "count", 40, nullptr, 127));
    variable->set_initval("5");
    ASSERT_EQ(1, globals->GetUndoItem()->Add(6, __qd_action_basic{3}, Cy_XString("count"), Cy_XString("initval"),
                                             Cy_XString("0"), Cy_XString("5"), -1));
    ASSERT_EQ(1, globals->OnUndoPoint());

    // Save everything edited.
    EXPECT_STREQ("f1 *", tree.GetItemText(f1.GetTreeItem()));
    for (CTiFileItem* item : std::initializer_list<CTiFileItem*>{&f1, adl.Get(), globals.Get()})
        ASSERT_EQ(1, item->Save(0)) << item->GetName();
    EXPECT_STREQ("f1", tree.GetItemText(f1.GetTreeItem()));
    const std::string edited = TiProjectTestFolder::Read(folder.Path("Base/f1.jfdl"));
    EXPECT_NE(std::string::npos, edited.find("<Button id=\"btnOK\""));
    EXPECT_NE(std::string::npos, edited.find("compid=\"btnOK\""));
    EXPECT_NE(std::string::npos, edited.find("style=\"color:#ff0000; :focused {color:#0000ff;}\""));
    EXPECT_NE(std::string::npos, edited.find("this.btnOK_onclick = function(obj:Button, e:lumetra.ClickEventInfo)"));
    EXPECT_NE(std::string::npos, TiProjectTestFolder::Read(folder.Path("app.jadl")).find(
                                     "<ChildFrame id=\"cf2\" formurl=\"Base::f2.jfdl\"/>\n            <ChildFrame id=\"cf1\""));
    EXPECT_NE(std::string::npos, TiProjectTestFolder::Read(folder.Path("globals.xml")).find("initval=\"5\""));

    // Undo back to the save point before the edits, and save again.
    CTiUndoItem* designGroup = f1.GetUndoList().GetUndoItem();
    ASSERT_NE(designGroup, nullptr);
    ReplayDesignerGroup(f1, *designGroup, true);
    f1.GetUndoList().MoveNextUndo();
    adl->Undo();
    globals->Undo();
    for (CTiFileItem* item : std::initializer_list<CTiFileItem*>{&f1, adl.Get(), globals.Get()})
        ASSERT_EQ(1, item->Save(0));

    for (const char* name : kFiles) {
        EXPECT_EQ(fixture[name], TiProjectTestFolder::Read(folder.Path(name))) << name;
        EXPECT_EQ(0, TiXmlLint(folder.Path(name))) << name;
    }
    EXPECT_EQ("1504 1504 1504 1502 1502 1502 1504 1504 1504", pane.Sequence());
    EXPECT_EQ(-1, pane.m_log[0].lParam);
    EXPECT_EQ(0, pane.m_log[6].lParam);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&f1), pane.m_log[6].wParam);
    EXPECT_EQ(1, pane.m_log[3].values[2]);  // the creation is undone first
    EXPECT_EQ(1, pane.m_log[3].values[3]);
}

} // namespace
