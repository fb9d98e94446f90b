// The variables and watch panes over the headless window layer: the
// variables fill, the watch list's typing, deleting, dropping and its
// store, and the keys of the watch pane.
#include "lumide/debugger/ui/CBarDebugValues.h"

#include "lumide/controls/debugrows/DebugReportRows.h"
#include "tests/debugger/RecordingRequests.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lummfc/ole/COleDataObject.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace lumide::debugger;
using test::List;
using test::RecordingRequests;

namespace {

// The line-marker store's "Watches" element in a document of its own.
class WatchSite : public WatchPaneSite {
public:
    WatchSite() : doc(xmlNewDoc(BAD_CAST "1.0"))
    {
        // The node is made without a document and becomes part of doc on the next call, so
        // xmlFreeDoc in the destructor also releases it and everything the pane has added below
        // it.
        root = xmlNewNode(nullptr, BAD_CAST "Watches");
        xmlDocSetRootElement(doc, root);
    }
    ~WatchSite() override { xmlFreeDoc(doc); }
    _xmlNode* WatchesRoot() override { return root; }
    std::string ProjectFolder() override { return folder; }
    bool IsStopped() override { return stopped; }
    std::string Xml()
    {
        // Level and format are both 0, so the dump has no added line breaks or indentation and can
        // be compared as one string. The content belongs to the buffer and is copied before the
        // buffer is freed.
        xmlBufferPtr buffer = xmlBufferCreate();
        xmlNodeDump(buffer, doc, root, 0, 0);
        std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
        xmlBufferFree(buffer);
        return text;
    }

    xmlDocPtr doc;
    xmlNodePtr root;
    // Selects which Project element the pane saves to and loads from; a test changes it to switch
    // projects under the same pane.
    std::string folder = "/w/prj/";
    bool stopped = false;
};

// The watch pane lives in a visible popup and is given the recorder and the site. Tests drive it
// through the helpers below, then compare the expressions it holds and the request texts in
// requests.sent, whose order matters.
class DebugValuePanes : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        // The holder window has to exist by now, since the pane is created as its child; TearDown
        // goes the other way and destroys the pane before the holder.
        watch = std::make_unique<CBarDebugWatch>(requests, site, &holder);
        ASSERT_TRUE(watch->Create(kIdWatchPane, &holder));
        watch->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        watch->DestroyWindow();
        watch.reset();
        holder.DestroyWindow();
        WizardTest::TearDown();
    }
    // Reads the chain's top-level records, not the visible rows, so members of an object are left
    // out and the empty row at the end shows up as "".
    std::vector<std::string> Expressions()
    {
        std::vector<std::string> names;
        for (const auto& record : watch->Report().Chain().TopLevel())
            names.push_back(record->name);
        return names;
    }
    // Types text into the top row's expression cell, as an edit ends.
    void Type(int row, const char16_t* text)
    {
        CXTPReportRecord* record = watch->Report().GetRecords()->GetAt(row);
        watch->Report().SetCellData(record, 0, text);
        // Setting the cell only changes the text; this call makes the pane react to it. Clearing
        // an expression can remove the record, so the pointer must not be used afterwards.
        watch->OnExpressionEdited(record);
    }
    void Select(std::initializer_list<int> rows)
    {
        CQDDebugRptCtrl& report = watch->Report();
        // Cleared first, so that the rows given are the whole selection and nothing is left from
        // an earlier call.
        report.GetSelectedRows()->Clear();
        for (int row : rows)
            report.GetRows()->GetAt(row)->SetSelected(TRUE);
    }
    void Key(UINT key)
    {
        // The message goes straight to PreTranslateMessage instead of through the queue, and TRUE
        // is expected because the pane must consume the key itself.
        MSG msg{};
        msg.hwnd = watch->Report().GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        EXPECT_TRUE(watch->PreTranslateMessage(&msg)) << key;
    }

    CWnd holder;
    RecordingRequests requests;
    WatchSite site;
    std::unique_ptr<CBarDebugWatch> watch;
};

TEST_F(DebugValuePanes, VariablesFillReplacesEveryRowAndStartsGreyed)
{
    CBarDebugVariable variables(requests, &holder);
    ASSERT_TRUE(variables.Create(kIdVariablesPane, &holder));
    EXPECT_FALSE(variables.Report().IsWindowEnabled());
    variables.SetStatusBit200(1);
    EXPECT_TRUE(variables.Report().IsWindowEnabled());
    EXPECT_EQ(1091, variables.Report().GetDlgCtrlID());
    EXPECT_EQ(2, variables.Report().GetColCount());
    variables.Fill(List({{"a", "1"}, {"b", "2"}}));
    variables.Fill(List({{"c", "3"}}));
    ASSERT_EQ(1, variables.Report().GetRecords()->GetCount());
    variables.Reset();
    EXPECT_EQ(0, variables.Report().GetRecords()->GetCount());
    // One "refresh next" for each of the two fills; enabling the pane and Reset ask for nothing.
    EXPECT_EQ((std::vector<std::string>{"refresh next", "refresh next"}), requests.sent);
    variables.DestroyWindow();
    // The watch pane starts enabled, with its one empty row.
    EXPECT_TRUE(watch->Report().IsWindowEnabled());
    EXPECT_EQ(std::vector<std::string>{""}, Expressions());
}

TEST_F(DebugValuePanes, TypingIntoTheWatchList)
{
    // The last row typed into gets a new empty row below it; while no run
    // is stopped nothing is asked.
    Type(0, u"a.b");
    EXPECT_EQ((std::vector<std::string>{"a.b", ""}), Expressions());
    EXPECT_TRUE(requests.sent.empty());
    // While stopped the edited watch is asked for at once.
    site.stopped = true;
    // Row 1 is the empty row that the first edit added. Only "c" is asked for: "a.b", typed before
    // the stop, is not caught up on here.
    Type(1, u"c");
    EXPECT_EQ((std::vector<std::string>{"a.b", "c", ""}), Expressions());
    EXPECT_EQ(std::vector<std::string>{"watchset c"}, requests.sent);
    // An expression cleared goes; the last empty row never does.
    Type(0, u"");
    // With "a.b" gone, "c" moves up to row 0, so the next edit at row 1 hits the last empty row.
    EXPECT_EQ((std::vector<std::string>{"c", ""}), Expressions());
    Type(1, u"");
    EXPECT_EQ((std::vector<std::string>{"c", ""}), Expressions());
}

TEST_F(DebugValuePanes, KeysOfTheWatchPane)
{
    Type(0, u"a");
    Type(1, u"b");
    Type(2, u"c");
    // The rows are now a, b, c and the empty one, at 0 to 3. Deleting 0, 2 and 3 removes a and c,
    // while the empty row 3 stays although it was selected.
    Select({0, 2, 3});
    Key(VK_DELETE);
    EXPECT_EQ((std::vector<std::string>{"b", ""}), Expressions());
    // Outside an edit box Enter and Escape are consumed, as Key checks, but leave the list as it
    // is.
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    EXPECT_EQ((std::vector<std::string>{"b", ""}), Expressions());
    // F2 edits exactly one selected row.
    Select({0, 1});
    Key(VK_F2);
    // Either no edit object or an object without a window counts as no edit being open.
    EXPECT_EQ(nullptr, watch->Report().GetInplaceEdit() ? watch->Report().GetInplaceEdit()->GetSafeHwnd() : nullptr);
    Select({0});
    Key(VK_F2);
    ASSERT_NE(nullptr, watch->Report().GetInplaceEdit());
    const HWND edit = watch->Report().GetInplaceEdit()->GetSafeHwnd();
    ASSERT_NE(nullptr, edit);

    // Inside the edit box Enter ends the edit with its text.
    ::SetWindowTextW(edit, u"total");
    ::PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
    // The key was only posted, so the edit is still open until this pump handles it.
    wizardharness::PumpPreTranslated();
    // The edit box may be destroyed or merely hidden; both are accepted as ended.
    EXPECT_FALSE(::IsWindow(edit) && ::IsWindowVisible(edit));
    EXPECT_EQ((std::vector<std::string>{"total", ""}), Expressions());
}

TEST_F(DebugValuePanes, DroppedTextBecomesOneExpression)
{
    site.stopped = true;
    // The text is cut at its first line feed, so "second" is dropped, and the new row goes in
    // above the empty one.
    watch->AddDroppedExpression("first\nsecond");
    EXPECT_EQ((std::vector<std::string>{"first", ""}), Expressions());
    EXPECT_EQ(std::vector<std::string>{"watchset first"}, requests.sent);
    // A text that starts with a line feed is one expression in one request,
    // never further commands.
    requests.sent.clear();
    // A line feed at index 0 does not cut the text, which would leave an empty expression. The
    // whole text is kept and sent after a single "watchset ".
    watch->AddDroppedExpression("\ncontinue\nd 1");
    EXPECT_EQ((std::vector<std::string>{"first", "\ncontinue\nd 1", ""}), Expressions());
    EXPECT_EQ(std::vector<std::string>{"watchset \ncontinue\nd 1"}, requests.sent);
}

TEST_F(DebugValuePanes, DropTargetReadsAtMostSixtyFourKiB)
{
    // 3 units are 6 bytes and come back whole; 40000 units are 80000 bytes, over a limit of 65536,
    // and come back as 32768 characters.
    for (size_t units : {size_t(3), size_t(40000)}) {
        std::u16string text(units, u'x');
        // Shows that ReadText itself does not stop at a line feed; the cut to one line belongs to
        // AddDroppedExpression.
        text[1] = u'\n';
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        // The size given covers the characters alone, without a terminating null. Once set, the
        // block belongs to the clipboard.
        SetClipboardData(CF_UNICODETEXT, plat::NewGlobalBlock(text.data(), text.size() * sizeof(char16_t)));
        CloseClipboard();
        COleDataObject data;
        ASSERT_TRUE(data.AttachClipboard());
        std::string read;
        ASSERT_TRUE(_QdDebugDropTarget::ReadText(&data, read));
        // Both 'x' and the line feed take one byte in UTF-8, so the byte count of the result
        // equals the number of units read.
        EXPECT_EQ(std::min(units, kMaxDroppedTextBytes / 2), read.size());
    }
}

TEST_F(DebugValuePanes, WatchesAreSavedAndLoadedPerProject)
{
    Type(0, u"a");
    Type(1, u"b");
    watch->SaveWatches();
    // Saving twice must replace the project's element, not add a second one. The empty last row is
    // not written.
    watch->SaveWatches();
    const std::string saved = "<Watches><Project Filename=\"/w/prj/\"><watchNode Value=\"a\"/>"
                              "<watchNode Value=\"b\"/></Project></Watches>";
    EXPECT_EQ(saved, site.Xml());
    site.folder = "/w/other/";
    // A folder without a saved element empties the list down to its one empty row, so the other
    // project's watches do not linger.
    watch->LoadWatches();
    EXPECT_EQ(std::vector<std::string>{""}, Expressions());
    // The same folder in capitals finds the entry saved as "/w/prj/": the lookup ignores case.
    site.folder = "/W/PRJ/";
    watch->LoadWatches();
    EXPECT_EQ((std::vector<std::string>{"a", "b", ""}), Expressions());

    // After a stop: values and one object's members.
    site.stopped = true;
    // Asks for "a" only. Each SetRequestValue below answers the pending request and sends the
    // next: "[Form]" for a brings "watchset b", and "2" for b brings "refresh next" because no
    // watch is left.
    watch->RefreshWatches();
    watch->SetRequestValue("[Form]");
    watch->SetRequestValue("2");
    EXPECT_EQ((std::vector<std::string>{"watchset a", "watchset b", "refresh next"}), requests.sent);
    // The member and the expanded flag are set on the chain directly, so the repopulate message is
    // needed to bring them into the visible rows before the picture is taken.
    watch->Report().AddChildRow(watch->Report().Chain().TopLevel()[0].get(), "name", "\"orders\"");
    watch->Report().Chain().TopLevel()[0]->expanded = true;
    watch->Report().SendMessage(kMsgRepopulateReport, 0, 0);
    watch->MoveWindow(0, 0, 300, 120);
    wizardharness::Pump();
    wizardharness::ExpectReferencePicture(watch->GetSafeHwnd(), "watch");
}

} // namespace
