// CssRulePositions: the braces of the editor's text in a tree of shifting
// positions (a treap: each node's position less the shifts still pending
// in the nodes above it), and the rule texts marked on them.
#include "lumide/views/css/CssRulePositions.h"

#include <algorithm>
#include <utility>

namespace lumide::css {

// Left to right the nodes stand in text order, and a parent's priority is never lower than its
// children's. The parent links let a node's position be worked out from the node alone.
struct CssBraceNode {
    // The position less the shifts pending in the ancestors.
    int pos = 0;
    // A shift still to be given to everything below the node.
    int shift = 0;
    unsigned priority = 0;
    char16_t brace = 0;
    // On a "}" closing a rule text: its entry of rule texts by selector.
    std::pair<const std::u16string, std::vector<CssBraceNode*>>* key = nullptr;
    CssBraceNode* left = nullptr;
    CssBraceNode* right = nullptr;
    CssBraceNode* parent = nullptr;
};

std::u16string CssStringReader::Read(int from, int to) const
{
    const int length = Length();
    from = std::clamp(from, 0, length);
    to = std::clamp(to, 0, length);
    return to > from ? m_text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)) : std::u16string();
}

namespace {

using Node = CssBraceNode;

// Moves a whole subtree in constant time. The node's own pos takes the delta at once, so its shift
// counts only for the nodes below it.
void Apply(Node* node, int delta)
{
    if (node) {
        node->pos += delta;
        node->shift += delta;
    }
}

// Must run before a node's children are relinked; otherwise a pending shift would be lost to a
// child moved away or reach one moved in.
void Push(Node* node)
{
    if (node->shift != 0) {
        Apply(node->left, node->shift);
        Apply(node->right, node->shift);
        node->shift = 0;
    }
}

void Attach(Node* child, Node* parent)
{
    if (child)
        child->parent = parent;
}

// `tree` cut into the nodes before `pos` and those at or after it.
void Split(Node* tree, int pos, Node*& before, Node*& after)
{
    // With braces at 5, 10 and 15, a cut at 10 gives {5} and {10, 15}. The two roots may keep a
    // stale parent link, which Root clears.
    if (!tree) {
        before = after = nullptr;
        return;
    }
    Push(tree);
    if (tree->pos < pos) {
        Split(tree->right, pos, tree->right, after);
        Attach(tree->right, tree);
        before = tree;
    } else {
        Split(tree->left, pos, before, tree->left);
        Attach(tree->left, tree);
        after = tree;
    }
}

// Every node of `first` comes before every node of `second`.
Node* Merge(Node* first, Node* second)
{
    if (!first)
        return second;
    if (!second)
        return first;
    // The higher priority becomes the root, which keeps the tree shallow when the priorities are
    // well mixed; text order is kept either way.
    if (first->priority > second->priority) {
        Push(first);
        first->right = Merge(first->right, second);
        Attach(first->right, first);
        return first;
    }
    Push(second);
    second->left = Merge(first, second->left);
    Attach(second->left, second);
    return second;
}

// A tree cut from under a node still points up to it, and PositionOf would then add shifts that no
// longer apply.
Node* Root(Node* tree)
{
    Attach(tree, nullptr);
    return tree;
}

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// The joining is one pass, so "a,  b" with two blanks becomes "a, b" with one.
CString SelectorTextOf(const std::u16string& text)
{
    CString selectorText(text);
    selectorText.Trim();
    selectorText.Replace(u", ", u",");
    return selectorText;
}

std::u16string Folded(std::u16string text)
{
    for (char16_t& unit : text)
        unit = AsciiLower(unit);
    return text;
}

}  // namespace

CssRulePositions::~CssRulePositions() { Clear(); }

void CssRulePositions::Clear()
{
    // Without recursion: a degenerate tree must not run the stack out.
    std::vector<Node*> pending;
    if (m_root)
        pending.push_back(m_root);
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (node->left)
            pending.push_back(node->left);
        if (node->right)
            pending.push_back(node->right);
        delete node;
    }
    // The lists still hold pointers to the deleted nodes here, so they are dropped whole instead
    // of unmarking node by node.
    m_root = nullptr;
    m_byKey.clear();
    m_current = false;
}

void CssRulePositions::Reset(const CssTextReader& text)
{
    Clear();
    m_current = true;
    const int length = text.Length();
    AddBraces(text, 0, length);
    Remark(text, 0, length);
}

void CssRulePositions::MakeCurrent(const CssTextReader& text)
{
    if (!m_current)
        Reset(text);
}

// Expects the text with the insertion already in it. While the positions are not current the edit
// can be ignored, since the next query reads the whole text.
void CssRulePositions::Inserted(const CssTextReader& text, int pos, int length)
{
    if (!m_current || length <= 0)
        return;
    // Shifting comes first, or the new braces would move too. In "a{}" three units inserted at 1
    // move the braces from 1 and 2 to 4 and 5.
    Shift(pos, length);
    AddBraces(text, pos, pos + length);
    Remark(text, pos, pos + length);
}

void CssRulePositions::Deleted(const CssTextReader& text, int pos, int length)
{
    if (!m_current || length <= 0)
        return;
    // Erasing comes first, or later braces would move in among those being removed. With braces at
    // 2, 5 and 9, deleting 4 from 4 on drops the 5 and turns 9 into 5.
    Erase(pos, pos + length);
    Shift(pos + length, -length);
    Remark(text, pos, pos);
}

void CssRulePositions::AddBraces(const CssTextReader& text, int from, int to)
{
    const std::u16string read = text.Read(from, to);
    int at = from;
    size_t counted = 0;
    for (size_t unit = 0; unit < read.size(); ++unit) {
        if (read[unit] != u'{' && read[unit] != u'}')
            continue;
        // A unit's index in the read text need not be its position, so the reader's Span measures
        // the stretch since the last brace; each stretch is measured once.
        at += text.Span(std::u16string_view(read).substr(counted, unit - counted));
        counted = unit;
        Insert(at, read[unit]);
    }
}

void CssRulePositions::Shift(int from, int delta)
{
    // Only the root of the later part takes the delta; Push hands it down when a later cut or
    // merge passes through.
    Node *before = nullptr, *after = nullptr;
    Split(m_root, from, before, after);
    Apply(after, delta);
    m_root = Root(Merge(Root(before), Root(after)));
}

void CssRulePositions::Erase(int from, int to)
{
    Node *before = nullptr, *middle = nullptr, *after = nullptr;
    Split(m_root, from, before, middle);
    Split(Root(middle), to, middle, after);
    std::vector<Node*> pending;
    if (middle)
        pending.push_back(middle);
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (node->left)
            pending.push_back(node->left);
        if (node->right)
            pending.push_back(node->right);
        // A marked node is listed under its selector, so it must leave that list before it is
        // deleted.
        Unmark(node);
        delete node;
    }
    m_root = Root(Merge(Root(before), Root(after)));
}

void CssRulePositions::Insert(int pos, char16_t brace)
{
    auto* node = new Node;
    node->pos = pos;
    node->brace = brace;
    // A xorshift step gives the priority. The seed must not be 0, which stays 0: equal priorities
    // would make the tree a chain.
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    node->priority = m_seed;
    Node *before = nullptr, *after = nullptr;
    Split(m_root, pos, before, after);
    m_root = Root(Merge(Merge(Root(before), node), Root(after)));
}

// The first brace at or after pos, with its position in at, which is left alone when there is
// none. Shifts are summed on the way down instead of pushed, so the tree is not changed.
CssRulePositions::Node* CssRulePositions::First(int pos, int& at) const
{
    Node* found = nullptr;
    int pending = 0;
    for (Node* node = m_root; node;) {
        const int position = node->pos + pending;
        pending += node->shift;
        if (position >= pos) {
            found = node;
            at = position;
            node = node->left;
        } else {
            node = node->right;
        }
    }
    return found;
}

// The mirror of First: the last brace strictly before pos. Passing a found position back in
// therefore steps to the brace before it.
CssRulePositions::Node* CssRulePositions::Last(int pos, int& at) const
{
    Node* found = nullptr;
    int pending = 0;
    for (Node* node = m_root; node;) {
        const int position = node->pos + pending;
        pending += node->shift;
        if (position < pos) {
            found = node;
            at = position;
            node = node->right;
        } else {
            node = node->left;
        }
    }
    return found;
}

// Starts at the parent because pos already holds the node's own shift: pos 4 under shifts of 3 and
// -1 gives 6.
int CssRulePositions::PositionOf(const Node* node)
{
    int pos = node->pos;
    for (const Node* above = node->parent; above; above = above->parent)
        pos += above->shift;
    return pos;
}

void CssRulePositions::Mark(Node* close, std::u16string key)
{
    auto entry = m_byKey.try_emplace(std::move(key)).first;
    // The list is in order of marking, not of text, so its readers must compare positions.
    entry->second.push_back(close);
    close->key = &*entry;
}

void CssRulePositions::Unmark(Node* node)
{
    if (!node->key)
        return;
    std::vector<Node*>& closes = node->key->second;
    std::erase(closes, node);
    // An entry goes only when its last node has left, so no other node's key points to it.
    if (closes.empty())
        m_byKey.erase(m_byKey.find(node->key->first));
    node->key = nullptr;
}

// The rule texts follow one another: each from after the last one's "}"
// through the first "{" and the first "}" after it. Those closing before
// `from` stand; from there on they are marked again until one closes at or
// after `end` on a "}" that closed one before, from where the old marks
// hold again.
void CssRulePositions::Remark(const CssTextReader& text, int from, int end)
{
    // Goes back to the last marked "}" before the edit, as the rule text holding the edit starts
    // right after it.
    int at = from;
    int start = 0;
    for (Node* brace = Last(from, at); brace; brace = Last(at, at))
        if (brace->key) {
            start = at + 1;
            break;
        }
    for (;;) {
        int openAt = 0;
        Node* open = First(start, openAt);
        while (open && open->brace != u'{') {
            // A "}" met before any "{" closes no rule text, so a mark it had is stale.
            Unmark(open);
            open = First(openAt + 1, openAt);
        }
        if (!open)
            return;
        int closeAt = 0;
        Node* close = First(openAt + 1, closeAt);
        while (close && close->brace != u'}')
            close = First(closeAt + 1, closeAt);
        // No "}" is left after this "{", so no stale mark can remain either.
        if (!close)
            return;
        // The first rule text closing on an old mark past the edit may
        // start elsewhere than it did: its selector text is read again.
        const bool settled = close->key && closeAt >= end;
        std::u16string key = Folded(SelectorTextOf(text.Read(start, openAt)).str());
        // Deleting the first "}" of "a{}b{}" leaves "a{b{}". The "}" now at 4 was marked "b" and
        // is marked "a" here, since its rule text starts at 0.
        if (!close->key || close->key->first != key) {
            Unmark(close);
            Mark(close, std::move(key));
        }
        // Typing in one selector thus usually re-reads that selector alone, not those of the rules
        // after it.
        if (settled)
            return;
        start = closeAt + 1;
    }
}

bool CssRulePositions::SelectorAt(const CssTextReader& text, int pos, CString& selectorText, int& earlier)
{
    MakeCurrent(text);
    const int length = text.Length();
    if (pos < 0 || length == 0)
        return false;
    // The caret at `pos` stands in front of the unit at `pos`: only a "}"
    // before it closes an earlier rule.
    int from = 0;
    if (pos > 0) {
        int at = 0;
        // In "a{}b{}" a caret at 2, in front of the "}", is still in "a"; at 3 the text starts
        // after that "}" and gives "b". A caret past the end is treated as at the end.
        Node* close = Last(std::min(pos - 1, length - 1) + 1, at);
        while (close && close->brace != u'}')
            close = Last(at, at);
        if (close)
            from = at + 1;
    }
    int openAt = 0;
    Node* open = First(from, openAt);
    while (open && open->brace != u'{')
        open = First(openAt + 1, openAt);
    if (!open)
        return false;
    int closeAt = 0;
    Node* close = First(openAt + 1, closeAt);
    while (close && close->brace != u'}')
        close = First(closeAt + 1, closeAt);
    if (!close)
        return false;
    selectorText = SelectorTextOf(text.Read(from, openAt));
    earlier = 0;
    // An empty selector text is still an answer, with no earlier rules counted.
    if (selectorText.IsEmpty())
        return true;
    auto keyed = m_byKey.find(Folded(selectorText.str()));
    // The rule's own "}" lies after from and is not counted. In the last rule of "a{}b{}a{}" from
    // is 6 and the closes of "a" are 2 and 8, so earlier is 1.
    if (keyed != m_byKey.end())
        for (const Node* rule : keyed->second)
            if (PositionOf(rule) < from)
                ++earlier;
    return true;
}

bool CssRulePositions::RuleTextRange(const CssTextReader& text, int pos, const OperatorStyleAt& isOperator, int& from,
                                     int& to)
{
    MakeCurrent(text);
    const int length = text.Length();
    if (pos < 0 || length == 0)
        return false;
    int openAt = 0;
    // Unlike SelectorAt, a brace at pos itself counts here. Braces that isOperator turns down are
    // passed over throughout.
    Node* open = Last(std::min(pos, length - 1) + 1, openAt);
    while (open && !(open->brace == u'{' && isOperator(openAt)))
        open = Last(openAt, openAt);
    if (!open)
        return false;
    int close = -1;
    // The walk starts on the "{" itself, which makes the depth 1, so the matching "}" is the one
    // that brings it back to 0.
    int depth = 0;
    int at = openAt;
    for (Node* brace = open; brace; brace = First(at + 1, at)) {
        if (!isOperator(at))
            continue;
        if (brace->brace == u'{')
            ++depth;
        else if (--depth == 0) {
            close = at;
            break;
        }
    }
    // Covers both a block that ends before pos and one that is not closed, where close is still
    // -1.
    if (close < pos)
        return false;
    int previousAt = 0;
    Node* previous = Last(openAt, previousAt);
    while (previous && !(previous->brace == u'}' && isOperator(previousAt)))
        previous = Last(previousAt, previousAt);
    // The range is half open: in "a{}b{c}" position 5 gives from 3 and to 7, one past the "}".
    from = previous ? previousAt + 1 : 0;
    to = close + 1;
    return true;
}

// The first such brace at or after pos, or -1; marks play no part.
int CssRulePositions::NextBrace(const CssTextReader& text, int pos, char16_t brace)
{
    MakeCurrent(text);
    int at = 0;
    Node* node = First(pos, at);
    while (node && node->brace != brace)
        node = First(at + 1, at);
    return node ? at : -1;
}

// Strictly before pos, so a brace at pos is not found.
int CssRulePositions::LastBrace(const CssTextReader& text, int pos, char16_t brace)
{
    MakeCurrent(text);
    int at = 0;
    Node* node = Last(pos, at);
    while (node && node->brace != brace)
        node = Last(at, at);
    return node ? at : -1;
}

std::vector<CssRulePositions::Brace> CssRulePositions::Braces() const
{
    std::vector<Brace> out;
    // In order, each node with the shifts pending above it.
    std::vector<std::pair<const Node*, int>> path;
    const Node* node = m_root;
    int pending = 0;
    while (node || !path.empty()) {
        while (node) {
            // The shift sum is saved without the node's own shift, which its pos already holds;
            // both subtrees then get it added.
            path.emplace_back(node, pending);
            pending += node->shift;
            node = node->left;
        }
        auto [top, above] = path.back();
        path.pop_back();
        out.push_back({top->pos + above, top->brace, top->key != nullptr});
        pending = above + top->shift;
        node = top->right;
    }
    return out;
}

}  // namespace lumide::css
