// The Source page road of the contents editors (SourcePageRoad.h).
#include "lumide/contents/ui/SourcePageRoad.h"

namespace lumide::contents {

void MovePageTabs(const SourcePageRoad& road, int dy)
{
    CRect place;
    road.pageTabs.GetWindowRect(&place);
    road.dialog.ScreenToClient(&place);
    place.top += dy;
    road.pageTabs.MoveWindow(&place);
    // The anchors keep the new place when the dialog is resized.
    road.dialog.SetResize(road.pageTabsAnchor, road.pageTabs.GetSafeHwnd(), CXTPResizePoint(0, 0),
                          CXTPResizePoint(1, 1));
    road.pageTabs.RecalcLayout();
}

void ChangeContentsPage(const SourcePageRoad& road, int& shown, int page)
{
    CRect tab;
    const int h =
        road.formatTabs.GetItemCount() > 0 && road.formatTabs.GetItemRect(0, &tab) ? tab.Height() : 0;
    if (page == road.sourcePage) {
        if (shown != road.sourcePage) {
            const std::string text = road.enterSource();
            const int caret = road.source.GetCurrentPos();
            road.source.SetTextUtf8(text);
            road.source.SetCurrentPos(caret);
            road.source.ClearUndoBuffer();
            road.source.SetSavePoint();
            MovePageTabs(road, -h);
        }
        (void)road.pageTabs.SetActiveView(road.sourcePage);
        road.source.SetFocus();
        shown = road.sourcePage;
        return;
    }
    if (shown == road.sourcePage) {
        // A text that does not parse keeps the user on the Source page.
        (void)road.pageTabs.SetActiveView(road.sourcePage);
        if (!road.leaveSource(road.source.GetTextUtf8()))
            return;
        MovePageTabs(road, h);
        road.syncFormatTabs();
    } else {
        road.reloadItems();
    }
    (void)road.pageTabs.SetActiveView(page);
    shown = page;
}

}  // namespace lumide::contents
