// In-process drag and drop: the targets under the pointer are told
// DragEnter, DragOver at each move, DragLeave and Drop with the data
// object's bytes; Escape ends with DragLeave; a target that refuses gets
// DragLeave instead of Drop; a target whose window goes during the drag
// is not called again; references are all given back.
#include "platform/com/DragDrop.h"

#include "platform/window/Clipboard.h"
#include "platform/window/CursorArt.h"
#include "platform/window/Icon.h"
#include "platform/window/HeadlessScript.h"
#include "WindowTestSupport.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace DragDropTestLocal {

// Records every call as a line of text.
class RecordingTarget final : public IDropTarget {
public:
    RecordingTarget(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    CLIPFORMAT format = 0;  // whose bytes Drop records
    DWORD answer = DROPEFFECT_COPY;
    ULONG count = 1;
    HWND captureAtDrop = HWND(1);  // who had the mouse captured during Drop

    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    HRESULT DragEnter(IDataObject* data, DWORD keys, POINTL p, DWORD* effect) override
    {
        Add("enter", p, keys, *effect);
        EXPECT_TRUE(data);
        *effect &= answer;
        return S_OK;
    }
    HRESULT DragOver(DWORD keys, POINTL p, DWORD* effect) override
    {
        Add("over", p, keys, *effect);
        *effect &= answer;
        return S_OK;
    }
    HRESULT DragLeave() override
    {
        log_->push_back(name_ + " leave");
        return S_OK;
    }
    HRESULT Drop(IDataObject* data, DWORD keys, POINTL p, DWORD* effect) override
    {
        captureAtDrop = GetCapture();
        std::string bytes;
        EXPECT_TRUE(plat::GetDataBytes(data, format, bytes));
        Add("drop " + bytes, p, keys, *effect);
        *effect &= answer;
        return S_OK;
    }

private:
    void Add(const std::string& what, POINTL p, DWORD keys, DWORD effect)
    {
        log_->push_back(name_ + " " + what + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " k" +
                        std::to_string(keys) + " e" + std::to_string(effect));
    }
    std::string name_;
    std::vector<std::string>* log_;
};

// Drops when the left button is up, cancels on Escape.
class ButtonSource final : public IDropSource {
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT QueryContinueDrag(BOOL escape, DWORD keys) override
    {
        if (escape)
            return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT GiveFeedback(DWORD effect) override
    {
        feedback.push_back(effect);
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }
    std::vector<DWORD> feedback;
};

class DragDropTest : public wintest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        format = CLIPFORMAT(RegisterClipboardFormatW(u"LumDragDropTestRecord"));
        source = wintest::Top(0, 0, 100, 100);
        left = wintest::Top(200, 0, 100, 100);
        inner = wintest::Child(left, 10, 10, 50, 50);
        right = wintest::Top(400, 0, 100, 100);
        SetActiveWindow(source);
        SetFocus(source);
        a.format = b.format = format;
        ASSERT_EQ(S_OK, RegisterDragDrop(left, &a));
        ASSERT_EQ(S_OK, RegisterDragDrop(right, &b));
        data = plat::NewMemoryDataObject();
        ASSERT_EQ(S_OK, plat::SetDataBytes(data, format, "tree:7", 6));
        // The press that starts the drag.
        plat::headless::MouseMove(10, 10);
        plat::headless::MouseDown(10, 10);
        wintest::Pump();
    }
    void TearDown() override
    {
        RevokeDragDrop(left);
        RevokeDragDrop(right);
        EXPECT_EQ(1u, a.count);
        EXPECT_EQ(1u, b.count);
        if (data)
            EXPECT_EQ(0u, data->Release());
        WindowTest::TearDown();
    }
    static void Then(std::function<void()> step) { plat::headless::ScriptWhenBlocked(std::move(step)); }

    CLIPFORMAT format = 0;
    std::vector<std::string> log;
    RecordingTarget a{"A", &log};
    RecordingTarget b{"B", &log};
    ButtonSource drops;
    IDataObject* data = nullptr;
    HWND source = nullptr, left = nullptr, inner = nullptr, right = nullptr;
};

}  // namespace DragDropTestLocal

using DragDropTestLocal::DragDropTest;
using DragDropTestLocal::RecordingTarget;

TEST_F(DragDropTest, TargetsUnderThePointerAreToldAndTheDropGetsTheBytes)
{
    Then([] { plat::headless::MouseMove(250, 50); });
    Then([] { plat::headless::MouseMove(220, 20); });  // over the child: still A's
    Then([] { plat::headless::MouseMove(150, 50); });  // no target
    Then([] { plat::headless::MouseMove(450, 50); });
    Then([] { plat::headless::MouseMove(460, 60); });
    Then([] { plat::headless::MouseUp(460, 60); });
    DWORD effect = 99;
    EXPECT_EQ(DRAGDROP_S_DROP, DoDragDrop(data, &drops, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_COPY), effect);
    const std::vector<std::string> want = {
        "A enter 250,50 k1 e3", "A over 220,20 k1 e3", "A leave",           "B enter 450,50 k1 e3",
        "B over 460,60 k1 e3",  "B drop tree:7 460,60 k0 e3",
    };
    EXPECT_EQ(want, log);
    // Feedback at the start (no target), then at each move.
    EXPECT_EQ((std::vector<DWORD>{0, 1, 1, 0, 1, 1}), drops.feedback);
    EXPECT_EQ(nullptr, GetCapture());
    // The drop's own dialog or menu gets the clicks: the loop let go of the
    // mouse before it.
    EXPECT_EQ(nullptr, b.captureAtDrop);
}

// Left to the loop, the cursor tells the effect the target answered: the
// pointer with a box and a plus for a copy, with a box for a move, the
// slashed circle where nothing drops.
TEST_F(DragDropTest, TheDefaultCursorsTellTheEffect)
{
    a.answer = DROPEFFECT_MOVE;
    std::vector<HCURSOR> shown;
    const auto note = [&shown] { shown.push_back(GetCursor()); };
    Then([] { plat::headless::MouseMove(250, 50); });
    Then([&] {
        note();
        plat::headless::MouseMove(150, 50);  // no target
    });
    Then([&] {
        note();
        plat::headless::MouseMove(450, 50);  // B answers a copy
    });
    Then([&] {
        note();
        plat::headless::MouseUp(450, 50);
    });
    DWORD effect = 99;
    EXPECT_EQ(DRAGDROP_S_DROP, DoDragDrop(data, &drops, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_COPY), effect);
    const std::vector<HCURSOR> want = {plat::CursorOfArt(plat::CursorArt::DropMove),
                                       plat::CursorOfArt(plat::CursorArt::NoDrop),
                                       plat::CursorOfArt(plat::CursorArt::DropCopy)};
    EXPECT_EQ(want, shown);
    for (HCURSOR cursor : want) {
        plat::IconPixels pixels;
        EXPECT_TRUE(plat::GetCursorPixels(cursor, pixels)) << "pictures, not stand-ins";
    }
}

TEST_F(DragDropTest, EscapeEndsWithDragLeave)
{
    Then([] { plat::headless::MouseMove(250, 50); });
    Then([] { plat::headless::KeyDown(VK_ESCAPE); });
    DWORD effect = 99;
    EXPECT_EQ(DRAGDROP_S_CANCEL, DoDragDrop(data, &drops, DROPEFFECT_COPY, &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect);
    EXPECT_EQ((std::vector<std::string>{"A enter 250,50 k1 e1", "A leave"}), log);
    // The Escape was the loop's: the source window never saw it.
    wintest::Log().Take();
    wintest::Pump();
    EXPECT_TRUE(wintest::Log().Take({WM_KEYDOWN}).empty());
}

TEST_F(DragDropTest, ARefusingTargetGetsDragLeaveInsteadOfDrop)
{
    b.answer = DROPEFFECT_NONE;
    Then([] { plat::headless::MouseMove(450, 50); });
    Then([] { plat::headless::MouseUp(450, 50); });
    DWORD effect = 99;
    EXPECT_EQ(DRAGDROP_S_CANCEL, DoDragDrop(data, &drops, DROPEFFECT_COPY, &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect);
    EXPECT_EQ((std::vector<std::string>{"B enter 450,50 k1 e1", "B leave"}), log);
}

TEST_F(DragDropTest, ATargetWhoseWindowGoesIsNotCalledAgain)
{
    Then([] { plat::headless::MouseMove(250, 50); });
    Then([this] {
        DestroyWindow(left);  // without revoking
    });
    Then([] { plat::headless::MouseUp(250, 50); });
    DWORD effect = 99;
    EXPECT_EQ(DRAGDROP_S_CANCEL, DoDragDrop(data, &drops, DROPEFFECT_COPY, &effect));
    EXPECT_EQ((std::vector<std::string>{"A enter 250,50 k1 e1"}), log);
    // The dead window's registration goes with the next registration.
    EXPECT_EQ(2u, a.count);
    RecordingTarget c("C", &log);
    HWND other = wintest::Top(600, 0, 10, 10);
    ASSERT_EQ(S_OK, RegisterDragDrop(other, &c));
    EXPECT_EQ(1u, a.count);
    EXPECT_EQ(DRAGDROP_E_NOTREGISTERED, RevokeDragDrop(source));
    EXPECT_EQ(S_OK, RevokeDragDrop(other));
    EXPECT_EQ(1u, c.count);
}

TEST_F(DragDropTest, RegistrationAndArgumentsAreChecked)
{
    EXPECT_EQ(DRAGDROP_E_ALREADYREGISTERED, RegisterDragDrop(left, &b));
    EXPECT_EQ(E_INVALIDARG, RegisterDragDrop(source, nullptr));
    EXPECT_EQ(DRAGDROP_E_INVALIDHWND, RegisterDragDrop(reinterpret_cast<HWND>(0x1234), &a));
    DWORD effect = 0;
    EXPECT_EQ(E_INVALIDARG, DoDragDrop(nullptr, &drops, DROPEFFECT_COPY, &effect));
    EXPECT_EQ(E_INVALIDARG, DoDragDrop(data, nullptr, DROPEFFECT_COPY, &effect));
    // The data object hands out copies in the format it holds only.
    std::string bytes;
    EXPECT_FALSE(plat::GetDataBytes(data, CLIPFORMAT(format + 1), bytes));
    FORMATETC stream{format, nullptr, DVASPECT_CONTENT, -1, 0x4};
    EXPECT_EQ(DV_E_TYMED, data->QueryGetData(&stream));
}
