// CssSelectorTree: building the selector tree from a sheet's rules.
#include "lumide/views/css/CssSelectorTree.h"

#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssStyledPart.h"

#include <algorithm>

namespace lumide::css {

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

void CssSelectorTree::Reset() { m_root = std::make_unique<CssTreeItem>(CString(kRootText), kImageRoot, nullptr); }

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

namespace {

// Depth first, parents before children, without recursion: a selector of
// many segments makes a tree as deep.
template <class Visit>
void Walk(CssTreeItem* root, const Visit& visit)
{
    std::vector<CssTreeItem*> pending{root};
    while (!pending.empty()) {
        CssTreeItem* item = pending.back();
        pending.pop_back();
        if (visit(item))
            return;
        for (int i = item->GetChildCount() - 1; i >= 0; --i)
            pending.push_back(item->GetChild(i));
    }
}

}  // namespace

int CssSelectorTree::ReplaceRule(const cssObject* from, cssObject* to)
{
    int count = 0;
    Walk(m_root.get(), [&](CssTreeItem* item) {
        if (item->GetRule() == from) {
            item->SetRule(to);
            ++count;
        }
        return false;
    });
    return count;
}

CssTreeItem* CssSelectorTree::FindRuleItem(const cssObject* rule) const
{
    if (!rule)
        return nullptr;
    bool plainSelector = false;
    for (int s = 0; s < rule->GetSelectorCount(); ++s)
        if (rule->GetSelector(s)->ToString(1).Find(u'*') < 0)
            plainSelector = true;
    CssTreeItem* found = nullptr;
    Walk(m_root.get(), [&](CssTreeItem* item) {
        if (item->GetRule() != rule)
            return false;
        if (plainSelector && item->GetParent() && item->GetParent()->GetText().Find(u'*') >= 0)
            return false;
        found = item;
        return true;
    });
    return found;
}

}  // namespace lumide::css
