// The headless scene the views' tests open documents in: an application,
// its MDI main frame, the process's view manager and a scratch folder, and
// their teardown in the order the windows need.
#pragma once

#include "lumide/views/CQDViewManager.h"
#include "lummfc/app/CWinApp.h"

#include <filesystem>
#include <memory>
#include <string>

namespace lumide::views::tests {

class ViewsScene {
public:
    // False when the main frame could not be made.
    bool Open(const char16_t* appName, const std::string& folderPrefix);
    void Close();

    std::filesystem::path root;
    std::unique_ptr<CWinApp> app;
    CMDIFrameWnd* main = nullptr;
    std::unique_ptr<CQDViewManager> manager;
};

} // namespace lumide::views::tests
