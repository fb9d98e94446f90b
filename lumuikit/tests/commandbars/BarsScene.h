// A headless scene for the command-bar tests: an application, its main
// frame (a CXTPMDIFrameWnd at 0, 0, 800 x 600) with command bars, a menu
// table and a toolbar table, and a log of the commands the frame got. One
// command's update handler disables it; another counts its updates.
#pragma once

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPMDIFrameWnd.h"
#include "lummfc/app/CWinApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CXTPCommandBar;
class CXTPPopupBar;

namespace bars_scene {

inline constexpr UINT kMenuId = 4801;
inline constexpr UINT kToolbarId = 4802;
inline constexpr UINT kOpen = 32101;
inline constexpr UINT kFind = 32102;
inline constexpr UINT kLocked = 32103;  // its update handler disables it
inline constexpr UINT kCounted = 32104; // its update handler counts its calls
inline constexpr UINT kOne = 32105;
inline constexpr UINT kTwo = 32106;

class BarsFrame : public CXTPMDIFrameWnd {
    LUM_DECLARE_DYNCREATE(BarsFrame)
public:
    std::vector<UINT> commands;
    // Run on every command after it is logged, when set.
    std::function<void(UINT)> onCommand;
    int countedUpdates = 0;
    // While set, the bars building a toolbar get a combo for kFind.
    bool comboForFind = false;
    // The entries the combo kFind reported chosen.
    std::vector<int> comboPicks;
    // The colours a colour selector of id kFind reported chosen, each
    // with the number of commands logged before it.
    std::vector<std::pair<COLORREF, size_t>> colourPicks;

protected:
    LRESULT OnCreateControl(WPARAM wParam, LPARAM lParam);
    void OnFindExecute(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnAnyCommand(UINT nID);
    void OnUpdateLocked(CCmdUI* pCmdUI);
    void OnUpdateCounted(CCmdUI* pCmdUI);
    LUM_DECLARE_MESSAGE_MAP()
};

class BarsApp : public CWinApp {
public:
    BarsApp() : CWinApp(u"KitBarsScene") {}
};

// A fresh per-user configuration folder (the profile's store) while alive.
class ScopedConfigFolder {
public:
    ScopedConfigFolder();
    ~ScopedConfigFolder();
    ScopedConfigFolder(const ScopedConfigFolder&) = delete;
    ScopedConfigFolder& operator=(const ScopedConfigFolder&) = delete;

private:
    std::string m_root;
    std::string m_saved;
    bool m_hadSaved = false;
};

class BarsScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The frame with its bars: the menu bar from kMenuId and a "Standard"
    // toolbar from kToolbarId (the defaults a program makes).
    void MakeFrame();
    void DestroyFrame();
    // Runs every message waiting, as the pump would.
    void Pump();
    // The screen point at the centre of control nIndex of the bar.
    static POINT ControlCentre(CXTPCommandBar* pBar, int nIndex);
    // A popup bar of menu kMenuId's submenu nSub (the caller releases it).
    CXTPPopupBar* PopupOfMenu(int nSub);

    std::unique_ptr<ScopedConfigFolder> config;
    std::unique_ptr<BarsApp> app;
    BarsFrame* frame = nullptr;
    CXTPCommandBars* bars = nullptr;
};

}  // namespace bars_scene
