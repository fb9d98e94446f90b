// The edit component context's input filters and property hooks. The owner
// stores a property, then calls its hook here, which brings the edit model
// and, for a MaskEdit, its mask engine in line; the argument of a hook
// says whether the text is re-applied now.
//
// The three text filters are those SetText applies to a text a script
// sets, one property at a time. Typed, pasted and composed text passes the
// edit model's own filter instead (Cy_EditFilter), whose symbol class
// spares the four number characters; here symbol takes them too and only
// the unnamed bit 0x80 spares them.
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumwidgets/TextEdit/Cy_EditFilter.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_MENumLogic.h"
#include "lumwidgets/TextEdit/Cy_MEStrLogic.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/object/Cy_EnumTables.h"

#include <memory>
#include <string>

namespace {

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Printable ASCII that is neither a digit nor a letter.
bool IsSymbol(unsigned char c)
{
    return c >= 0x21 && c <= 0x7E && !IsDigit(c) && !IsLetter(c);
}

// Whether the inputfilter bits remove the ASCII byte c. Bytes of
// multi-byte characters and control characters other than the tab never
// reach here.
bool RemovedByFilter(unsigned char c, uint32_t bits)
{
    using F = Cy_EditFilter;
    const bool numberChar = c == '+' || c == ',' || c == '-' || c == '.';
    return ((bits & F::FilterDot) && c == '.') || ((bits & F::FilterComma) && c == ',') ||
           ((bits & F::FilterSign) && (c == '+' || c == '-')) || ((bits & F::FilterSymbol) && IsSymbol(c)) ||
           ((bits & F::FilterSymbolAlt) && IsSymbol(c) && !numberChar) || ((bits & F::FilterDigit) && IsDigit(c)) ||
           ((bits & F::FilterAlpha) && IsLetter(c)) || ((bits & F::FilterSpace) && (c == ' ' || c == '\t'));
}

Cy_XString FromBytes(const std::string& bytes)
{
    return Cy_XString(bytes.data(), static_cast<int>(bytes.size()));
}

Cy_XString TextOfValue(const Cy_Variant& value)
{
    Cy_XString text;
    if (!value.IsEmptyOrNull())
        value.ToString(text);
    return text;
}

}  // namespace

// --- the three text filters --------------------------------------------------------------

int Cy_EditCompCtx::Assist_PropSetInputMode(const Cy_XString& in, Cy_XString& out)
{
    const uint32_t mode = GetPropInputMode();
    if (mode != Cy_EditFilter::ModeUpper && mode != Cy_EditFilter::ModeLower) {
        out = in;
        return 0;
    }
    std::string bytes(in.GetString(), static_cast<size_t>(in.GetLength()));
    for (char& c : bytes) {
        if (mode == Cy_EditFilter::ModeUpper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (mode == Cy_EditFilter::ModeLower && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    out = FromBytes(bytes);
    return 1;
}

int Cy_EditCompCtx::Assist_PropSetInputFilter(const Cy_XString& in, Cy_XString& out)
{
    const uint32_t bits = GetPropInputFilter();
    if (bits == 0) {
        out = in;
        return 0;
    }
    std::string kept;
    kept.reserve(static_cast<size_t>(in.GetLength()));
    const char* text = in.GetString();
    for (int i = 0; i < in.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Control characters stay, but for the tab "space" names.
        if (c >= 0x80 || (c < 0x20 && c != '\t') || !RemovedByFilter(c, bits))
            kept.push_back(static_cast<char>(c));
    }
    out = FromBytes(kept);
    return 1;
}

int Cy_EditCompCtx::Assist_PropSetInputType(const Cy_XString& in, Cy_XString& out)
{
    const uint32_t bits = GetPropInputType();
    if (bits == 0) {
        out = in;
        return 0;
    }
    // The input type's classes are the edit model's; line breaks pass.
    Cy_EditInputRules rules;
    rules.inputType = bits;
    out = Cy_EditFilter::FilterInput(in, 0, rules);
    return 1;
}

// --- the hooks of every kind -----------------------------------------------------------------

int Cy_EditCompCtx::PropSetPassWord(int apply)
{
    if (!apply)
        return 0;
    CaretHold hold(*this);
    ClearRedoList();
    ClearUndoList();
    (void)PropSetIme(1);
    (void)ApplyTextUnfiltered(Cy_EditContext::GetValueText(), 0);
    return 0;
}

int Cy_EditCompCtx::PropSetWordWrap(int apply)
{
    if (!apply)
        return 0;
    CaretHold hold(*this);
    Cy_Rect client = GetTextRect();
    if (Cy_Component* component = GetComponent()) {
        (void)component->GetClientRect(client, CY_COORD_CLIENT);
        const Cy_Rect padding = GetPropPadding();
        client = Cy_Rect(client.left + padding.left, client.top + padding.top, client.right - padding.right,
                         client.bottom - padding.bottom);
    }
    Layout(1, client.left, client.top, client.right, client.bottom);
    return 0;
}

int Cy_EditCompCtx::PropSetIme(int)
{
    Cy_EditOwner* owner = GetOwner();
    if (!owner)
        return 0;
    if (IsMaskEditKind() || (IsEditKind() && GetPropPassword()))
        owner->ChangeEditImeContext(3, 0);
    else
        owner->ChangeEditImeContext(static_cast<int32_t>(GetPropUseIme()), static_cast<int32_t>(GetPropImeMode()));
    return 0;
}

int Cy_EditCompCtx::PropSetInputMode(int)
{
    return 0;
}

int Cy_EditCompCtx::PropSetInputFilter(int)
{
    return 0;
}

int Cy_EditCompCtx::PropSetMaxLength(int)
{
    return 0;
}

int Cy_EditCompCtx::PropSetInputType(int apply)
{
    return PropSetIme(apply);
}

int Cy_EditCompCtx::PropSetLengthUnit(int apply)
{
    return GetPropMaxLength() > 0 ? PropSetMaxLength(apply) : 0;
}

// --- the mask edit's hooks ----------------------------------------------------------------------

// The mask engine's value becomes text, and the edit shows the engine's
// text (the editing form while focused).
void Cy_EditCompCtx::ApplyMaskValue(const Cy_XString& text)
{
    Cy_MaskEditLogic* engine = GetMaskEngine();
    if (!engine)
        return;
    engine->SetValue(text, HasFocus());
    (void)ApplyTextUnfiltered(engine->GetText(), 0);
}

Cy_XString Cy_EditCompCtx::ReadPropText(Cy_EditProp which) const
{
    Cy_Variant value;
    Cy_XString text;
    if (ReadProp(which, value) && !value.IsEmptyOrNull())
        value.ToString(text);
    return text;
}

// The engine of the mask type a hook names, or null (another kind, another
// type, no engine yet).
Cy_MaskEditLogic* Cy_EditCompCtx::MaskEngineOfType(int stringType) const
{
    if (!IsMaskEditKind())
        return nullptr;
    if (stringType >= 0 && (GetMaskType() == CY_MASKEDIT_STRING) != (stringType == 1))
        return nullptr;
    return GetMaskEngine();
}

int Cy_EditCompCtx::PropSetMask(int apply)
{
    Cy_MaskEditLogic* engine = MaskEngineOfType(-1);
    if (!engine)
        return 0;
    const Cy_XString before = engine->GetValue();
    engine->SetPropW(Cy_XString("mask"), Cy_Variant(ReadPropText(Cy_EditProp::Mask)));
    if (!apply)
        return 0;
    if (before != GetBackupValueText()) {
        ApplyMaskValue(before);
    } else {
        const Cy_Variant backup = GetBackupValue();
        ApplyMaskValue(TextOfValue(backup));
        (void)BackupValue(backup);
    }
    ClearRedoList();
    ClearUndoList();
    return 0;
}

int Cy_EditCompCtx::PropSetMaskChar(int apply)
{
    Cy_MaskEditLogic* engine = MaskEngineOfType(1);
    if (!engine)
        return 0;
    engine->SetPropW(Cy_XString("maskchar"), Cy_Variant(ReadPropText(Cy_EditProp::MaskChar)));
    if (apply) {
        ApplyMaskValue(engine->GetValue());
        ClearRedoList();
        ClearUndoList();
    }
    return 0;
}

int Cy_EditCompCtx::PropSetClipMode(int apply)
{
    Cy_MaskEditLogic* engine = MaskEngineOfType(1);
    if (!engine)
        return 0;
    const Cy_XString mode = ReadFlag(Cy_EditProp::ClipMode) ? Cy_XString("") : Cy_XString(" ");
    engine->SetPropW(Cy_XString("clipmode"), Cy_Variant(mode));
    if (apply) {
        ApplyMaskValue(engine->GetValue());
        ClearRedoList();
        ClearUndoList();
    }
    return 0;
}

int Cy_EditCompCtx::PropSetTrimType(int apply)
{
    Cy_MaskEditLogic* engine = MaskEngineOfType(1);
    if (!engine)
        return 0;
    engine->SetPropW(Cy_XString("trimtype"), Cy_Variant(static_cast<int32_t>(ReadInt(Cy_EditProp::TrimType, 0))));
    if (apply) {
        ApplyMaskValue(engine->GetValue());
        ClearRedoList();
        ClearUndoList();
    }
    return 0;
}

int Cy_EditCompCtx::PropSetDisplayComma(int apply)
{
    Cy_MaskEditLogic* engine = MaskEngineOfType(0);
    if (!engine)
        return 0;
    engine->SetPropW(Cy_XString("displaycomma"),
                     Cy_Variant(static_cast<int32_t>(ReadInt(Cy_EditProp::DisplayComma, 0))));
    if (apply)
        ApplyMaskValue(engine->GetValue());
    return 0;
}

int Cy_EditCompCtx::PropSetLimitByMask(int apply)
{
    if (Cy_MaskEditLogic* engine = MaskEngineOfType(0))
        engine->SetPropW(Cy_XString("limitbymask"),
                         Cy_Variant(static_cast<int32_t>(ReadInt(Cy_EditProp::LimitByMask, 0))));
    if (apply && IsMaskEditKind()) {
        ClearRedoList();
        ClearUndoList();
    }
    return 0;
}

int Cy_EditCompCtx::PropSetLocale(int apply)
{
    if (Cy_MaskEditLogic* engine = MaskEngineOfType(0)) {
        const int code = ReadInt(Cy_EditProp::LocaleCode, -1);
        const Cy_XString locale = code == -1 ? ReadPropText(Cy_EditProp::Locale) : g_Enum_LocaleCode.ConvToName(code);
        engine->SetPropW(Cy_XString("locale"), Cy_Variant(locale));
    }
    if (apply && IsMaskEditKind()) {
        Cy_Variant value;
        (void)ReadProp(Cy_EditProp::Value, value);
        ApplyMaskValue(TextOfValue(value));
    }
    return 0;
}

int Cy_EditCompCtx::PropSetType(int previousType, int apply)
{
    if (!IsMaskEditKind())
        return 0;
    const bool stringType = GetMaskType() == CY_MASKEDIT_STRING;
    const bool existed = GetMaskEngine() != nullptr;
    Cy_XString saved;
    if (existed) {
        ClearRedoList();
        ClearUndoList();
        saved = GetMaskEngine()->GetValue();
    }
    if (!existed || (previousType == 1) != stringType) {
        std::unique_ptr<Cy_MaskEditLogic> engine;
        if (stringType)
            engine = std::make_unique<Cy_MEStrLogic>();
        else
            engine = std::make_unique<Cy_MENumLogic>();
        (void)SetMaskEngine(std::move(engine));
    }
    (void)PropSetMask(0);
    if (stringType) {
        (void)PropSetMaskChar(0);
        (void)PropSetClipMode(0);
        (void)PropSetTrimType(0);
    } else {
        (void)PropSetLimitByMask(0);
        (void)PropSetLocale(1);
    }
    if (!apply)
        return 0;
    if (!existed) {
        ApplyMaskValue(Cy_EditContext::GetValueText());
    } else if (saved != GetBackupValueText()) {
        ApplyMaskValue(saved);
    } else {
        const Cy_Variant backup = GetBackupValue();
        ApplyMaskValue(TextOfValue(backup));
        (void)BackupValue(backup);
    }
    return 0;
}
