// The bookmark store: ids, the stored attributes, the filter and its
// entries, toggling, navigation, the editors' markers and going to a
// bookmark.
#include "lumide/tests/find/RecordingOpenSite.h"
#include "lumide/tests/bookmarks/BookmarkFixture.h"

#include "lumide/bookmarks/BookmarkEditorSync.h"
#include "lumide/bookmarks/BookmarkGoTo.h"
#include "lumide/bookmarks/CQDBookmarkStore.h"

namespace find_test {
namespace {

using lumide::FileOpenSite;

// Builds bookmark stores over a fresh XML element for each test and checks them through their
// rows, the XML text, editor markers and a recording open site. A store reads the open project
// through a callback into the fixture, so a test switches projects by assigning the member, with
// no call to the store. Store lines are one-based and editor lines zero-based, which is why the
// numbers in paired checks differ by one. The stores work on the fixture's element, so they must
// go before the fixture does; as locals of the test bodies they do.
class BookmarkTest : public ScratchFolder {
protected:
    std::string Xml() const { return m_xml.Xml(); }
    std::unique_ptr<CQDBookmarkStore> Store(const char16_t* project = u"/p/app.jprj")
    {
        m_project = project;
        return std::make_unique<CQDBookmarkStore>(m_xml.element, [this] { return m_project; });
    }

    bookmark_test::BookmarkDocument m_xml;
    CString m_project;
};

TEST_F(BookmarkTest, NewBookmarksTakeTheFirstFreeIdAndTheirAttributesInOrder)
{
    auto store = Store();
    // A new store starts with filter 1, the current project; setting 0 also puts the Filter
    // attribute into the XML expected below.
    store->SetFilter(0);
    xmlNodePtr first = store->AddBookmark(u"/p/a.jjs", 3, u"", u"/p/app.jprj");
    EXPECT_EQ(CString(u"Bookmark0"), CQDBookmarkStore::IdOf(first));
    EXPECT_EQ(CString(u"Bookmark1"), CQDBookmarkStore::IdOf(store->AddBookmark(u"/p/b.jjs", 1, u"script", u"/p/app.jprj")));
    EXPECT_EQ("<GlobalBookmarks Filter=\"0\"><Bookmark id=\"Bookmark0\" filename=\"/p/a.jjs\" line=\"3\" enable=\"true\" "
              "type=\"\" project=\"/p/app.jprj\"/><Bookmark id=\"Bookmark1\" filename=\"/p/b.jjs\" line=\"1\" "
              "enable=\"true\" type=\"script\" project=\"/p/app.jprj\"/></GlobalBookmarks>",
              Xml());
    // Bookmark0 and Bookmark2 with two rows: counting from 2, 2 is taken.
    CQDBookmarkStore::Rename(store->Rows()[1].element, u"Bookmark2");
    // Bookmark1 is free here and still not chosen: the search starts at the number of bookmarks
    // and goes up, so gaps below that number stay unused.
    EXPECT_EQ(CString(u"Bookmark3"), store->MakeNewId());
    CQDBookmarkStore::Rename(store->Rows()[1].element, u"Bookmark1");
    // With Bookmark0 and Bookmark1 present the search starts at 2, which is free, so the first
    // candidate is taken.
    EXPECT_EQ(CString(u"Bookmark2"), store->MakeNewId());
}

TEST_F(BookmarkTest, TheFilterDecidesTheRows)
{
    // An empty path stands for no open project. The last bookmark added has an empty project too,
    // and the two must not count as a match.
    auto store = Store(u"");
    EXPECT_EQ(1, store->GetFilter());
    store->AddBookmark(u"/p/a.jjs", 1, u"", u"/p/app.jprj");
    store->AddBookmark(u"/q/b.jjs", 1, u"", u"/Q/other.jprj");
    store->AddBookmark(u"/q/c.jjs", 1, u"", u"/q/OTHER.jprj");
    store->AddBookmark(u"/r/d.jjs", 1, u"", u"");
    EXPECT_TRUE(store->Rows().empty()) << "filter 1 with no project open";
    // After the two fixed entries comes each distinct project in the order first met. Projects are
    // compared without case, so /q/OTHER.jprj adds no entry and the first spelling, /Q/other.jprj,
    // is the one listed.
    EXPECT_EQ((std::vector<CString>{lumide::bookmarks::kShowAllEntry, lumide::bookmarks::kCurrentProjectEntry,
                                    u"/p/app.jprj", u"/Q/other.jprj"}),
              store->FilterEntries());
    store->SetFilter(0);
    EXPECT_EQ(3u, store->Rows().size()) << "an empty project is never shown";
    // The filter is an index into the entries: 3 is /Q/other.jprj, which matches both /q bookmarks
    // although their projects are spelled differently.
    store->SetFilter(3);
    EXPECT_EQ(2u, store->Rows().size());
    // The store sees the new project on its next call, and matches it to /p/app.jprj regardless of
    // case.
    m_project = u"/P/APP.jprj";
    store->SetFilter(1);
    ASSERT_EQ(1u, store->Rows().size());
    EXPECT_EQ(CString(u"/p/a.jjs"), CQDBookmarkStore::FileOf(store->Rows()[0].element));
    // Entries stay while the list lives.
    store->RemoveAll();
    // Two fixed entries and two projects, although no bookmark is left to supply a project.
    EXPECT_EQ(4u, store->FilterEntries().size());
}

TEST_F(BookmarkTest, PreviousAndNextGoToCheckedRows)
{
    auto store = Store();
    for (int line = 1; line <= 3; ++line)
        store->AddBookmark(u"/p/a.jjs", line, u"", u"/p/app.jprj");
    // All rows start unchecked so that each step below can enable exactly the row it expects to
    // reach.
    for (BookmarkRow& row : store->Rows())
        CQDBookmarkStore::SetEnabled(row.element, false);
    EXPECT_EQ(0, store->NextBookmark(false)) << "no selection: the first row, checked or not";
    EXPECT_EQ(-1, store->NextBookmark(false)) << "nothing else checked";
    CQDBookmarkStore::SetEnabled(store->Rows()[2].element, true);
    EXPECT_EQ(2, store->NextBookmark(false)) << "backwards, wrapping";
    CQDBookmarkStore::SetEnabled(store->Rows()[1].element, true);
    // The search runs from the row last reached: back from 2 gives 1, then forward from 1 gives 2.
    // Row 0 stays unchecked, which the next check relies on.
    EXPECT_EQ(1, store->NextBookmark(false));
    EXPECT_EQ(2, store->NextBookmark(true));
    EXPECT_TRUE(store->AnyRowDisabled());
    store->EnableAll();
    EXPECT_FALSE(store->AnyRowDisabled());
}

TEST_F(BookmarkTest, TogglingAndTheEditorsMarkersKeepTheLines)
{
    auto store = Store();
    std::vector<std::string> output;
    BookmarkEditorSync sync(*store, [&output](std::string_view line) { output.emplace_back(line); });
    Editor view;
    view.editor.SetTextUtf8("1\n2\n3\n4\n5\n6\n");
    view.editor.GotoLine(4);
    sync.Toggle(u"/p/a.jjs", view.editor, u"", u"/p/app.jprj");
    ASSERT_EQ(1u, store->Rows().size());
    EXPECT_EQ(5, CQDBookmarkStore::LineOf(store->Rows()[0].element));
    sync.Toggle(u"/p/a.jjs", view.editor, u"", u"/p/app.jprj");
    EXPECT_FALSE(store->HasBookmarks()) << "toggled twice: added, then removed";

    // The path differs from the editor's in case alone and must still match it.
    store->AddBookmark(u"/P/A.JJS", 5, u"", u"/p/app.jprj");
    store->AddBookmark(u"/p/a.jjs", 40, u"", u"/p/app.jprj");
    store->AddBookmark(u"/p/a.jjs", 2, u"script", u"/p/app.jprj");
    sync.ApplyToEditor(u"/p/a.jjs", view.editor, u"");
    EXPECT_TRUE(view.editor.HasBookmark(4));
    EXPECT_FALSE(view.editor.HasBookmark(1)) << "the script page's bookmark is not this editor's";
    EXPECT_EQ((std::vector<std::string>{"Cannot find line 40 : \"/p/a.jjs\" ()"}), output);
    EXPECT_EQ(2u, store->Bookmarks().size());

    view.editor.SetSel(0, 0);
    view.editor.ReplaceSel(u"a\nb\nc\n");
    EXPECT_TRUE(sync.SyncFromEditor(u"/p/a.jjs", view.editor, u""));
    EXPECT_EQ(8, CQDBookmarkStore::LineOf(store->Bookmarks()[0]));
    EXPECT_FALSE(sync.SyncFromEditor(u"/p/a.jjs", view.editor, u"")) << "nothing moved";
    // An extra marker has no bookmark to move.
    view.editor.AddBookmark(0);
    EXPECT_TRUE(sync.SyncFromEditor(u"/p/a.jjs", view.editor, u""));
    EXPECT_EQ(1, CQDBookmarkStore::LineOf(store->Bookmarks()[0]));
    EXPECT_EQ(2u, store->Bookmarks().size());

    view.editor.SetTextUtf8("");
    EXPECT_TRUE(sync.SyncFromEditor(u"/p/a.jjs", view.editor, u""));
    ASSERT_EQ(1u, store->Bookmarks().size()) << "an empty document loses its bookmarks of that type";
    EXPECT_EQ(CString(u"script"), CQDBookmarkStore::TypeOf(store->Bookmarks()[0]));
}

TEST_F(BookmarkTest, ClearingTakesTheMarkersFromOpenEditors)
{
    auto store = Store();
    RecordingOpenSite site;
    (void)site.OpenFormView(u"/p/f.jfdl", nullptr);
    CLumcodeedit& source = site.EditorOfPath("/p/f.jfdl", lumide::kSourcePage);
    store->AddBookmark(u"/p/f.jfdl", 2, u"", u"/p/app.jprj");
    store->AddBookmark(u"/p/g.jfdl", 3, u"", u"/p/app.jprj");
    source.AddBookmark(1);
    store->ClearInDocument(u"/P/F.jfdl", site);
    EXPECT_FALSE(source.HasBookmark(1));
    ASSERT_EQ(1u, store->Bookmarks().size());
    store->Select(0);
    // The remaining bookmark's file was not opened on the site, so deletion has to work without an
    // editor to clear.
    store->DeleteSelected(site);
    EXPECT_FALSE(store->HasBookmarks());
}

TEST_F(BookmarkTest, GoingToABookmarkOpensItsFileByKind)
{
    Write("g.xml", "<GlobalVariables/>");
    Write("n.xml", "<Other/>");
    struct Case {
        const char* file;
        const char* type;
        bool inTree, adlSourceOpen;
        const char* call;  // the opener's call or the box
    } cases[] = {
        {"/p/f.jfdl", "", false, false, "box Error: File is not exist. Cannot open.\n\"/p/f.jfdl\""},
        {"/p/f.jfdl", "script", true, false, "page 2"},
        {"/p/f.jfdl", "", true, false, "page 1"},
        {"/p/s.jjs", "", true, false, "text:jjs /p/s.jjs"},
        {"/p/a.jadl", "script", true, true, "box Error: Cannot open file. ADL source editor opened.\n\"/p/a.jadl\""},
        {"/p/a.jadl", "script", true, false, "adlscript /p/a.jadl"},
        {"/p/a.jadl", "", true, false, "adlsource /p/a.jadl"},
        {"g.xml", "", false, false, "globals globals"},
        {"n.xml", "", false, false, "text:txt n.xml"},
    };
    // The same path can fail or open depending on whether the site's tree holds it, as the first
    // and third cases show. For forms and ADL files the type picks the page or editor; the two XML
    // files differ in content, and that decides between the globals editor and plain text.
    for (const Case& c : cases) {
        auto store = Store();
        BookmarkEditorSync sync(*store, nullptr);
        RecordingOpenSite site;
        std::string file = c.file;
        // A name without a slash is one of the files written above, so it needs the scratch
        // folder's path.
        if (file.find('/') == std::string::npos)
            file = Path(file);
        if (c.inTree)
            site.treePaths.insert(file);
        site.adlSourceOpen = c.adlSourceOpen;
        xmlNodePtr bookmark = store->AddBookmark(CString::FromUtf8(file), 3, CString::FromUtf8(c.type), u"/p/app.jprj");
        const bool reached = BookmarkGoTo(site, sync).GoToBookmark(bookmark);
        std::string call = c.call;
        // The scratch path is known at run time only, so the table's text call for n.xml is
        // rebuilt with the full path.
        if (std::string(c.file).find('/') == std::string::npos && call.rfind("text:", 0) == 0)
            call = "text:txt " + file;
        EXPECT_NE(std::find(site.calls.begin(), site.calls.end(), call), site.calls.end()) << c.file << " " << c.type;
        // A case whose expected call is a message box must report that the bookmark was not
        // reached; the others must report success.
        EXPECT_EQ(call.rfind("box", 0) != 0, reached) << c.file;
    }
}

}  // namespace
}  // namespace find_test
