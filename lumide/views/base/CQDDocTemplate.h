// CQDDocTemplate, the template of the IDE's documents: a multi-document
// template made with the views' host. The documents it makes, their frames
// (from the creation context, before the view exists) and their views
// reach the host through it, so nothing hands the host on object by
// object. A document of another template, or of none, gets the answers of
// none.
#pragma once

#include "lummfc/docview/CDocTemplate.h"

class CDocument;

namespace lumide {
class ViewHost;
}

class CQDDocTemplate : public CMultiDocTemplate {
public:
    CQDDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass,
                   lumide::ViewHost& host);

    lumide::ViewHost& GetViewHost() const { return m_host; }

private:
    lumide::ViewHost& m_host;
};

// The host of a template's objects (the answers of none for a template
// that is not the IDE's, or none), and of a document's.
lumide::ViewHost& ViewHostOf(const CDocTemplate* templ);
lumide::ViewHost& ViewHostOf(const CDocument* document);
