// CDlgPasteSpecial: the Paste Special dialog (template 452). Six check
// boxes choose the parts of the copied components a paste brings along
// (normal properties, style, user properties, events, bind items, initial
// values), in a group "Option"; "Option Save" makes the choice the new
// paste-special defaults. The caller owns the choice record and fills it
// from the defaults; OK writes the boxes into it (and, with "Option Save",
// into the defaults in memory: they reach the configuration file when the
// IDE next saves its options); Cancel leaves both as they were.
#pragma once

#include "lumide/controls/edit/QDCaptions.h"
#include "lumide/formdesigner/edits/FormClipboard.h"
#include "lummfc/dialog/CDialog.h"

class COptPasteSpecial;

inline constexpr UINT kIdPasteSpecialDialog = 452;
inline constexpr int kIdPasteNormal = 1650;
inline constexpr int kIdPasteStyle = 1651;
inline constexpr int kIdPasteUser = 1652;
inline constexpr int kIdPasteEvent = 1653;
inline constexpr int kIdPasteBindItem = 1654;
inline constexpr int kIdPasteInitValue = 1655;
inline constexpr int kIdPasteOptionSave = 1946;
inline constexpr int kIdPasteOptionGroup = 2332;

class CDlgPasteSpecial : public CDialog {
public:
    // The defaults are the IDE's paste-special option item.
    CDlgPasteSpecial(lumide::formclipboard::PasteOptions* record, COptPasteSpecial& defaults,
                     CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    lumide::formclipboard::PasteOptions* m_pRecord;
    COptPasteSpecial& m_defaults;
    CQDGroupBox m_group;
};

// Registers the dialog's template under the application's module, once.
void RegisterPasteSpecialDialog();
