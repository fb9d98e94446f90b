// The shared input properties of the text components: keyword conversions,
// keyword sets, the grid's flag word and the length units.
#include "lumwidgets/Edit/Cy_TextInputProps.h"

#include "lumwidgets/TextEdit/Cy_EditFilter.h"

#include "lumcore/PlatformLib/Input/Cy_CanvasIme.h"

#include <string>
#include <string_view>

namespace {

constexpr uint32_t kModeBits = 0x000F;
constexpr uint32_t kFilterBits = 0x0FF0;
constexpr uint32_t kTypeBits = 0xF000;

// The parts of a comma-separated text, blanks around each trimmed.
template <class Visit>
bool ForEachPart(std::string_view text, Visit visit)
{
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t'))
            part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t'))
            part.remove_suffix(1);
        if (!visit(part))
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void Cy_TextInputProps::SetInputFlag(uint32_t flags)
{
    inputMode = static_cast<int32_t>(flags & kModeBits);
    inputFilter = flags & kFilterBits;
    inputType = flags & kTypeBits;
}

int Cy_TextInputProps::Answer(Cy_EditProp which, Cy_Variant& out) const
{
    switch (which) {
    case Cy_EditProp::UseIme: out = Cy_Variant(useIme); return 1;
    case Cy_EditProp::ImeMode: out = Cy_Variant(imeMode); return 1;
    case Cy_EditProp::InputMode: out = Cy_Variant(inputMode); return 1;
    case Cy_EditProp::InputFilter: out = Cy_Variant(static_cast<int32_t>(inputFilter)); return 1;
    case Cy_EditProp::InputType: out = Cy_Variant(static_cast<int32_t>(inputType)); return 1;
    case Cy_EditProp::LengthUnit: out = Cy_Variant(lengthUnit); return 1;
    case Cy_EditProp::MaxLength: out = Cy_Variant(maxLength); return 1;
    case Cy_EditProp::UpdateBindingValue: out = Cy_Variant(updateBindingValue); return 1;
    default: return 0;
    }
}

int32_t Cy_TextInputProps::KeywordValue(const Cy_EnumInfo& table, const Cy_Variant& text)
{
    const Cy_XString name = text.Deref().ToString();
    return table.ConvToValue(name.GetString(), 0);
}

Cy_Variant Cy_TextInputProps::KeywordName(const Cy_EnumInfo& table, int32_t value)
{
    return Cy_Variant(table.ConvToName(value));
}

int32_t Cy_TextInputProps::LoadKeywordSet(const Cy_EnumInfo& table, const Cy_Variant& text, uint32_t& bits)
{
    const Cy_XString given = text.Deref().ToString();
    const std::string_view all(given.GetString(), size_t(given.GetLength()));
    uint32_t loaded = 0;
    const bool known = ForEachPart(all, [&](std::string_view part) {
        // An empty text (or an empty part, "digit,") names the empty set.
        if (part.empty())
            return true;
        const int value = table.ConvToValue(std::string(part).c_str(), -1);
        if (value < 0)
            return false;
        loaded |= static_cast<uint32_t>(value);
        return true;
    });
    if (!known)
        return CY_E_UNKNOWN_KEYWORD;
    bits = loaded;
    return 0;
}

Cy_XString Cy_TextInputProps::KeywordSetText(const Cy_EnumInfo& table, uint32_t bits)
{
    std::string names;
    // In bit order; the entry of value 0 stands for the empty set.
    for (int value = 1; value != 0 && uint32_t(value) <= 0x8000; value <<= 1) {
        if (!(bits & uint32_t(value)))
            continue;
        const Cy_XString& name = table.ConvToName(value);
        if (name.IsEmpty())
            continue;
        if (!names.empty())
            names += ',';
        names.append(name.GetString(), size_t(name.GetLength()));
    }
    if (names.empty())
        return table.ConvToName(0);
    return Cy_XString(names.data(), int(names.size()));
}

int32_t Cy_TextInputProps::LengthInUnit(const Cy_XString& text, int32_t unit)
{
    return Cy_EditFilter::LengthInUnit(text.GetString(), text.GetLength(), static_cast<uint32_t>(unit));
}

void Cy_TextInputProps::PassImeRequest(Cy_Canvas* canvas, Cy_EditImeRequest request)
{
    switch (request) {
    case Cy_EditImeRequest::LoadContext: (void)CyImeLoadContext(canvas); break;
    case Cy_EditImeRequest::SaveContext: (void)CyImeSaveContext(canvas); break;
    case Cy_EditImeRequest::EndComposite: (void)CyImeEndComposite(canvas); break;
    case Cy_EditImeRequest::BackupCharInfo: (void)CyImeBackupCharInfo(canvas); break;
    case Cy_EditImeRequest::RestoreCharInfo: (void)CyImeRestoreCharInfo(canvas); break;
    case Cy_EditImeRequest::ClearComposite:
    case Cy_EditImeRequest::CancelCharInfo: (void)CyImeClearComposite(canvas); break;
    }
}

void Cy_TextInputProps::ChangeImeContext(Cy_Canvas* canvas, int readOnly, int32_t useIme, int32_t imeMode)
{
    (void)CyImeSetInputEnabled(canvas, readOnly ? 0 : 1);
    (void)CyImeChangeContext(canvas, uint32_t(useIme), uint32_t(imeMode));
}
