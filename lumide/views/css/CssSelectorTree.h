// CssSelectorTree: the CSS view's selector tree without its window. Each
// selector of each rule is a chain of items, one per segment, below the
// root "CSS Document"; items are shared between selectors by text (without
// regard to case), and the item of a selector's last segment carries the
// rule. The view mirrors this tree into its tree control; the selector
// commands edit it and the model together.
//
// Invariant: an item's rule is null or a rule the sheet still holds. When
// an edit replaces a rule, ReplaceRule points every item at the new one.
// The tree keeps which items carry each rule, so finding or replacing a
// rule's items costs the same in a sheet of any size.
#pragma once

#include "lumstrings/strings/CString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class cssLoader;
class cssObject;

namespace lumide::css {

// Images of the tree's image list: the root, then a segment by the
// combinator in front of it, and the same three plus 11 for the segment
// that ends a selector.
inline constexpr int kImageRoot = 0;
inline constexpr int kImageSegment = 1;
inline constexpr int kImageChildSegment = 2;
inline constexpr int kImageAdjacentSegment = 3;
inline constexpr int kImageLastOffset = 11;

class CssSelectorTree;

class CssTreeItem {
public:
    CssTreeItem(CString text, int image, CssTreeItem* parent);
    CssTreeItem(const CssTreeItem&) = delete;
    CssTreeItem& operator=(const CssTreeItem&) = delete;

    const CString& GetText() const { return m_text; }
    void SetText(CString text);
    int GetImage() const { return m_image; }
    void SetImage(int image) { m_image = image; }
    cssObject* GetRule() const { return m_rule; }
    // The tree the item belongs to learns of the change (its rule index).
    void SetRule(cssObject* rule);
    CssTreeItem* GetParent() const { return m_parent; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    CssTreeItem* GetChild(int index) const;
    // The first child whose text equals `text` without regard to case.
    CssTreeItem* FindChild(const CString& text) const;
    CssTreeItem* AddChild(CString text, int image);
    void RemoveChild(const CssTreeItem* child);

private:
    // The children by their text without regard to case, each list in the
    // children's order: a sheet of many rules has as many top-level items,
    // and every segment of every selector looks its item up.
    using ChildIndex = std::unordered_map<std::u16string, std::vector<CssTreeItem*>>;
    friend class CssSelectorTree;
    static std::u16string Folded(const CString& text);
    void Unindex(CssTreeItem* child);
    CssSelectorTree* Owner() const;

    CString m_text;
    int m_image;
    cssObject* m_rule = nullptr;
    CssTreeItem* m_parent;
    // Children are only ever appended: among siblings the earlier made
    // comes first.
    std::uint64_t m_made;
    // Set on the root only.
    CssSelectorTree* m_owner = nullptr;
    std::vector<std::unique_ptr<CssTreeItem>> m_children;
    ChildIndex m_index;
};

class CssSelectorTree {
public:
    static constexpr const char16_t* kRootText = u"CSS Document";

    CssSelectorTree();
    CssTreeItem* GetRoot() const { return m_root.get(); }
    // Back to the root alone.
    void Reset();
    // Reset, then every rule of the sheet in its order.
    void Build(const cssLoader& sheet);
    // The chains of every selector of `rule`.
    void AddRule(cssObject* rule);
    // Every item that carried `from` carries `to`; answers how many.
    int ReplaceRule(const cssObject* from, cssObject* to);
    // Depth first from the root, the first item that carries `rule`. When
    // one of the rule's selectors has no "*", an item below a "*" item is
    // passed over, so the plain selector's own item is the one found.
    CssTreeItem* FindRuleItem(const cssObject* rule) const;

private:
    friend class CssTreeItem;
    void Listed(CssTreeItem* item, const cssObject* from, const cssObject* to);
    void Forget(CssTreeItem* subtree);
    // The items' birth numbers from the root down to the item: in depth
    // first order (parents before children, children in their order) an
    // item comes before another exactly when its path is the smaller.
    static std::vector<std::uint64_t> PathOf(const CssTreeItem* item);

    std::unique_ptr<CssTreeItem> m_root;
    // The items that carry each rule, kept as items change their rule: a
    // commit finds its rule's items without walking the tree.
    std::unordered_map<const cssObject*, std::vector<CssTreeItem*>> m_ruleItems;
};

}  // namespace lumide::css
