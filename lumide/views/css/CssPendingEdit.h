// CssPendingEdit: the CSS view's edit in progress. Typing in the editor
// records positions; the rule being edited is re-parsed when the user
// pauses (the view's one-second timer), or at once when the edit moves on
// to another rule, so that a rule is never re-parsed from a text the user
// has left half typed in another place.
//
// States:
//   idle (position -1) --Record--> pending (position, line, rule item)
//   pending --timer: Commit(refresh)--> idle
//   pending --Record on another line whose rule item differs,
//             or the caret in another rule (CaretMoved)--> committed without
//             refresh, then pending on the new item (Record) or idle
// While the view rewrites the editor's text itself (the rewrite guard) no
// position is recorded and nothing is committed.
#pragma once

namespace lumide::css {

class CssTreeItem;

class CssPendingEdit {
public:
    class Host {
    public:
        virtual ~Host() = default;
        virtual int LineOf(int pos) = 0;
        // The tree item of the rule at the position, or null.
        virtual CssTreeItem* RuleItemAt(int pos) = 0;
        // Re-parses the rule text at `pos` into `item`'s rule.
        virtual void CommitRule(int pos, CssTreeItem* item, bool refresh) = 0;
    };

    explicit CssPendingEdit(Host& host) : m_host(host) {}

    void Record(int pos);
    // Commits the pending edit when its item still has a rule; clears it.
    void Commit(bool refresh);
    // The caret now stands in `item`'s rule: when that is another rule than
    // the pending one, the pending edit is committed without refresh and
    // true answered (the view then selects the item).
    bool CaretMoved(CssTreeItem* item);
    void Clear();

    void SetRewriting(bool rewriting) { m_rewriting = rewriting; }
    bool IsRewriting() const { return m_rewriting; }
    int GetPosition() const { return m_pos; }
    int GetLine() const { return m_line; }
    CssTreeItem* GetItem() const { return m_item; }
    // The view drops items from its tree: an item going away must not stay
    // pending.
    void ForgetItem(const CssTreeItem* item)
    {
        if (m_item == item)
            m_item = nullptr;
    }

private:
    Host& m_host;
    int m_pos = -1;
    int m_line = -1;
    CssTreeItem* m_item = nullptr;
    bool m_rewriting = false;
};

}  // namespace lumide::css
