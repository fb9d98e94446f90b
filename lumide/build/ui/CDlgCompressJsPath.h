// The compressed-scripts folder dialog (4102), asked before the project
// explorer compresses the generated scripts: the output folder and the
// shrink and ignore-eval choices, kept as the project options
// "compresspath", "compressshrink" and "compressevalignore". OK is on only
// for an existing folder; ignore-eval only while shrink is ticked (its
// tick kept while off). A folder equal to the generate output of the
// project is asked about first.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/gdi/GdiTypes.h"

#include <string>

namespace lumide::build {

class BuildHost;

inline constexpr UINT kCompressPathDialog = 4102;
inline constexpr int kCompressPathEdit = 2121;
inline constexpr int kCompressPathButton = 1831;
inline constexpr int kCompressShrink = 1700;
inline constexpr int kCompressIgnoreEval = 1701;
inline constexpr int kCompressPathLabel = 1405;
inline constexpr COLORREF kCompressLabelColour = RGB(252, 176, 64);

inline constexpr const char* kCompressSameAsGenerateText =
    "The compress path is same with generate path. This can affect generate file. Do you want to continue?\n"
    "( Warning! : Compressed files may also be affected by auto generating.)";

void RegisterCompressPathDialog();

}  // namespace lumide::build

class CDlgCompressJsPath : public CQDResizeDialog {
public:
    explicit CDlgCompressJsPath(lumide::build::BuildHost& host, CWnd* pParent = nullptr);

    // After OK: the folder (ending with "/") and the two choices.
    const std::string& GetFolder() const { return m_folder; }
    bool IsShrink() const { return m_shrink; }
    bool IsIgnoreEval() const { return m_ignoreEval; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnEditChange();
    void OnShrinkClicked();
    void OnChooseFolder();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ApplyStates();

    lumide::build::BuildHost& m_host;
    std::string m_folder;
    bool m_shrink = false;
    bool m_ignoreEval = false;
};
