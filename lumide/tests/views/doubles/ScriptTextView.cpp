// ScriptTextView (ScriptTextView.h).
#include "lumide/tests/views/doubles/ScriptTextView.h"

#include "lumdesignmodel/project/CTiFile.h"

#include <string>

namespace lumide::views::tests {

LUM_IMPLEMENT_DYNCREATE(ScriptTextView, CQDView)
LUM_BEGIN_MESSAGE_MAP(ScriptTextView, CQDView)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

int ScriptTextView::OnCreate(LPCREATESTRUCT create)
{
    if (CQDView::OnCreate(create) < 0)
        return -1;
    if (!panel.Create(nullptr, this, &editor, u"TextEdit", 0x52000000, 1133))
        return -1;
    editor.SetCodePage(65001);
    panel.ShowWindow(SW_SHOW);  // the view shows its panel
    return 0;
}

void ScriptTextView::OnSize(UINT type, int cx, int cy)
{
    CQDView::OnSize(type, cx, cy);
    if (panel.GetSafeHwnd() != nullptr)
        panel.MoveWindow(0, 0, cx, cy);
}

BOOL ScriptTextView::GetText(Cy_XString& out)
{
    const std::string text = editor.GetTextUtf8();
    out = Cy_XString(text.c_str(), static_cast<int>(text.size()));
    return TRUE;
}

BOOL ScriptTextView::IsModified() const { return editor.GetSafeHwnd() != nullptr && editor.GetModify(); }

void ScriptTextView::SetModified(BOOL modified)
{
    if (!modified && editor.GetSafeHwnd() != nullptr)
        editor.SetSavePoint();
    CQDView::SetModified(modified);
    UpdateTitle();
}

// UTF-8 with its mark, as the IDE writes text files.
BOOL ScriptTextView::WriteFile(const Cy_XString& path, const Cy_XString& text)
{
    return CTiFile::WriteFile(path.GetString(), text, 65001) == 0;
}

// The panel hands the editor's notifications here first; a change of the
// save point shows in the title.
BOOL ScriptTextView::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    if (reinterpret_cast<const NMHDR*>(lParam)->code == 2008)
        UpdateTitle();
    *pResult = 0;
    return TRUE;
}

}  // namespace lumide::views::tests
