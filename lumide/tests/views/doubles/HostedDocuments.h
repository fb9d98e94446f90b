// Documents of a template made with a view host, for views a test makes
// alone: a view that joins one asks the host as a view the templates make
// does. Each view gets a document of its own, which outlives its window
// (the views' windows go in the tests' TearDown, the documents after).
#pragma once

#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"

#include <memory>
#include <vector>

namespace lumide::views::tests {

class HostedDocuments {
public:
    explicit HostedDocuments(ViewHost& host) : m_template(0, LUM_RUNTIME_CLASS(CQDDocument), nullptr, nullptr, host)
    {
    }

    void Join(CView& view)
    {
        auto document = std::make_unique<CQDDocument>();
        // The document is the scene's, not its views'.
        document->m_bAutoDelete = FALSE;
        m_template.AddDocument(document.get());
        document->AddView(&view);
        m_documents.push_back(std::move(document));
    }

private:
    CQDDocTemplate m_template;
    std::vector<std::unique_ptr<CQDDocument>> m_documents;
};

}  // namespace lumide::views::tests
