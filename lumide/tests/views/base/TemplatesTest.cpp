// The shell's eleven templates with a test view in every slot: the kind
// key's dummy name ("a." and the key) picks the template the views are
// registered for, each template's seven fields read back as written, the
// document never reads its file (a missing path still opens) and hands
// out its first view, and an unfilled slot opens the views' base.
#include "tests/app/StudioScene.h"

#include "lumide/app/StudioTemplates.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/CQDMDIView.h"
#include "lummfc/docview/CDocTemplate.h"

#include <filesystem>
#include <string>
#include <vector>

namespace TemplatesTest_ns {

// Adds nothing to its base but a runtime class of its own, so a test can tell a view created from
// a filled slot from the base view that an unfilled slot falls back to.
class SlotView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(SlotView)
};
LUM_IMPLEMENT_DYNCREATE(SlotView, CQDMDIView)

class StudioTemplatesSuite : public studio_scene::StudioScene {
protected:
    void TearDown() override
    {
        // The view classes are set through a free function rather than on the fixture, so a filled
        // slot would carry over into the next test. UnfilledSlotsOpenTheViewsBases depends on
        // finding the slots empty.
        for (const lumide::TemplateRow& row : lumide::kTemplateRows)
            lumide::SetTemplateViewClass(row.id, nullptr);
        StudioScene::TearDown();
    }
    // Called before Start() in the tests that want filled slots.
    void FillSlots()
    {
        for (const lumide::TemplateRow& row : lumide::kTemplateRows)
            lumide::SetTemplateViewClass(row.id, LUM_RUNTIME_CLASS(SlotView));
    }
    // The template the shell's open takes for a kind key.
    CDocTemplate* Pick(const std::string& key)
    {
        const CString dummy = CString::FromUtf8("a." + key);
        CDocTemplate* best = nullptr;
        CDocTemplate::Confidence bestConfidence = CDocTemplate::noAttempt;
        // GetNextDocTemplate moves the position on itself and sets it to null after the last
        // template, hence the missing step expression.
        for (POSITION at = app->GetFirstDocTemplatePosition(); at != nullptr;) {
            CDocTemplate* candidate = app->GetNextDocTemplate(at);
            CDocument* match = nullptr;
            const CDocTemplate::Confidence confidence = candidate->MatchDocType(dummy.GetString(), match);
            // The strict comparison lets the first of several equally confident templates win. If
            // no template gets beyond noAttempt, the result stays null, so callers must check it
            // before use.
            if (confidence > bestConfidence) {
                best = candidate;
                bestConfidence = confidence;
            }
        }
        return best;
    }
    static std::vector<std::string> Fields(const CDocTemplate& templ)
    {
        std::vector<std::string> fields;
        // Relies on the DocStringIndex values from windowTitle to regFileTypeName being
        // consecutive. The return value is ignored, so each index adds one entry and the positions
        // stay fixed.
        for (int index = CDocTemplate::windowTitle; index <= CDocTemplate::regFileTypeName; ++index) {
            CString field;
            templ.GetDocString(field, static_cast<CDocTemplate::DocStringIndex>(index));
            fields.push_back(field.ToUtf8());
        }
        return fields;
    }
    // Keeps empty fields, so n newlines give n + 1 entries: "\nCSS\nCSS" becomes "", "CSS", "CSS".
    // Dropping them would shift the later fields against those from Fields(). Walking UTF-8 bytes
    // is enough, as a newline byte never occurs inside a multibyte character.
    static std::vector<std::string> Split(const char16_t* text)
    {
        std::vector<std::string> fields(1);
        for (const char unit : CString(text).ToUtf8()) {
            if (unit == '\n')
                fields.emplace_back();
            else
                fields.back() += unit;
        }
        return fields;
    }
};

} // namespace TemplatesTest_ns

using namespace TemplatesTest_ns;

TEST_F(StudioTemplatesSuite, KindKeysPickTheirTemplatesAndTheFieldsReadBack)
{
    FillSlots();
    ASSERT_TRUE(Start());
    const struct {
        const char* key;
        UINT id;
    } rows[] = {
        {"_qds_adlframe_", 134}, {"_qds_adlmenu_", 135}, {"_qds_adlscript_", 137}, {"_qds_text_", 136},
        {"_qds_globalds_", 133}, {"_qd_jtheme_", 193},   {"_qds_simplelist_", 132}, {"_qds_database_", 380},
        {"txt", 186},            {"jfdl", 129},          {"css", 130},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        CDocTemplate* templ = Pick(row.key);
        ASSERT_NE(templ, nullptr);
        EXPECT_EQ(templ->GetResourceId(), row.id);
        // Stays null when the id has no row in kTemplateRows; the assertion below then stops the
        // test before Split() reads it.
        const char16_t* written = nullptr;
        for (const lumide::TemplateRow& table : lumide::kTemplateRows)
            if (table.id == row.id)
                written = table.docString;
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(Fields(*templ), Split(written));
    }
    // The loop compares the templates with the shell's own table, so a changed string there would
    // still match. These literals pin the text itself. Dereferencing Pick() is fine here because
    // the loop has already asserted a template for each of these keys.
    EXPECT_EQ(Fields(*Pick("css")), (std::vector<std::string>{"", "CSS", "CSS", "CSS Files (*.css)", ".css",
                                                               "CSS.Document", "CSS.Document"}));
    EXPECT_EQ(Fields(*Pick("txt")),
              (std::vector<std::string>{"TxtEditView", "Xml", "TxtEditView", "lumetra platform XML Files (*.txt)",
                                        ".txt", "TXTEditView.Document", "lumetra platform XML"}));
    EXPECT_EQ(Fields(*Pick("_qds_text_"))[0], "TextView") << "the application source view's template";
}

TEST_F(StudioTemplatesSuite, AMissingFileOpensAndTheDocumentHandsOutItsView)
{
    FillSlots();
    ASSERT_TRUE(Start());
    const std::string missing = Folder("nowhere/a.jfdl");
    ASSERT_FALSE(std::filesystem::exists(missing));
    // The cast yields null both when the open fails and when the template creates some other
    // document class.
    auto* document = dynamic_cast<CQDDocument*>(Pick("jfdl")->OpenDocumentFile(CString::FromUtf8(missing).GetString()));
    ASSERT_NE(document, nullptr) << "the document never reads its file";
    POSITION at = document->GetFirstViewPosition();
    auto* first = dynamic_cast<SlotView*>(document->GetNextView(at));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(document->GetView(), first);
    EXPECT_NE(dynamic_cast<CQDFrameWnd*>(first->GetParentFrame()), nullptr);
    EXPECT_EQ(first->GetFilePath().ToUtf8(), missing);
    // As in MFC, closing destroys the frames and normally the document too, so neither document
    // nor first may be used afterwards.
    document->OnCloseDocument();
}

TEST_F(StudioTemplatesSuite, UnfilledSlotsOpenTheViewsBases)
{
    ASSERT_TRUE(Start());
    for (const char* key : {"jfdl", "css", "_qds_adlframe_", "_qds_text_", "_qds_database_"}) {
        SCOPED_TRACE(key);
        const std::string path = WriteFile(std::string("b.") + key);
        CDocument* document = Pick(key)->OpenDocumentFile(CString::FromUtf8(path).GetString());
        ASSERT_NE(dynamic_cast<CQDDocument*>(document), nullptr);
        CQDView* view = static_cast<CQDDocument*>(document)->GetView();
        ASSERT_NE(view, nullptr);
        // rfind with position 0 is a prefix test. "_qds_text_" expects CQDMDIView, while "css" and
        // the excluded "_qds_database_" expect CQDView.
        const bool itemPart = std::string(key).rfind("_qds_", 0) == 0 && std::string(key) != "_qds_database_";
        // Compares the exact class name, since a dynamic_cast to CQDView would also accept a class
        // derived from it.
        EXPECT_EQ(std::string(view->GetRuntimeClass()->m_lpszClassName), itemPart ? "CQDMDIView" : "CQDView");
        document->OnCloseDocument();
    }
}
