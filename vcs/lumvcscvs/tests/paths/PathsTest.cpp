// The path functions over real working folders and a listing fixture.
#include "CvsScratch.h"

#include "CvsTestSupport.h"

#include "paths/CvsPaths.h"
#include "resources/CvsResources.h"

#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

using namespace lumcvs;

namespace {

TEST(CvsPaths, SplitAndTrailingSeparators)
{
    struct Row {
        const char16_t* path;
        int result;
        const char16_t* folder;
        const char16_t* name;
    } rows[] = {
        {u"/w/p/sub/", 1, u"/w/p", u"sub"},
        {u"/w/p/file.js", 1, u"/w/p", u"file.js"},
        {u"/top", 1, u"", u"top"},
        {u"name", 0, u"", u""},
        {u"", 0, u"", u""},
    };
    // A trailing separator is dropped before the split, so "/w/p/sub/" gives "/w/p" and "sub". For
    // "/top" the folder is empty, not "/", and a path without a separator gives 0 and two empty
    // texts.
    for (const Row& row : rows) {
        CString folder;
        CString name;
        EXPECT_EQ(SplitPath(row.path, folder, name), row.result) << CString(row.path).ToUtf8();
        EXPECT_EQ(folder, CString(row.folder));
        EXPECT_EQ(name, CString(row.name));
    }
    CString text(u"/a");
    // Both functions are called twice to show that a second call changes nothing: one separator is
    // added, and none is left to remove.
    AddTrailingBackslash(text);
    AddTrailingBackslash(text);
    EXPECT_EQ(text, CString(u"/a/"));
    RemoveTrailingBackslash(text);
    RemoveTrailingBackslash(text);
    EXPECT_EQ(text, CString(u"/a"));
}

TEST(CvsPaths, WorkingFolderRecognitionAndInfo)
{
    CvsScratch scratch;
    ASSERT_TRUE(scratch.Init());
    ASSERT_TRUE(scratch.Import("mod", {{"a.js", "a\n"}, {"sub/b.js", "b\n"}}));
    // A "CVS" folder without "Repository" is no working folder.
    scratch.Write("fake/CVS/Root", scratch.Root() + "\n");
    scratch.Write("fake/x.js", "x");

    EXPECT_EQ(IsUnderCvs(scratch.Wide("work/a.js")), 1);
    EXPECT_EQ(IsUnderCvs(scratch.Wide("work/sub/")), 1);
    EXPECT_EQ(IsUnderCvs(scratch.Wide("work/new.js")), 1);  // a file not yet there stands for its folder
    EXPECT_EQ(IsUnderCvs(scratch.Wide("fake/x.js")), 0);
    // The folder itself is refused like the file in it, although its CVS folder has a Root file.
    EXPECT_EQ(IsUnderCvs(scratch.Wide("fake")), 0);
    EXPECT_EQ(IsUnderCvs(u""), 0);
    EXPECT_EQ(IsDirectory(scratch.Wide("work")), TRUE);
    EXPECT_EQ(IsDirectory(scratch.Wide("work/a.js")), FALSE);

    CString root;
    CString repository;
    ASSERT_EQ(ReadCvsInfo(scratch.Wide("work/sub/b.js"), root, repository), 1);
    EXPECT_EQ(root.ToUtf8(), scratch.Root());
    // For a file, the name is appended to the repository of its folder; for a folder, as in the
    // next call, the folder's own repository is the whole answer.
    EXPECT_EQ(repository, CString(u"mod/sub/b.js"));
    ASSERT_EQ(ReadCvsInfo(scratch.Wide("work"), root, repository), 1);
    EXPECT_EQ(repository, CString(u"mod"));
    EXPECT_EQ(IsInEntries(scratch.Wide("work/a.js")), 1);
    EXPECT_EQ(IsInEntries(scratch.Wide("work/sub")), 1);
    // The name "a" is only the beginning of the entry "a.js", so names must match as a whole.
    EXPECT_EQ(IsInEntries(scratch.Wide("work/a")), 0);
    EXPECT_EQ(IsInEntries(scratch.Wide("work/new.js")), 0);

    // On failure the repository argument must keep its old text; callers can tell the failure only
    // by the returned 0.
    CString untouched(u"kept");
    EXPECT_EQ(ReadCvsInfo(scratch.Wide("fake/x.js"), root, untouched), 0);
    EXPECT_EQ(untouched, CString(u"kept"));
}

TEST(CvsPaths, CollectFilesSkipsHiddenEntriesAndAdminFolders)
{
    CvsScratch scratch;
    scratch.Write("list/.hidden", "h");
    scratch.Write("list/CVS/Entries", "");
    scratch.Write("list/cvs/inner.txt", "i");
    scratch.Write("list/cvs/deeper/last.txt", "l");
    scratch.Write("list/plain.txt", "p");
    CStringArray list;
    // The five are two folders and three files, since folders are listed too. The names are
    // compared with case: "CVS" is left out with its contents, "cvs" is an ordinary folder.
    EXPECT_EQ(CollectFiles(scratch.Wide("list"), list, TRUE), 5);
    std::vector<std::string> got;
    // Cuts the scratch folder and the slash after it, because that part of the path differs from
    // run to run.
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        got.push_back(list[i].ToUtf8().substr(scratch.Folder().size() + 1));
    EXPECT_EQ(got, (std::vector<std::string>{"list/cvs", "list/cvs/deeper", "list/cvs/deeper/last.txt",
                                             "list/cvs/inner.txt", "list/plain.txt"}));
    CStringArray flat;
    // Without recursion only "cvs" and "plain.txt" remain. The slash at the end of the folder
    // makes no difference.
    EXPECT_EQ(CollectFiles(scratch.Wide("list/"), flat, FALSE), 2);
    CStringArray none;
    // A path that is a file and not a folder gives -1 instead of a count.
    EXPECT_EQ(CollectFiles(scratch.Wide("list/plain.txt"), none, TRUE), -1);
}

TEST(CvsPaths, FolderPickerAndPictures)
{
    namespace headless = plat::headless;
    // Clears what earlier tests left, since the count of shown dialogs below must cover this test
    // alone.
    headless::Reset();
    headless::ResetServices();
    UseCvsResources();
    headless::AnswerFileDialog({u"/w/project/"});
    EXPECT_EQ(SelectFolder(), CString(u"/w/project"));
    headless::AnswerFileDialog({u"/"});
    EXPECT_EQ(SelectFolder(), CString(u"/"));  // the root keeps its "/": empty means Cancel
    headless::CancelFileDialog();
    EXPECT_EQ(SelectFolder(), CString());
    const std::vector<headless::FileDialogShown> shown = headless::FileDialogsShown();
    // The cancelled dialog was shown too and counts as the third.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, u"Folder Selection");
    EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kFolder);

    CImageList tools;
    ASSERT_EQ(LoadMaskedImageList(tools, IDB_CVS_TOOLBAR, RGB(255, 0, 255), 16, 16), 1);
    EXPECT_EQ(tools.GetImageCount(), 15);
    CBitmap status;
    ASSERT_EQ(LoadPngBitmap(status, IDB_CVS_STATUS), 1);
    BITMAP info{};
    ASSERT_TRUE(status.GetBitmap(&info));
    EXPECT_EQ(info.bmWidth, 72);
    EXPECT_EQ(info.bmHeight, 8);
    CImageList none;
    // No picture has this number, so the load reports 0.
    EXPECT_EQ(LoadMaskedImageList(none, 4999, 0xFFFFFFFF, 8, 8), 0);
}

}  // namespace
