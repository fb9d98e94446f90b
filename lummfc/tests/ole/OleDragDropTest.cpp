// Drag and drop through the framework's classes on the headless layer: a
// COleDataSource's private record dragged onto a registered view reaches
// OnDragEnter, OnDragOver at each move and OnDrop with the record's bytes
// in client coordinates; Escape ends with OnDragLeave; a target deleted
// during the drag is not called again; records another process wrote
// (a forged tag) read as absent, on a drop and on the clipboard.
#include "lummfc/ole/COleDataSource.h"
#include "lummfc/ole/COleDropTarget.h"
#include "lummfc/ole/DropRecord.h"
#include "lummfc/window/AfxWin.h"
#include "lummfc/window/CWnd.h"

#include "platform/window/Clipboard.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace OleDragDropTest {

std::vector<std::string> g_log;

class RecordingTarget : public COleDropTarget {
public:
    CLIPFORMAT format = 0;
    DROPEFFECT answer = DROPEFFECT_MOVE;

    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD keys, CPoint at) override
    {
        g_log.push_back("enter " + Where(at, keys) + (data->IsDataAvailable(format) ? " has" : " lacks"));
        return answer;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD keys, CPoint at) override
    {
        g_log.push_back("over " + Where(at, keys));
        return (keys & MK_CONTROL) ? DROPEFFECT_COPY : answer;
    }
    void OnDragLeave(CWnd*) override { g_log.push_back("leave"); }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint at) override
    {
        std::string payload;
        const bool ours = data->GetProcessRecord(format, &payload);
        g_log.push_back("drop " + Where(at, 0) + " e" + std::to_string(effect) + " " +
                        (ours ? payload : std::string("refused")));
        return ours;
    }

private:
    static std::string Where(CPoint at, DWORD keys)
    {
        return std::to_string(at.x) + "," + std::to_string(at.y) + (keys & MK_LBUTTON ? " L" : "");
    }
};

// Deletes itself (and so its target) when the pointer first moves over it.
class VanishingTarget : public RecordingTarget {
public:
    DROPEFFECT OnDragOver(CWnd* wnd, COleDataObject* data, DWORD keys, CPoint at) override
    {
        RecordingTarget::OnDragOver(wnd, data, keys, at);
        delete this;
        return DROPEFFECT_MOVE;
    }
};

class OleDragDrop : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        format = CLIPFORMAT(RegisterClipboardFormatW(u"_QDS_Copy_Clip_Component_"));
        source = Make(0, 0);
        view = Make(200, 100);
        target.format = format;
        ASSERT_TRUE(target.Register(view));
        EXPECT_FALSE(target.Register(view));  // once
        SetActiveWindow(source->GetSafeHwnd());
        SetFocus(source->GetSafeHwnd());
        plat::headless::MouseMove(10, 10);
        plat::headless::MouseDown(10, 10);
        Pump();
    }
    void TearDown() override
    {
        target.Revoke();
        for (CWnd* wnd : {source, view}) {
            wnd->DestroyWindow();
            delete wnd;
        }
        CWnd::DeleteTempMap();
        plat::headless::ResetServices();
        plat::headless::Reset();
    }
    static CWnd* Make(int x, int y)
    {
        auto* wnd = new CWnd;
        EXPECT_TRUE(wnd->CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP | WS_VISIBLE, x, y, 150, 100, nullptr,
                                  nullptr));
        return wnd;
    }
    static void Pump()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    static void Then(std::function<void()> step) { plat::headless::ScriptWhenBlocked(std::move(step)); }
    COleDataSource* NewSource(const std::string& payload)
    {
        auto* data = new COleDataSource;
        EXPECT_TRUE(data->CacheProcessRecord(format, payload.data(), payload.size()));
        return data;
    }

    CLIPFORMAT format = 0;
    CWnd* source = nullptr;
    CWnd* view = nullptr;
    RecordingTarget target;
};

}  // namespace OleDragDropTest

using OleDragDropTest::g_log;
using OleDragDropTest::OleDragDrop;

TEST_F(OleDragDrop, EnterOverPerMoveAndDropWithThePrivateBytes)
{
    COleDataSource* data = NewSource("item 0x7f3a");
    Then([] { plat::headless::MouseMove(210, 120); });
    Then([] { plat::headless::MouseMove(230, 140); });
    Then([] { plat::headless::MouseMove(240, 150); });
    Then([] { plat::headless::MouseUp(240, 150); });
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), data->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE));
    delete data;
    EXPECT_EQ((std::vector<std::string>{"enter 10,20 L has", "over 30,40 L", "over 40,50 L",
                                        "drop 40,50 e2 item 0x7f3a"}),
              g_log);
}

TEST_F(OleDragDrop, EscapeEndsWithOnDragLeave)
{
    COleDataSource* data = NewSource("x");
    Then([] { plat::headless::MouseMove(210, 120); });
    Then([] { plat::headless::MouseMove(220, 120); });
    Then([] { plat::headless::KeyDown(VK_ESCAPE); });
    EXPECT_EQ(DWORD(DROPEFFECT_NONE), data->DoDragDrop());
    delete data;
    EXPECT_EQ((std::vector<std::string>{"enter 10,20 L has", "over 20,20 L", "leave"}), g_log);
}

TEST_F(OleDragDrop, AnEffectTheSourceDoesNotAllowIsNone)
{
    COleDataSource* data = NewSource("x");
    Then([] { plat::headless::MouseMove(210, 120); });
    Then([] { plat::headless::MouseUp(210, 120); });
    EXPECT_EQ(DWORD(DROPEFFECT_NONE), data->DoDragDrop(DROPEFFECT_COPY));  // the target wants move
    delete data;
    EXPECT_EQ((std::vector<std::string>{"enter 10,20 L has", "leave"}), g_log);
}

TEST_F(OleDragDrop, ATargetDeletedDuringTheDragIsNotCalledAgain)
{
    target.Revoke();
    auto* vanishing = new OleDragDropTest::VanishingTarget;
    vanishing->format = format;
    ASSERT_TRUE(vanishing->Register(view));
    COleDataSource* data = NewSource("x");
    Then([] { plat::headless::MouseMove(210, 120); });
    Then([] { plat::headless::MouseMove(220, 120); });  // deletes it
    Then([] { plat::headless::MouseMove(230, 120); });
    Then([] { plat::headless::MouseUp(230, 120); });
    EXPECT_EQ(DWORD(DROPEFFECT_NONE), data->DoDragDrop());
    delete data;
    EXPECT_EQ((std::vector<std::string>{"enter 10,20 L has", "over 20,20 L"}), g_log);
}

// A record whose tag names another process (its id or its random value
// differs) is refused on the drop and reads as absent from the clipboard.
TEST_F(OleDragDrop, AnotherProcesssRecordIsRefused)
{
    std::string forged = lum::WriteDropRecord("item 0x7f3a", 11);
    forged[9] ^= 0x5A;  // the random value of a process that is not this one
    auto* data = new COleDataSource;
    data->CacheGlobalData(format, plat::NewGlobalBlock(forged.data(), forged.size()));
    Then([] { plat::headless::MouseMove(210, 120); });
    Then([] { plat::headless::MouseUp(210, 120); });
    EXPECT_EQ(DWORD(DROPEFFECT_NONE), data->DoDragDrop());
    EXPECT_EQ((std::vector<std::string>{"enter 10,20 L has", "drop 10,20 e2 refused"}), g_log);

    // The clipboard: this process's record reads back, the forged one not.
    data->SetClipboard();  // the clipboard's now
    COleDataObject clip;
    ASSERT_TRUE(clip.AttachClipboard());
    EXPECT_TRUE(clip.IsDataAvailable(format));
    std::string payload;
    EXPECT_FALSE(clip.GetProcessRecord(format, &payload));
    COleDataSource* ours = NewSource("item 0x7f3a");
    ours->SetClipboard();
    ASSERT_TRUE(clip.GetProcessRecord(format, &payload));
    EXPECT_EQ("item 0x7f3a", payload);
}

// The record reader on damaged input: every cut and a changed size read
// as absent; the payload is untouched then.
TEST(OleDropRecord, DamagedRecordsReadAsAbsent)
{
    const std::string record = lum::WriteDropRecord("abc", 3);
    ASSERT_EQ(lum::kDropRecordHeader + 3, record.size());
    EXPECT_EQ(0, record.compare(0, 4, "LDR1"));
    std::string payload = "kept";
    for (size_t cut = 0; cut < record.size(); ++cut)
        EXPECT_FALSE(lum::ReadDropRecord(record.data(), cut, &payload)) << cut;
    std::string longer = record;
    longer[16] = 4;  // claims one byte more than there is
    EXPECT_FALSE(lum::ReadDropRecord(longer.data(), longer.size(), &payload));
    for (size_t at : {0u, 4u, 7u, 8u, 15u}) {
        std::string forged = record;
        forged[at] ^= 1;
        EXPECT_FALSE(lum::ReadDropRecord(forged.data(), forged.size(), &payload)) << at;
    }
    EXPECT_EQ("kept", payload);
    // Trailing bytes (a block larger than asked) are ignored.
    std::string padded = record + std::string(5, '\0');
    ASSERT_TRUE(lum::ReadDropRecord(padded.data(), padded.size(), &payload));
    EXPECT_EQ("abc", payload);
    EXPECT_TRUE(lum::WriteDropRecord(nullptr, lum::kMaxDropRecordPayload + 1).empty());
}
