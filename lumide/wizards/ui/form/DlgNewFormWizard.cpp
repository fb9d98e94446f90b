// The new form wizard (DlgNewFormWizard.h).
#include "lumide/wizards/ui/form/DlgNewFormWizard.h"

CDlgNewFormWizard::CDlgNewFormWizard(lumide::wizards::NewFormHost& host, lumide::wizards::WizardMessages& messages,
                                     CWnd* pParent)
    : CDlgWizardBase(pParent), m_model(host, messages), m_location(m_model), m_dimension(m_model),
      m_position(m_model), m_layout(m_model, messages)
{
}

void CDlgNewFormWizard::InitPages()
{
    m_location.SetPages(nullptr, &m_dimension);
    m_dimension.SetPages(&m_location, &m_position);
    m_position.SetPages(&m_dimension, &m_layout);
    m_layout.SetPages(&m_position, nullptr);
    // The caption stays for the whole run, spelled as the IDE always has.
    ShowPage(&m_location, u"Craete New Form Wizard");
    CenterWindow();
}

BOOL CDlgNewFormWizard::OnFinish()
{
    if (!m_location.ValidateAll())
        return FALSE;
    m_location.Collect();
    m_dimension.Collect();
    m_position.Collect();
    return m_model.Finish() ? TRUE : FALSE;
}
