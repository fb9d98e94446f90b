// The trigger editor panel (CDlgTriggerEdit.h).
#include "lumide/database/view/CDlgTriggerEdit.h"
#include "lumide/database/view/PanelTemplate.h"

#include "lumide/database/model/CQDDbReport.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/model/SqlNames.h"

#include "lumcodeedit/CodeEditMessages.h"


using namespace lumide::database;

namespace {

// The entries of the lists, in the sorted order they show in.
const char16_t* const kTimings[] = {u"", u"AFTER", u"BEFORE", u"INSTEAD OF"};
const char16_t* const kActions[] = {u"", u"FOR EACH ROW"};
const char16_t* const kConditions[] = {u"", u"WHEN"};
// Position of "WHEN" in kConditions. OnCommand compares it with the list's current selection, and
// as the drop lists are made without CBS_SORT the entries keep the order they were added in, so
// this index must follow any change to that array.
constexpr int kConditionWhen = 1;

}  // namespace

CDlgTriggerEdit::CDlgTriggerEdit(CWnd* parent) : CQDResizeDialog(kTemplateId, parent, 0)
{
    // As wide and high as the controls laid out below.
    RegisterPanelTemplate(kTemplateId, 350, 245);
}

CDlgTriggerEdit::~CDlgTriggerEdit() = default;

// The callbacks are tested before each call, so any of them may be left empty: without a
// connection the column list stays empty, and without m_execute a good statement is built but not
// run.
void CDlgTriggerEdit::SetActions(Execute execute, Warn warn, Targets targets, Connection connection,
                                  Warn errorLine)
{
    m_errorLine = std::move(errorLine);
    m_execute = std::move(execute);
    m_warn = std::move(warn);
    m_targets = std::move(targets);
    m_connection = std::move(connection);
}

BOOL CDlgTriggerEdit::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const DWORD dropList = child | WS_VSCROLL | CBS_DROPDOWNLIST;
    // The CStatic objects are kept in m_labels so that they live as long as the panel. A label is
    // 84 wide and sits 3 below the given top to line up with its control's text: one at left 6
    // ends at 90, just before the control at 92.
    auto label = [&](const char16_t* text, int left, int top, UINT id) {
        m_labels.push_back(std::make_unique<CStatic>());
        m_labels.back()->Create(text, child, CRect(left, top + 3, left + 84, top + 19), this, id);
    };
    label(u"Trigger Name", 6, 6, 1153);
    m_name.Create(child | WS_BORDER | ES_AUTOHSCROLL, CRect(92, 6, 520, 26), this, kNameId);
    // Created without WS_VISIBLE, in the corner the name label takes. Its check state still goes
    // into the trigger inputs.
    m_ifNotExists.Create(u"IF NOT EXISTS", WS_CHILD | BS_AUTOCHECKBOX, CRect(6, 6, 120, 22), this, 1650);
    label(u"Trigger Event", 6, 32, 1925);
    // A drop list's rectangle includes its opened part, so the 128 units of height here are room
    // for the entries and not the height of the closed box.
    m_timing.Create(dropList, CRect(92, 32, 260, 160), this, kTimingId);
    label(u"Event", 270, 32, 1926);
    m_event.Create(dropList, CRect(356, 32, 520, 160), this, kEventId);
    label(u"Target Table", 6, 58, 1930);
    m_target.Create(dropList, CRect(92, 58, 260, 200), this, kTargetId);
    const DWORD list = child | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS;
    m_available.Create(list, CRect(6, 86, 240, 170), this, kAvailableId);
    m_chosen.Create(list, CRect(286, 86, 520, 170), this, kChosenId);
    m_available.InsertColumn(0, u"Fields", LVCFMT_LEFT, 120);
    m_chosen.InsertColumn(0, u"Fields", LVCFMT_LEFT, 120);
    m_moveRight.Create(u">", child | BS_PUSHBUTTON, CRect(250, 104, 276, 126), this, kMoveRightId);
    m_moveLeft.Create(u"<", child | BS_PUSHBUTTON, CRect(250, 132, 276, 154), this, kMoveLeftId);
    label(u"Action", 6, 178, 1927);
    m_action.Create(dropList, CRect(92, 178, 260, 260), this, kActionId);
    label(u"Condition", 270, 178, 1928);
    m_condition.Create(dropList, CRect(356, 178, 520, 260), this, kConditionId);
    label(u"Expr.", 6, 204, 1933);
    m_expression.Create(child | WS_BORDER | ES_AUTOHSCROLL, CRect(92, 204, 520, 224), this, kExpressionId);
    label(u"SQL Stmt.", 6, 230, 1929);
    m_body.Create(u"SqlSource", child | WS_CLIPCHILDREN, CRect(6, 250, 520, 360), this, kBodyId);
    m_body.SendMessage(codeedit::kMsgSetKeywords, 0, reinterpret_cast<LPARAM>(DbReport::GetSqlKeywords()));
    m_executeButton.Create(u"Execute", child | BS_PUSHBUTTON, CRect(440, 366, 520, 390), this, kExecuteId);
    m_executeButton.SetTooltipText(CString(u"Execute SQL"));
    for (const char16_t* entry : kTimings)
        m_timing.AddString(entry);
    // The order of kTriggerEvents matters: the row's index is compared with kTriggerUpdateOf and
    // handed on as eventIndex, so entries must be added in table order.
    for (const char* entry : kTriggerEvents)
        m_event.AddString(CString::FromUtf8(entry));
    for (const char16_t* entry : kActions)
        m_action.AddString(entry);
    for (const char16_t* entry : kConditions)
        m_condition.AddString(entry);
    // The body keeps its top left corner and grows with the panel, while the Execute button moves
    // with the bottom right corner at a fixed size.
    SetResize(kBodyId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(int(kExecuteId), CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    return TRUE;
}

// An id that matches none of the cases yields the condition list, not an error.
CComboBox& CDlgTriggerEdit::List(int id)
{
    switch (id) {
    case kTimingId: return m_timing;
    case kEventId: return m_event;
    case kTargetId: return m_target;
    case kActionId: return m_action;
    default: return m_condition;
    }
}

// An id other than the two move buttons yields the Execute button.
CWnd& CDlgTriggerEdit::Button(UINT id)
{
    return id == kMoveRightId ? static_cast<CWnd&>(m_moveRight)
                              : id == kMoveLeftId ? static_cast<CWnd&>(m_moveLeft) : m_executeButton;
}

// Text of the current entry. No selection (-1) and the blank first entry both give an empty
// string, so callers can't tell them apart.
std::string CDlgTriggerEdit::Selected(CComboBox& list) const
{
    const int at = list.GetCurSel();
    return at >= 0 ? list.GetLBText(at).ToUtf8() : std::string();
}

// Brings the panel to its empty state, then, only when enabled, fills in the defaults for a new
// trigger. The order counts: everything is cleared and switched first, and the controls that
// depend on the event or condition are turned off again at the end.
void CDlgTriggerEdit::ResetEditor(bool enable)
{
    // Read-only is lifted for the write and set from enable further down, so the old text also
    // goes when the panel is being locked.
    m_body.SetReadOnly(FALSE);
    m_body.SetTextUtf8("");
    m_name.SetWindowText(u"");
    m_expression.SetWindowText(u"");
    m_available.DeleteAllItems();
    m_chosen.DeleteAllItems();
    m_ifNotExists.SetCheck(BST_UNCHECKED);
    for (CWnd* control : std::initializer_list<CWnd*>{&m_available, &m_chosen, &m_name, &m_expression, &m_timing,
                                                      &m_event, &m_target, &m_action, &m_condition,
                                                      &m_executeButton, &m_ifNotExists})
        control->EnableWindow(enable);
    // The move buttons start disabled in both states; OnEventChanged turns them on for the UPDATE
    // OF event.
    m_moveRight.EnableWindow(FALSE);
    m_moveLeft.EnableWindow(FALSE);
    m_body.SetReadOnly(!enable);
    m_target.ResetContent();
    for (CComboBox* list : {&m_timing, &m_event, &m_action, &m_condition})
        list->SetCurSel(-1);
    if (!enable)
        return;
    // The targets are fetched anew on each enabling reset. None of them is selected afterwards, so
    // Selected(m_target) is empty until the user picks one.
    if (m_targets)
        for (const std::string& name : m_targets())
            m_target.AddString(CString::FromUtf8(name));
    m_body.SetTextUtf8(kTriggerDefaultBody);
    for (CComboBox* list : {&m_timing, &m_event, &m_action, &m_condition})
        list->SetCurSel(0);
    // SetCurSel sends no CBN_SELCHANGE, so OnCommand does not run for the defaults above. The
    // column lists and the expression, enabled by the loop earlier, are therefore disabled by hand
    // to match the blank condition and the default event.
    m_available.EnableWindow(FALSE);
    m_chosen.EnableWindow(FALSE);
    m_expression.EnableWindow(FALSE);
}

// Looks up the table by name, then the trigger within it, and puts its "sql" text in the body
// editor. When either is not found the editor keeps what it had. The two variants stay in scope
// until the text is read, because the found objects come from the lists fetched through them.
void CDlgTriggerEdit::ShowTriggerInfo(const std::string& table, const std::string& trigger)
{
    Cy_Object* connection = m_connection ? m_connection() : nullptr;
    Cy_Variant tables;
    const Cy_Object* found = FirstNamed(ListMember(connection, "tables", tables), "tablename", table);
    Cy_Variant triggers;
    const Cy_Object* shown = found != nullptr ? FirstNamed(ListMember(found, "triggers", triggers), "name", trigger)
                                              : nullptr;
    if (shown == nullptr)
        return;
    // The earlier read-only state is put back after the write, so showing a trigger doesn't unlock
    // a locked panel or lock an open one.
    const bool readOnly = m_body.GetReadOnly();
    m_body.SetReadOnly(FALSE);
    m_body.SetTextUtf8(TextMember(shown, "sql"));
    m_body.SetReadOnly(readOnly);
}

// Keeps the column controls in step with the event. For other events both lists are emptied, so
// MakeCreateTriggerSQL finds no columns left over from an earlier UPDATE OF; for UPDATE OF the
// load below refills the available list.
void CDlgTriggerEdit::OnEventChanged()
{
    const bool updateOf = m_event.GetCurSel() == kTriggerUpdateOf;
    if (!updateOf) {
        m_available.DeleteAllItems();
        m_chosen.DeleteAllItems();
    }
    for (CWnd* control : std::initializer_list<CWnd*>{&m_available, &m_chosen, &m_moveRight, &m_moveLeft})
        control->EnableWindow(updateOf);
    LoadUpdateColumns();
}

// Runs on a change of event or of target, and does nothing unless the event is UPDATE OF. Both
// lists are cleared before the lookup, since columns already chosen belong to the former target.
void CDlgTriggerEdit::LoadUpdateColumns()
{
    if (m_event.GetCurSel() != kTriggerUpdateOf)
        return;
    m_available.DeleteAllItems();
    m_chosen.DeleteAllItems();
    const std::string target = Selected(m_target);
    Cy_Object* connection = m_connection ? m_connection() : nullptr;
    if (target.empty() || connection == nullptr)
        return;
    const Cy_Object* found = nullptr;
    // Tables are searched before views, so a table wins when both groups hold the name. A group
    // that can't be read ends the search with its own error line: if "tables" fails, "views" is
    // not tried.
    for (const char* group : {"tables", "views"}) {
        Cy_Variant holder;
        Cy_ObjectArrayObject* list = ListMember(connection, group, holder);
        if (list == nullptr) {
            if (m_errorLine)
                m_errorLine(group[0] == 't' ? "Fail to load table list." : "Fail to load view list.");
            return;
        }
        if ((found = FirstNamed(list, "tablename", target)) != nullptr) {
            Cy_Variant fields;
            Cy_ObjectArrayObject* columns = ListMember(found, "fields", fields);
            // A target without a readable "fields" list leaves the available list empty. Nameless
            // fields are skipped, and the rest are appended in schema order.
            for (int i = 0; columns != nullptr && i < columns->GetCount(); ++i) {
                const std::string name = TextMember(columns->GetAt(i).Get(), "name");
                if (!name.empty())
                    m_available.InsertItem(m_available.GetItemCount(), CString::FromUtf8(name));
            }
            return;
        }
    }
}

// Copies the selected rows first and deletes them afterwards, because a deletion inside the loop
// would shift the indexes GetNextItem walks over.
void CDlgTriggerEdit::MoveColumns(bool toChosen)
{
    CListCtrl& from = toChosen ? m_available : m_chosen;
    CListCtrl& to = toChosen ? m_chosen : m_available;
    std::vector<int> moved;
    for (int at = from.GetNextItem(-1, LVNI_SELECTED); at >= 0; at = from.GetNextItem(at, LVNI_SELECTED)) {
        to.InsertItem(to.GetItemCount(), from.GetItemText(at, 0));
        moved.push_back(at);
    }
    // Deletes from the highest index down. With rows 1 and 3 selected, 3 goes first and then 1;
    // the other way round, the old row 3 would have become row 2 and the wrong column would be
    // removed.
    for (auto at = moved.rbegin(); at != moved.rend(); ++at)
        from.DeleteItem(*at);
}

// Gathers the controls' state into TriggerInputs and leaves the checks and the wording to
// MakeTriggerSql. The chosen columns go in list order, which is the order they were moved in.
// eventIndex is -1 when no event is selected.
BuiltSql CDlgTriggerEdit::MakeCreateTriggerSQL()
{
    TriggerInputs inputs;
    CString text;
    m_name.GetWindowText(text);
    inputs.name = text.ToUtf8();
    inputs.ifNotExists = m_ifNotExists.GetCheck() == BST_CHECKED;
    inputs.timing = Selected(m_timing);
    inputs.eventIndex = m_event.GetCurSel();
    inputs.target = Selected(m_target);
    for (int i = 0; i < m_chosen.GetItemCount(); ++i)
        inputs.columns.push_back(m_chosen.GetItemText(i, 0).ToUtf8());
    inputs.action = Selected(m_action);
    inputs.condition = Selected(m_condition);
    m_expression.GetWindowText(text);
    inputs.expression = text.ToUtf8();
    inputs.body = m_body.GetTextUtf8();
    BuiltSql built = MakeTriggerSql(inputs);
    // The warning is shown here, so callers need only look at the code and should not warn a
    // second time.
    if (built.code != 0 && !built.warning.empty() && m_warn)
        m_warn(built.warning);
    return built;
}

void CDlgTriggerEdit::OnExecuteSQL()
{
    const BuiltSql built = MakeCreateTriggerSQL();
    // The callback's result is dropped, and nothing here clears the inputs, so a refused statement
    // can be corrected and run again.
    if (built.code == 0 && m_execute)
        (void)m_execute(built.sql);
}

BOOL CDlgTriggerEdit::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == NM_DBLCLK &&
        (header->idFrom == UINT_PTR(kAvailableId) || header->idFrom == UINT_PTR(kChosenId))) {
        // A double-click acts like the move button of that list: it moves the whole selection, not
        // just the row clicked.
        MoveColumns(header->idFrom == UINT_PTR(kAvailableId));
        *result = -1;
        return TRUE;
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, result);
}

BOOL CDlgTriggerEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kExecuteId) {
        OnExecuteSQL();
        return TRUE;
    }
    if (id == kMoveRightId || id == kMoveLeftId) {
        MoveColumns(id == kMoveRightId);
        return TRUE;
    }
    if (code == CBN_SELCHANGE) {
        // Event and target may be picked in either order: each change ends in LoadUpdateColumns,
        // which fills the list once both are set. The condition only switches the expression
        // field; text typed there stays when it is disabled and is still read into the inputs.
        if (id == UINT(kEventId))
            OnEventChanged();
        else if (id == UINT(kTargetId))
            LoadUpdateColumns();
        else if (id == UINT(kConditionId))
            m_expression.EnableWindow(m_condition.GetCurSel() == kConditionWhen);
        return TRUE;
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}
