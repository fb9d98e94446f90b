// The Form Design options pages (CDlgOptionsDesign.h).
#include "lumide/options/pages/dialogs/CDlgOptionsDesign.h"

#include "lumide/resources/OptionsResources.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using namespace lumide;

// ---- Form Design ----

LUM_BEGIN_MESSAGE_MAP(CDlgOptionsDesign, CDlgOptionsPage)
LUM_ON_BN_CLICKED(kIdOptDots, OnDots)
LUM_ON_BN_CLICKED(kIdOptRuler, OnRuler)
LUM_END_MESSAGE_MAP()

CDlgOptionsDesign::CDlgOptionsDesign(optpages::OptDesignPage& model)
    : CDlgOptionsPage(kIdOptDesignPage, model), m_page(model)
{
}

void CDlgOptionsDesign::ShowModel()
{
    SetText(kIdOptUndoMax, m_page.undoMax);
    SetText(kIdOptDefaultWidth, m_page.defaultWidth);
    SetText(kIdOptDefaultHeight, m_page.defaultHeight);
    SetText(kIdOptGridSize, m_page.gridSize);
    Check(kIdOptDots, m_page.dots);
    Check(kIdOptFitTo, m_page.fitTo);
    Check(kIdOptMagnetic, m_page.magnetic);
    Check(kIdOptRuler, m_page.ruler);
    Check(kIdOptGuideLines, m_page.guideLines);
    Check(kIdOptMousePos, m_page.mousePos);
    ShowEnables();
}

void CDlgOptionsDesign::TakeControls()
{
    m_page.undoMax = Text(kIdOptUndoMax);
    m_page.defaultWidth = Text(kIdOptDefaultWidth);
    m_page.defaultHeight = Text(kIdOptDefaultHeight);
    m_page.gridSize = Text(kIdOptGridSize);
    m_page.dots = Checked(kIdOptDots);
    m_page.fitTo = Checked(kIdOptFitTo);
    m_page.magnetic = Checked(kIdOptMagnetic);
    m_page.ruler = Checked(kIdOptRuler);
    m_page.guideLines = Checked(kIdOptGuideLines);
    m_page.mousePos = Checked(kIdOptMousePos);
}

void CDlgOptionsDesign::ShowEnables()
{
    Enable(kIdOptGridSize, m_page.gridSizeEnabled);
    Enable(kIdOptGuideLines, m_page.rulerDependantsEnabled);
    Enable(kIdOptMousePos, m_page.rulerDependantsEnabled);
}

void CDlgOptionsDesign::OnDots()
{
    TakeControls();
    m_page.ClickDots(m_page.dots);
    ShowEnables();
}

void CDlgOptionsDesign::OnRuler()
{
    m_page.ClickRuler(Checked(kIdOptRuler));
    ShowEnables();
}

// ---- Paste Special ----

CDlgOptionsPasteSpecial::CDlgOptionsPasteSpecial(optpages::OptPasteSpecialPage& model)
    : CDlgOptionsPage(kIdOptPasteSpecialPage, model), m_page(model)
{
}

void CDlgOptionsPasteSpecial::ShowModel()
{
    for (size_t i = 0; i < m_page.checks.size(); ++i)
        Check(kIdOptPasteChecks[i], m_page.checks[i]);
}

void CDlgOptionsPasteSpecial::TakeControls()
{
    for (size_t i = 0; i < m_page.checks.size(); ++i)
        m_page.checks[i] = Checked(kIdOptPasteChecks[i]);
}

// ---- Layout Manager ----

CDlgOptionsLayout::CDlgOptionsLayout(optpages::OptLayoutPage& model)
    : CDlgOptionsPage(kIdOptLayoutPage, model), m_page(model)
{
}

void CDlgOptionsLayout::ShowModel()
{
    for (int i = 0; i < 4; ++i)
        Check(kIdOptTabStyleRadios[i], i == m_page.tabStyle);
    Check(kIdOptStepEdit, m_page.stepEdit);
    Check(kIdOptBorder, m_page.border);
}

void CDlgOptionsLayout::TakeControls()
{
    for (int i = 0; i < 4; ++i)
        if (Checked(kIdOptTabStyleRadios[i]))
            m_page.tabStyle = i;
    m_page.stepEdit = Checked(kIdOptStepEdit);
    m_page.border = Checked(kIdOptBorder);
}

// ---- Position Unit ----

CDlgOptionsPositionUnit::CDlgOptionsPositionUnit(optpages::OptPositionUnitPage& model)
    : CDlgOptionsPage(kIdOptPositionUnitPage, model), m_page(model)
{
}

void CDlgOptionsPositionUnit::ShowModel()
{
    // The model keeps each unit as its combo entry: "px" first, then "%".
    for (size_t i = 0; i < m_page.units.size(); ++i) {
        const int combo = kIdOptUnitCombos[i];
        (void)SendDlgItemMessage(combo, CB_RESETCONTENT, 0, 0);
        (void)SendDlgItemMessage(combo, CB_ADDSTRING, 0, LPARAM(u"px"));
        (void)SendDlgItemMessage(combo, CB_ADDSTRING, 0, LPARAM(u"%"));
        (void)SendDlgItemMessage(combo, CB_SETCURSEL, WPARAM(m_page.units[i]), 0);
    }
}

void CDlgOptionsPositionUnit::TakeControls()
{
    for (size_t i = 0; i < m_page.units.size(); ++i)
        m_page.units[i] = SendDlgItemMessage(kIdOptUnitCombos[i], CB_GETCURSEL, 0, 0) == 0
                              ? optpages::OptPositionUnitPage::kPixels
                              : optpages::OptPositionUnitPage::kPercent;
}
