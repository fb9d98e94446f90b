// The file download in a form on the headless window layer, saving from
// the serving peer on 127.0.0.1: what the save dialog suggests (name,
// filters, the extension a typed name gets), what a click does and what
// keeps it from downloading, the events of a finished and a refused
// transfer, timeout and retry, and a scene of its looks compared with the
// reference image beside this file (scenes/filedownload.png; a run that
// differs writes what the window showed to filedownload-actual.png).
#include "lumwidgets/File/Cy_FileDownload.h"

#include "tests/File/TransferScene.h"

#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumwidgets/Net/Cy_HttpObject.h"

#include <string>
#include <vector>

using namespace lum_transfer_test;

namespace {

// Notes "onsuccess" or "onerror CODE MESSAGE"; onclick answers as told.
class Outcome : public Cy_Object {
public:
    // The 0 returned here and in OnError is not checked by these tests; only OnClick's answer
    // matters to the outcome.
    int32_t OnSuccess(const Cy_Object*, Cy_Object*)
    {
        log.push_back("onsuccess");
        return 0;
    }
    int32_t OnError(const Cy_Object*, Cy_Object* info)
    {
        // The cast is unchecked, so this handler may only be hooked to an event that passes a
        // Cy_ErrorEventInfo, as onerror does.
        auto* error = static_cast<Cy_ErrorEventInfo*>(info);
        // GetString can give null for an empty message, and building a std::string from null is
        // undefined, so "" stands in. An error -1 without text is then logged as "onerror -1 "
        // with the trailing space.
        log.push_back("onerror " + std::to_string(error->GetErrorCode()) + " " +
                      (error->GetErrorMsg().GetString() ? error->GetErrorMsg().GetString() : ""));
        return 0;
    }
    int32_t OnClick(const Cy_Object*, Cy_Object*)
    {
        log.push_back("onclick");
        return clickAnswer;
    }
    std::vector<std::string> log;
    // Nonzero by default, so a hooked onclick does not hold the download back; a test sets 0
    // before clicking to stop it.
    int32_t clickAnswer = 1;
};

class FileDownloadScene : public TransferScene {
protected:
    // The attributes are pasted into the tag as they are, straight after the closing quote of
    // text, so a nonempty string must start with a space and bring its own quotes. The component
    // covers x 20 to 180 and y 10 to 40 of a 200 by 60 window, which leaves room to release
    // outside it.
    Cy_FileDownload* BuildOne(const std::string& attributes = "")
    {
        Build(200, 60,
              R"(<FileDownload id="down" left="20" top="10" width="160" height="30" text="Save report")" +
                  attributes + "/>");
        auto* down = Get<Cy_FileDownload>("down");
        // ASSERT_NE cannot be used in a function that returns a value, so this only records the
        // failure; callers assert on the pointer again before using it.
        EXPECT_NE(down, nullptr);
        return down;
    }

    // Needs a built component, as the event object is looked up on it. A failed assertion here
    // leaves only Hook, not the calling test.
    void Hook(Cy_FileDownload* down, const char* event, CY_EVENT_HANDLER handler)
    {
        Cy_EventObject* object = EventOf(*down, event);
        ASSERT_NE(object, nullptr) << event;
        object->AddHandler(outcome.Get(), handler);
    }

    // Plays one whole gesture. No move to the release point is sent, so a drag has to name that
    // point as the last entry of its path too.
    void Click(const Cy_Point& press, const std::vector<Cy_Point>& path, const Cy_Point& release)
    {
        plat::headless::MouseMove(press.x, press.y);
        plat::headless::MouseDown(press.x, press.y);
        Pump();
        for (const Cy_Point& p : path) {
            plat::headless::MouseMove(p.x, p.y);
            Pump();
        }
        plat::headless::MouseUp(release.x, release.y);
        Pump();
        // Moves the headless clock on, so a second Click in the same test does not follow the
        // first at the same instant.
        plat::headless::AdvanceClock(1000);
    }

    std::string Download(Cy_FileDownload* down, std::vector<Cy_Variant> args)
    {
        return Call(*down, "download", std::move(args));
    }

    // GoogleTest makes a new fixture for each test, so the log starts empty and clickAnswer starts
    // at 1 every time.
    Cy_ObjectPtrT<Outcome> outcome = new Outcome;
};

TEST_F(FileDownloadScene, AClickSavesWhereTheUserSaysWithTheSuggestedExtension)
{
    LUM_SKIP_WITHOUT_PEER(serving, why);
    ASSERT_TRUE(peer.PutAnswer("/files/report.pdf", Http("200 OK", "%PDF-1.4 report")));
    Cy_FileDownload* down = BuildOne(R"( downloadurl=")" + peer.Url("/files/report.pdf") + R"(")");
    ASSERT_NE(down, nullptr);
    Hook(down, "onsuccess", static_cast<CY_EVENT_HANDLER>(&Outcome::OnSuccess));
    // The user types a name without a dot: the pdf filter gives it its
    // extension.
    plat::headless::AnswerFileDialog({std::u16string(folder.begin(), folder.end()) + u"/summary"});
    // The dialog opens and is answered while the click is handled, so the answer has to be queued
    // before this call.
    Click(Centre(down), {}, Centre(down));

    const auto shown = plat::headless::FileDialogsShown();
    // Asserted rather than expected, because the lines below index the list and would read past
    // its end if no dialog had opened.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kSave);
    EXPECT_EQ(Narrow(shown[0].title), "FileSave");
    EXPECT_EQ(Narrow(shown[0].name), "report.pdf");
    ASSERT_EQ(shown[0].filters.size(), 2u);
    EXPECT_EQ(Narrow(shown[0].filters[0].first), "pdf(*.pdf)");
    EXPECT_EQ(Narrow(shown[0].filters[0].second), "*.pdf");
    EXPECT_EQ(Narrow(shown[0].filters[1].first), "All(*.*)");
    // The typed name was "summary"; finding the body under summary.pdf shows that the extension
    // was added before the file was written.
    EXPECT_EQ(ReadAll(folder + "/summary.pdf"), "%PDF-1.4 report");
    EXPECT_EQ(outcome->log, std::vector<std::string>{"onsuccess"});
}

TEST_F(FileDownloadScene, TheNameComesFromTheWholeLastSegmentAndACancelSendsNothing)
{
    LUM_SKIP_WITHOUT_PEER(serving, why);
    Cy_FileDownload* down = BuildOne();
    ASSERT_NE(down, nullptr);
    Hook(down, "onsuccess", static_cast<CY_EVENT_HANDLER>(&Outcome::OnSuccess));
    Hook(down, "onerror", static_cast<CY_EVENT_HANDLER>(&Outcome::OnError));
    plat::headless::CancelFileDialog();
    // The last segment keeps its query: "/page.jsp?x=1" suggests "page.jsp?x=1", and what follows
    // the dot, "jsp?x=1", becomes the filter's extension.
    EXPECT_EQ(Download(down, {Cy_Variant(Cy_XString(peer.Url("/page.jsp?x=1").c_str()))}), "false");
    auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Narrow(shown[0].name), "page.jsp?x=1");
    ASSERT_FALSE(shown[0].filters.empty());
    EXPECT_EQ(Narrow(shown[0].filters[0].first), "jsp?x=1(*.jsp?x=1)");

    // A name without a dot keeps the dialog's own filter alone.
    (void)down->SetProperty(Cy_XString("downloadfilename"), Cy_Variant(Cy_XString("notes")));
    plat::headless::CancelFileDialog();
    // The URL's last segment is "x", yet the dialog suggests "notes": a set downloadfilename goes
    // before the name taken from the URL.
    EXPECT_EQ(Download(down, {Cy_Variant(Cy_XString(peer.Url("/x").c_str()))}), "false");
    shown = plat::headless::FileDialogsShown();
    // The list keeps the dialogs already shown, so the second one is at index 1.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Narrow(shown[1].name), "notes");
    ASSERT_EQ(shown[1].filters.size(), 1u);
    EXPECT_EQ(Narrow(shown[1].filters[0].first), "All(*.*)");

    // Both handlers stayed hooked through the two cancels, so a cancel counts neither as a success
    // nor as an error.
    EXPECT_TRUE(outcome->log.empty());
    EXPECT_EQ(peer.RequestCount(), 0);
}

TEST_F(FileDownloadScene, WhatKeepsAClickFromDownloading)
{
    LUM_SKIP_WITHOUT_PEER(serving, why);
    Cy_FileDownload* down = BuildOne(R"( downloadurl=")" + peer.Url("/r.txt") + R"(")");
    ASSERT_NE(down, nullptr);
    // Pressed, moved out and released outside: no click, no dialog.
    Click(Centre(down), {{100, 55}}, {100, 55});
    EXPECT_TRUE(plat::headless::FileDialogsShown().empty());
    // The release came outside the component, at y 55 below its bottom edge at 40, and must still
    // end the pushed state.
    EXPECT_EQ(down->pushStatus, Cy_Static::kReleased);
    // An onclick answering false keeps the dialog closed.
    Hook(down, "onclick", static_cast<CY_EVENT_HANDLER>(&Outcome::OnClick));
    outcome->clickAnswer = 0;
    Click(Centre(down), {}, Centre(down));
    // The handler was hooked after the first gesture, so this single entry comes from the second
    // click alone.
    EXPECT_EQ(outcome->log, std::vector<std::string>{"onclick"});
    EXPECT_TRUE(plat::headless::FileDialogsShown().empty());
    // A press takes the focus.
    EXPECT_TRUE(down->IsFocused());
}

TEST_F(FileDownloadScene, ARefusedTransferFiresOnerrorWithTheServersText)
{
    LUM_SKIP_WITHOUT_PEER(serving, why);
    ASSERT_TRUE(peer.PutAnswer("/secret.txt", Http("403 Forbidden", "denied")));
    Cy_FileDownload* down = BuildOne();
    ASSERT_NE(down, nullptr);
    Hook(down, "onsuccess", static_cast<CY_EVENT_HANDLER>(&Outcome::OnSuccess));
    Hook(down, "onerror", static_cast<CY_EVENT_HANDLER>(&Outcome::OnError));
    const std::string target = folder + "/secret.txt";
    // The temporary stream closes at the end of the statement, so "kept" is on disk before the
    // download starts.
    std::ofstream(target, std::ios::binary) << "kept";
    plat::headless::AnswerFileDialog({std::u16string(target.begin(), target.end())});
    EXPECT_EQ(Download(down, {Cy_Variant(Cy_XString(peer.Url("/secret.txt").c_str()))}), "false");
    // The code is -1 rather than the HTTP status 403; the message is the body of the answer, not
    // its reason phrase.
    EXPECT_EQ(outcome->log, std::vector<std::string>{"onerror -1 denied"});
    // The user chose an existing file, and a refused transfer must leave its content alone instead
    // of emptying it or writing "denied" into it.
    EXPECT_EQ(ReadAll(target), "kept");
}

TEST_F(FileDownloadScene, TimeoutAndRetryAreTheTransferObjects)
{
    // Created through its class object and never put in a form, to read the defaults a component
    // has on its own.
    Cy_ObjectPtrT<Cy_FileDownload> alone(
        static_cast<Cy_FileDownload*>(Cy_FileDownload::GetClassObject()->CreateInstanceObject()));
    Cy_Variant value;
    ASSERT_EQ(alone->GetProperty(Cy_XString("timeout"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 5);
    ASSERT_EQ(alone->GetProperty(Cy_XString("retry"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 3);

    Cy_FileDownload* down = BuildOne();
    ASSERT_NE(down, nullptr);
    ASSERT_NE(down->GetTransfer(), nullptr);
    ASSERT_EQ(down->SetProperty(Cy_XString("timeout"), Cy_Variant(int32_t(10))), 0);
    // Read from the transfer object itself: the value written to the component has to arrive
    // there, not just be stored beside it.
    ASSERT_EQ(down->GetTransfer()->GetProperty(Cy_XString("timeout"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 10);
    ASSERT_EQ(down->GetProperty(Cy_XString("timeout"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 10);
    // Writing timeout must leave retry at its default.
    ASSERT_EQ(down->GetProperty(Cy_XString("retry"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 3);
}

// Adds nothing to the fixture; the separate suite name lets the image comparison be selected or
// left out by a test filter.
class FileDownloadPaint : public FileDownloadScene {};

// Three file downloads as a form shows them: plain, focused and disabled,
// each text where its align puts it.
TEST_F(FileDownloadPaint, SceneOfItsLooks)
{
    // Starts with a space because it is appended directly after the last attribute of each tag.
    constexpr char kStyle[] = R"( background="#ffffff" border="1px solid #5a6470" color="#1a4e80")"
                              R"( font="antialias 11 DejaVu Sans")";
    const std::string layout =
        std::string(R"(<FileDownload id="plain" left="8" top="8" width="120" height="26" text="report.pdf")") +
        kStyle + "/>" +
        R"(<FileDownload id="focused" left="136" top="8" width="120" height="26" text="Focused" align="left middle")" +
        kStyle + R"( style=":focused{color:#c05621}"/>)" +
        R"(<FileDownload id="off" left="8" top="42" width="248" height="26" text="Disabled" enable="false")" + kStyle +
        R"( style=":disabled{color:#a0a0a0;background:#e2e2e2}"/>)";
    // The size leaves a margin of 8 on all sides: 136 + 120 + 8 = 264 across and 42 + 26 + 8 = 76
    // down.
    Build(264, 76, layout);
    (void)Get<Cy_FileDownload>("focused")->SetFocus();
    // Lets messages left by the focus change be handled before painting, so the picture shows the
    // :focused colour.
    Pump();
    PaintAll();

    ExpectScene("filedownload");
}

}  // namespace
