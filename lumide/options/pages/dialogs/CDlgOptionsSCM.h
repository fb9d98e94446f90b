// The Source Control page of the options dialog: the adaptor chosen in a
// drop-down ("Not Used." first) and the chosen adaptor's options as rows
// of a property grid in one category "Options", over the page model; a
// file option's row browses for the program its command runs.
#pragma once

#include "lumide/options/pages/dialogs/CDlgOptionsPage.h"
#include "lumide/options/pages/model/OptSCMPage.h"
#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"

#include <functional>
#include <string>

// A text row with a "..." button choosing a program: the row's value
// becomes the command that runs it, the two file paths left for the
// adaptor to fill in.
class CTiPropGridScmFileBox : public CXTPPropertyGridItem {
public:
    explicit CTiPropGridScmFileBox(const CString& caption, const CString& value = CString());
    void OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton) override;

    // The file chooser; the tests answer it.
    static std::function<std::string()>& Chooser();
};

class CDlgOptionsSCM : public CDlgOptionsPage {
public:
    explicit CDlgOptionsSCM(lumide::optpages::OptSCMPage& model);
    void ShowModel() override;
    // The rows' values back into the model's rows.
    void TakeControls() override;
    CXTPPropertyGrid& Grid() { return m_grid; }

protected:
    void OnToolChange();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowRows();
    lumide::optpages::OptSCMPage& m_page;
    CXTPPropertyGrid m_grid;
    CXTPPropertyGridItem* m_category = nullptr;
    CFont m_captionFont;
};
