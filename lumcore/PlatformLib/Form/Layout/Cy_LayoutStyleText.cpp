// The layout manager's style-text operations: taking a style text apart
// into pseudo-state blocks, merging two texts block by block and printing
// the blocks back as a style text.
//
// Parsing always yields the block of declarations outside braces first
// (empty when the text has none), so a merge that adds such declarations to
// a text made only of state blocks prints them where a style text keeps
// them: before the braces. Printed after a block they could not be read
// back.
#include "lumcore/PlatformLib/Form/Cy_LayoutManager.h"

#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <string_view>

namespace {

void MakeProperties(std::string_view text, Cy_NamedStrArray& list)
{
    const Cy_XString copy(text.data(), static_cast<int>(text.size()));
    (void)Cy_CSSObject::MakePropertyList(copy.GetString(), list);
}

std::string_view TrimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The state blocks of the part of a style text that follows the bare
// declarations: pieces ending at "}", each ":state{declarations".
void ParseStateBlocks(std::string_view selectors, Cy_StyleTextBlockList& blocks)
{
    while (!selectors.empty()) {
        const size_t close = selectors.find('}');
        const std::string_view piece = selectors.substr(0, close);
        selectors = close == std::string_view::npos ? std::string_view() : selectors.substr(close + 1);
        const size_t open = piece.find('{');
        if (open == std::string_view::npos)
            continue;
        std::string_view state = piece.substr(0, open);
        if (const size_t colon = state.find(':'); colon != std::string_view::npos)
            state.remove_prefix(colon + 1);
        state = TrimBlanks(state);
        Cy_StyleTextBlock block;
        block.pseudoName.Set(state.data(), static_cast<int>(state.size()));
        block.pseudoCode = Cy_CSSObject::GetPseudoCode(block.pseudoName.GetString());
        MakeProperties(piece.substr(open + 1), block.properties);
        blocks.push_back(std::move(block));
    }
}

Cy_StyleTextBlock* FindBlock(Cy_StyleTextBlockList& blocks, const Cy_StyleTextBlock& like)
{
    for (Cy_StyleTextBlock& block : blocks) {
        if (block.pseudoCode != like.pseudoCode)
            continue;
        // States without code are told apart by the name they were written with.
        if (block.pseudoCode < 0 && !(block.pseudoName == like.pseudoName.GetString()))
            continue;
        return &block;
    }
    return nullptr;
}

}  // namespace

void Cy_LayoutManager::ParseStyleText(const Cy_XString& text, Cy_StyleTextBlockList& blocks)
{
    blocks.clear();
    const std::string_view whole = TrimBlanks(std::string_view(text.GetString(), text.GetLength()));
    std::string_view bare;
    std::string_view selectors;
    const size_t open = whole.find('{');
    if (open == std::string_view::npos) {
        bare = whole;
    } else if (open == 0) {
        // "{declarations}" written for the normal state, then the states.
        const size_t close = whole.find('}');
        bare = whole.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        if (close != std::string_view::npos)
            selectors = whole.substr(close + 1);
    } else if (whole.front() == ':') {
        selectors = whole;
    } else {
        // The first state's ":" is the last one before its "{"; the character
        // before it separates the bare declarations from the states.
        const size_t colon = whole.rfind(':', open);
        if (colon == std::string_view::npos) {
            bare = whole;
        } else {
            bare = whole.substr(0, colon == 0 ? 0 : colon - 1);
            selectors = whole.substr(colon);
        }
    }
    Cy_StyleTextBlock first;
    MakeProperties(bare, first.properties);
    blocks.push_back(std::move(first));
    ParseStateBlocks(selectors, blocks);
}

Cy_XString Cy_LayoutManager::MergeStyleText(const Cy_XString& base, const Cy_XString& overlay)
{
    Cy_StyleTextBlockList merged;
    Cy_StyleTextBlockList over;
    ParseStyleText(base, merged);
    ParseStyleText(overlay, over);
    for (Cy_StyleTextBlock& block : over) {
        Cy_StyleTextBlock* into = FindBlock(merged, block);
        if (!into) {
            merged.push_back(std::move(block));
            continue;
        }
        for (int i = 0; i < block.properties.GetCount(); ++i) {
            const Cy_NamedStr& entry = block.properties->GetAt(i);
            (void)into->properties.SetAt(entry.name.GetString(), entry.value.GetString());
        }
    }
    return PrintStyleText(merged);
}

Cy_XString Cy_LayoutManager::PrintStyleText(const Cy_StyleTextBlockList& blocks)
{
    Cy_XString out;
    for (const Cy_StyleTextBlock& block : blocks) {
        // The normal state prints bare whether or not it was written in braces.
        const bool braced = block.pseudoCode != 0 && block.pseudoCode != 1;
        if (braced) {
            const Cy_XString& name =
                block.pseudoCode > 0 ? Cy_CSSObject::GetPseudoString(block.pseudoCode) : block.pseudoName;
            Cy_XString opening;
            opening.Format(" :%s{", name.GetString());
            out += opening;
        }
        for (int i = 0; i < block.properties.GetCount(); ++i) {
            const Cy_NamedStr& entry = block.properties->GetAt(i);
            Cy_XString line;
            line.Format("%s:%s;", entry.name.GetString(), entry.value.GetString());
            out += line;
        }
        if (braced)
            out += "}";
    }
    return out;
}
