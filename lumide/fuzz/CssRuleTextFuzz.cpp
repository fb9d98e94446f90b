// Hunts for crashes, reads past the end, leaks and broken invariants in the
// CSS view's rule lookup and edit commit: any text as a sheet and as the
// editor's text, any position (before, inside and past the text) and any
// operator styling. A found rule text must lie inside the text and end
// with its "}"; a replaced rule must leave every tree item on a rule the
// sheet holds. The brace positions the view follows its editor with answer
// as the scans do, over the text and after an edit of it.
#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssRulePositions.h"
#include "lumide/views/css/CssRuleText.h"
#include "lumide/views/css/CssSelectorTree.h"

#include <algorithm>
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

    std::u16string edited = body;
    const lumide::css::CssStringReader reader(edited);
    lumide::css::CssRulePositions positions;
    const auto styled = [&](int i) { return i >= 0 && i < static_cast<int>(edited.size()) && (i % 3) != 1; };
    const auto agrees = [&](int at) {
        CString scanned, kept;
        int earlier = 0;
        const bool found = lumide::css::SelectorTextAt(edited, at, scanned);
        if (found != positions.SelectorAt(reader, at, kept, earlier) || (found && scanned.str() != kept.str()))
            std::abort();
        if (index.RuleAt(sheet, edited, at) != index.RuleAt(sheet, positions, reader, at))
            std::abort();
        int from1 = -1, to1 = -1, from2 = -1, to2 = -1;
        const bool ranged = lumide::css::RuleTextRange(edited, at, styled, from1, to1);
        if (ranged != positions.RuleTextRange(reader, at, styled, from2, to2) ||
            (ranged && (from1 != from2 || to1 != to2)))
            std::abort();
    };
    agrees(pos);
    // A deletion at the position, then the text's own start inserted there.
    const int at = std::clamp(pos, 0, static_cast<int>(edited.size()));
    const int removed = std::min(static_cast<int>(edited.size()) - at, (pos & 0x7F) % 16);
    edited.erase(static_cast<size_t>(at), static_cast<size_t>(removed));
    positions.Deleted(reader, at, removed);
    agrees(pos);
    const std::u16string inserted = edited.substr(0, static_cast<size_t>((pos >> 7) & 0x1F));
    edited.insert(static_cast<size_t>(at), inserted);
    positions.Inserted(reader, at, static_cast<int>(inserted.size()));
    agrees(pos);
    agrees(at + static_cast<int>(inserted.size()) / 2);
    return 0;
}
