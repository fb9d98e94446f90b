// The project pane's save prompt as the frame answers it, over the
// program's assembly and the canvas's fixture project: a modified form
// with no view open is asked about by its path, each answer does what it
// says, and a Cancel leaves the form modified for a later save; the open
// views are asked about first, and a Cancel asks nothing more.
#include "tests/assembly/IdeProjectScene.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/views/base/CQDView.h"

#include <fstream>
#include <iterator>

namespace SavePromptSiteTest_ns {

using namespace ide_project_scene;

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SavePromptSite : public IdeProjectScene {
protected:
    // The project's form item (a child of a service), null when none.
    CTiFileItem* FormItem()
    {
        CBarProject* pane = lumide::FrameProjectPane(*Frame());
        const auto& tree = pane->GetModel().GetTree();
        for (HTREEITEM group = tree.GetChildItem(tree.GetRootItem()); group; group = tree.GetNextSiblingItem(group))
            for (HTREEITEM form = tree.GetChildItem(group); form; form = tree.GetNextSiblingItem(form))
                if (tree.GetItemType(form) == lumide::project::kItemForm)
                    return dynamic_cast<CTiFileItem*>(tree.GetItemData(form));
        return nullptr;
    }
};

TEST_F(SavePromptSite, AModifiedFormWithoutAViewIsAskedAboutByItsPath)
{
    const std::string folder = Folder("project");
    lumide::ShellProjectPort* port = OpenFixtureProject(folder);
    ASSERT_NE(nullptr, port);
    CTiFileItem* form = FormItem();
    ASSERT_NE(nullptr, form);
    const std::string path = folder + "/Base/sample.jfdl";
    const std::string before = ReadBytes(path);
    // An edit made in the project tree: the form's own undo list moved on.
    form->GetUndoList().SetSavePointLost();
    ASSERT_TRUE(form->IsModified());
    ASSERT_EQ(0, Frame()->m_viewManager.GetFrameCount());

    const struct {
        int answer;
        bool cancelled;
        bool modifiedAfter;
    } rows[] = {
        {IDCANCEL, true, true},  // nothing written, the form still to save
        {IDNO, false, true},     // left as it is
        {IDYES, false, false},   // written
    };
    for (const auto& row : rows) {
        plat::headless::ResetServices();
        plat::headless::AnswerMessageBox(row.answer);
        EXPECT_EQ(row.cancelled, port->SaveModified() == 2) << row.answer;
        const auto boxes = plat::headless::MessageBoxesShown();
        ASSERT_EQ(1u, boxes.size()) << row.answer;
        EXPECT_EQ("Save changes to \"" + path + "\"?", CString(boxes[0].text.c_str()).ToUtf8());
        EXPECT_EQ(u"Confirm", boxes[0].caption);
        EXPECT_EQ(UINT(MB_YESNOCANCEL | MB_ICONQUESTION), boxes[0].type);
        EXPECT_EQ(row.modifiedAfter, form->IsModified() != 0) << row.answer;
        if (row.modifiedAfter)
            EXPECT_EQ(before, ReadBytes(path)) << row.answer;
    }
    EXPECT_NE(before, ReadBytes(path)) << "Yes wrote the form";
    plat::headless::ResetServices();
    EXPECT_NE(2, port->SaveModified());
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty()) << "saved: nothing more to ask";
}

TEST_F(SavePromptSite, TheViewsAreAskedFirstAndACancelAsksNothingMore)
{
    const std::string folder = Folder("project");
    lumide::ShellProjectPort* port = OpenFixtureProject(folder, [](const std::string& at) {
        std::ofstream(at + "/notes.txt", std::ios::binary) << "old";
    });
    ASSERT_NE(nullptr, port);
    const std::string notes = folder + "/notes.txt";
    ASSERT_TRUE(Frame()->OpenFile(CString::FromUtf8(notes.c_str())));
    Pump();
    CQDView* view = Frame()->m_viewManager.GetViewAt(0);
    ASSERT_NE(nullptr, view);
    view->SetModified(TRUE);
    CTiFileItem* form = FormItem();
    ASSERT_NE(nullptr, form);
    form->GetUndoList().SetSavePointLost();
    const std::string formPath = folder + "/Base/sample.jfdl";
    const auto question = [](const std::string& path) { return "Save changes to \"" + path + "\"?"; };

    const struct {
        std::vector<int> answers;
        std::vector<std::string> asked;
        bool cancelled;
    } rows[] = {
        {{IDCANCEL}, {question(notes)}, true},
        {{IDNO, IDCANCEL}, {question(notes), question(formPath)}, true},
        {{IDNO, IDNO}, {question(notes), question(formPath)}, false},
    };
    for (const auto& row : rows) {
        plat::headless::ResetServices();
        for (const int answer : row.answers)
            plat::headless::AnswerMessageBox(answer);
        EXPECT_EQ(row.cancelled, port->SaveModified() == 2) << row.answers.size();
        std::vector<std::string> asked;
        for (const auto& box : plat::headless::MessageBoxesShown())
            asked.push_back(CString(box.text.c_str()).ToUtf8());
        EXPECT_EQ(row.asked, asked);
        EXPECT_TRUE(view->IsViewModified()) << "No and Cancel leave the view as it is";
        EXPECT_TRUE(form->IsModified());
    }
    EXPECT_EQ("old", ReadBytes(notes));
    view->SetModified(FALSE);
}

}  // namespace SavePromptSiteTest_ns
