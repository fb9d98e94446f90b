// The print loop a view runs for File > Print, written against the
// printing half of a view (LumPrintable, which CView implements) and a
// device that gives each page a device context and hands back its
// picture (LumPrintDevice), so that it needs neither the document/view
// classes nor a particular kind of device context.
//
// The loop: OnPreparePrinting (which, through LumDoPreparePrinting, asks
// the print settings unless m_bDirect; FALSE ends it), a print job
// (StartDoc), OnBeginPrinting, then for each page from GetFromPage to
// GetToPage: m_nCurPage set, OnPrepareDC (which may end the job by
// clearing m_bContinuePrinting, as a view whose length is not known does
// after its last page), the page begun, m_rectDraw the whole page,
// OnPrint, the page's picture to the job (EndPage); OnEndPrinting; the
// pages to the printer as one job (EndDoc). At most kMaxPrintPages pages.
#pragma once

#include "lummfc/print/CPrintInfo.h"
#include "platform/print/Printing.h"

#include <string>

class CDC;

inline constexpr UINT kMaxPrintPages = 10000;

// What a view does when it prints (CView's virtual operations of the
// same names).
class LumPrintable {
public:
    virtual ~LumPrintable() = default;
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) = 0;
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;
};

// The device pages are drawn on: a page picture of PageSize() pixels,
// made white when a page begins (after the view's OnPrepareDC, whose
// settings of the context stay).
class LumPrintDevice {
public:
    virtual ~LumPrintDevice() = default;
    virtual CSize PageSize() const = 0;
    // The context the view draws with for the whole job (may be the same
    // each page); null when the device cannot give one.
    virtual CDC* GetDC() = 0;
    virtual BOOL BeginPage() = 0;
    // The finished page: premultiplied B, G, R, A rows top down, *stride
    // bytes apart, of PageSize(); valid until the next page begins.
    virtual const uint8_t* EndPage(int* stride) = 0;
};

// What CView::DoPreparePrinting does: asks the print settings unless the
// job is direct; FALSE when they were refused.
BOOL LumDoPreparePrinting(CPrintInfo* pInfo);

struct LumPrintResult {
    int pagesPrinted = 0;  // as the printer took them
    BOOL prepared = FALSE;  // FALSE: OnPreparePrinting said no, nothing ran
};

// Runs the loop; jobName names the job to the printer, owner the window
// the system's dialog belongs to.
LumPrintResult LumRunPrintJob(LumPrintable& view, LumPrintDevice& device, CPrintInfo& info,
                              const std::string& jobName, HWND owner);
