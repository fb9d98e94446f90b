// CssPendingEdit: recording and committing the edit in progress.
#include "lumide/views/css/CssPendingEdit.h"

#include "lumide/views/css/CssSelectorTree.h"

namespace lumide::css {

void CssPendingEdit::Record(int pos)
{
    if (m_rewriting)
        return;
    if (pos < 0) {
        Clear();
        return;
    }
    const int line = m_host.LineOf(pos);
    if (m_pos < 0) {
        m_item = m_host.RuleItemAt(pos);
    } else if (line != m_line) {
        // The item is looked up only when the line changes, so more typing on one line keeps the
        // item found first.
        CssTreeItem* item = m_host.RuleItemAt(pos);
        if (item != m_item) {
            // Commit reads the old position and item and then clears them, so the new item is
            // stored after it.
            Commit(false);
            m_item = item;
        }
    }
    m_line = line;
    m_pos = pos;
}

void CssPendingEdit::Commit(bool refresh)
{
    if (m_rewriting)
        return;
    // After ForgetItem a position can be set with no item; such an edit is dropped.
    if (m_pos >= 0 && m_item && m_item->GetRule())
        m_host.CommitRule(m_pos, m_item, refresh);
    Clear();
}

bool CssPendingEdit::CaretMoved(CssTreeItem* item)
{
    if (!item || item == m_item)
        return false;
    Commit(false);
    return true;
}

void CssPendingEdit::Clear()
{
    m_pos = -1;
    m_line = -1;
    m_item = nullptr;
}

}  // namespace lumide::css
