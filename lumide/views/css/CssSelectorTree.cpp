// CssSelectorTree: building the selector tree from a sheet's rules.
#include "lumide/views/css/CssSelectorTree.h"

#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssStyledPart.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

namespace lumide::css {

namespace {

std::uint64_t NextMade()
{
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

}  // namespace

CssTreeItem::CssTreeItem(CString text, int image, CssTreeItem* parent)
    : m_text(std::move(text)), m_image(image), m_parent(parent), m_made(NextMade())
{
}

CssSelectorTree* CssTreeItem::Owner() const
{
    const CssTreeItem* at = this;
    while (at->m_parent)
        at = at->m_parent;
    return at->m_owner;
}

void CssTreeItem::SetRule(cssObject* rule)
{
    if (rule == m_rule)
        return;
    const cssObject* was = m_rule;
    m_rule = rule;
    if (CssSelectorTree* tree = Owner())
        tree->Listed(this, was, rule);
}

CssTreeItem* CssTreeItem::GetChild(int index) const
{
    return index >= 0 && index < GetChildCount() ? m_children[index].get() : nullptr;
}

std::u16string CssTreeItem::Folded(const CString& text)
{
    // ASCII letters only, as CString::CompareNoCase compares.
    std::u16string folded = text.str();
    for (char16_t& unit : folded)
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    return folded;
}

CssTreeItem* CssTreeItem::FindChild(const CString& text) const
{
    auto at = m_index.find(Folded(text));
    return at == m_index.end() || at->second.empty() ? nullptr : at->second.front();
}

CssTreeItem* CssTreeItem::AddChild(CString text, int image)
{
    m_children.push_back(std::make_unique<CssTreeItem>(std::move(text), image, this));
    CssTreeItem* child = m_children.back().get();
    m_index[Folded(child->m_text)].push_back(child);
    return child;
}

void CssTreeItem::Unindex(CssTreeItem* child)
{
    auto at = m_index.find(Folded(child->m_text));
    if (at == m_index.end())
        return;
    std::erase(at->second, child);
    if (at->second.empty())
        m_index.erase(at);
}

void CssTreeItem::RemoveChild(const CssTreeItem* child)
{
    auto at = std::find_if(m_children.begin(), m_children.end(), [child](const auto& c) { return c.get() == child; });
    if (at == m_children.end())
        return;
    Unindex(at->get());
    if (CssSelectorTree* tree = Owner())
        tree->Forget(at->get());
    m_children.erase(at);
}

void CssTreeItem::SetText(CString text)
{
    if (!m_parent) {
        m_text = std::move(text);
        return;
    }
    m_parent->Unindex(this);
    m_text = std::move(text);
    // Back into its place among the siblings of the same text.
    std::vector<CssTreeItem*>& same = m_parent->m_index[Folded(m_text)];
    same.push_back(this);
    std::vector<CssTreeItem*> ordered;
    for (const auto& sibling : m_parent->m_children)
        if (std::find(same.begin(), same.end(), sibling.get()) != same.end())
            ordered.push_back(sibling.get());
    same = std::move(ordered);
}

CssSelectorTree::CssSelectorTree() { Reset(); }

void CssSelectorTree::Reset()
{
    m_ruleItems.clear();
    m_root = std::make_unique<CssTreeItem>(CString(kRootText), kImageRoot, nullptr);
    m_root->m_owner = this;
}

void CssSelectorTree::Listed(CssTreeItem* item, const cssObject* from, const cssObject* to)
{
    if (from) {
        auto at = m_ruleItems.find(from);
        if (at != m_ruleItems.end()) {
            std::erase(at->second, item);
            if (at->second.empty())
                m_ruleItems.erase(at);
        }
    }
    if (to)
        m_ruleItems[to].push_back(item);
}

void CssSelectorTree::Forget(CssTreeItem* subtree)
{
    std::vector<CssTreeItem*> pending{subtree};
    while (!pending.empty()) {
        CssTreeItem* item = pending.back();
        pending.pop_back();
        if (item->m_rule)
            Listed(item, item->m_rule, nullptr);
        for (const auto& child : item->m_children)
            pending.push_back(child.get());
    }
}

void CssSelectorTree::Build(const cssLoader& sheet)
{
    Reset();
    for (int i = 0; i < sheet.GetCount(); ++i)
        AddRule(sheet.GetCssObject(i));
}

void CssSelectorTree::AddRule(cssObject* rule)
{
    if (!rule)
        return;
    for (int s = 0; s < rule->GetSelectorCount(); ++s) {
        const cssSelector* chain = rule->GetSelector(s);
        // Comments are no segments of their own: a segment of comments
        // alone makes no item, and others are named without theirs.
        std::vector<selector> segments;
        for (int i = 0; i < chain->GetCount(); ++i) {
            selector segment = chain->Get(i);
            segment.text = SegmentText(segment.text);
            if (segment.kind != CSS_COMMENT || !segment.text.IsEmpty())
                segments.push_back(std::move(segment));
        }
        const int last = static_cast<int>(segments.size()) - 1;
        int image = kImageSegment;
        CssTreeItem* parent = m_root.get();
        for (int i = 0; i <= last; ++i) {
            const selector& segment = segments[i];
            if (segment.kind == CSS_SEL_CHILD)
                image = kImageChildSegment;
            else if (segment.kind == CSS_SEL_ADJACENT)
                image = kImageAdjacentSegment;
            CssTreeItem* item = parent->FindChild(segment.text);
            if (!item || (i == last && item->GetRule()))
                item = parent->AddChild(segment.text, image);
            parent = item;
        }
        if (parent != m_root.get()) {
            parent->SetRule(rule);
            parent->SetImage(image + kImageLastOffset);
        }
    }
}

std::vector<std::uint64_t> CssSelectorTree::PathOf(const CssTreeItem* item)
{
    std::vector<std::uint64_t> path;
    for (; item; item = item->GetParent())
        path.push_back(item->m_made);
    std::reverse(path.begin(), path.end());
    return path;
}

int CssSelectorTree::ReplaceRule(const cssObject* from, cssObject* to)
{
    if (from == to)
        return 0;
    auto at = m_ruleItems.find(from);
    if (at == m_ruleItems.end())
        return 0;
    const std::vector<CssTreeItem*> items = at->second;
    for (CssTreeItem* item : items)
        item->SetRule(to);
    return static_cast<int>(items.size());
}

CssTreeItem* CssSelectorTree::FindRuleItem(const cssObject* rule) const
{
    auto at = rule ? m_ruleItems.find(rule) : m_ruleItems.end();
    if (at == m_ruleItems.end())
        return nullptr;
    bool plainSelector = false;
    for (int s = 0; s < rule->GetSelectorCount(); ++s)
        if (rule->GetSelector(s)->ToString(1).Find(u'*') < 0)
            plainSelector = true;
    CssTreeItem* found = nullptr;
    std::vector<std::uint64_t> foundPath;
    for (CssTreeItem* item : at->second) {
        if (plainSelector && item->GetParent() && item->GetParent()->GetText().Find(u'*') >= 0)
            continue;
        std::vector<std::uint64_t> path = PathOf(item);
        if (!found || path < foundPath) {
            found = item;
            foundPath = std::move(path);
        }
    }
    return found;
}

}  // namespace lumide::css
