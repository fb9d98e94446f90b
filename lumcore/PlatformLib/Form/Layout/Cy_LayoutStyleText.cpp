// Layout styles: a layout's style merged into a component's style, at run
// time as a parsed sheet, in the designer as text written back into the
// component so that the designer shows and saves the merged text; and the
// style-text operations behind the designer's merge.
//
// A style text is the normal state's declarations without braces, then one
// " :state{...}" block per other state. Parsing always yields the block of
// declarations outside braces first (empty when the text has none), so a
// merge that adds such declarations to a text made only of state blocks
// prints them where a style text keeps them: before the braces. Printed
// after a block they could not be read back.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <string_view>

namespace {

// Property-row flags read when a component's style is printed.
constexpr uint32_t kStyleRow = 0x08;
constexpr uint32_t kNotPrintedStyle = 0x20 | 0x40 | 0x80;

using Properties = std::vector<std::pair<Cy_XString, Cy_XString>>;

void MakeProperties(std::string_view text, Properties& out)
{
    const Cy_XString copy(text.data(), static_cast<int>(text.size()));
    Cy_NamedStrArray list;
    (void)Cy_CSSObject::MakePropertyList(copy.GetString(), list);
    for (int i = 0; i < list.GetCount(); ++i) {
        const Cy_NamedStr& entry = list->GetAt(i);
        out.emplace_back(entry.name, entry.value);
    }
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
void ParseStateBlocks(std::string_view selectors, std::vector<Cy_LayoutStyleBlock>& blocks)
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
        Cy_LayoutStyleBlock block;
        block.name.Set(state.data(), static_cast<int>(state.size()));
        block.code = Cy_CSSObject::GetPseudoCode(block.name.GetString());
        MakeProperties(piece.substr(open + 1), block.properties);
        blocks.push_back(std::move(block));
    }
}

Cy_LayoutStyleBlock* FindBlock(std::vector<Cy_LayoutStyleBlock>& blocks, const Cy_LayoutStyleBlock& like)
{
    for (Cy_LayoutStyleBlock& block : blocks) {
        if (block.code != like.code)
            continue;
        // States without code are told apart by the name they were written with.
        if (block.code < 0 && !(block.name == like.name.GetString()))
            continue;
        return &block;
    }
    return nullptr;
}

Cy_Variant TextValue(const Cy_XString& text)
{
    Cy_Variant value;
    value.Set(text);
    return value;
}

}  // namespace

// --- style texts ----------------------------------------------------------------------------

std::vector<Cy_LayoutStyleBlock> Cy_LayoutManager::ParseStyleText(const Cy_XString& text)
{
    const std::string_view whole = TrimBlanks(std::string_view(text.GetString(), text.GetLength()));
    std::string_view bare;
    std::string_view selectors;
    const size_t open = whole.find('{');
    if (open == std::string_view::npos) {
        bare = whole;
    } else if (open == 0) {
        // "{declarations}" written for the bare block, then the states.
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
    std::vector<Cy_LayoutStyleBlock> blocks(1);
    MakeProperties(bare, blocks.front().properties);
    ParseStateBlocks(selectors, blocks);
    return blocks;
}

Cy_XString Cy_LayoutManager::MergeStyleText(const Cy_XString& base, const Cy_XString& overlay)
{
    std::vector<Cy_LayoutStyleBlock> merged = ParseStyleText(base);
    for (Cy_LayoutStyleBlock& block : ParseStyleText(overlay)) {
        Cy_LayoutStyleBlock* into = FindBlock(merged, block);
        if (!into) {
            merged.push_back(std::move(block));
            continue;
        }
        for (auto& [name, value] : block.properties) {
            auto held = into->properties.begin();
            while (held != into->properties.end() && !(held->first == name.GetString()))
                ++held;
            if (held != into->properties.end())
                held->second = value;
            else
                into->properties.emplace_back(name, value);
        }
    }
    return PrintStyleText(merged);
}

Cy_XString Cy_LayoutManager::PrintStyleText(const std::vector<Cy_LayoutStyleBlock>& blocks)
{
    Cy_XString out;
    for (const Cy_LayoutStyleBlock& block : blocks) {
        // The normal state prints bare whether or not it was written in braces.
        const bool braced = block.code != 0 && block.code != 1;
        if (braced) {
            const Cy_XString& name = block.code > 0 ? Cy_CSSObject::GetPseudoString(block.code) : block.name;
            Cy_XString opening;
            opening.Format(" :%s{", name.GetString());
            out += opening;
        }
        for (const auto& [name, value] : block.properties) {
            Cy_XString line;
            line.Format("%s:%s;", name.GetString(), value.GetString());
            out += line;
        }
        if (braced)
            out += "}";
    }
    return out;
}

// --- a component's style ----------------------------------------------------------------------

int Cy_LayoutManager::GetStyleProperty(Cy_Component* component, Cy_XString& out, int linked)
{
    out = Cy_XString();
    if (!component)
        return 0;
    const _MAP_OBJPSEUDO_INFO* pseudos = component->GetObjPseudoMap();
    const int pseudoCount = component->GetObjPseudoMapCount();
    if (!pseudos || pseudoCount <= 0)
        return 1;
    Cy_LinkStyleObject* link = linked == 1 ? component->GetLinkStyleObject() : nullptr;
    const int propertyCount = component->GetObjPropMapCount();
    for (int p = 0; p < pseudoCount; ++p) {
        const int pseudo = pseudos[p].pseudoValue > 0 ? pseudos[p].pseudoValue : 1;
        const Cy_XString& pseudoName = Cy_CSSObject::GetPseudoString(pseudo);
        Cy_XString group;
        for (int i = 0; i < propertyCount; ++i) {
            const _MAP_OBJPROP_INFO* row = component->GetObjPropInfo(i);
            if (!row || !row->item.name || !(row->info.flags & kStyleRow) || (row->info.flags & kNotPrintedStyle))
                continue;
            const Cy_XString name(row->item.name);
            Cy_Variant value;
            if (linked == 1) {
                if (!link)
                    continue;
                Cy_ObjectPtr found;
                (void)link->GetStyleValue(CyHashName(name.GetString()), name.GetString(), found, pseudo, 1);
                if (found)
                    value.SetObject(found.Get(), 0);
            } else if (component->GetStyleSetValue(name, pseudoName, value) != 0) {
                continue;
            }
            const Cy_Variant& held = value.Deref();
            if (held.IsEmpty() || held.IsNull())
                continue;
            if (const Cy_Object* object = held.ToObject(); object && object->ChkDefault())
                continue;
            const Cy_XString text = held.ToString();
            if (text.IsEmpty())
                continue;
            group += name;
            group += ":";
            group += text;
            group += ";";
        }
        if (group.IsEmpty())
            continue;
        if (pseudo == 1) {
            out += group;
        } else {
            Cy_XString wrapped;
            wrapped.Format(" :%s{%s}", pseudoName.GetString(), group.GetString());
            out += wrapped;
        }
    }
    return 1;
}

int32_t Cy_LayoutManager::SetMergeProperty(Cy_Component* component, const Cy_XString& name, const Cy_XString&,
                                           const Cy_XString& value, const Cy_XString* layoutValue)
{
    if (!component)
        return -1;
    if (!(name == "style")) {
        int32_t result = component->SetProperty(name, TextValue(value));
        if (layoutValue)
            result = component->SetProperty(name, TextValue(*layoutValue));
        return result;
    }
    // The blank drops the old style before the merged text is read.
    (void)component->SetProperty(name, TextValue(Cy_XString(" ")));
    return component->SetProperty(name, TextValue(layoutValue ? MergeStyleText(value, *layoutValue) : value));
}

int32_t Cy_LayoutManager::SetMergeProperty(Cy_Component* component, const Cy_XString& name,
                                           const Cy_XString* marker, const Cy_XString* value,
                                           const Cy_XString* layoutValue)
{
    if (!component)
        return -1;
    const bool none = !marker && !value && !layoutValue;
    if (name == "style") {
        const int32_t cleared = component->SetProperty(name, TextValue(Cy_XString(" ")));
        if (none)
            return cleared;
        Cy_XString text;
        if (value && layoutValue)
            text = MergeStyleText(*value, *layoutValue);
        else if (value)
            text = *value;
        else if (layoutValue)
            text = *layoutValue;
        if (text.IsEmpty())
            return -1;
        return component->SetProperty(name, TextValue(text));
    }
    if (none) {
        // Nothing gives the property a value: it goes back to its class default.
        if (name == "id" || name == "name")
            return -1;
        const _MAP_OBJPROP_INFO* row = component->FindObjPropInfo(name.GetString());
        if (!row)
            return -1;
        return component->SetProperty(name, TextValue(Cy_XString(row->info.defaultText ? row->info.defaultText : "")));
    }
    int32_t result = -1;
    if (value)
        result = component->SetProperty(name, TextValue(*value));
    if (layoutValue)
        result = component->SetProperty(name, TextValue(*layoutValue));
    return result;
}

int Cy_LayoutManager::ApplyLayoutStyle(Cy_Component* component, const Cy_XString& styleText,
                                       Cy_CSSObject& styleSheet, int linked, Cy_LayoutItem* item)
{
    if (!component)
        return 0;
    if (Cy_DesignMode::IsOn())
        (void)MergeLayoutStyleText(component, styleText, linked, item);
    else
        (void)styleSheet.MergeInlineComponents(component, linked);
    return 1;
}

int Cy_LayoutManager::MergeLayoutStyleText(Cy_Component* component, const Cy_XString& layoutText, int linked,
                                           Cy_LayoutItem* item)
{
    if (!component)
        return 0;
    Cy_XString current;
    (void)GetStyleProperty(component, current, linked);
    // An embedded form's own style wins over the enclosing layout's item;
    // anywhere else the layout wins.
    const bool embedded =
        item && component->IsInstanceOf(Cy_FormBase::_TypeCode()) && !component->IsInstanceOf("Tab");
    const Cy_XString merged = embedded ? MergeStyleText(layoutText, current) : MergeStyleText(current, layoutText);
    if (linked == 1) {
        if (Cy_LinkStyleObject* link = component->GetLinkStyleObject())
            (void)link->SetStyleProperty(merged.GetString());
        else
            (void)component->SetProperty(Cy_XString("linkstyle"), TextValue(merged));
    } else if (Cy_StyleObject* style = component->GetStyleObject()) {
        (void)style->SetStyleProperty(merged.GetString());
    } else {
        (void)component->SetProperty(Cy_XString("style"), TextValue(merged));
    }
    return 1;
}
