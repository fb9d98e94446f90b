// The script panel's road in an open text view, as a user walks it: type a
// function at the end of the text, drop the function list with Alt+Down,
// pick the function with a click (the caret lands in its body), save with
// Ctrl+S (the file: the mark EF BB BF and the text), type once more and
// close the window, answering the question with Yes. The title shows
// " *" while the text is unsaved; the list's and the panel's pictures are
// held to references ("<pictures>-1-list", "<pictures>-2-saved").
//
// The input comes from a Driver: injected headless (the question answered
// by script) or real X input through xdotool on the GTK back end (the
// question's Yes clicked), so one road gives the headless pictures and
// holds the presented pixels to them. The steps run from a timer, which
// the question's own loop lets through.
#pragma once

#include "tests/controls/XInputRunner.h"
#include "lumide/tests/views/doubles/ScriptTextView.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lumcodeedit/view/CLumcodeedit.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lumide::views::tests {

// How the user's input reaches the screen; Busy while it is on its way.
class RoadDriver {
public:
    virtual ~RoadDriver() = default;
    virtual void Click(POINT at) = 0;
    virtual void Type(const std::string& text) = 0;
    // Keys held together, the last pressed last: VK codes and the names
    // xdotool knows them by.
    virtual void Keys(std::vector<UINT> keys, const char* names) = 0;
    virtual bool Busy() const { return false; }
    virtual bool Headless() const = 0;
};

class HeadlessRoadDriver : public RoadDriver {
public:
    void Click(POINT at) override;
    void Type(const std::string& text) override;
    void Keys(std::vector<UINT> keys, const char*) override;
    bool Headless() const override { return true; }
};

// xdotool beside the loop.
class XRoadDriver : public RoadDriver {
public:
    void Click(POINT at) override;
    void Type(const std::string& text) override;
    void Keys(std::vector<UINT>, const char* names) override;
    bool Busy() const override { return m_x.Busy(); }
    bool Headless() const override { return false; }

private:
    controlscenes::XInputRunner m_x;
};

struct ScriptRoadPlace {
    CQDView* view = nullptr;         // open, its text loaded and saved
    CLumcodeedit* editor = nullptr;  // the view's editor
    CScriptEditor* panel = nullptr;  // the panel around it
    HWND timerWindow = nullptr;      // a window of the loop for the steps' timer
    std::filesystem::path file;      // the view's file
    std::string title;               // the view's title while saved
    std::string pictures;            // the references' name before "-1-list"
    std::function<int()> frameCount;  // the document frames left
    std::function<void()> closed;     // further checks once the view closed
    bool presented = false;           // on a display, the presented pixels, not the screen's
};

// Walks the road; the timer ticks every `tick` ms. The view is gone after.
void RunScriptRoad(RoadDriver& input, ScriptRoadPlace& place, UINT tick);

}  // namespace lumide::views::tests
