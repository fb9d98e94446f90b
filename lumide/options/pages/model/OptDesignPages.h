// The page models of "Debugging" and "Form Design": the debugging output
// filter, the form designer's general settings, the paste options, the
// layout manager and the project's default position units.
#pragma once

#include "lumide/options/pages/model/OptionsPageModel.h"

#include <array>

namespace lumide::optpages {

class OptDebuggingPage : public OptionsPageModel {
public:
    explicit OptDebuggingPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    int SaveOptions() override;

    bool showError = false;    // 2042
    bool showWarning = false;  // 1907

private:
    OptionsPagesSite& m_site;
};

class OptDesignPage : public OptionsPageModel {
public:
    explicit OptDesignPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    int SaveOptions() override;
    // Clicks on "Display Dot Grid" and "Display Ruler".
    void ClickDots(bool checked);
    void ClickRuler(bool checked);

    std::string undoMax;        // 1031
    std::string defaultWidth;   // 1035
    std::string defaultHeight;  // 1036
    std::string gridSize;       // 1032, enabled with "Display Dot Grid"
    bool gridSizeEnabled = false;
    bool dots = false;      // 1033
    bool fitTo = false;     // 1034
    bool magnetic = false;  // 1038
    bool ruler = false;     // 1039
    bool guideLines = false;  // 1040, enabled with the ruler
    bool mousePos = false;    // 1041, enabled with the ruler
    bool rulerDependantsEnabled = false;

private:
    OptionsPagesSite& m_site;
};

class OptPasteSpecialPage : public OptionsPageModel {
public:
    explicit OptPasteSpecialPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    int SaveOptions() override;

    // 1984 normal, 1773 style, 1985 user, 1986 event, 1987 bind item,
    // 1988 initial value.
    std::array<bool, 6> checks{};

private:
    OptionsPagesSite& m_site;
};

class OptLayoutPage : public OptionsPageModel {
public:
    explicit OptLayoutPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    int SaveOptions() override;

    int tabStyle = 0;  // 0 Top, 1 Left, 2 Bottom, 3 Right
    bool stepEdit = false;
    bool border = false;  // hidden: shown and stored unchanged

private:
    OptionsPagesSite& m_site;
};

class OptPositionUnitPage : public OptionsPageModel {
public:
    // Combo entries.
    enum Unit { kPixels = 0, kPercent = 1 };
    explicit OptPositionUnitPage(OptionsPagesSite& site) : m_site(site) {}
    void Load() override;
    // 1: the main menu is rebuilt.
    int SaveOptions() override;

    // left 1840, top 1836, width 1811, height 1781, right 1839, bottom 1838
    std::array<int, 6> units{};

private:
    OptionsPagesSite& m_site;
};

}  // namespace lumide::optpages
