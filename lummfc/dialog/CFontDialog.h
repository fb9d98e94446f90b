// CFontDialog: the font dialog, our own dialog from a table (template
// kFontDialogTemplateId; a program may register another table under that
// id, keeping the control ids): the faces fontconfig knows, the style, the
// size in points, with CF_EFFECTS strikeout, underline and the colour, and
// a sample drawn in the chosen font. The control ids are the ones callers
// of the system's font dialog rely on (1136 face, 1137 style, 1138 size,
// 1139 colour with its label 1091, 1040 strikeout, 1041 underline, 1072 the
// effects group, 1073 the sample group, 1092 the sample).
//
// On OK the choice goes into m_lf (and into m_cf.lpLogFont when the caller
// gave one), m_cf.iPointSize (tenths of a point) and m_cf.rgbColors.
#pragma once

#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/GdiTypes.h"

#include <vector>

struct CHOOSEFONTW {
    DWORD lStructSize;
    HWND hwndOwner;
    HDC hDC;
    LOGFONTW* lpLogFont;
    INT iPointSize;  // tenths of a point
    DWORD Flags;
    COLORREF rgbColors;
    LPARAM lCustData;
    void* lpfnHook;
    LPCWSTR lpTemplateName;
    HINSTANCE hInstance;
    LPWSTR lpszStyle;
    WORD nFontType;
    INT nSizeMin;
    INT nSizeMax;
};

enum : DWORD {
    CF_SCREENFONTS = 0x00000001,
    CF_PRINTERFONTS = 0x00000002,
    CF_BOTH = 0x00000003,
    CF_SHOWHELP = 0x00000004,
    CF_ENABLEHOOK = 0x00000008,
    CF_ENABLETEMPLATE = 0x00000010,
    CF_INITTOLOGFONTSTRUCT = 0x00000040,
    CF_USESTYLE = 0x00000080,
    CF_EFFECTS = 0x00000100,
    CF_APPLY = 0x00000200,
    CF_NOVECTORFONTS = 0x00000800,
    CF_NOSIMULATIONS = 0x00001000,
    CF_LIMITSIZE = 0x00002000,
    CF_FIXEDPITCHONLY = 0x00004000,
    CF_FORCEFONTEXIST = 0x00010000,
    CF_SCALABLEONLY = 0x00020000,
    CF_TTONLY = 0x00040000,
    CF_NOFACESEL = 0x00080000,
    CF_NOSTYLESEL = 0x00100000,
    CF_NOSIZESEL = 0x00200000,
};

namespace lummfc {

inline constexpr UINT kFontDialogTemplateId = 1543;

// The control ids of the font dialog.
enum : int {
    kFontFaceLabelId = 1088,
    kFontStyleLabelId = 1089,
    kFontSizeLabelId = 1090,
    kFontColorLabelId = 1091,
    kFontSampleId = 1092,
    kFontFaceId = 1136,
    kFontStyleId = 1137,
    kFontSizeId = 1138,
    kFontColorId = 1139,
    kFontStrikeoutId = 1040,
    kFontUnderlineId = 1041,
    kFontEffectsGroupId = 1072,
    kFontSampleGroupId = 1073,
};

// The table of the font dialog as the framework ships it.
DialogTemplate FontDialogTemplate();
// The font families fontconfig knows, sorted, each once.
std::vector<std::u16string> FontFamilies();

}  // namespace lummfc

class CFontDialog : public CDialog {
    LUM_DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(LOGFONTW* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
    ~CFontDialog() override;

    void GetCurrentFont(LOGFONTW* lplf);
    CString GetFaceName() const;
    CString GetStyleName() const;
    // In tenths of a point.
    int GetSize() const;
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return m_lf.lfWeight; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut ? TRUE : FALSE; }
    BOOL IsUnderline() const { return m_lf.lfUnderline ? TRUE : FALSE; }
    BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD ? TRUE : FALSE; }
    BOOL IsItalic() const { return m_lf.lfItalic ? TRUE : FALSE; }

    CHOOSEFONTW m_cf{};
    LOGFONTW m_lf{};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChoiceChanged();

    LUM_DECLARE_MESSAGE_MAP()

private:
    // The choice the controls show, into m_lf and the point size.
    void ReadChoice();
    void ShowSample();

    DialogTemplate m_template;
    CFont m_sampleFont;
    int m_pointSize = 0;  // tenths
};
