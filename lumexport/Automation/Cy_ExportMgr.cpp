// The export manager and the driver's failure title.
#include "lumexport/Automation/Cy_ExportMgr.h"

Cy_ExportMgr g_ExportMgr;
const char* const g_ExportErrorTitle = "Export Error";

int32_t Cy_ExportMgr::SetExportObject(Cy_Object* object)
{
    m_exportObject = object;
    return 0;
}

int32_t Cy_ExportMgr::ReportError(const Cy_XString& text, const Cy_XString& title)
{
    if (ReportObserver observer = m_observer.load(std::memory_order_acquire))
        observer(text, title);
    return 0;
}

Cy_ExportMgr::ReportObserver Cy_ExportMgr::SetReportObserver(ReportObserver observer)
{
    return m_observer.exchange(observer, std::memory_order_acq_rel);
}
