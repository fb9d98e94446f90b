// The type-definition editor over the IDE's own frame and project pane,
// on a copy of the orders sample opened as File > Open Project opens it:
// OK writes the file, releases the lock, shows the new service in the
// tree, keeps its project entry, and the default engine finds it; a
// renamed component is renamed in the tree and the toolbox's list; a
// deleted component used by a form stays while the confirmation has no
// window to say yes. With the windows answered, every tab edited once
// writes the same type definition as the model's own end to end.
#include "lumide/assembly/TypedefAssembly.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/rename/model/CQDRenameLists.h"
#include "lumide/typedef/model/CQDServiceFolderOp.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "tests/assembly/IdeProjectScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TypedefAssemblyTest : public ide_project_scene::IdeProjectScene {
protected:
    void TearDown() override
    {
        lumide::rename::CQDRenameLists::Instance().ClearRenames();
        (void)SetFileItemOption(CQDOptionsFileItem::GetInstance(), Cy_XString("baselibpath"), Cy_XString(""));
        IdeProjectScene::TearDown();
    }
};

TEST_F(TypedefAssemblyTest, OkReachesTheFileTheTreeAndTheEngine)
{
    const std::string project = Folder("orders");
    fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project, fs::copy_options::recursive);
    ASSERT_NE(OpenApplication(project + "/start.jadl"), nullptr);
    lumide::TypedefDialogs dialogs;
    std::unique_ptr<lumide::FrameTypedefHost> host = lumide::MakeFrameTypedefHost(dialogs);
    ASSERT_NE(host, nullptr);
    std::unique_ptr<CQDTypedefEdit> edit = host->OpenEditor();
    ASSERT_NE(edit, nullptr);
    const std::string path = project + "/td.xml";
    EXPECT_FALSE(edit->IsReadOnly());
    EXPECT_EQ(CQDFileLockManager::GetInstance()->IsLocked(Cy_XString(path.c_str())), 1);

    ASSERT_GE(edit->Services().OnAdd({"Docs", "file", "./docs/", "txt", true}), 0);
    ASSERT_GE(edit->Services().OnAdd({"Data", "bs", "./data/", "", false}), 0);
    int chart = -1;
    for (size_t i = 0; i < edit->Objects().Rows().size(); ++i)
        if (edit->Objects().Rows()[i].cells[CQDTDObjects::kId] == "Chart")
            chart = static_cast<int>(i);
    ASSERT_GE(chart, 0);
    edit->Objects().DeleteSelected({chart});
    int tab = -1;
    for (size_t i = 0; i < edit->Objects().Rows().size(); ++i)
        if (edit->Objects().Rows()[i].cells[CQDTDObjects::kId] == "Tab")
            tab = static_cast<int>(i);
    ASSERT_TRUE(edit->Objects().OnCellEdited(tab, CQDTDObjects::kId, "MyTab"));
    EXPECT_EQ(edit->OnOk(), CQDTypedefEdit::kClosedOk);

    const std::string written = Bytes(path);
    EXPECT_NE(written.find(R"(<Service prefixid="Docs" type="file" url="./docs/"/>)"), std::string::npos) << written;
    EXPECT_NE(written.find(R"(id="Chart")"), std::string::npos) << "no window said yes to deleting a used id";
    EXPECT_NE(written.find("<Update/>"), std::string::npos);
    EXPECT_EQ(CQDFileLockManager::GetInstance()->IsLocked(Cy_XString(path.c_str())), 0);
    EXPECT_TRUE(fs::is_directory(project + "/docs"));

    lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->FindTopItemByText("Docs"), nullptr);
    EXPECT_NE(model->FindProjectServiceElement("Docs", false), nullptr);
    auto& tree = model->GetTree();
    HTREEITEM data = model->FindTopItemByText("Data");
    ASSERT_NE(data, nullptr);
    auto* dataItem = dynamic_cast<CTiFileItem*>(tree.GetItemData(data));
    ASSERT_NE(dataItem, nullptr);
    ASSERT_NE(dataItem->GetFile(), nullptr);
    EXPECT_EQ(std::string(dataItem->GetFile()->GetFileFullPath().GetString()), project + "/Data.jds")
        << "a bs service's item stands for its file";
    HTREEITEM folder = nullptr;
    for (HTREEITEM child = tree.GetChildItem(model->GetTypedefItem()->GetTreeItem()); child;
         child = tree.GetNextSiblingItem(child))
        if (tree.GetItemType(child) == lumide::project::kItemComponentFolder)
            folder = child;
    ASSERT_NE(folder, nullptr);
    EXPECT_NE(tree.FindChildByLabel(folder, "MyTab"), nullptr);
    EXPECT_EQ(tree.FindChildByLabel(folder, "Tab"), nullptr) << "renamed, not added beside";
    bool listed = false;
    for (int i = 0; i < model->GetComponentList().GetCount(); ++i)
        listed = listed || std::string(model->GetComponentList().Items(i)->id.GetString()) == "MyTab";
    EXPECT_TRUE(listed) << "the toolbox's list follows the edited components";
    Cy_TypeDefinitionContext* context = Frame()->GetPlatformGlobalTools().GetTypeDefinitionContext();
    ASSERT_NE(context, nullptr);
    EXPECT_NE(context->GetService(Cy_XString("Docs")), nullptr);
}

// The editor's windows as the user answers them: the module chosen, the
// deletion confirmed, the service folder moved.
class AnsweringDialogs : public lumide::TypedefDialogs {
public:
    std::string module;
    std::vector<std::string> confirmed;
    bool ChooseModuleFile(const std::string&, std::string& path) override
    {
        path = module;
        return true;
    }
    bool ConfirmDeletedIds(const std::vector<std::pair<std::string, std::vector<std::string>>>& uses,
                           std::vector<std::string>&) override
    {
        for (const auto& use : uses)
            confirmed.push_back(use.first);
        return true;
    }
    int AskServiceUrlChange(const CQDServiceFolderOp&) override { return CQDServiceFolderOp::kMove; }
};

int RowOf(CQDTDObjects& objects, const char* id)
{
    for (size_t i = 0; i < objects.Rows().size(); ++i)
        if (objects.Rows()[i].cells[CQDTDObjects::kId] == id)
            return static_cast<int>(i);
    return -1;
}

// Every tab edited once over the IDE's project pane, as the model's own
// end to end does over a recording host: the written type definition is
// the same file, and the project file and the moved folder follow.
TEST_F(TypedefAssemblyTest, OrdersEditedThroughTheIdeEndAsTheModelSays)
{
    const std::string project = Folder("orders");
    fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project, fs::copy_options::recursive);
    ASSERT_NE(OpenApplication(project + "/start.jadl"), nullptr);
    const std::string library = Folder("lib");
    fs::create_directories(library + "/component");
    std::ofstream(library + "/component/Extra.json") << "{\"name\": \"Extra\"}";
    ASSERT_EQ(SetFileItemOption(CQDOptionsFileItem::GetInstance(), Cy_XString("baselibpath"),
                                Cy_XString(library.c_str())),
              1);
    AnsweringDialogs dialogs;
    dialogs.module = library + "/component/Extra.json";
    std::unique_ptr<lumide::FrameTypedefHost> host = lumide::MakeFrameTypedefHost(dialogs);
    ASSERT_NE(host, nullptr);
    std::unique_ptr<CQDTypedefEdit> edit = host->OpenEditor();
    ASSERT_NE(edit, nullptr);

    ASSERT_TRUE(edit->Modules().AddModule(-1));
    ASSERT_TRUE(edit->Objects().OnCellEdited(RowOf(edit->Objects(), "Tab"), CQDTDObjects::kId, "MyTab"));
    edit->Objects().DeleteSelected({RowOf(edit->Objects(), "Chart")});
    ASSERT_EQ(edit->Services().OnAdd({"Docs", "file", "./docs/", "txt;md", true}), 3);
    ASSERT_TRUE(edit->Services().OnCellEdited(0, CQDTDServices::kUrl, "pages/"));
    ASSERT_EQ(edit->Update().Add(CQDTDUpdate::kSystemTypes, {"Windows", "http://updates.example/orders/"}), 0);
    ASSERT_EQ(edit->Update().Add(CQDTDUpdate::kResources, {"Object", "orders.zip", "lib/", "1.0", "true", "orders"}),
              0);
    EXPECT_EQ(edit->OnOk(), CQDTypedefEdit::kClosedOk);

    EXPECT_EQ(Bytes(project + "/td.xml"), Bytes(std::string(LUM_IDE_FIXTURES) + "/typedef/orders/td.xml"));
    EXPECT_EQ(Bytes(project + "/start.jprj"), Bytes(std::string(LUM_IDE_FIXTURES) + "/typedef/orders/ide-start.jprj"));
    EXPECT_EQ(dialogs.confirmed, std::vector<std::string>{"Chart"});
    EXPECT_TRUE(fs::exists(project + "/pages/list.jfdl"));
    EXPECT_FALSE(fs::exists(project + "/forms"));
    lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->FindTopItemByText("Docs"), nullptr);
    HTREEITEM updates = nullptr;
    auto& tree = model->GetTree();
    for (HTREEITEM child = tree.GetChildItem(model->GetTypedefItem()->GetTreeItem()); child;
         child = tree.GetNextSiblingItem(child))
        if (tree.GetItemType(child) == lumide::project::kItemUpdateFolder)
            updates = child;
    ASSERT_NE(updates, nullptr);
    EXPECT_NE(tree.FindChildByLabel(updates, "Windows"), nullptr);
}

// A deleted user component's registered file goes back to a plain file
// of its service.
TEST_F(TypedefAssemblyTest, DeletedUserComponentLeavesAPlainFile)
{
    const std::string project = Folder("orders");
    fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project, fs::copy_options::recursive);
    std::string td = Bytes(project + "/td.xml");
    td.replace(td.find("  </Components>"), 0,
               "    <Component id=\"Mine\" type=\"Script\" classname=\"Mine\" module=\"Form::mine.jjs\"/>\n");
    std::ofstream(project + "/td.xml", std::ios::binary | std::ios::trunc) << td;
    std::ofstream(project + "/forms/mine.jjs") << "<Script type=\"vexlang5.0\"><![CDATA[]]></Script>";
    ASSERT_NE(OpenApplication(project + "/start.jadl"), nullptr);
    lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
    ASSERT_NE(model, nullptr);
    auto& tree = model->GetTree();
    auto fileItem = [&]() -> HTREEITEM {
        HTREEITEM form = model->FindTopItemByText("Form");
        return form != nullptr ? tree.FindChildByLabel(form, "mine") : nullptr;
    };
    ASSERT_NE(fileItem(), nullptr);
    EXPECT_EQ(tree.GetItemType(fileItem()), lumide::project::kItemScriptComponent);

    lumide::TypedefDialogs dialogs;
    std::unique_ptr<lumide::FrameTypedefHost> host = lumide::MakeFrameTypedefHost(dialogs);
    ASSERT_NE(host, nullptr);
    std::unique_ptr<CQDTypedefEdit> edit = host->OpenEditor();
    ASSERT_NE(edit, nullptr);
    edit->Objects().DeleteSelected({RowOf(edit->Objects(), "Mine")});
    EXPECT_EQ(edit->OnOk(), CQDTypedefEdit::kClosedOk);
    ASSERT_NE(fileItem(), nullptr);
    EXPECT_EQ(tree.GetItemType(fileItem()), lumide::project::kItemScript);
    auto* file = dynamic_cast<CTiFileItem*>(tree.GetItemData(fileItem()));
    ASSERT_NE(file, nullptr);
    ASSERT_NE(file->GetFile(), nullptr);
    EXPECT_EQ(std::string(file->GetFile()->GetFileFullPath().GetString()), project + "/forms/mine.jjs");
}

}  // namespace
