// The view editor panel (CDlgViewEdit.h).
#include "lumide/database/view/CDlgViewEdit.h"
#include "lumide/database/view/PanelTemplate.h"

#include "lumide/database/model/CQDDbReport.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/model/SqlNames.h"

#include "lumcodeedit/CodeEditMessages.h"


using namespace lumide::database;

namespace {

// The Windows code page number of UTF-8, matching the UTF-8 calls through which the editor's text
// is set and read.
constexpr UINT kUtf8CodePage = 65001;

}  // namespace

CDlgViewEdit::CDlgViewEdit(CWnd* parent) : CQDResizeDialog(kTemplateId, parent, 0)
{
    // As wide and high as the controls laid out below.
    RegisterPanelTemplate(kTemplateId, 284, 182);
}

CDlgViewEdit::~CDlgViewEdit() = default;

BOOL CDlgViewEdit::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    const DWORD child = WS_CHILD | WS_VISIBLE;
    m_nameLabel.Create(u"View Name", child, CRect(6, 8, 80, 24), this, 1935);
    m_name.Create(child | WS_BORDER | ES_AUTOHSCROLL, CRect(84, 6, 420, 26), this, kNameId);
    // This box and the next two are created without WS_VISIBLE, in the row where the select label
    // stands. Their check states are still read when the statement is built.
    m_ifNotExists.Create(u"IF NOT EXISTS", WS_CHILD | BS_AUTOCHECKBOX, CRect(6, 30, 120, 46), this, kIfNotExistsId);
    m_temp.Create(u"TEMP", WS_CHILD | BS_AUTOCHECKBOX, CRect(124, 30, 190, 46), this, kTempId);
    m_temporary.Create(u"TEMPORARY", WS_CHILD | BS_AUTOCHECKBOX, CRect(194, 30, 290, 46), this, kTemporaryId);
    m_selectLabel.Create(u"Select stmt.", child, CRect(6, 32, 120, 48), this, 1934);
    m_select.Create(u"Sql", child | WS_CLIPCHILDREN, CRect(6, 50, 420, 260), this, kEditorId);
    m_select.SetCodePage(kUtf8CodePage);
    m_select.SendMessage(codeedit::kMsgSetKeywords, 0, reinterpret_cast<LPARAM>(DbReport::GetSqlKeywords()));
    m_executeButton.Create(u"Execute", child | BS_PUSHBUTTON, CRect(340, 266, 420, 290), this, kExecuteId);
    m_executeButton.SetTooltipText(CString(u"Execute SQL"));
    // The name field grows in width only, the editor in both directions, and the button keeps its
    // size and follows the bottom right corner.
    SetResize(kNameId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(kEditorId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(int(kExecuteId), CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    return TRUE;
}

// An id other than the two temporary boxes yields the IF NOT EXISTS box.
CButton& CDlgViewEdit::Check(int id)
{
    return id == kTempId ? m_temp : id == kTemporaryId ? m_temporary : m_ifNotExists;
}

// Clears the inputs in both states; enable only decides whether they can be used afterwards. The
// editor is made writable for the clearing and gets its final read-only state last.
void CDlgViewEdit::ResetEditor(bool enable)
{
    m_name.SetWindowText(u"");
    m_select.SetReadOnly(FALSE);
    m_select.SetTextUtf8("");
    for (CButton* box : {&m_ifNotExists, &m_temp, &m_temporary}) {
        box->SetCheck(BST_UNCHECKED);
        box->EnableWindow(enable);
    }
    m_name.EnableWindow(enable);
    m_executeButton.EnableWindow(enable);
    m_select.SetReadOnly(!enable);
}

// Shows the first view whose name matches and stops there. Without a "views" list or a match, the
// editor keeps its text.
void CDlgViewEdit::ShowViewInfo(const std::string& name, Cy_Object* connection)
{
    Cy_Variant holder;
    Cy_ObjectArrayObject* views = ListMember(connection, "views", holder);
    if (views == nullptr)
        return;
    for (int i = 0; i < views->GetCount(); ++i) {
        const Cy_Object* view = views->GetAt(i).Get();
        if (view == nullptr)
            continue;
        // An entry without a "name" is matched by its "tablename" instead. Case is ignored, so a
        // request for "orders" finds "Orders".
        std::string shown = TextMember(view, "name");
        if (shown.empty())
            shown = TextMember(view, "tablename");
        if (!EqualsNoCase(shown, name))
            continue;
        // The editor has to be writable for the new text; its former state is restored so that
        // showing a view doesn't change whether the panel is locked.
        const bool readOnly = m_select.GetReadOnly();
        m_select.SetReadOnly(FALSE);
        m_select.SetTextUtf8(TextMember(view, "sql"));
        m_select.SetReadOnly(readOnly);
        return;
    }
}

// Collects the inputs and lets MakeViewSql judge and word them. A refusal with a text is reported
// through m_warn here, so OnExecuteSQL just tests the code.
BuiltSql CDlgViewEdit::MakeCreateViewSQL()
{
    ViewInputs inputs;
    CString name;
    m_name.GetWindowText(name);
    inputs.name = name.ToUtf8();
    inputs.ifNotExists = m_ifNotExists.GetCheck() == BST_CHECKED;
    inputs.temp = m_temp.GetCheck() == BST_CHECKED;
    inputs.temporary = m_temporary.GetCheck() == BST_CHECKED;
    inputs.selectText = m_select.GetTextUtf8();
    BuiltSql built = MakeViewSql(inputs);
    if (built.code != 0 && !built.warning.empty() && m_warn)
        m_warn(built.warning);
    return built;
}

void CDlgViewEdit::OnExecuteSQL()
{
    const BuiltSql built = MakeCreateViewSQL();
    if (built.code == 0 && m_execute)
        (void)m_execute(built.sql);
}

BOOL CDlgViewEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == kExecuteId) {
        OnExecuteSQL();
        return TRUE;
    }
    // The two temporary boxes exclude each other.
    if ((id == UINT(kTempId) || id == UINT(kTemporaryId)) && HIWORD(wParam) == BN_CLICKED) {
        CButton& other = id == UINT(kTempId) ? m_temporary : m_temp;
        // An automatic check box has already changed its state when BN_CLICKED arrives, so this
        // reads the new state. With TEMP checked, a click on TEMPORARY clears TEMP; a click that
        // unchecks a box leaves the other alone, so both may be off. SetCheck sends no BN_CLICKED,
        // so this doesn't call itself again.
        if (Check(int(id)).GetCheck() == BST_CHECKED)
            other.SetCheck(BST_UNCHECKED);
        return TRUE;
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}
