// The export object's progress window over an application: opened from
// the library's form, centred over the main frame, sized to the messages,
// driven per item and per record, hidden and shown with the export, and
// let go; the same progress on the main frame's status bar.
#include "tests/Progress/ProgressScene.h"

#include "lumexport/Progress/Cy_ExportResource.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"

#include <vector>

namespace {

using namespace export_progress_test;

class ExportProgressWindow : public ProgressScene {
protected:
    Cy_ExportProgress* Open()
    {
        if (!ShowMainFrame())
            return nullptr;
        Cy_ExportProgressPeer::Modes(*exporter, 2, 2);
        EXPECT_EQ(exporter->OpenProgressWindow(), 1);
        return exporter->ProgressComponent();
    }
    static Cy_Rect ScreenRectOf(Cy_Window* window)
    {
        Cy_Rect rect;
        if (window)
            (void)window->GetWindowRect(rect);
        return rect;
    }
    std::string ComponentText()
    {
        Cy_Variant text;
        (void)exporter->ProgressComponent()->get_text(text);
        return Text(text);
    }
    int32_t BarPos() { return exporter->ProgressComponent()->GetProgressBar()->GetPos(); }
    int32_t BarMax() { return exporter->ProgressComponent()->GetProgressBar()->GetMax(); }
};

TEST(ExportProgressResource, TheFormIsFoundByTypeAndIdInAnyLanguage)
{
    const auto bytes = CyFindExportResource("EXPORTPROGRESS_FDL", 21000, 0);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.data()[bytes.size()], 0) << "the text ends in a zero byte";
    EXPECT_EQ(CyFindExportResource("exportprogress_fdl", 21000, 1042).size(), bytes.size());
    EXPECT_TRUE(CyFindExportResource("EXPORTPROGRESS_FDL", 21001, 0).empty());
    EXPECT_TRUE(CyFindExportResource("DEFAULT_ERR", 21000, 0).empty());
    EXPECT_TRUE(CyFindExportResource(nullptr, 21000, 0).empty());

    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<FDL version=\"1.0\">\n"
                    "\t<Form id=\"form\" position=\"absolute 0 0 400 80\" Title=\"lumetra\" scrollbars=\"none\">\n"
                    "\t\t<Layout>\n"
                    "\t\t\t<ExportProgress position=\"absolute 0 0 300 60\" id=\"__exportprogress__\"/>\n"
                    "\t\t</Layout>\n"
                    "\t\t<Script><![CDATA[]]></Script>\n"
                    "\t</Form>\n"
                    "</FDL>\n");
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    EXPECT_TRUE(document->LoadXML(text.c_str(), int(text.size())));
}

// Short messages: the content keeps 200 x 40 (the fitted 48 is no wider,
// only higher) and the window is centred in the main frame's client area.
TEST_F(ExportProgressWindow, OpensCentredOverTheMainFrame)
{
    Cy_ExportProgress* component = Open();
    ASSERT_NE(component, nullptr);
    Cy_FrameBase* frame = exporter->ProgressFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsInstanceOf("ChildFrame"));
    EXPECT_STREQ(component->GetName(), "__exportprogress__");
    ASSERT_NE(exporter->ProgressWindow(), nullptr);
    EXPECT_EQ(frame->GetWindow(), exporter->ProgressWindow());

    Cy_Rect client;
    ASSERT_EQ(mainFrame->GetClientRect(client, CY_COORD_SCREEN), 1);
    const Cy_Rect placed = ScreenRectOf(exporter->ProgressWindow());
    const int width = placed.right - placed.left, height = placed.bottom - placed.top;
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 48);
    EXPECT_EQ(placed.left, (client.left + client.right) / 2 - 100);
    EXPECT_EQ(placed.top, (client.top + client.bottom) / 2 - 24);
    const Cy_Rect content = component->GetRect();
    EXPECT_EQ(content, Cy_Rect(0, 0, 200, 48));
}

// Without a main frame the window is centred on the screen's work area;
// opening again keeps the window there is.
TEST_F(ExportProgressWindow, WithoutAMainFrameTheScreenIsTheOwner)
{
    Cy_ExportProgressPeer::Modes(*exporter, 2, 2);
    ASSERT_EQ(exporter->OpenProgressWindow(), 1);
    Cy_Window* window = exporter->ProgressWindow();
    ASSERT_NE(window, nullptr);
    Cy_Rect screen;
    Cy_WindowUtil::GetScreenSize(nullptr, screen);
    const Cy_Rect placed = ScreenRectOf(window);
    EXPECT_EQ(placed.Width(), 200);
    EXPECT_EQ(placed.left, (screen.left + screen.right) / 2 - 100);
    EXPECT_EQ(placed.top, (screen.top + screen.bottom) / 2 - 20);
    EXPECT_EQ(exporter->OpenProgressWindow(), 1);
    EXPECT_EQ(exporter->ProgressWindow(), window);
}

// Without an application nothing opens and nothing is left behind.
TEST_F(ExportProgressWindow, NothingOpensWithoutAnApplication)
{
    Cy_ExportProgressPeer::UseGlobal(*exporter, nullptr);
    EXPECT_EQ(exporter->OpenProgressWindow(), 0);
    EXPECT_EQ(exporter->ProgressFrame(), nullptr);
    EXPECT_EQ(exporter->ProgressComponent(), nullptr);
    // The steps that need it do nothing.
    exporter->StartProgress();
    exporter->RecordProgress();
    exporter->ShowCompleteMessage();
    exporter->EndProgress();
}

// "totalrecord" over ten records with "%d: %d/%d": the bar and the text
// follow each record.
TEST_F(ExportProgressWindow, TotalRecordMovesTheBarAndTheTextPerRecord)
{
    ASSERT_NE(Open(), nullptr);
    Cy_ExportProgressPeer::Messages(*exporter).process = "%d: %d/%d";
    Cy_ExportProgressPeer::Items(*exporter, 0, 1);
    Cy_ExportProgressPeer::Records(*exporter, 0, 10);
    exporter->StartProgress();
    std::vector<std::string> texts;
    std::vector<int32_t> positions;
    for (int record = 0; record < 10; ++record) {
        exporter->RecordProgress();
        texts.push_back(ComponentText());
        positions.push_back(BarPos());
        EXPECT_EQ(BarMax(), 9);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1: 1/10", "1: 2/10", "1: 3/10", "1: 4/10", "1: 5/10", "1: 6/10",
                                               "1: 7/10", "1: 8/10", "1: 9/10", "1: 10/10"}));
    EXPECT_EQ(positions, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// "item" over three items: the bar stands at 0, 1, 2 of 2 and the records
// do not move it.
TEST_F(ExportProgressWindow, ItemMovesTheBarPerItem)
{
    ASSERT_NE(Open(), nullptr);
    Cy_ExportProgressPeer::Modes(*exporter, 2, 1);
    Cy_ExportProgressPeer::Messages(*exporter).process = "item %d (%d of %d records)";
    Cy_ExportProgressPeer::Records(*exporter, 0, 6);
    std::vector<int32_t> positions;
    for (int item = 0; item < 3; ++item) {
        Cy_ExportProgressPeer::Items(*exporter, item, 3);
        exporter->RecordProgress();
        exporter->RecordProgress();
        exporter->ItemProgress();
        positions.push_back(BarPos());
        EXPECT_EQ(BarMax(), 2);
    }
    EXPECT_EQ(positions, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(ComponentText(), "item 3 (6 of 6 records)");
}

// The script's format is filled from typed numbers: a text placeholder
// shows a number, a fourth placeholder nothing.
TEST_F(ExportProgressWindow, AProcessMessageCannotReadBeyondItsNumbers)
{
    ASSERT_NE(Open(), nullptr);
    Cy_ExportProgressPeer::Messages(*exporter).process = "%s of %d, %d and %s%%";
    Cy_ExportProgressPeer::Items(*exporter, 1, 3);
    Cy_ExportProgressPeer::Records(*exporter, 4, 10);
    exporter->RecordProgress();
    EXPECT_EQ(ComponentText(), "2 of 5, 10 and %");
}

// Ready and complete messages go to the component; the window shows for
// the export and hides after it, and every fifth tick repaints.
TEST_F(ExportProgressWindow, ShowsForTheExportAndHidesAfterIt)
{
    ASSERT_NE(Open(), nullptr);
    Cy_ExportMessages& messages = Cy_ExportProgressPeer::Messages(*exporter);
    messages.ready = "Starting";
    messages.complete = "Done";
    Cy_ExportProgressPeer::Records(*exporter, 0, 10);
    EXPECT_EQ(exporter->ShowReadyMessage(), 0);
    EXPECT_EQ(ComponentText(), "Starting");
    exporter->StartProgress();
    EXPECT_TRUE(IsWindowVisible(exporter->ProgressWindow()->GetWindowHandle()));
    std::vector<int32_t> ticks;
    for (int i = 0; i < 6; ++i) {
        exporter->ProgressTick();
        ticks.push_back(Cy_ExportProgressPeer::Ticks(*exporter));
    }
    EXPECT_EQ(ticks, (std::vector<int32_t>{1, 2, 3, 4, 0, 1}));
    exporter->ShowCompleteMessage();
    EXPECT_EQ(ComponentText(), "Done");
    exporter->EndProgress();
    EXPECT_FALSE(IsWindowVisible(exporter->ProgressWindow()->GetWindowHandle()));
    EXPECT_EQ(Cy_ExportProgressPeer::Ticks(*exporter), 0);

    EXPECT_EQ(exporter->CloseProgressWindow(), 1);
    EXPECT_EQ(exporter->ProgressFrame(), nullptr);
    EXPECT_EQ(exporter->ProgressComponent(), nullptr);
    EXPECT_EQ(exporter->ProgressWindow(), nullptr);
}

// On the status bar: its progress bar is driven and put back as it was,
// the main frame's status text shows the messages.
TEST_F(ExportProgressWindow, TheStatusBarRoadRestoresTheBar)
{
    ASSERT_NE(ShowMainFrame(), nullptr);
    Cy_ExportProgressPeer::Modes(*exporter, 1, 2);
    ASSERT_EQ(exporter->FindStatusProgressBar(), 1);
    Cy_ProgressBar* bar = dynamic_cast<Cy_ProgressBar*>(mainFrame->GetStatusbar()->FindControl("progressbar"));
    ASSERT_NE(bar, nullptr);
    (void)bar->set_max(Cy_Variant(int32_t(50)));
    (void)bar->set_min(Cy_Variant(int32_t(5)));
    (void)bar->set_pos(Cy_Variant(int32_t(7)));
    Cy_ExportMessages& messages = Cy_ExportProgressPeer::Messages(*exporter);
    messages.ready = "Export starts";
    messages.process = "%d: %d/%d";
    Cy_ExportProgressPeer::Items(*exporter, 0, 1);
    Cy_ExportProgressPeer::Records(*exporter, 0, 4);
    (void)exporter->ShowReadyMessage();
    Cy_Variant status;
    (void)mainFrame->get_statustext(status);
    EXPECT_EQ(Text(status), "Export starts");
    exporter->StartProgress();
    exporter->RecordProgress();
    exporter->RecordProgress();
    EXPECT_EQ(bar->GetMax(), 3);
    EXPECT_EQ(bar->GetPos(), 1);
    (void)mainFrame->get_statustext(status);
    EXPECT_EQ(Text(status), "1: 2/4");
    EXPECT_EQ(bar->GetMin(), 0);
    exporter->EndProgress();
    EXPECT_EQ(bar->GetMin(), 5);
    EXPECT_EQ(bar->GetMax(), 50);
    EXPECT_EQ(bar->GetPos(), 7);
}

}  // namespace
