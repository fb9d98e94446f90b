// The library at the interface: the contract every adaptor keeps.
#include "VcsContractCheck.h"
#include "VcsTestLoader.h"

#include "lummfc/frame/CToolBar.h"
#include "lummfc/object/CObject.h"
#include "lummfc/resource/ResourceModule.h"

#include <gtest/gtest.h>

namespace {

TEST(CvsAdaptorContract, TheLibraryKeepsTheContract)
{
    VcsContractSubject subject;
    subject.folder = LUMVCSCVS_MODULE_FOLDER;
    subject.module = "lumvcscvs.dll";
    subject.toolName = u"CVS";
    subject.absent = {"UpdateServiceCommandUI", "UpdateProjectCommandUI", "IsProjectOnlyRunCommand",
                      "IsNeedAddProject",       "ProjectCloseWithList",   "RefreshServiceStatus",
                      "IsServiceCommand",       "IsNeedSaveCommand",      "IsCheckOutCommand"};
    subject.resources = {{RT_MENU, 5002}, {RT_TOOLBAR, 21072}};
    CheckVcsContract(subject);
}

TEST(CvsAdaptorContract, CreateAdaptorTakesOnlyItsOwnName)
{
    VcsTestLoader loader;
    ASSERT_TRUE(loader.Load(LUMVCSCVS_MODULE_FOLDER, "lumvcscvs.dll"));
    EXPECT_EQ(loader.CreateAdaptor(u""), nullptr);
    EXPECT_EQ(loader.CreateAdaptor(u"SVN"), nullptr);
    void* adaptor = loader.CreateAdaptor(u"cvs");
    ASSERT_NE(adaptor, nullptr);
    EXPECT_EQ(loader.IsRemoveCommand(39011), 1);
    EXPECT_EQ(loader.IsRemoveCommand(39010), 0);
    EXPECT_EQ(loader.IsRenameCommand(39010), 1);
    for (UINT id = 39001; id <= 39020; ++id) {
        const bool refresh = id == 39001 || id == 39002 || id == 39003 || id == 39009 || id == 39010 ||
                             id == 39011 || id == 39013 || id == 39014 || id == 39015 || id == 39016;
        EXPECT_EQ(loader.IsNeedRefreshCommand(id), refresh ? 1 : 0) << id;
    }
    loader.DeleteAdaptor(adaptor);
}

// The IDE loads and unloads the library while it lists the adaptors, and
// loads it again to bind it: no run-time class record of the library may
// stay in the framework's list, where it would outlive the library.
TEST(CvsAdaptorContract, TheLibraryLeavesNoClassRecords)
{
    for (int round = 0; round < 2; ++round) {
        VcsTestLoader loader;
        ASSERT_TRUE(loader.Load(LUMVCSCVS_MODULE_FOLDER, "lumvcscvs.dll"));
        for (const char* name : {"CDlgExecute", "CDlgAddFiles", "CDlgCommit", "CDlgFileChoice", "CDlgOneField"})
            EXPECT_EQ(CRuntimeClass::FromName(name), nullptr) << name;
    }
    EXPECT_NE(CRuntimeClass::FromName("CDialog"), nullptr);
}

}  // namespace
