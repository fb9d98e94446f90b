// CssSelectorCommands: deleting, renaming, compressing and expanding rules
// from the selector tree, and finding a rule's text.
#include "lumide/views/css/CssSelectorCommands.h"

#include "lumdesignmodel/css/cssAttribute.h"
#include "lumdesignmodel/css/cssLoader.h"
#include "lumdesignmodel/css/cssObject.h"
#include "lumdesignmodel/css/cssSelector.h"
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssSelectorTree.h"
#include "lumide/views/css/CssStyledPart.h"

#include <algorithm>
#include <unordered_set>

namespace lumide::css {

namespace {

void CollectRules(const CssTreeItem* item, std::vector<cssObject*>& rules, std::unordered_set<cssObject*>& seen)
{
    if (item->GetRule() && seen.insert(item->GetRule()).second)
        rules.push_back(item->GetRule());
    for (int i = 0; i < item->GetChildCount(); ++i)
        CollectRules(item->GetChild(i), rules, seen);
}

// The indexes of a selector's segments as the tree shows them: segments
// of comments alone make no item.
std::vector<int> ShownSegments(const cssSelector& chain, std::vector<CString>* texts)
{
    std::vector<int> shown;
    for (int i = 0; i < chain.GetCount(); ++i) {
        const selector segment = chain.Get(i);
        CString text = SegmentText(segment.text);
        if (segment.kind == CSS_COMMENT && text.IsEmpty())
            continue;
        shown.push_back(i);
        if (texts)
            texts->push_back(std::move(text));
    }
    return shown;
}

// The segment index of `chain` that names the item at the end of `path`,
// or -1 when the chain does not start with the path.
int PathEnd(const cssSelector& chain, const std::vector<CString>& path)
{
    std::vector<CString> texts;
    const std::vector<int> shown = ShownSegments(chain, &texts);
    if (shown.size() < path.size())
        return -1;
    for (size_t i = 0; i < path.size(); ++i)
        if (texts[i] != path[i])
            return -1;
    return shown[path.size() - 1];
}

bool IsBlankValue(const cssAttribute& declaration)
{
    if (declaration.GetCount() == 0)
        return true;
    CString first = declaration.Get(0);
    first.Trim();
    return first.IsEmpty();
}

// One declaration read from `text`; false unless it reads as a whole one.
bool ParseDeclaration(const CString& text, cssAttribute& out)
{
    int pos = 0;
    out.ParseAttribute(pos, text);
    return out.IsValid() != 0;
}

}  // namespace

std::vector<cssObject*> RulesBelow(const CssTreeItem* item)
{
    std::vector<cssObject*> rules;
    std::unordered_set<cssObject*> seen;
    if (item)
        CollectRules(item, rules, seen);
    return rules;
}

bool DeleteSelectorItem(cssLoader& sheet, CssSelectorTree& tree, CssTreeItem* item)
{
    if (!item)
        return false;
    const bool resetsForm = item == tree.GetRoot() || item->GetText().CompareNoCase(u"Form") == 0;
    for (cssObject* rule : RulesBelow(item))
        sheet.Remove(rule);
    tree.Build(sheet);
    return resetsForm;
}

bool RenameSelectorItem(CssSelectorTree& tree, CssTreeItem* item, const CString& text)
{
    if (!item || item == tree.GetRoot())
        return false;
    CString name = text;
    name.Trim();
    if (name.IsEmpty())
        return false;
    std::vector<CString> path;
    for (const CssTreeItem* at = item; at && at != tree.GetRoot(); at = at->GetParent())
        path.insert(path.begin(), at->GetText());

    // Every change is tried on a copy first, so a refused text leaves all
    // selectors as they were.
    struct Change {
        cssSelector* chain;
        cssSelector renamed;
    };
    std::vector<Change> changes;
    for (cssObject* rule : RulesBelow(item))
        for (int s = 0; s < rule->GetSelectorCount(); ++s) {
            cssSelector* chain = rule->GetSelector(s);
            const int index = PathEnd(*chain, path);
            if (index < 0)
                continue;
            Change change{chain, *chain};
            selector segment = chain->Get(index);
            segment.text = name;
            if (change.renamed.Set(index, segment) != index)
                return false;
            changes.push_back(std::move(change));
        }
    for (Change& change : changes)
        *change.chain = std::move(change.renamed);
    item->SetText(name);
    return true;
}

int CompressAll(const CssSelectorTree& tree)
{
    int removed = 0;
    for (cssObject* rule : RulesBelow(tree.GetRoot()))
        for (int i = rule->GetAttributeCount() - 1; i >= 0; --i)
            if (IsBlankValue(*rule->GetAttribute(i)))
                removed += rule->RemoveAttributeAt(i);
    return removed;
}

void Uncompress(cssObject* rule, std::vector<CString> propertyNames)
{
    if (!rule)
        return;
    struct Kept {
        CString name;
        CString value;
    };
    std::vector<Kept> kept;
    for (int i = 0; i < rule->GetAttributeCount(); ++i) {
        const cssAttribute* declaration = rule->GetAttribute(i);
        if (!IsBlankValue(*declaration))
            kept.push_back({declaration->GetName(), declaration->ToValueString()});
    }
    while (rule->GetAttributeCount() > 0)
        rule->RemoveAttributeAt(rule->GetAttributeCount() - 1);

    std::sort(propertyNames.begin(), propertyNames.end(),
              [](const CString& a, const CString& b) { return a.ToUtf8() < b.ToUtf8(); });
    for (const CString& name : propertyNames) {
        cssAttribute declaration;
        if (!ParseDeclaration(CString(u"\n\t") + name + u"\t: TEMP; ", declaration))
            continue;
        auto found = std::find_if(kept.begin(), kept.end(),
                                  [&](const Kept& pair) { return pair.name.CompareNoCase(name) == 0; });
        bool valued = false;
        if (found != kept.end()) {
            CString value = found->value;
            value.TrimRight(u"; \t\r\n");
            cssAttribute withValue;
            if (ParseDeclaration(CString(u"\n\t") + name + u"\t: " + value + u"; ", withValue)) {
                declaration = std::move(withValue);
                valued = true;
            }
            kept.erase(found);
        }
        // A value is taken out with the blank after it: "TEMP ;" leaves
        // ": ;", as a new selector's empty declarations read.
        cssAttribute spaced;
        if (!valued && ParseDeclaration(CString(u"\n\t") + name + u"\t: TEMP ; ", spaced))
            declaration = std::move(spaced);
        const int at = rule->AddAttribute(declaration, 0);
        if (at >= 0 && !valued)
            rule->GetAttribute(at)->Remove(0);
    }
}

std::vector<cssObject*> AddNewSelectorRules(cssLoader& sheet, CssSelectorTree& tree,
                                            const std::vector<CString>& selectors,
                                            const std::vector<CString>& styleProperties)
{
    std::vector<cssObject*> added;
    for (const CString& selectorText : selectors) {
        CString text;
        if (tree.GetRoot()->GetChildCount() > 0)
            text += u"\n\n";
        text += selectorText;
        text += u"\n{\n";
        for (const CString& name : styleProperties)
            text += u"\t" + name + u"\t: ;\n";
        if (styleProperties.empty())
            text += u"\t\n";
        text += u"}";
        if (cssObject* rule = sheet.AddcssObject(text)) {
            tree.AddRule(rule);
            added.push_back(rule);
        }
    }
    return added;
}

bool SourceOfRule(const cssLoader& sheet, const CssSelectorTree& tree, const std::u16string& text,
                  const cssObject* rule, int& from, int& length)
{
    if (!rule || rule->GetSelectorCount() == 0)
        return false;
    const CString wanted = rule->GetSelector(0)->ToString(1);
    const std::u16string& needle = wanted.str();
    if (needle.empty())
        return false;
    for (size_t at = text.find(needle); at != std::u16string::npos; at = text.find(needle, at + 1)) {
        const CssTreeItem* item = RuleItemAtPosition(tree, sheet, text, static_cast<int>(at));
        if (!item || !item->GetRule() || item->GetRule()->GetSelectorCount() == 0)
            return false;
        if (item->GetRule()->GetSelector(0)->ToString(1).CompareNoCase(needle.c_str()) != 0)
            continue;
        CString trimmed = wanted;
        trimmed.TrimLeft();
        from = static_cast<int>(at + (needle.size() - static_cast<size_t>(trimmed.GetLength())));
        trimmed.TrimRight();
        length = trimmed.GetLength();
        return true;
    }
    return false;
}

}  // namespace lumide::css
