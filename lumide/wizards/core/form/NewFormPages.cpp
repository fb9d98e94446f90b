// The new form wizard's size and layout pages as values: the size check,
// and the layout rows made from the application's screens, checked and written as
// `Layout` elements.
#include "lumide/wizards/core/form/NewForm.h"

#include "lumide/wizards/core/project/NewProjectPaths.h"

#include "lumide/options/ConfigFile.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace lumide::wizards {

using namespace newproject;

namespace {

// Leading blanks, a sign and the leading digits, as the C library reads
// a number; no digits give 0.
long SizeValue(const CString& text)
{
    // Text after the digits is ignored: "640px" gives 640. "-5" gives -5, which CheckRows refuses
    // just like 0.
    return std::strtol(text.ToUtf8().c_str(), nullptr, 10);
}

}  // namespace

bool NewFormWizard::CheckSize(bool withMessages)
{
    const bool widthEmpty = width.IsEmpty();
    // Only emptiness counts here; the numbers themselves are not read, unlike in CheckRows.
    if (!widthEmpty && !height.IsEmpty())
        return true;
    // With both fields empty only the width is reported. Without messages the same test serves as
    // a silent query.
    if (withMessages)
        Show(widthEmpty ? u"Width is empty. Enter width." : u"Heigh is empty. Enter heigh.", u"Warning",
             MB_ICONEXCLAMATION);
    return false;
}

void NewFormWizard::LoadScreenLayouts()
{
    // Cleared before the early return, so an application without ScreenInfo leaves no old rows
    // behind.
    layouts.clear();
    _xmlNode* application = m_host.ActiveApplication();
    _xmlNode* screenInfo = application ? FirstChildNamed(application, "ScreenInfo") : nullptr;
    if (!screenInfo)
        return;
    int row = 0;
    for (_xmlNode* screen = Cy_XmlNode(screenInfo).GetFirstChild(); screen; screen = Cy_XmlNode(screen).GetNext()) {
        CString layoutName;
        // Numbers follow the order of the screens from 0: the third becomes "Layout02". Two digits
        // are a minimum, so the hundred and first is "Layout100".
        layoutName.Format(u"Layout%02d", row++);
        // An empty formlayoutwidth falls back to the screen's own width. The height has no such
        // fallback, so it can stay empty until the user fills it.
        const char* layoutWidth = AttrOf(screen, "formlayoutwidth");
        layouts.push_back({layoutName, CString(AttrOf(screen, "name")),
                           CString(*layoutWidth ? layoutWidth : AttrOf(screen, "screenwidth")),
                           CString(AttrOf(screen, "formlayoutheight")), CString()});
    }
}

void NewFormWizard::ShowLayoutPage()
{
    // Rows are loaded once only; loading them again on a later visit would discard the user's
    // edits.
    if (layoutShown)
        return;
    layoutShown = true;
    LoadScreenLayouts();
}

CString NewFormWizard::NextLayoutName() const
{
    // Takes the lowest free number, filling gaps: with "Layout00" and "Layout02" present the
    // answer is "Layout01". The loop ends because a finite list cannot hold every number.
    for (int number = 0;; ++number) {
        CString candidate;
        candidate.Format(u"Layout%02d", number);
        bool taken = false;
        for (const FormLayoutRow& row : layouts)
            taken = taken || row[0] == candidate;
        if (!taken)
            return candidate;
    }
}

bool NewFormWizard::CheckRows()
{
    // The first failing row ends the check with one message; an empty list passes.
    for (const FormLayoutRow& row : layouts) {
        if (row[0].IsEmpty()) {
            Show(u"Layout name is Empty.", u"Warning", MB_ICONEXCLAMATION);
            return false;
        }
        // The same message covers an empty text, one without leading digits, zero and a negative
        // number.
        if (SizeValue(row[2]) <= 0) {
            Show(u"Layout width is Empty.", u"Warning", MB_ICONEXCLAMATION);
            return false;
        }
        if (SizeValue(row[3]) <= 0) {
            Show(u"Layout height is Empty.", u"Warninig", MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

void NewFormWizard::WriteLayouts(_xmlNode* layoutsElement) const
{
    for (const FormLayoutRow& row : layouts) {
        // Elements are appended and existing ones stay, so a second call on the same parent would
        // add the rows again.
        Cy_XmlNode layout(Cy_XmlNode(layoutsElement).AppendChild("Layout"));
        layout.SetAttrStr("name", row[0].ToUtf8().c_str());
        // The screen id and the description are optional: an empty one leaves its attribute out,
        // while name, width and height are written for each row.
        if (!row[1].IsEmpty())
            layout.SetAttrStr("screenid", row[1].ToUtf8().c_str());
        layout.SetAttrStr("width", row[2].ToUtf8().c_str());
        layout.SetAttrStr("height", row[3].ToUtf8().c_str());
        if (!row[4].IsEmpty())
            layout.SetAttrStr("description", row[4].ToUtf8().c_str());
    }
}

}  // namespace lumide::wizards
