// CPrintDialog: the print settings a job starts from (PRINTDLGW's page
// range, copies and flags). The system's print dialog itself is the
// native one the back end shows when the job's pages go to the printer
// (GTK's, with printer, range and copies); DoModal only settles that the
// job asks it, where a print without a dialog (PD_RETURNDEFAULT, or
// GetDefaults) goes to the default printer. No dialog window of ours is
// made.
#pragma once

#include "lummfc/object/CCmdTarget.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

class CWnd;

enum : DWORD {
    PD_ALLPAGES = 0x00000000,
    PD_SELECTION = 0x00000001,
    PD_PAGENUMS = 0x00000002,
    PD_NOSELECTION = 0x00000004,
    PD_NOPAGENUMS = 0x00000008,
    PD_COLLATE = 0x00000010,
    PD_PRINTTOFILE = 0x00000020,
    PD_PRINTSETUP = 0x00000040,
    PD_NOWARNING = 0x00000080,
    PD_RETURNDC = 0x00000100,
    PD_RETURNIC = 0x00000200,
    PD_RETURNDEFAULT = 0x00000400,
    PD_USEDEVMODECOPIES = 0x00040000,
    PD_DISABLEPRINTTOFILE = 0x00080000,
    PD_HIDEPRINTTOFILE = 0x00100000,
    PD_CURRENTPAGE = 0x00400000,
    PD_NOCURRENTPAGE = 0x00800000,
};

struct PRINTDLGW {
    DWORD lStructSize;
    HWND hwndOwner;
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
};

class CPrintDialog : public CCmdTarget {
    LUM_DECLARE_DYNAMIC(CPrintDialog)

public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);

    // IDOK: the job will ask the system's dialog (or, with
    // PD_RETURNDEFAULT, take the default printer).
    virtual INT_PTR DoModal();
    // The default printer without a dialog.
    BOOL GetDefaults();

    int GetCopies() const;
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    int GetFromPage() const;
    int GetToPage() const;
    // The printer is known only once the job has one: "" until then.
    CString GetDeviceName() const { return CString(); }

    // Whether the job goes to the default printer without the system's
    // dialog.
    BOOL UsesDefaultPrinter() const { return m_bDefaultPrinter; }

    PRINTDLGW m_pd;

private:
    BOOL m_bDefaultPrinter = TRUE;
};
