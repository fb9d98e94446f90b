// The editor fonts: the default entries, the fallback to the built-in
// default-font document, the font record made from an entry, and the four
// appliers against a real code editor control (its styles read back, its
// messages recorded in order).
#include "lumide/options/fonts/COptFont.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcodeedit/view/EditorCore_p.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/resources/ModelResources.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fonts_test {

using model_test_support::ModelTest;

// The embedded default configuration as text. The resource's own size sets the length, so nothing
// depends on a closing zero byte in the data.
std::string DefaultText()
{
    const TiResource* text = lumide::FindModelResource(kTiResourceHtml, lumide::kResConfigure);
    return std::string(reinterpret_cast<const char*>(text->data), text->size);
}

// An editor that keeps every message it is sent, in order.
class RecordingEditor : public CLumcodeedit {
public:
    // One recorded message. The keyword list is copied into a string at once, because the pointer
    // in the message belongs to the sender and need not outlive the call.
    struct Sent {
        UINT message;
        WPARAM wParam;
        std::string text;  // the keyword list
    };
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Messages numbered below 2000 pass through unrecorded, which keeps ordinary window
        // traffic out of the list. Recording comes before the base class handles the message, so
        // one that sends others while being handled is listed ahead of them.
        if (message >= 2000 && message != WM_NCDESTROY)
            sent.push_back({message, wParam,
                            message == codeedit::kMsgSetKeywords && lParam ? reinterpret_cast<const char*>(lParam)
                                                                           : ""});
        return CLumcodeedit::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> Messages() const
    {
        std::vector<UINT> out;
        for (const Sent& s : sent)
            out.push_back(s.message);
        return out;
    }
    // Goes to the editor's core and not through a message, so that checking a style adds nothing
    // to the recorded list.
    const codeedit::CodeStyle& Style(int style) { return Core().Styles().Style(style); }
    std::vector<Sent> sent;
};

// A test loads a configuration text into m_items, applies its fonts to a recording editor and then
// compares the editor's styles and messages. The editor is made only by the tests that call
// Editor, so the teardown has to cope with a missing one.
class FontsTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        plat::headless::Reset();
    }
    void TearDown() override
    {
        // The editor goes first, while its parent window still exists; destroying the parent takes
        // its child windows along, and the editor object must not be left behind that. The
        // temporary wrapper that FromHandle made for the parent is dropped once the window is
        // gone.
        m_editor.reset();
        if (m_parent && IsWindow(m_parent))
            DestroyWindow(m_parent);
        CWnd::DeleteTempMap();
        if (m_item)
            m_item->Close();
        m_item = nullptr;
        ModelTest::TearDown();
    }
    // The configuration text loaded into the fixture's items.
    COptFont& Load(const std::string& text)
    {
        Write("lumetra_configure.xml", text);
        // The file item stays in the fixture because saving needs it together with the items, and
        // because it has to be closed in the teardown. The reference returned points into m_items
        // and so stays usable through the whole test.
        m_item = new CTiFileItem;
        EXPECT_EQ(1, LoadConfiguration(m_item.Get(), m_items));
        return m_items.font;
    }
    RecordingEditor& Editor()
    {
        m_parent = CreateWindowExW(0, u"Static", u"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                   nullptr, nullptr);
        m_editor = std::make_unique<RecordingEditor>();
        m_editor->Create(u"", WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_parent), 100);
        // Creating the control sends messages of its own; they are thrown away here so that a test
        // sees only what an applier sends.
        m_editor->sent.clear();
        return *m_editor;
    }
    static COLORREF Rgb(int r, int g, int b) { return RGB(r, g, b); }

    CQdOptionItems m_items;
    Cy_ObjectPtrT<CTiFileItem> m_item;
    HWND m_parent = nullptr;
    std::unique_ptr<RecordingEditor> m_editor;
};

TEST_F(FontsTest, DefaultEntriesAndTheirValues)
{
    COptFont& fonts = Load(DefaultText());
    ASSERT_EQ(23, fonts.GetEntryCount());
    // entry fore back tabsize indentsize usetab indentguide autoindent
    const char* rows =
        "General #000000 #ffffff 0 0 1 0 1;Message #000000 #e1e1e1 4 0 1 0 1;Script #000000 #ffffff 4 0 1 0 1;"
        "Keyword #0000ff #ffffff 4 0 1 0 1;Comment #008000 #ffffff 4 0 1 0 1;Number #ff0000 #ffffff 4 0 1 0 1;"
        "String #ff00ff #ffffff 4 0 1 0 1;Xml #000000 #ffffff 4 4 1 0 1;XmlTag #0000ff #ffffff 4 4 0 1 0;"
        "XmlComment #008000 #ffffff 4 4 0 1 0;XmlAttribute #ff0000 #ffffff 4 4 0 1 0;"
        "XmlValue #ff00ff #ffffff 4 4 0 1 0;Css #000000 #ffffff 0 0 1 0 1;CssElement #000000 #ffffff 0 0 1 0 1;"
        "CssClass #004000 #ffffff 0 0 1 0 1;CssID #ff0000 #ffffff 0 0 1 0 1;CssAttribute #000000 #ffffff 0 0 1 0 1;"
        "CssPseudo #000000 #ffffff 0 0 1 0 1;CssOperator #0000ff #ffffff 0 0 1 0 1;"
        "CssProperty #000000 #ffffff 0 0 1 0 1;CssValue #000000 #ffffff 0 0 1 0 1;"
        "CssString #000000 #ffffff 0 0 1 0 1;CssComment #0000ff #ffffff 0 0 1 0 1";
    // All entries are joined into one string, so a single comparison covers their order as well as
    // their values. The texts that are the same for every entry are checked apart, which keeps the
    // table short.
    std::string actual;
    for (int i = 0; i < fonts.GetEntryCount(); ++i) {
        const COptFontItem* e = fonts.GetEntry(i);
        EXPECT_STREQ("Courier New", e->name.GetString());
        EXPECT_STREQ("9", e->size.GetString());
        EXPECT_STREQ("Regular", e->style.GetString());
        EXPECT_STREQ("English", e->script.GetString());
        EXPECT_EQ(0, e->strikeout + e->underline);
        actual += std::string(i ? ";" : "") + e->entryName.GetString() + " " + e->forecolor.GetString() + " " +
                  e->backcolor.GetString() + " " + std::to_string(e->tabsize) + " " + std::to_string(e->indentsize) +
                  " " + std::to_string(e->usetab) + " " + std::to_string(e->indentguide) + " " +
                  std::to_string(e->autoindent);
    }
    EXPECT_EQ(rows, actual);
}

TEST_F(FontsTest, MissingEntriesComeFromTheDefaultFontDocument)
{
    std::string text = DefaultText();
    for (const char* name : {"General", "Message", "XmlValue"}) {
        // Searching with the name attribute finds the font entry and not another element called
        // General. The erase runs up to and including the line break, so each entry has to stand
        // on a line of its own in the default text.
        size_t at = text.find(std::string("<") + name + " name=");
        text.erase(at, text.find('\n', at) + 1 - at);
    }
    COptFont& fonts = Load(text);
    ASSERT_EQ(20, fonts.GetEntryCount());
    // Twenty entries are loaded, so index 20 means that the missing one was appended behind them.
    // Looking up Message and General adds two more, which makes the 23 counted below; the two
    // lookups that fail add nothing.
    int index = fonts.FindFontItem(Cy_XString("XmlValue"));
    EXPECT_EQ(20, index);
    EXPECT_FALSE(Exists(Path("lumetra_defaultFont.xml")));  // only during the first fill
    EXPECT_STREQ("#ff00ff", fonts.GetEntry(index)->forecolor.GetString());
    // The default-font document differs from the configuration text here.
    const COptFontItem* message = fonts.GetEntry(fonts.FindFontItem(Cy_XString("Message")));
    EXPECT_STREQ("MingLiU", message->name.GetString());
    EXPECT_STREQ("#ffffff", message->backcolor.GetString());
    EXPECT_STREQ("MingLiU", fonts.GetEntry(fonts.FindFontItem(Cy_XString("General")))->name.GetString());
    EXPECT_EQ(-1, fonts.FindFontItem(Cy_XString("NoSuchEntry")));
    EXPECT_EQ(-1, fonts.FindFontItem(Cy_XString("xmlvalue")));  // names are exact
    EXPECT_EQ(23, fonts.GetEntryCount());

    // Entries taken from the defaults are saved along with the loaded ones, in the order in which
    // they were looked up. The text searched for runs across the line break into the Message entry
    // to prove that order.
    ASSERT_EQ(1, SaveConfiguration(m_item.Get(), m_items));
    std::string saved = Read(Path("lumetra_configure.xml"));
    EXPECT_NE(std::string::npos,
              saved.find("<XmlValue name=\"Courier New\" style=\"Regular\" size=\"9\" script=\"English\" "
                         "backcolor=\"#ffffff\" forecolor=\"#ff00ff\" strikeout=\"0\" underline=\"0\" tabsize=\"4\" "
                         "indentsize=\"4\" usetab=\"0\" indentguide=\"1\" autoindent=\"0\"/>\n        <Message name=\"MingLiU\""));
}

TEST_F(FontsTest, WithoutAFontElementNothingIsFound)
{
    // The file has an Environment but no Font element, so the item stays unbound. A lookup then
    // fails even for a name that the defaults have, and the appliers answer 0 before they send
    // anything to the editor.
    COptFont& fonts = Load("<Configure version=\"1.4\"><Options><Environment/></Options></Configure>");
    EXPECT_FALSE(fonts.IsBound());
    EXPECT_EQ(-1, fonts.FindFontItem(Cy_XString("Xml")));
    RecordingEditor& editor = Editor();
    EXPECT_EQ(0, fonts.ApplyXmlEditorStyle(&editor));
    EXPECT_EQ(0, fonts.ApplyMessageStyle(&editor));
    EXPECT_TRUE(editor.sent.empty());

    lumide::IdeState::Get().dataFolder = "";  // the defaults cannot be read: -1, tried again later
    COptFont unbound;
    EXPECT_EQ(-1, unbound.FindFontItem(Cy_XString("Xml")));
}

TEST_F(FontsTest, FontRecordFromAnEntry)
{
    // A positive size is taken as it stands and a negative one is scaled by three quarters, so -12
    // gives 9. Style words count only in their exact case: Bold Italic gives weight 700 and
    // italic, and bold italic gives neither. A script is used as the character set when it is a
    // number, such as 129; a word like English gives 0.
    struct Row {
        const char* attributes;
        LONG height;
        LONG weight;
        BYTE italic;
        BYTE charSet;
        BYTE underline;
    } rows[] = {
        {"size=\"-12\"", 9, 0, 0, 0, 0},
        {"size=\"9\"", 9, 0, 0, 0, 0},
        {"size=\"-13\"", 10, 0, 0, 0, 0},  // 9.75 rounds up
        {"size=\"9\" style=\"Bold Italic\"", 9, 700, 1, 0, 0},
        {"size=\"9\" style=\"bold italic\"", 9, 0, 0, 0, 0},
        {"size=\"9\" script=\"English\"", 9, 0, 0, 0, 0},
        {"size=\"9\" script=\"129\" underline=\"1\"", 9, 0, 0, 129, 1},
    };
    for (const Row& row : rows) {
        COptFont& fonts = Load(std::string("<Configure version=\"1.4\"><Options><Environment><Font><E name=\"Face\" ") +
                               row.attributes + "/></Font></Environment></Options></Configure>");
        LOGFONTW font;
        // The record is not initialized beforehand, so the test must not go on to read it when the
        // fill fails.
        ASSERT_EQ(1, fonts.FillLogFont(0, &font)) << row.attributes;
        EXPECT_EQ(row.height, font.lfHeight) << row.attributes;
        EXPECT_EQ(row.weight, font.lfWeight) << row.attributes;
        EXPECT_EQ(row.italic, font.lfItalic) << row.attributes;
        EXPECT_EQ(row.charSet, font.lfCharSet) << row.attributes;
        EXPECT_EQ(row.underline, font.lfUnderline) << row.attributes;
        EXPECT_EQ(std::u16string(u"Face"), std::u16string(font.lfFaceName));
        // The list has one entry, so index 1 is already past its end; the call refuses it with 0.
        EXPECT_EQ(0, fonts.FillLogFont(1, &font));
        // The file item is closed and the items are reset so that the next row starts with its own
        // single entry.
        m_item->Close();
        m_items = CQdOptionItems();
    }
    // The face name field holds 32 characters including the closing zero, so of the 40 letters 31
    // must remain and still be terminated.
    std::string longFace(40, 'x');
    COptFont& fonts = Load("<Configure version=\"1.4\"><Options><Environment><Font><E name=\"" + longFace +
                           "\"/><E name=\"second\"/></Font></Environment></Options></Configure>");
    LOGFONTW font;
    ASSERT_EQ(1, fonts.GetFontInfo(Cy_XString("E"), &font));  // the first of two entries of a name
    EXPECT_EQ(std::u16string(31, u'x'), std::u16string(font.lfFaceName));
    // A name that is nowhere to be found gives -1, apart from the 0 for a bad index above.
    EXPECT_EQ(-1, fonts.GetFontInfo(Cy_XString("Missing"), &font));
}

TEST_F(FontsTest, XmlApplierStylesTheEditor)
{
    std::string text = DefaultText();
    // A tag entry of another face: sub-entries keep the base face and size.
    size_t tag = text.find("<XmlTag name=\"Courier New\"");
    // The length replaced is that of the searched text, as the new face name is one character
    // shorter.
    text.replace(tag, std::string("<XmlTag name=\"Courier New\"").size(), "<XmlTag name=\"Other Face\"");
    COptFont& fonts = Load(text);
    RecordingEditor& editor = Editor();
    ASSERT_EQ(1, fonts.ApplyXmlEditorStyle(&editor));
    // These styles take the base entry, black in Courier New with 9 points.
    for (int style : {0, 10, 8, 14, 32}) {
        EXPECT_EQ(u"Courier New", editor.Style(style).face) << style;
        EXPECT_EQ(9, editor.Style(style).points) << style;
        EXPECT_EQ(Rgb(0, 0, 0), editor.Style(style).fore) << style;
    }
    // The tag styles take the blue of XmlTag but not its face: Other Face must not show up in any
    // of them.
    for (int style : {1, 2, 12, 11, 13, 17}) {
        EXPECT_EQ(u"Courier New", editor.Style(style).face) << style;
        EXPECT_EQ(Rgb(0, 0, 0xff), editor.Style(style).fore) << style;
    }
    EXPECT_EQ(Rgb(0, 0x80, 0), editor.Style(9).fore);
    EXPECT_EQ(Rgb(0xff, 0, 0xff), editor.Style(19).fore);  // XmlValue comes after the base
    EXPECT_EQ(Rgb(0, 0xc9, 0), editor.Style(22).back);
    EXPECT_EQ(Rgb(0xc9, 0xc9, 0xc9), editor.Style(33).back);
    EXPECT_TRUE(editor.Style(34).bold);
    EXPECT_EQ(Rgb(0xff, 0, 0), editor.Style(35).fore);
    EXPECT_EQ(Rgb(0, 0, 0), editor.Style(37).fore);  // the inverse of white
    EXPECT_EQ(Rgb(0, 0, 0), editor.Core().caretFore);
    EXPECT_EQ(2, editor.Core().caretWidth);
    EXPECT_EQ(4, editor.Core().tabWidth);
    // The whole list is compared, so a message added, dropped or moved fails the test. Setting the
    // styles leaves no trace in it.
    EXPECT_EQ((std::vector<UINT>{2069, 2067, 2188, 2058, 2132, 20003, 20006}), editor.Messages());
}

TEST_F(FontsTest, ScriptApplierSendsTheKeywordList)
{
    COptFont& fonts = Load(DefaultText());
    RecordingEditor& editor = Editor();
    ASSERT_EQ(1, fonts.ApplyScriptEditorStyle(&editor));
    EXPECT_TRUE(editor.Style(20).underline);
    EXPECT_EQ(Rgb(0xff, 0, 0), editor.Style(20).fore);
    EXPECT_EQ(Rgb(0, 0, 0xff), editor.Style(5).fore);
    EXPECT_EQ(Rgb(0, 0x80, 0), editor.Style(18).fore);
    EXPECT_EQ(Rgb(0xff, 0, 0xff), editor.Style(12).fore);
    // Guards the calls to back and the index below, which need a recorded message to look at.
    ASSERT_FALSE(editor.sent.empty());
    EXPECT_EQ(20006u, editor.sent.back().message);
    // The keyword list is the last thing sent before the closing message 20006, hence the entry
    // next to the end. The comparison is exact, so the alphabetical order and the single spaces
    // between words count too.
    const RecordingEditor::Sent& keywords = editor.sent[editor.sent.size() - 2];
    EXPECT_EQ(4005u, keywords.message);
    EXPECT_EQ(0u, keywords.wParam);
    EXPECT_EQ("abstract break byte case catch char class const continue default delete do double else extends "
              "false final finally float for function goto if implements import in instanceof int interface long "
              "native null package private protected public reset return short static super switch synchronized "
              "this throw transient true try var void while with",
              keywords.text);
}

TEST_F(FontsTest, CssApplierLeavesStyleOneClearedWithoutCssTag)
{
    COptFont& fonts = Load(DefaultText());
    RecordingEditor& editor = Editor();
    ASSERT_EQ(1, fonts.ApplyCssEditorStyle(&editor));
    // No CssTag stands among the 23 default entries, so nothing is applied to style 1 and it
    // equals a newly made style.
    EXPECT_EQ(codeedit::CodeStyle{}, editor.Style(1));  // as StyleClearAll left it
    // The missing entry does not end the work: the other styles are still set, such as style 2
    // with the #004000 of CssClass, and the result is 1.
    EXPECT_EQ(u"Courier New", editor.Style(11).face);
    EXPECT_EQ(Rgb(0, 0x40, 0), editor.Style(2).fore);
    EXPECT_EQ(Rgb(0, 0, 0xff), editor.Style(9).fore);
    EXPECT_EQ(20006u, editor.sent.back().message);
}

TEST_F(FontsTest, MessageApplierStylesTheOutputPane)
{
    COptFont& fonts = Load(DefaultText());
    RecordingEditor& editor = Editor();
    ASSERT_EQ(1, fonts.ApplyMessageStyle(&editor));
    EXPECT_EQ(u"Courier New", editor.Style(0).face);
    // The output pane takes its background from the Message entry, #e1e1e1, where the code editors
    // have white.
    EXPECT_EQ(Rgb(0xe1, 0xe1, 0xe1), editor.Style(0).back);
    EXPECT_EQ(Rgb(0xe1, 0xe1, 0xe1), editor.Style(32).back);
    EXPECT_EQ(Rgb(0xc9, 0xc9, 0xc9), editor.Style(33).back);
    // The caret takes the inverse of the background: 255 less 225 is 30, which is 0x1e. A white
    // background gives black by the same rule.
    EXPECT_EQ(Rgb(0x1e, 0x1e, 0x1e), editor.Core().caretFore);
    // The order differs from the XML applier's, with 2132 and 20003 at the front, and the closing
    // 20006 is not sent at all.
    EXPECT_EQ((std::vector<UINT>{2132, 20003, 2069, 2067}), editor.Messages());
}

} // namespace fonts_test
