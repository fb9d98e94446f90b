// The views' headless test scene (ViewsScene.h).
#include "lumide/tests/views/doubles/ViewsScene.h"

#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <unistd.h>

namespace lumide::views::tests {

// Builds in the order Close depends on: the frame has to exist before the manager that is
// constructed over it.
bool ViewsScene::Open(const char16_t* appName, const std::string& folderPrefix)
{
    // The process id keeps test processes that run side by side out of each other's folder.
    root = std::filesystem::temp_directory_path() / (folderPrefix + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    app = std::make_unique<CWinApp>(appName);
    main = new CMDIFrameWnd;
    if (!main->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)))
        return false;
    app->m_pMainWnd = main;
    manager = std::make_unique<CQDViewManager>(main);
    CQDViewManager::SetProcessManager(manager.get());
    return true;
}

void ViewsScene::Close()
{
    // The documents close while the frame and the process's manager still stand.
    app->CloseAllDocuments(FALSE);
    main->DestroyWindow();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    // The process-wide pointer is cleared before the manager it points to is freed.
    CQDViewManager::SetProcessManager(nullptr);
    manager.reset();
    app.reset();
    CWnd::DeleteTempMap();
    plat::headless::ResetServices();
    plat::headless::Reset();
    std::filesystem::remove_all(root);
}

} // namespace lumide::views::tests
