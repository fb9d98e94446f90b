// The editor tests' scene: a recording parent window with one CLumcodeedit
// child. The parent logs every notification (with the record's fields) and
// every owner message, hands 20008 back to the editor as an owner does, and
// answers 20011 through a hook; helpers inject keys, characters and clicks
// and read pixels of the editor's picture.
#pragma once

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/gdi/GdiTypes.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace editor_harness {

struct Heard {
    UINT message = 0;  // WM_NOTIFY, WM_COMMAND or an owner message
    UINT code = 0;     // the notification code
    int position = 0;
    int ch = 0;
    int modificationType = 0;
    int linesAdded = 0;
    LPARAM lParam = 0;
    int caretLine = -1;  // the editor's caret line when it was heard
};

class Scene {
public:
    Scene(int width = 400, int height = 300);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    CLumcodeedit& Editor() { return *m_editor; }
    HWND Parent() const { return m_parent; }
    std::vector<Heard> heard;
    std::vector<UINT> Codes(UINT message = WM_NOTIFY) const;
    size_t Count(UINT code) const;
    void Clear() { heard.clear(); }
    // The answer 20011 gets; null leaves the record's default.
    std::function<void(codeedit::CodeEditNotify&)> answerQuery;
    bool passBackFollowUp = true;
    // The parent hands every command it hears back to the editor.
    bool echoCommands = false;

    // Input as a user gives it, then the queue pumped.
    void Type(const std::u16string& text);
    void Press(UINT key, std::initializer_list<UINT> held = {});
    void Click(int x, int y, bool twice = false);
    // The editor's picture; BGR of one pixel as a COLORREF.
    COLORREF Pixel(int x, int y);
    bool SavePng(const std::string& path);

private:
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_parent = nullptr;
    std::unique_ptr<CLumcodeedit> m_editor;
};

void Pump();
// A CString's units, for comparing with u"" literals.
std::u16string Units(const CString& text);

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace editor_harness
