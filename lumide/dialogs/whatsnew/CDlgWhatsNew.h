// CDlgWhatsNew: "What's New ?" (528), the IDE's what's-new pages one
// after the other in the page window (CBrowserWnd), a counter and Next,
// and the start-up choice "Do not show this again at loading time", the
// negation of the option it is given. DoModal returns -1 without showing
// anything when the language has no pages.
#pragma once

#include "lumide/dialogs/whatsnew/CBrowserWnd.h"
#include "lumide/dialogs/whatsnew/model/WhatsNewList.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include <optional>
#include <string>

struct WhatsNewSettings {
    std::string listPath;       // lumetra_whats_new.xml
    std::string countryCode;    // "81", "82", ...
    std::string installFolder;  // relative page urls and the help folder
};

class CDlgWhatsNew : public CQDResizeDialog {
public:
    // showOnStartup is the application's option; Close writes it.
    CDlgWhatsNew(CWnd* pParent, WhatsNewSettings settings, bool& showOnStartup);
    ~CDlgWhatsNew() override;

    // The language's list, or nullopt ("no list"): the dialog's and the
    // application's command update share it.
    static std::optional<lumide::dialogs::WhatsNewList> LoadWhatsNewList(const WhatsNewSettings& settings);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    int CurrentPage() const { return m_current; }
    int PageCount() const { return m_count; }
    // Null when the page window could not be made.
    CBrowserWnd* Browser() { return m_browser.GetSafeHwnd() != nullptr ? &m_browser : nullptr; }

protected:
    void OnCancel() override;
    void OnNext();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowPage(int index);
    void FitBrowser();

    WhatsNewSettings m_settings;
    bool& m_showOnStartup;
    lumide::dialogs::WhatsNewList m_list;
    int m_count = 0;
    int m_current = -1;
    CBrowserWnd m_browser;
};
