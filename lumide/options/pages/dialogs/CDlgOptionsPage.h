// CDlgOptionsPage: what every page of the options dialog shares. A page is
// a property page made as a child of the options dialog from its table;
// it shows its page model's members when its window is made (ShowModel)
// and hands its controls back to the model (TakeControls) when the dialog's
// OK collects the pages, before the model stores them. The page's group
// boxes get bold captions and its notes the attention colour.
#pragma once

#include "lumide/options/pages/model/OptionsPageModel.h"
#include "lummfc/dialog/CPropertySheet.h"
#include "lummfc/gdi/CGdiObject.h"

#include <initializer_list>
#include <string>
#include <vector>

class CDlgOptionsPage : public CPropertyPage {
public:
    CDlgOptionsPage(UINT nIDTemplate, lumide::optpages::OptionsPageModel& model);
    ~CDlgOptionsPage() override;

    lumide::optpages::OptionsPageModel& Model() { return m_model; }
    BOOL OnInitDialog() override;
    virtual void ShowModel() = 0;
    virtual void TakeControls() = 0;

protected:
    // The static texts drawn in the attention colour.
    void SetNotes(std::initializer_list<int> ids) { m_notes.assign(ids); }
    std::string Text(int id) const;
    void SetText(int id, const std::string& text);
    bool Checked(int id) const;
    void Check(int id, bool on);
    void Enable(int id, bool on);
    void Show(int id, bool on);
    // A spin's range and position.
    void SetSpin(int id, int low, int high, int position);

    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

    lumide::optpages::OptionsPageModel& m_model;
    // Set until ShowModel has filled the controls, and while a handler
    // writes one: those change notices (the spins write their buddies as
    // they are made) are the page's own, not the user's.
    bool m_filling = true;

private:
    // The group boxes' caption font: the dialog face at weight 700.
    CFont m_groupFont;
    std::vector<int> m_notes;
};
