// Saving tree items over a fixture project: which file owns an item, what
// a save writes and queues for the generator (the files compared byte for
// byte), the "Save changes?" answers, and the pane's enable tests.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace save_items_test {

using namespace lumide::project;

class ProjectSaveItems : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        ASSERT_TRUE(Open());
        formPath = folder + "/Base/f.jfdl";
        adlPath = folder + "/a.jadl";
    }
    std::string formPath, adlPath;
};

TEST_F(ProjectSaveItems, OwnerOfEachKind)
{
    struct Case {
        int type;
        const char* text;
        int owner;  // -1: none
    };
    const Case cases[] = {
        {kItemProject, nullptr, -1},
        {kItemService, "Base", -1},
        {kItemTypeDefinition, nullptr, kItemTypeDefinition},
        {kItemComponentFolder, nullptr, kItemTypeDefinition},
        {kItemDatasetFolder, nullptr, kItemGlobals},
        {kItemImage, nullptr, kItemGlobals},
        {kItemApplication, "ADL 'a'", kItemApplication},
        {kItemMainFrameFolder, nullptr, kItemApplication},
        {kItemScreen, nullptr, kItemApplication},
        {kItemForm, nullptr, kItemForm},
        {kItemComponent, "btn", kItemForm},
        {kItemBind, nullptr, kItemForm},
        {kItemStyleSheet, nullptr, kItemStyleSheet},  // a file of its own
        {kItemScript, nullptr, kItemScript},
        {kItemFunction, "one", kItemScript},
    };
    for (const Case& c : cases) {
        HTREEITEM item = Find(c.type, c.text);
        ASSERT_NE(item, nullptr) << c.type;
        int kind = -2;
        HTREEITEM owner = model.GetOwnerItem(item, &kind);
        EXPECT_EQ(kind, c.owner) << c.type;
        if (c.owner < 0)
            EXPECT_EQ(owner, nullptr) << c.type;
        else
            EXPECT_EQ(model.GetTree().GetItemType(owner), c.owner) << c.type;
    }
}

TEST_F(ProjectSaveItems, WhatASaveWritesAndQueues)
{
    const std::string formBytes = Read(formPath), adlBytes = Read(adlPath);
    const std::string globalsBytes = Read(folder + "/globals.xml");
    // A form open in no view: nothing written, nothing queued.
    model.SaveItem(Find(kItemComponent, "btn"));
    EXPECT_EQ(Read(formPath), formBytes);
    EXPECT_TRUE(queue.queued.empty());

    // Open in a view: the view saves, the item is written and queued.
    frame.openFiles.push_back(formPath);
    model.SaveItem(Find(kItemComponent, "btn"));
    EXPECT_NE(Read(formPath), formBytes);
    EXPECT_EQ(queue.queued, std::vector<std::string>{formPath + " 0 0"});
    EXPECT_EQ(frame.calls.back(), "save view " + formPath);

    // A screen of an application: the application written, with screens.
    queue.queued.clear();
    model.SaveItem(Find(kItemScreen));
    EXPECT_NE(Read(adlPath), adlBytes);
    EXPECT_EQ(queue.queued, std::vector<std::string>{adlPath + " 0 1"});

    // The global variables queue the active application's file.
    queue.queued.clear();
    model.SaveItem(Find(kItemDatasetFolder));
    EXPECT_NE(Read(folder + "/globals.xml"), globalsBytes);
    EXPECT_EQ(queue.queued, std::vector<std::string>{adlPath + " 0 0"});

    // Generation on save off: written, nothing queued.
    queue.queued.clear();
    queue.generateOnSave = false;
    model.SaveItem(Find(kItemMainFrameFolder));
    model.SaveItem(Find(kItemForm));
    EXPECT_TRUE(queue.queued.empty());
}

// An application or the global variables that cannot be written: the file
// and the system's reason said, nothing queued for the generator.
TEST_F(ProjectSaveItems, AFailedSaveSaysTheFileAndWhy)
{
    const struct {
        int type;
        std::string path;
    } rows[] = {{kItemScreen, adlPath}, {kItemDatasetFolder, folder + "/globals.xml"}};
    for (const auto& row : rows) {
        const std::string before = Read(row.path);
        m_output.lines.clear();
        queue.queued.clear();
        model_test_support::WithWritesCapped(8, [&] { model.SaveItem(Find(row.type)); });
        EXPECT_EQ(Read(row.path), before) << row.path;
        EXPECT_EQ(Lines(), std::vector<std::string>{"0 16557 Fail to save file : \"" + row.path + "\" : " +
                                                    std::strerror(EFBIG)});
        EXPECT_TRUE(queue.queued.empty()) << row.path;
    }
}

TEST_F(ProjectSaveItems, ConfirmSaveAnswers)
{
    HTREEITEM adlItem = Find(kItemApplication, "ADL 'a'");
    CTiFileItem* adl = FileOf(adlItem);
    ASSERT_NE(adl, nullptr);
    const std::string adlBytes = Read(adlPath);
    // An edit in memory, recorded for undo.
    _xmlNode* application = FirstChildNamed(xmlDocGetRootElement(adl->GetDocument()->GetDocument()), "Application");
    ASSERT_NE(application, nullptr);
    SetAttributeText(application, "edited", "1");
    adl->GetUndoList().SetSavePointLost();
    adl->UpdateModified();
    ASSERT_TRUE(adl->IsModified());

    // Cancel stops, nothing done.
    TiBoxAnswer::AnswerBox(u"Cancel");
    EXPECT_EQ(model.ConfirmSaveFileItem(adl, -1), 0);
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text, u"Save changes?");
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].caption, u"Confirm");
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].type, UINT(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_TRUE(adl->IsModified());

    // No: the edit thrown away, the file untouched, reloaded from disk.
    TiBoxAnswer::AnswerBox(u"&No");
    EXPECT_EQ(model.ConfirmSaveFileItem(adl, -1), 1);
    EXPECT_EQ(Read(adlPath), adlBytes);
    adl = FileOf(Find(kItemApplication, "ADL 'a'"));
    ASSERT_NE(adl, nullptr);
    EXPECT_FALSE(adl->IsModified());
    EXPECT_EQ(adl->GetUndoList().GetUndoItem(), nullptr);
    application = FirstChildNamed(xmlDocGetRootElement(adl->GetDocument()->GetDocument()), "Application");
    EXPECT_EQ(AttributeOf(application, "edited"), "");

    // A failed write: the line, answer 0, still modified.
    CTiFileItem* form = FileOf(Find(kItemForm));
    form->GetUndoList().SetSavePointLost();
    form->UpdateModified();
    const std::string formBytes = Read(formPath);
    int result = -1;
    model_test_support::WithWritesCapped(8, [&] { result = model.ConfirmSaveFileItem(form, IDYES); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Read(formPath), formBytes);
    EXPECT_TRUE(form->IsModified());
    EXPECT_EQ(Lines(), std::vector<std::string>{"0 16557 Fail to save file : \"" + formPath + "\" : " +
                                                std::strerror(EFBIG)});
    // Yes on a form writes it; any other answer goes on untouched.
    EXPECT_EQ(model.ConfirmSaveFileItem(form, IDYES), 1);
    EXPECT_NE(Read(formPath), formBytes);
    EXPECT_EQ(model.ConfirmSaveFileItem(form, IDOK), 1);
    EXPECT_EQ(model.ConfirmSaveFileItem(nullptr, IDYES), 0);
}

TEST_F(ProjectSaveItems, EnableTests)
{
    auto& tree = model.GetTree();
    auto select = [&](HTREEITEM item) {
        tree.SelectItem(item);
        return item;
    };
    // Close: the project always, a form only while a view shows it.
    select(Find(kItemProject));
    EXPECT_EQ(model.CanCloseSelected(), 1);
    EXPECT_EQ(model.CanRenameSelected(), 1);
    select(Find(kItemForm));
    EXPECT_EQ(model.CanCloseSelected(), 0);
    EXPECT_EQ(model.CanSaveSelectedAs(), 0);
    EXPECT_EQ(model.IsSelectedFormOrScript(), 1);
    EXPECT_EQ(model.IsSelectedFileClosed(), 1);
    EXPECT_EQ(model.CanRenameSelected(), 1);
    EXPECT_EQ(model.CanSaveSelected(), 0);
    frame.openFiles.push_back(formPath);
    EXPECT_EQ(model.CanCloseSelected(), 1);
    EXPECT_EQ(model.CanSaveSelectedAs(), 1);
    EXPECT_EQ(model.IsSelectedFileClosed(), 0);
    EXPECT_EQ(model.CanRenameSelected(), 0);
    EXPECT_EQ(model.CanSaveSelected(), 0);
    frame.modifiedFiles.push_back(formPath);
    EXPECT_EQ(model.CanSaveSelected(), 1);
    // A form's style sheet is not deleted while the form is open.
    select(Find(kItemStyleSheet));
    EXPECT_EQ(model.CanDeleteSelected(), 0);
    frame.openFiles.clear();
    EXPECT_EQ(model.CanDeleteSelected(), 1);
    // A service is never renamed.
    select(Find(kItemService, "Base"));
    EXPECT_EQ(model.CanRenameSelected(), 0);
    EXPECT_EQ(model.IsSelectedFormOrScript(), 0);

    // A MainFrame of a read-only application is not deleted; the read-only
    // file is not editable.
    HTREEITEM mainFrame = select(Find(kItemMainFrameFolder));
    EXPECT_EQ(model.CanDeleteSelected(), 1);
    const int unprivileged = model_test_support::RunUnprivileged([&] {
        ::chmod(adlPath.c_str(), 0444);
        return model.CanDeleteSelected() * 10 + model.IsItemEditable(Find(kItemApplication, "ADL 'a'"));
    });
    EXPECT_EQ(unprivileged, 0);
    (void)mainFrame;
}

TEST_F(ProjectSaveItems, AFileAnotherProcessHoldsIsNotEditable)
{
    HTREEITEM form = Find(kItemForm);
    EXPECT_EQ(model.IsItemEditable(form), 1);
    // Another process of ours holds the file's lock.
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = CTiFile::OpenLockedDescriptor(formPath.c_str());
        char c = fd >= 0 ? '1' : '0';
        (void)!::write(ready[1], &c, 1);
        (void)!::read(done[0], &c, 1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, '1');
    EXPECT_EQ(model.IsItemEditable(form), 0);
    model.GetTree().SelectItem(form);
    EXPECT_EQ(model.CanRenameSelected(), 0);
    (void)!::write(done[1], &c, 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(model.IsItemEditable(form), 1);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        ::close(fd);
}

TEST_F(ProjectSaveItems, PasteOnlyRecordsOfThisTree)
{
    auto& tree = model.GetTree();
    HTREEITEM form = Find(kItemForm);
    tree.SelectItem(Find(kItemService, "Base"));
    const std::u16string record = tree.MakeCopyRecordOf(form);
    EXPECT_EQ(model.CanPaste(record), 1);
    EXPECT_EQ(model.CanPaste(u""), 0);
    // Another root in the first ten digits.
    std::u16string other = record;
    other[9] = other[9] == u'9' ? u'8' : u'9';
    EXPECT_EQ(model.CanPaste(other), 0);
    // A form does not paste into a script service.
    tree.SelectItem(Find(kItemService, "Lib"));
    EXPECT_EQ(model.CanPaste(record), 0);
}

} // namespace save_items_test
