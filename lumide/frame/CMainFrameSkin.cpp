// The frame's skin: the kit's skin of the theme option (its skin file
// below the data folder and its INI section file), then the bars' and
// panes' own themes, every image refreshed and a full repaint. The frame applies it as it is made
// and whenever the options are applied.
#include "lumide/frame/CMainFrame.h"

#include "lumide/base/IdeState.h"
#include "lumide/options/ConfigFile.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/docking/CXTPDockingPanePaintManager.h"
#include "lumuikit/docking/XTPDockingPaneDefines.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/theme/CXTPSkinManager.h"

namespace {

// The auto-hide panels' tabs share a panel's length evenly.
constexpr int kPanelTabsShareTheLength = 1;

}  // namespace

void CMainFrame::ApplySkin()
{
    const COptTheme& option = GetOptionItems().theme;
    const Cy_XString skinFile = lumide::DataFilePath(option.skinStyleFile.GetString());
    XTPSkinManager()->LoadSkin(CString::FromUtf8(skinFile.GetString()),
                               CString::FromUtf8(option.skinSectionFile.GetString()));

    if (CXTPCommandBars* bars = GetCommandBars()) {
        bars->SetTheme(xtpThemeOffice2013);
        CXTPPaintManager* paint = bars->GetPaintManager();
        paint->RefreshMetrics();
        paint->m_bEnableAllCaps = FALSE;
        // The bars draw the caption only where the system's composition
        // does not.
        EnableFrameTheme(CXTPCommandBarsFrameHook::IsDwmEnabled() ? nullptr : bars);
    }
    m_paneManager.SetTheme(xtpPaneThemeOffice2013);
    m_paneManager.GetPaintManager()->SetPanelTabLayout(kPanelTabsShareTheLength);
    m_paneManager.RedrawPanes();
    // Every image drawn afresh under the new look: the bars' (the shared
    // manager unless they keep their own) and the panes' own.
    XTPImageManager()->RefreshAll();
    if (CXTPCommandBars* bars = GetCommandBars(); bars && bars->GetImageManager() != XTPImageManager())
        bars->GetImageManager()->RefreshAll();
    if (CXTPImageManager* panes = m_paneManager.GetImageManager(); panes && panes != XTPImageManager())
        panes->RefreshAll();
    if (CXTPCommandBars* bars = GetCommandBars()) {
        bars->RedrawCommandBars();
        bars->RecalcFrameLayout();
    }
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE);
}
