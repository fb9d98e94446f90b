// CDlgAddSvcGrp: the Services tab's "Add Service Group" (dialog 279): the
// new service's id, type, URL and, for a "file" service only, its file
// extensions and sub-folder switch. OK checks the fields against the
// prefixes already listed (TDCheckServiceGroup) and shows each refusal;
// the caller reads Result() after IDOK.
#pragma once

#include "lumide/typedef/model/CQDTDServices.h"

#include "lummfc/dialog/CDialog.h"

#include <string>
#include <vector>

class TypedefHost;

class CDlgAddSvcGrp : public CDialog {
public:
    CDlgAddSvcGrp(TypedefHost& host, std::vector<std::string> prefixes, CWnd* pParent = nullptr);
    ~CDlgAddSvcGrp() override;

    BOOL OnInitDialog() override;
    const CQDTDServices::NewService& Result() const { return m_result; }

protected:
    void OnOK() override;
    void OnTypeChanged();
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::string SelectedType() const;
    std::string FieldText(int id) const;

    TypedefHost& m_host;
    std::vector<std::string> m_prefixes;
    CQDTDServices::NewService m_result;
};
