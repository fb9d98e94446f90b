// A four-page wizard on the wizard frame, shared by the frame's tests and
// the end-to-end runs: one edit a page, page 2 refusing an empty edit with
// a message box, recording overrides for every check, and a finish that
// runs the chain's full check and keeps the four values.
#pragma once

#include "lumide/wizards/base/DlgWizardBase.h"

#include <string>
#include <vector>

namespace testwizard {

inline constexpr UINT kPageTemplate = 29231;
inline constexpr int kPageEdit = 3201;
inline constexpr int kPageLabel = 3202;

// Registers the pages' table (once a process is enough; again is harmless).
void RegisterPageTable();

class TestWizardPage : public CQDWizardPage {
public:
    TestWizardPage(int number, std::vector<std::string>& log);

    CString value;           // the stored value: shown by Init, taken by the checks
    bool refusesEmpty = false;
    BOOL complete = TRUE;    // the page's own completeness
    bool needsText = false;  // complete only while its edit holds text
    int inits = 0;

    void Init() override;
    BOOL IsPageComplete() override;
    BOOL ValidatePage() override;
    BOOL ValidateUncreated() override;
    // A plain picture for the header, `colour` all over.
    void SetSolidImage(COLORREF colour);
    // Takes the bitmap 913 as the header image.
    BOOL LoadHeaderImage();

private:
    int m_number;
    std::vector<std::string>& m_log;
};

class TestWizard : public CDlgWizardBase {
public:
    explicit TestWizard(CWnd* parent = nullptr);

    std::vector<std::string> log;
    TestWizardPage pages[4];
    BOOL finishAnswer = TRUE;   // when the full check passed
    bool linkPages = true;      // false: page 1 alone
    BOOL initAnswer = -1;
    std::vector<CString> finished;  // the four values OnFinish saw

    BOOL OnInitDialog() override;
    void InitPages() override;
    BOOL OnFinish() override;
};

}  // namespace testwizard
