// Documents and templates: a kind key as "a.%s" finds its template among
// the IDE's eleven by the filter extensions; a modified document asks
// before it closes and stays when the answer is Cancel or none at all;
// the views of a document hear of its changes.
#include "tests/frame/FrameScene.h"

#include "platform/window/MessageBox.h"

namespace DocTemplateTest_ns {

using namespace frame_scene;

// The strings field holds seven parts split by newlines, in MFC's order: window title, document
// name, new-file name, filter name, filter extension, and the registry's type id and type name.
// Row 129 starts with a newline, so its window title is empty while its filter extension is still
// the fifth part, ".jfdl".
struct TemplateRow {
    UINT id;
    const char16_t* strings;
};

// The IDE's templates, in their order of registration.
const TemplateRow kIdeTemplates[] = {
    {129, u"\nQDS_Form\nQDStudio Form\nQDStudio Form Files (*.jfdl)\n.jfdl\nQDS_Form.Document\nQDS_Form.Document"},
    {130, u"\nCSS\nCSS\nCSS Files (*.css)\n.css\nCSS.Document\nCSS.Document"},
    {133, u"GlobalDatasetView\nGlobalDataset\nGlobalDataset\nQDStudio GlobalDataset Files (*.*)\n._qds_globalds_\n"
          u"GlobalDatasetDocument\nGlobalDataset Document"},
    {134, u"AdlFrameView\nAdlFrame\nAdlFrame\nQDStudio AdlFrameView Files (*.*)\n._qds_adlframe_\nAdlFrameDocument\n"
          u"AdlFrame Document"},
    {135, u"AdlMenuView\nAdlMenu\nAdlMenu\nQDStudio AdlMenuView Files (*.*)\n._qds_adlmenu_\nAdlMenuDocument\n"
          u"AdlMenu Document"},
    {132, u"SimpleListView\nSimpleList\nSimpleList\nQDStudio Various Files (*.*)\n._qds_simplelist_\n"
          u"SimpleListDocument\nSimpleList Document"},
    {186, u"TxtEditView\nXml\nTxtEditView\nlumetra platform XML Files (*.txt)\n.txt\nTXTEditView.Document\n"
          u"lumetra platform XML"},
    {137, u"AdlScriptView\nAdlScript\nAdlScript\nQDStudio AdlScriptView Files (*.*)\n._qds_adlscript_\n"
          u"AdlScriptDocument\nAdlScript Document"},
    {136, u"TextView\nText\nText\nQDStudio TextView Files (*.*)\n._qds_text_\nTextDocument\nText Document"},
    {193, u"ThemeEditView\nTheme\nTheme\nQDStudio Theme Files (*._qd_jtheme_)\n._qd_jtheme_\nTheme.Document\n"
          u"Theme Document"},
    {380, u"DatabaseView\nDatabase\nDatabase\nDatabase Files (*.*)\n._qds_database_\nDatabaseDocument\n"
          u"Database Document"},
};

class DocumentsAndTemplates : public FrameScene {
protected:
    void SetUp() override
    {
        FrameScene::SetUp();
        // The order matters: TemplateOfKind keeps the first of several equal matches, so the row
        // registered first, 129, takes a kind that no template claims.
        for (const TemplateRow& row : kIdeTemplates)
            AddTemplate(row.id, row.strings);
    }
    // The template the IDE's opener picks for a kind: the best match of
    // "a.<kind>".
    UINT TemplateOfKind(const std::u16string& kind)
    {
        // Matching goes by the extension, so the "a" is only a base name to hang the kind on:
        // "css" is asked for as "a.css".
        const std::u16string name = u"a." + kind;
        CDocTemplate* best = nullptr;
        CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
        for (POSITION pos = app->GetFirstDocTemplatePosition(); pos;) {
            CDocTemplate* templ = app->GetNextDocTemplate(pos);
            // MatchDocType can hand back a document already open under the name; the lookup only
            // wants the template and ignores it.
            CDocument* open = nullptr;
            const CDocTemplate::Confidence match = templ->MatchDocType(name.c_str(), open);
            // Strictly greater, so a tie leaves the earlier template in place. For "a.xml"
            // template 129 raises bestMatch from noAttempt, and the ten after it, no better,
            // change nothing.
            if (match > bestMatch) {
                bestMatch = match;
                best = templ;
            }
        }
        // No real template has the id 0, so it can stand for "none matched".
        return best ? best->GetResourceId() : 0;
    }
};

TEST_F(DocumentsAndTemplates, AKindFindsItsTemplateByTheFilterExtension)
{
    struct Row {
        const char16_t* kind;
        UINT id;
    };
    // The pair "jfdl" and "JFDL" pins down that the case of an extension does not count.
    const Row rows[] = {
        {u"css", 130}, {u"_qds_text_", 136}, {u"txt", 186}, {u"jfdl", 129}, {u"JFDL", 129},
        {u"_qds_adlscript_", 137}, {u"_qd_jtheme_", 193}, {u"_qds_database_", 380},
        // No template's own: the first foreign one.
        {u"xml", 129},
    };
    // A failure names the row by the first three characters of its kind, narrowed to char, so each
    // kind needs at least two characters before its terminator.
    for (const Row& row : rows)
        EXPECT_EQ(row.id, TemplateOfKind(row.kind)) << std::string(row.kind, row.kind + 3);

    CString field;
    POSITION pos = app->GetFirstDocTemplatePosition();
    CDocTemplate* form = app->GetNextDocTemplate(pos);
    EXPECT_TRUE(form->GetDocString(field, CDocTemplate::filterName));
    EXPECT_EQ(CString(u"QDStudio Form Files (*.jfdl)"), field);
    // GetDocString reports an empty part as FALSE, just as it would a missing one.
    EXPECT_FALSE(form->GetDocString(field, CDocTemplate::windowTitle)) << "an empty field";
    // A filter may list several extensions split by semicolons, with or without a star and with
    // blanks between, and they compare without case.
    EXPECT_TRUE(LumMatchesFilterExtension(CString(u"/x/b.TXT"), CString(u"*.css; .txt")));
    // Only a dot in the last path component starts an extension; the one in the folder "x.txt"
    // does not count.
    EXPECT_FALSE(LumMatchesFilterExtension(CString(u"/x.txt/b"), CString(u".txt")));

    // The opener's document is of the template it matched.
    CDocument* doc = app->OpenDocumentFile(u"/p/main._qds_text_");
    ASSERT_NE(nullptr, doc);
    EXPECT_EQ(136u, doc->GetDocTemplate()->GetResourceId());
    EXPECT_EQ(CString(u"main._qds_text_"), doc->GetTitle());
}

TEST_F(DocumentsAndTemplates, AModifiedDocumentStaysUnlessTheAnswerLetsItGo)
{
    CDocument* doc = app->OpenDocumentFile(u"/p/a.css");
    ASSERT_NE(nullptr, doc);
    CFrameWnd* frame = doc->GetFrames().front();
    doc->SetModifiedFlag(TRUE);

    // 0 is what a message box returns when it could not be shown or answered. It has to count as a
    // refusal, or unsaved changes would be lost without a question.
    SceneDoc::s_answer = 0;
    EXPECT_FALSE(doc->SaveModified()) << "no answer keeps it";
    frame->SendMessage(WM_CLOSE);
    SceneDoc::s_answer = IDCANCEL;
    frame->SendMessage(WM_CLOSE);
    // One question came from the direct SaveModified call and one from each of the two WM_CLOSE
    // messages.
    EXPECT_EQ((std::vector<std::string>{"asked", "asked", "asked"}), Log());
    EXPECT_EQ(1u, main->GetChildFrames().size()) << "still open";
    EXPECT_TRUE(doc->IsModified());

    // SaveModified is called directly here, so the document is saved and its flag cleared while
    // the frame stays open for the next step.
    SceneDoc::s_answer = IDYES;
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_EQ(std::vector<std::u16string>{u"/p/a.css"}, SceneDoc::s_saved) << "saved under its path";
    EXPECT_FALSE(doc->IsModified());

    // The save above cleared the flag, and an unmodified document closes without asking, so it is
    // set again to make IDNO the deciding answer.
    doc->SetModifiedFlag(TRUE);
    SceneDoc::s_answer = IDNO;
    // This close takes the document along with its frame, so neither pointer may be used
    // afterwards.
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(main->GetChildFrames().empty()) << "the frame went with its document";
}

class CountingView : public CView {
public:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject*) override
    {
        updates.push_back({pSender, lHint});
    }
    std::vector<std::pair<CView*, LPARAM>> updates;
};

TEST(DocumentViews, UpdateAllViewsSkipsTheSenderAndViewsComeAndGo)
{
    CDocument doc;
    // The document lives on the stack, but by default it deletes itself once its last view is
    // gone. The views are declared after it and so are destroyed before it, which would trigger
    // that.
    doc.m_bAutoDelete = FALSE;
    CountingView one, two;
    doc.AddView(&one);
    doc.AddView(&two);
    EXPECT_EQ(&doc, one.GetDocument());
    // The sender is left out because it made the change itself; 7 is an arbitrary hint that must
    // arrive unaltered.
    doc.UpdateAllViews(&one, 7);
    EXPECT_TRUE(one.updates.empty());
    ASSERT_EQ(1u, two.updates.size());
    EXPECT_EQ(7, two.updates[0].second);
    POSITION pos = doc.GetFirstViewPosition();
    EXPECT_EQ(&one, doc.GetNextView(pos));
    EXPECT_EQ(&two, doc.GetNextView(pos));
    EXPECT_EQ(nullptr, pos);
    doc.RemoveView(&one);
    EXPECT_EQ(nullptr, one.GetDocument());
    // The title is the file name part of the path. FALSE keeps the path out of the recent file
    // list.
    doc.SetPathName(u"/work/x/form.jfdl", FALSE);
    EXPECT_EQ(CString(u"form.jfdl"), doc.GetTitle());
}

}  // namespace DocTemplateTest_ns
