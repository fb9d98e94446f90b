// The print loop over a printable view and a page device.
#include "lummfc/print/PrintLoop.h"

#include "platform/window/MessageBox.h"

// Takes a print job from its settings to the printer. The view's OnPreparePrinting may call
// LumDoPreparePrinting to get the settings; LumRunPrintJob then lets the view draw each page on
// the device and passes the pixels to the job. Once OnBeginPrinting has run, OnEndPrinting runs
// too, even when a page fails.
BOOL LumDoPreparePrinting(CPrintInfo* pInfo)
{
    if (!pInfo)
        return FALSE;
    if (pInfo->m_bDirect) {
        pInfo->m_pPD->GetDefaults();
        return TRUE;
    }
    return pInfo->m_pPD->DoModal() == IDOK;
}

LumPrintResult LumRunPrintJob(LumPrintable& view, LumPrintDevice& device, CPrintInfo& info,
                              const std::string& jobName, HWND owner)
{
    LumPrintResult result;
    if (!view.OnPreparePrinting(&info))
        return result;
    result.prepared = TRUE;
    plat::PrintJob job({jobName, owner, info.m_pPD->UsesDefaultPrinter() != FALSE, {}});
    CDC* dc = device.GetDC();
    view.OnBeginPrinting(dc, &info);
    const CSize page = device.PageSize();
    // Read after OnBeginPrinting, so a page limit the view sets there still counts.
    const UINT last = info.GetToPage();
    UINT printed = 0;
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= last && printed < kMaxPrintPages;
         ++info.m_nCurPage) {
        info.m_bContinuePrinting = TRUE;
        view.OnPrepareDC(dc, &info);
        // The flag is tested first, so a view that stops in OnPrepareDC leaves no blank page begun
        // in the job.
        if (!info.m_bContinuePrinting || !device.BeginPage() || !job.StartPage())
            break;
        info.m_rectDraw = CRect(0, 0, page.cx, page.cy);
        view.OnPrint(dc, &info);
        int stride = 0;
        const uint8_t* pixels = device.EndPage(&stride);
        if (!pixels || !job.EndPage(pixels, page.cx, page.cy, stride))
            break;
        ++printed;
    }
    view.OnEndPrinting(dc, &info);
    // Pages finished before a break are still sent; a job with none is aborted.
    result.pagesPrinted = printed ? job.EndDoc() : 0;
    if (!printed)
        job.AbortDoc();
    return result;
}
