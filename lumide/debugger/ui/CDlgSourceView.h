// CDlgSourceView: the modal, resizable dialog (4086) that shows one call
// stack frame's source as the runtime sent it, re-indented, read-only, in a
// code editor with the script editor's colours and font. The caller sets
// the frame's function text and its source before DoModal; the caption is
// the function's name.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"

#include <memory>
#include <string>

class CLumcodeedit;

namespace lumide::debugger {

inline constexpr UINT kIdSourceViewDialog = 4086;
// The hidden static whose rectangle the editor takes.
inline constexpr int kIdSourceViewPlaceholder = 1000;

// Registers dialog 4086's table in the application's module (once).
void RegisterSourceViewDialog();

class CDlgSourceView : public CQDResizeDialog {
    LUM_DECLARE_DYNAMIC(CDlgSourceView)
public:
    explicit CDlgSourceView(CWnd* parent = nullptr);
    ~CDlgSourceView() override;

    // UTF-8 texts, as the debugger's replies carry them.
    void SetTitleText(const std::string& title) { m_title = title; }
    void SetSourceText(const std::string& source) { m_source = source; }

    // The editor once the dialog is up (null before).
    CLumcodeedit* Editor() const;

protected:
    BOOL OnInitDialog() override;

private:
    std::unique_ptr<CLumcodeedit> m_editor;
    std::string m_title;
    std::string m_source;
};

} // namespace lumide::debugger
