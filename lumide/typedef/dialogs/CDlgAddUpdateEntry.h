// The Update tab's add dialogs, one family over one table shape: a type
// chosen from the caller's comma-separated list, then the entry's text
// fields in the grid's column order.
//
//   CDlgAddSystemType  1779 "Add SystemType"        no check
//   CDlgAddOS          1776 "Add Operation System"  type required, not listed
//   CDlgAddDevice      1777 "Add Device"            type required, not listed
//   CDlgAddResource    4121 "Add Resource"          type and file required;
//                                                    an "engine" takes no
//                                                    target path or failpass
//
// An empty type list makes OnInitDialog answer FALSE; the dialog still
// opens. The caller reads Values() after IDOK.
#pragma once

#include "lummfc/dialog/CDialog.h"

#include <string>
#include <utility>
#include <vector>

class TypedefHost;

class CDlgAddUpdateEntry : public CDialog {
public:
    enum Kind : int { kSystemType = 0, kOs, kDevice, kResource };

    // choices: the type list; listed: the types the caller's grid shows
    // (for the duplicate check of systems and devices).
    CDlgAddUpdateEntry(Kind kind, TypedefHost& host, std::string choices, std::vector<std::string> listed,
                       CWnd* pParent = nullptr);
    ~CDlgAddUpdateEntry() override;

    BOOL OnInitDialog() override;
    // The entry's fields in its grid's column order.
    const std::vector<std::string>& Values() const { return m_values; }

protected:
    void OnOK() override;
    void OnTypeChanged();
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::string TypeText() const;
    std::string FieldText(int id) const;

    Kind m_kind;
    TypedefHost& m_host;
    std::string m_choices;
    std::vector<std::string> m_listed;
    std::vector<std::string> m_values;
};

class CDlgAddSystemType : public CDlgAddUpdateEntry {
public:
    CDlgAddSystemType(TypedefHost& host, std::string choices, CWnd* pParent = nullptr)
        : CDlgAddUpdateEntry(kSystemType, host, std::move(choices), {}, pParent)
    {
    }
};

class CDlgAddOS : public CDlgAddUpdateEntry {
public:
    CDlgAddOS(TypedefHost& host, std::string choices, std::vector<std::string> listed, CWnd* pParent = nullptr)
        : CDlgAddUpdateEntry(kOs, host, std::move(choices), std::move(listed), pParent)
    {
    }
};

class CDlgAddDevice : public CDlgAddUpdateEntry {
public:
    CDlgAddDevice(TypedefHost& host, std::string choices, std::vector<std::string> listed, CWnd* pParent = nullptr)
        : CDlgAddUpdateEntry(kDevice, host, std::move(choices), std::move(listed), pParent)
    {
    }
};

class CDlgAddResource : public CDlgAddUpdateEntry {
public:
    CDlgAddResource(TypedefHost& host, std::string choices, CWnd* pParent = nullptr)
        : CDlgAddUpdateEntry(kResource, host, std::move(choices), {}, pParent)
    {
    }
};
