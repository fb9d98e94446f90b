// The Debugging and Form Design page models (OptDesignPages.h).
#include "lumide/options/pages/model/OptDesignPages.h"

#include "lumide/options/ConfigFile.h"

#include <algorithm>

namespace lumide::optpages {

// ---- Debugging ----

void OptDebuggingPage::Load()
{
    // The stored flags are integers: any nonzero value loads as a ticked box, and SaveOptions
    // normalises it, so a stored 5 comes back as 1.
    const COptDebuggingOutput& output = m_site.Items().debuggingOutput;
    showError = output.showerror != 0;
    showWarning = output.showwaring != 0;
}

int OptDebuggingPage::SaveOptions()
{
    COptDebuggingOutput& output = m_site.Items().debuggingOutput;
    output.showerror = showError ? 1 : 0;
    output.showwaring = showWarning ? 1 : 0;
    return 0;
}

// ---- Form Design / General ----

void OptDesignPage::Load()
{
    const COptDesignGeneral& design = m_site.Items().designGeneral;
    // The four numbers are held as edit text and are not range-checked here; SaveOptions applies
    // the lower bounds.
    undoMax = IntText(design.undomax);
    defaultWidth = IntText(design.defaultwidth);
    defaultHeight = IntText(design.defaultheight);
    gridSize = IntText(design.gridsize);
    dots = design.dots != 0;
    fitTo = design.fitto != 0;
    magnetic = design.magnetic != 0;
    ruler = design.ruler != 0;
    guideLines = design.guidelines != 0;
    mousePos = design.mousepos != 0;
    // The enable flags are not stored. They are derived from the boxes just loaded, so these two
    // lines must follow the reads of dots and ruler.
    gridSizeEnabled = dots;
    rulerDependantsEnabled = ruler;
}

void OptDesignPage::ClickDots(bool checked)
{
    dots = checked;
    gridSizeEnabled = checked;
}

// Only the enable flag of the dependent boxes changes. guideLines and mousePos keep their values
// while disabled and are still saved.
void OptDesignPage::ClickRuler(bool checked)
{
    ruler = checked;
    rulerDependantsEnabled = checked;
}

int OptDesignPage::SaveOptions()
{
    COptDesignGeneral& design = m_site.Items().designGeneral;
    // Each number has a lower bound but no upper one: an edit read as 0 is stored as 1, and the
    // grid size goes no lower than 2, so "1" becomes 2.
    design.undomax = std::max(EditInt(undoMax), 1);
    design.defaultwidth = std::max(EditInt(defaultWidth), 1);
    design.defaultheight = std::max(EditInt(defaultHeight), 1);
    design.gridsize = std::max(EditInt(gridSize), 2);
    design.dots = dots ? 1 : 0;
    design.fitto = fitTo ? 1 : 0;
    design.magnetic = magnetic ? 1 : 0;
    design.ruler = ruler ? 1 : 0;
    design.guidelines = guideLines ? 1 : 0;
    design.mousepos = mousePos ? 1 : 0;
    return 0;
}

// ---- Paste Special ----

namespace {

// The order of these pointers must match the order of the page's checks array, because Load and
// SaveOptions pair the two by index. The pointers lead into the live configuration items, so a
// write through them changes the configuration directly.
std::array<int32_t*, 6> PasteFields(COptPasteSpecial& paste)
{
    return {&paste.pasteoptionnormal, &paste.pasteoptionstyle,    &paste.pasteoptionuser,
            &paste.pasteoptionevent,  &paste.pasteoptionbinditem, &paste.pasteoptioninitvalue};
}

}  // namespace

void OptPasteSpecialPage::Load()
{
    const auto fields = PasteFields(m_site.Items().pasteSpecial);
    for (size_t i = 0; i < fields.size(); ++i)
        checks[i] = *fields[i] != 0;
}

int OptPasteSpecialPage::SaveOptions()
{
    const auto fields = PasteFields(m_site.Items().pasteSpecial);
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = checks[i] ? 1 : 0;
    return 0;
}

// ---- Layout Manager ----

void OptLayoutPage::Load()
{
    const COptLayoutManager& layout = m_site.Items().layoutManager;
    // Clamped on the way in and again on the way out, so a stored 7 shows as 3 (Right) and is
    // saved as 3.
    tabStyle = std::clamp(layout.layoutstyle, 0, 3);
    stepEdit = layout.stepedit != 0;
    border = layout.border != 0;
}

int OptLayoutPage::SaveOptions()
{
    COptLayoutManager& layout = m_site.Items().layoutManager;
    layout.layoutstyle = std::clamp(tabStyle, 0, 3);
    layout.stepedit = stepEdit ? 1 : 0;
    layout.border = border ? 1 : 0;
    return 0;
}

// ---- Position Unit ----

void OptPositionUnitPage::Load()
{
    // These stay in place when there is no project environment: percent for left, width and right,
    // pixels for top, height and bottom.
    units = {kPercent, kPixels, kPercent, kPixels, kPercent, kPixels};
    ProjectEnvironmentPort* environment = m_site.ProjectEnvironment();
    if (!environment)
        return;
    const std::array<int, 6> flags = environment->ReadPositionUnits();
    // The environment's flag runs opposite to the enum: a nonzero flag means pixels, whose enum
    // value is 0. Flags starting 0, 1 therefore give units starting 1, 0, and the values must not
    // be copied across directly.
    for (size_t i = 0; i < flags.size(); ++i)
        units[i] = flags[i] ? kPixels : kPercent;
}

int OptPositionUnitPage::SaveOptions()
{
    // Without a project environment the chosen units are stored nowhere.
    if (ProjectEnvironmentPort* environment = m_site.ProjectEnvironment()) {
        std::array<int, 6> flags{};
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = units[i] == kPixels ? 1 : 0;
        environment->WritePositionUnits(flags);
    }
    // Returned even when nothing was written, unlike the other pages here, which return 0.
    return 1;
}

}  // namespace lumide::optpages
