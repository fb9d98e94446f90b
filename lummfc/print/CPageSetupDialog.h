// CPageSetupDialog: the page set-up dialog, our own dialog from a table
// (template kPageSetupDialogTemplateId; a program may register another
// table under that id, keeping the control ids): the paper size, the
// orientation and the four margins, with OK and Cancel. GTK's page set-up
// dialog has no margin fields and does not tell a cancel from a
// confirmation, so none of it is used.
//
// PAGESETUPDLGW keeps its Win32 meaning where it can: ptPaperSize is the
// paper as oriented (wider than high in landscape), rtMargin the margins
// and rtMinMargin the smallest margins allowed (with PSD_MINMARGINS), all
// in hundredths of a millimetre (PSD_INHUNDREDTHSOFMILLIMETERS) or
// thousandths of an inch (PSD_INTHOUSANDTHSOFINCHES); with neither flag the
// locale's measurement decides (LC_MEASUREMENT), and the dialog sets the
// flag it used. The edits show millimetres or inches.
//
// The margins start from rtMargin with PSD_MARGINS, else from the minimum
// ones. On OK a margin below its minimum is raised to it, rtMargin and
// ptPaperSize take the choice and PSD_MARGINS is set; a margin that is not
// a number, or two opposite margins that leave nothing of the paper, keep
// the dialog open with that edit focused (and a beep). Cancel changes
// nothing in m_psd.
#pragma once

#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CGeometry.h"

#include <optional>
#include <string>
#include <vector>

struct PAGESETUPDLGW {
    DWORD lStructSize;
    HWND hwndOwner;
    DWORD Flags;
    POINT ptPaperSize;
    RECT rtMinMargin;
    RECT rtMargin;
};

enum : DWORD {
    PSD_DEFAULTMINMARGINS = 0x00000000,
    PSD_INWININIINTLMEASURE = 0x00000000,
    PSD_MINMARGINS = 0x00000001,
    PSD_MARGINS = 0x00000002,
    PSD_INTHOUSANDTHSOFINCHES = 0x00000004,
    PSD_INHUNDREDTHSOFMILLIMETERS = 0x00000008,
    PSD_DISABLEMARGINS = 0x00000010,
    PSD_DISABLEPRINTER = 0x00000020,
    PSD_NOWARNING = 0x00000080,
    PSD_DISABLEORIENTATION = 0x00000100,
    PSD_DISABLEPAPER = 0x00000200,
    PSD_RETURNDEFAULT = 0x00000400,
};

// The paper's orientation (DEVMODE's values).
enum : short {
    DMORIENT_PORTRAIT = 1,
    DMORIENT_LANDSCAPE = 2,
};

namespace lummfc {

inline constexpr UINT kPageSetupDialogTemplateId = 1546;

// The control ids of the page set-up dialog, those callers of the
// system's dialog rely on.
enum : int {
    kPageSetupPaperGroupId = 1073,
    kPageSetupOrientationGroupId = 1074,
    kPageSetupMarginsGroupId = 1075,
    kPageSetupPaperLabelId = 1089,
    kPageSetupLeftLabelId = 1090,
    kPageSetupTopLabelId = 1091,
    kPageSetupRightLabelId = 1092,
    kPageSetupBottomLabelId = 1093,
    kPageSetupPortraitId = 1056,
    kPageSetupLandscapeId = 1057,
    kPageSetupPaperId = 1137,
    kPageSetupLeftId = 1155,
    kPageSetupTopId = 1156,
    kPageSetupRightId = 1157,
    kPageSetupBottomId = 1158,
};

// A paper the dialog offers, portrait, in hundredths of a millimetre.
struct PaperSize {
    std::u16string name;
    int width;
    int height;
};

// The papers offered, A4 first.
const std::vector<PaperSize>& PageSetupPapers();
// The table of the page set-up dialog as the framework ships it.
DialogTemplate PageSetupDialogTemplate();
// Whether the user's locale measures in metric (LC_MEASUREMENT).
bool IsMetricMeasurement();

// A length in the dialog's units as its edit shows it: hundredths of a
// millimetre as millimetres ("20", "12.5"), thousandths of an inch as
// inches ("1", "0.75"); and back, rounded to the unit. Empty for a text
// that is no number of at most 100000 millimetres or inches not below 0.
std::u16string FormatPageLength(int units, bool metric);
std::optional<int> ParsePageLength(const std::u16string& text, bool metric);

}  // namespace lummfc

class CPageSetupDialog : public CDialog {
    LUM_DECLARE_DYNAMIC(CPageSetupDialog)
public:
    explicit CPageSetupDialog(DWORD dwFlags = PSD_MARGINS | PSD_INWININIINTLMEASURE, CWnd* pParentWnd = nullptr);
    ~CPageSetupDialog() override;

    INT_PTR DoModal() override;

    // The paper as oriented, in the dialog's units.
    CSize GetPaperSize() const;
    // Either may be null.
    void GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const;
    short GetOrientation() const { return m_nOrientation; }
    BOOL IsMetric() const { return (m_psd.Flags & PSD_INTHOUSANDTHSOFINCHES) == 0 ? TRUE : FALSE; }

    PAGESETUPDLGW m_psd{};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The paper chosen, portrait, in the dialog's units.
    CSize ChosenPaper() const;
    // The margin of one edit, or the edit that failed.
    bool ReadMargin(int id, LONG& value);

    DialogTemplate m_template;
    // The papers in the dialog's units; a paper of the caller's that none
    // of them is stays offered as "Custom".
    std::vector<lummfc::PaperSize> m_papers;
    short m_nOrientation = DMORIENT_PORTRAIT;
};
