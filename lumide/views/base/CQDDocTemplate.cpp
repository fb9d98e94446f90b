// The IDE's document template and its host (CQDDocTemplate.h).
#include "lumide/views/base/CQDDocTemplate.h"

#include "lumide/core/NoSite.h"
#include "lumide/core/ViewHost.h"
#include "lummfc/docview/CDocument.h"

// The host is kept by reference, so it must outlive the template.
CQDDocTemplate::CQDDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                               CRuntimeClass* pViewClass, lumide::ViewHost& host)
    : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_host(host)
{
}

lumide::ViewHost& ViewHostOf(const CDocTemplate* templ)
{
    // The cast gives null both for a null pointer and for a template of another class, so either
    // case ends at the NoSite host and callers get a usable reference.
    const auto* ours = dynamic_cast<const CQDDocTemplate*>(templ);
    return ours != nullptr ? ours->GetViewHost() : lumide::NoSite<lumide::ViewHost>();
}

lumide::ViewHost& ViewHostOf(const CDocument* document)
{
    return ViewHostOf(document != nullptr ? document->GetDocTemplate() : nullptr);
}
