// The page models under "Environment" other than the font page: General
// (folders and recent-list lengths), Startup, Auto Recover, Project
// Explorer, Script and Launch.
#pragma once

#include "lumide/options/pages/model/OptionsPageModel.h"

namespace lumide::optpages {

class OptGeneralPage : public OptionsPageModel {
public:
    explicit OptGeneralPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    int SaveOptions() override;

    std::string recentFile;     // 1039
    std::string recentProject;  // 1037
    std::string workFolder;     // 1050
    std::string generatePath;   // 1054
    std::string baseLibPath;    // 1056, with its browse button only while a project is open
    bool baseLibEnabled = false;

private:
    OptionsPagesSite& m_site;
};

class OptStartupPage : public OptionsPageModel {
public:
    explicit OptStartupPage(OptionsPagesSite& site) : m_site(site) {}
    // Also sets the in-memory "whatsnew" to 0: the box is hidden.
    void Load() override;
    int SaveOptions() override;

    bool autoOpen = false;    // 1047
    bool bsFileLink = false;  // 1650
    bool whatsNew = false;    // 1651, hidden and cleared
    bool whatsNewVisible = false;

private:
    OptionsPagesSite& m_site;
};

class OptAutoRecoverPage : public OptionsPageModel {
public:
    static constexpr int kMinMinutes = 1;
    static constexpr int kMaxMinutes = 120;
    static constexpr size_t kMaxLength = 3;  // the length of "120"

    explicit OptAutoRecoverPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    int SaveOptions() override;
    // Typing into 1907: digits only, at most three; the spin follows.
    void TypeInterval(const std::string& text);
    // A click on 1906.
    void ClickUseAutoRecovery(bool checked);

    bool useAutoRecovery = false;  // 1906
    std::string interval;          // 1907
    int spin = kMinMinutes;        // 1908, 1..120
    bool intervalEnabled = false;  // 1907 and 1908
    bool makeBak = false;          // 1048

private:
    OptionsPagesSite& m_site;
};

class OptProjectExplorerPage : public OptionsPageModel {
public:
    // The radios in their order on the page.
    enum Radio { kNone = 0, kAll = 1, kServices = 2 };
    static int LoadTypeOf(int radio);
    static int RadioOf(int loadType);

    explicit OptProjectExplorerPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    int SaveOptions() override;
    // A click on one of the three radios.
    void ClickRadio(int radio);

    int radio = kNone;
    std::string services;  // 1052: ids joined by ";"
    bool servicesEnabled = false;
    bool showTreeTitle = false;  // 1874 "at Project Explorer"
    bool treeTitleEnabled = false;
    bool showTabTitle = false;  // 1875 "at Child Tab"
    bool noteVisible = false;   // note 2098

private:
    void ApplyRules();
    OptionsPagesSite& m_site;
};

class OptScriptPage : public OptionsPageModel {
public:
    static constexpr int kMinItems = 5;
    static constexpr int kMaxItems = 30;
    explicit OptScriptPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    int SaveOptions() override;

    bool removeFunc = false;   // 1049
    std::string intellisense;  // 2124, spin 2154 over 5..30
    int spin = kMinItems;

private:
    OptionsPagesSite& m_site;
};

class OptLaunchPage : public OptionsPageModel {
public:
    explicit OptLaunchPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    int SaveOptions() override;

    bool noQuickViewPopup = false;  // 1946

private:
    OptionsPagesSite& m_site;
};

}  // namespace lumide::optpages
