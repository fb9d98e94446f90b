// Hunts for crashes, reads past the end, leaks and broken invariants in the
// CSS view's rule lookup and edit commit: any text as a sheet and as the
// editor's text, any position (before, inside and past the text) and any
// operator styling. A found rule text must lie inside the text and end
// with its "}"; a replaced rule must leave every tree item on a rule the
// sheet holds.
#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssRuleText.h"
#include "lumide/views/css/CssSelectorTree.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ASCII letters folded, the whole text (a NUL included) compared.
std::u16string Folded(std::u16string text)
{
    for (char16_t& unit : text)
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit + 32);
    return text;
}

void CheckTree(const lumide::css::CssTreeItem* item, const cssLoader& sheet)
{
    if (cssObject* rule = item->GetRule()) {
        bool held = false;
        for (int i = 0; i < sheet.GetCount() && !held; ++i)
            held = sheet.GetCssObject(i) == rule;
        if (!held)
            std::abort();
    }
    for (int i = 0; i < item->GetChildCount(); ++i)
        CheckTree(item->GetChild(i), sheet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > 4096)
        return 0;
    int pos = 0;
    std::memcpy(&pos, data, sizeof pos);
    pos %= static_cast<int>(size) + 8;
    const CString text(reinterpret_cast<const char*>(data + 4), static_cast<int>(size - 4));
    const std::u16string& body = text.str();
    cssLoader sheet;
    (void)sheet.LoadCSS(text);
    lumide::css::CssSelectorTree tree;
    tree.Build(sheet);
    // Every other brace has the operator style, so strings and comments of
    // every shape are tried.
    auto isOperator = [&](int i) { return i >= 0 && i < static_cast<int>(body.size()) && (i % 3) != 1; };
    (void)lumide::css::RuleItemAtPosition(tree, sheet, body, pos);
    // The lookup reads the selectors' tokens in place; what it finds must
    // agree with the printed lists, and it finds nothing without a
    // selector text.
    CString selectorText;
    cssObject* found = lumide::css::RuleAtPosition(sheet, body, pos);
    if (lumide::css::SelectorTextAt(body, pos, selectorText)) {
        if (found && Folded(lumide::css::RuleSelectorList(found).str()) != Folded(selectorText.str()))
            std::abort();
    } else if (found) {
        std::abort();
    }
    // The view's index answers as the scan, before and after a commit it
    // is told of.
    lumide::css::CssRuleIndex index;
    if (index.RuleAt(sheet, body, pos) != found)
        std::abort();
    int from = -1, to = -1;
    if (lumide::css::RuleTextRange(body, pos, isOperator, from, to)) {
        if (from < 0 || to > static_cast<int>(body.size()) || from >= to || body[to - 1] != u'}')
            std::abort();
        if (cssObject* rule = lumide::css::RuleAtPosition(sheet, body, pos)) {
            CString error;
            (void)lumide::css::ReplaceRuleFromText(sheet, tree, rule, body, from, to, error, &index);
            if (index.RuleAt(sheet, body, pos) != lumide::css::RuleAtPosition(sheet, body, pos))
                std::abort();
        }
    }
    CheckTree(tree.GetRoot(), sheet);
    return 0;
}
