// The application script view over a real template in the headless views
// scene: the first character typed makes the Script element and an empty
// script none, every modification is one undo step that undo takes back
// to the exact old text, the modified state follows the undo list, a burst
// of modifications rebuilds the tree once, "/" types itself, and the print
// title.
#include "lumide/views/adl/CAdlScriptView.h"

#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/tests/views/doubles/ViewsScene.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/text/TextViewSite.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lummfc/app/CWinApp.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>

namespace AdlScriptViewTest_ns {

using lumide::views::tests::RecordingViewHost;

// Stands in for the text views' surroundings and notes each print title and bookmark call instead
// of acting on it. The editor arguments are ignored.
class PrintingSite : public lumide::views::TextViewSite {
public:
    void PrintEditorText(CLumcodeedit&, const CString& title) override { printed.push_back(title.ToUtf8()); }
    void CheckBookmarks(const Cy_XString&, CLumcodeedit&, const char* kind) override
    {
        // The kind becomes part of the entry, for example "check script", so one vector shows both
        // the order of the calls and the kind they were made with.
        bookmarks.push_back(std::string("check ") + kind);
    }
    void UpdateBookmarks(const Cy_XString&, CLumcodeedit&, const char* kind) override
    {
        bookmarks.push_back(std::string("update ") + kind);
    }
    std::vector<std::string> printed, bookmarks;
};

// One template and one file item per test. Open fills m_item, and Script, ScriptText and the
// tests' undo calls read it, so Open comes first.
class AdlScriptViewSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.Open(u"ScriptViews", "lumide-scriptview-"));
        m_templ = new CQDDocTemplate(137, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                     LUM_RUNTIME_CLASS(CAdlScriptView), host);
        m_templ->m_strDocStrings = u"AdlScriptView\nAdlScript\nAdlScript\nQDStudio AdlScriptView Files (*.*)\n"
                                   u"._qds_adlscript_\nAdlScriptDocument\nAdlScript Document";
        scene.app->AddDocTemplate(m_templ);
        // The site is registered by address, so TearDown has to take it back before this member is
        // destroyed.
        lumide::views::SetTextViewSite(&site);
    }
    void TearDown() override
    {
        // The documents are closed first, while the site is still registered and the item still
        // alive, because the open views use both.
        scene.app->CloseAllDocuments(TRUE);
        // The item is null when a test never got as far as Open.
        if (m_item != nullptr)
            m_item->Release();
        lumide::views::SetTextViewSite(nullptr);
        scene.Close();
    }
    // Call it once per test: a second call would overwrite m_item and lose the first item's
    // reference.
    CAdlScriptView* Open(const std::string& body)
    {
        const std::filesystem::path path = scene.root / "start.jadl";
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before the item reads it. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << body;
        m_item = new CTiADLItem(nullptr, nullptr, nullptr, "start.jadl", 21, nullptr, nullptr, 0);
        // The fixture's own reference, given back in TearDown. It is taken before the item is
        // opened, so a failed open is cleaned up as well.
        m_item->AddRef();
        if (!m_item->Open(Cy_XString(path.c_str()), 0))
            return nullptr;
        CDocument* document = m_templ->CreateNewDocument();
        CFrameWnd* frame = m_templ->CreateNewFrame(document, nullptr);
        if (frame == nullptr)
            return nullptr;
        document->SetPathName(CString::FromUtf8(path.c_str()).GetString(), FALSE);
        m_templ->InitialUpdateFrame(frame, document, TRUE);
        auto* view = dynamic_cast<CAdlScriptView*>(static_cast<CQDDocument*>(document)->GetView());
        if (view == nullptr)
            return nullptr;
        QDViewOpenArgs args;
        args.fileItem = m_item;
        view->InitialiseView(args);
        return view;
    }
    _xmlNode* Script() const
    {
        // Looks only at direct children of the root, passes over text nodes and comments and
        // returns the first match. Callers ask again after each change instead of keeping a node
        // that an edit or undo could replace.
        for (_xmlNode* child = m_item->GetDocument()->GetRootNode()->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST "Script") == 0)
                return child;
        return nullptr;
    }
    std::string ScriptText() const
    {
        // xmlNodeGetContent returns a copy that the caller must free. A missing Script gives ""
        // just like an empty one, so tests that care about the difference check Script() itself.
        xmlChar* content = Script() != nullptr ? xmlNodeGetContent(Script()) : nullptr;
        std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
        xmlFree(content);
        return text;
    }
    static void Pump()
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }

    lumide::views::tests::ViewsScene scene;
    RecordingViewHost host;
    PrintingSite site;
    CMultiDocTemplate* m_templ = nullptr;
    CTiADLItem* m_item = nullptr;
};

// Has an Application but no Script, so a Script found later was made by the view.
constexpr const char* kWithoutScript = "<ADL><Application id=\"app\"/></ADL>";

}  // namespace AdlScriptViewTest_ns

using namespace AdlScriptViewTest_ns;

TEST_F(AdlScriptViewSuite, TheFirstCharacterMakesTheScriptElement)
{
    CAdlScriptView* view = Open(kWithoutScript);
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    // The view reports a type of its own here, not the 21 its file item was made with.
    EXPECT_EQ(view->GetItemType(), 43);
    // An empty text writes nothing.
    view->SaveScriptToAdl();
    EXPECT_EQ(Script(), nullptr);
    // No save call and no Pump follow: the insertion itself has to write the element before
    // InsertText returns.
    edit.InsertText(0, u"v");
    ASSERT_NE(Script(), nullptr);
    xmlChar* type = xmlGetProp(Script(), BAD_CAST "type");
    EXPECT_STREQ(reinterpret_cast<const char*>(type), "vexlang5.0");
    xmlFree(type);
    // Checked first because the next line reads through the pointer. A CDATA section lets script
    // text hold "<" and "&" unescaped.
    ASSERT_NE(Script()->children, nullptr);
    EXPECT_EQ(Script()->children->type, XML_CDATA_SECTION_NODE);
    EXPECT_EQ(ScriptText(), "v");
    // The script's bookmarks are kept under the kind "script".
    EXPECT_EQ(site.bookmarks, (std::vector<std::string>{"check script", "update script"}));
}

// One undo step a notification: undo takes each back to its exact old
// text, and the view is modified while the list is off its save point.
TEST_F(AdlScriptViewSuite, EachModificationIsOneUndoStep)
{
    // The double space and the "<b>" would show it if the text were trimmed, escaped or parsed as
    // markup on its way to the editor and back.
    CAdlScriptView* view = Open("<ADL><Application id=\"app\"/><Script type=\"vexlang5.0\"><![CDATA[a  <b>]]></Script></ADL>");
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    EXPECT_EQ(edit.GetTextUtf8(), "a  <b>");
    EXPECT_FALSE(view->IsModified());
    // Both go in at position 0, so y ends up before x: "yx" and then the old text.
    edit.InsertText(0, u"x");
    edit.InsertText(0, u"y");
    EXPECT_EQ(ScriptText(), "yxa  <b>");
    EXPECT_TRUE(view->IsModified());
    // The message gives the same answer as IsModified, here 1.
    EXPECT_EQ(view->SendMessage(1503, 0, 0), 1);
    // The first undo takes back only the y, the second the x. If the two had been merged into one
    // step, the x would be gone already.
    m_item->Undo();
    EXPECT_EQ(ScriptText(), "xa  <b>");
    m_item->Undo();
    EXPECT_EQ(ScriptText(), "a  <b>");
    EXPECT_FALSE(view->IsModified());
}

TEST_F(AdlScriptViewSuite, ABurstOfChangesRebuildsTheTreeOnce)
{
    CAdlScriptView* view = Open(kWithoutScript);
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    // Finishes whatever opening the view has posted, so the count taken next covers the typing
    // alone.
    Pump();
    const int before = view->GetTreeRebuildCount();
    // Each piece goes in at the current end, three separate changes that add up to "function f()
    // {}".
    for (const char16_t* piece : {u"function f", u"() {", u"}"})
        edit.InsertText(edit.GetLength(), piece);
    // The undo list knows of the change at once, before any message is handled; only the tree
    // waits for the Pump below.
    EXPECT_EQ(m_item->GetUndoList().IsModified(), 1);
    Pump();
    // Three changes, yet one rebuild more than before.
    EXPECT_EQ(view->GetTreeRebuildCount(), before + 1);
    EXPECT_EQ(ScriptText(), "function f() {}");
}

TEST_F(AdlScriptViewSuite, SlashTypesItselfAndPrintNamesTheScript)
{
    CAdlScriptView* view = Open(kWithoutScript);
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    // The view leaves the update request for this command unhandled and takes only the command
    // itself.
    EXPECT_FALSE(view->OnCmdMsg(32919, CN_UPDATE_COMMAND_UI, nullptr, nullptr));
    EXPECT_TRUE(view->OnCmdMsg(32919, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(edit.GetTextUtf8(), "/");
    // The caret must stand behind the new character, so that typing goes on after the slash.
    EXPECT_EQ(edit.GetCurrentPos(), 1);
    EXPECT_EQ(ScriptText(), "/");
    view->OnCmdMsg(57607, CN_COMMAND, nullptr, nullptr);
    // The title is the full path, then " :: ADL Script". Comparing the whole vector also proves
    // that it was printed once.
    EXPECT_EQ(site.printed, std::vector<std::string>{(scene.root / "start.jadl").string() + " :: ADL Script"});
}
