// The browser around the page: its window and one child window per
// element, the road of each element, the steps played in order with the
// message loop running between them, and the pictures of the page.
#pragma once

#include "BrowserRoad.h"
#include "Page.h"

#include "platform/window/WinDef.h"

#include <map>
#include <memory>
#include <string>

namespace lumrt::lumpage {

struct RunOptions {
    std::string backend = "headless";
    std::string pngFolder;  // empty: no pictures
    double seconds = 5;     // how long the page shows without steps
};

class PageRunner {
public:
    PageRunner(const PageSpec& spec, const RunOptions& options);
    ~PageRunner();

    // Plays the steps (or the browser's own order); false when a step
    // failed, after which the rest of the steps still run where they can.
    bool Run();

    // Runs the messages for ms milliseconds of real time, or until the
    // function was called count times in all (when named); true when it
    // was.
    bool Pump(int ms, const std::string& untilFunction = {}, int count = 1);

    Page& GetPage() { return page_; }
    HWND PageWindow() const { return pageWindow_; }
    HWND ElementWindow(const std::string& id) const;
    // Writes the page as shown into the picture folder:
    // <folder>/<name>-<backend>.png.
    bool WritePicture(const std::string& name);

private:
    bool Step(const StepSpec& step);
    const ElementSpec* Element(const std::string& id) const;
    BrowserRoad* Road(const std::string& id);

    Page page_;
    RunOptions options_;
    HWND pageWindow_ = nullptr;
    std::map<std::string, HWND> elementWindows_;
    std::map<std::string, std::unique_ptr<BrowserRoad>> roads_;
};

}  // namespace lumrt::lumpage
