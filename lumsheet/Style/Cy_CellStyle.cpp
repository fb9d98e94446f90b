// A format cell's style: its 39 style attributes (38 bindable, and the
// tree line size), the resolution of its style for its current pseudo
// state into its three resolved records, and what it answers the grid's
// cell controls that borrow their style from the cell being drawn or
// edited.
//
// Where a cell's look comes from:
//   1. its own attribute (a literal, or a bind or expression text the
//      grid evaluates per row into the attribute's effective value);
//   2. the style lookup of the cell's own style, linked style and matched
//      rules, for the cell's pseudo state (GetCellStyle, into the records);
//   3. the band and grid defaults, which the grid's readers add.
// The records are a cache of step 2: valid while bit kStyleResolved of the
// style state is set; every style change, rule change or pseudo change
// clears it.
#include "lumsheet/Format/Cy_Cell.h"

#include "lumsheet/Format/Cy_GridFormatOwner.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleClassTable.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumwidgets/Display/Cy_ProgressBar.h"

#include "lumbase/object/Cy_ClassObjectBase.h"

#include <cstring>
#include <new>

namespace {

// The result tag with which the style lookup asks whether a value exists
// without having one made.
constexpr uint8_t kProbeTag = 0x42;

// Where GetCellStyle puts an attribute.
enum class Place : uint8_t { kNone, kNormal, kSelection, kControl };

struct StyleAttr {
    int prop;
    const char* typeName;  // the style type name the records' sources take
    uintptr_t (*typeCode)();
    Cy_PropertyValue_Interface* (*make)(Cy_Cell* owner, const Cy_StyleEnumInfo* table);
    const Cy_StyleEnumInfo* table;  // keyword attributes only
    const char* resolvedAs;         // the name the lookup is asked
    Place place;
    int slot;  // selection and control: the place's number
};

template <class T>
Cy_PropertyValue_Interface* Make(Cy_Cell* owner, const Cy_StyleEnumInfo*)
{
    return new T(owner);
}

template <>
Cy_PropertyValue_Interface* Make<Cy_Enum>(Cy_Cell* owner, const Cy_StyleEnumInfo* table)
{
    return new Cy_Enum(owner, table);
}

// The accessibility value is made by name through the style class table
// (its class is the platform's own); its type code is its type name's
// address, as every class's is.
Cy_PropertyValue_Interface* MakeByName(const char* typeName)
{
    const int32_t index = GetStyleInnerClassIdx(typeName);
    Cy_ClassObjectBase* classObject = index >= 0 ? GetStyleInnerClass(index) : nullptr;
    Cy_Object* made = classObject ? classObject->CreateInstanceObject() : nullptr;
    if (made && made->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()))
        return static_cast<Cy_PropertyValue_Interface*>(made);
    Cy_ObjectPtr stray(made);  // never expected; let it go
    return nullptr;
}

struct Cy_AccessibilityValue {
    static uintptr_t _TypeCode()
    {
        static const uintptr_t code = [] {
            const Cy_ObjectPtr sample(MakeByName("Accessibility"));
            return sample ? reinterpret_cast<uintptr_t>(sample->GetTypeName()) : uintptr_t{0};
        }();
        return code;
    }
};

template <>
Cy_PropertyValue_Interface* Make<Cy_AccessibilityValue>(Cy_Cell*, const Cy_StyleEnumInfo*)
{
    return MakeByName("Accessibility");
}

#define CY_ATTR(prop, Type, typeName, table, name, place, slot) \
    {prop, typeName, &Type::_TypeCode, &Make<Type>, table, name, Place::place, slot}

// In the order GetCellStyle resolves them; the two that are never
// resolved (the grid reads them) last.
const StyleAttr kStyleAttrs[] = {
    CY_ATTR(kBackground, Cy_BackGround, "Background", nullptr, "background", kNormal, 0),
    CY_ATTR(kBackground2, Cy_BackGround, "Background", nullptr, "background2", kNormal, 0),
    CY_ATTR(kGradation, Cy_Gradations, "Gradations", nullptr, "gradation", kNormal, 0),
    CY_ATTR(kGradation2, Cy_Gradations, "Gradations", nullptr, "gradation2", kNormal, 0),
    CY_ATTR(kColor, Cy_Color, "Color", nullptr, "color", kNormal, 0),
    CY_ATTR(kColor2, Cy_Color, "Color", nullptr, "color2", kNormal, 0),
    CY_ATTR(kLine, Cy_Border, "Border", nullptr, "line", kNormal, 0),
    CY_ATTR(kLinetype, Cy_Enum, "Enum", &g_Enum_GridLineType, "linetype", kNormal, 0),
    CY_ATTR(kAlign, Cy_Align, "Align", nullptr, "align", kNormal, 0),
    CY_ATTR(kPadding, Cy_Padding, "Padding", nullptr, "padding", kNormal, 0),
    CY_ATTR(kFont, Cy_Font, "Font", nullptr, "font", kNormal, 0),
    CY_ATTR(kBackgroundimage, Cy_Picture, "Picture", nullptr, "backgroundimage", kNormal, 0),
    CY_ATTR(kSelectbackground, Cy_BackGround, "Background", nullptr, "selectbackground", kSelection, 1),
    CY_ATTR(kSelectgradation, Cy_Gradations, "Gradations", nullptr, "selectgradation", kSelection, 2),
    CY_ATTR(kSelectcolor, Cy_Color, "Color", nullptr, "selectcolor", kSelection, 3),
    CY_ATTR(kSelectfont, Cy_Font, "Font", nullptr, "selectfont", kSelection, 4),
    CY_ATTR(kSelectline, Cy_Border, "Border", nullptr, "selectline", kSelection, 5),
    CY_ATTR(kSelectlinetype, Cy_Enum, "Enum", &g_Enum_GridLineType, "selectlinetype", kSelection, 6),
    CY_ATTR(kLinespace, Cy_Scalar, "Scalar", nullptr, "linespace", kNormal, 0),
    CY_ATTR(kControlbackground, Cy_BackGround, "Background", nullptr, "ctrlbackground", kControl, 1),
    CY_ATTR(kControlbackgroundimagemode, Cy_Enum, "Enum", &g_Enum_BackgroundImageMode, "ctrlbkimagemode", kControl,
            2),
    CY_ATTR(kControlgradation, Cy_Gradations, "Gradations", nullptr, "ctrlgradation", kControl, 3),
    CY_ATTR(kControlborder, Cy_Border, "Border", nullptr, "ctrlborder", kControl, 4),
    CY_ATTR(kControlbordertype, Cy_BorderType, "BorderType", nullptr, "ctrlbordertype", kControl, 5),
    CY_ATTR(kControlimage, Cy_Picture, "Picture", nullptr, "ctrlimage", kControl, 6),
    CY_ATTR(kCheckboxsize, Cy_Scalar, "Scalar", nullptr, "checkboxsize", kControl, 7),
    CY_ATTR(kButtonimagealign, Cy_ImageTextAlign, "ImageTextAlign", nullptr, "buttonimagealign", kControl, 8),
    CY_ATTR(kBardirection, Cy_Enum, "Enum", &g_Enum_ProgressBarDirection.style, "bardirection", kControl, 9),
    CY_ATTR(kBarcolor, Cy_Color, "Color", nullptr, "barcolor", kControl, 10),
    CY_ATTR(kBargradation, Cy_Gradations, "Gradations", nullptr, "bargradation", kControl, 11),
    CY_ATTR(kControlbuttonsize, Cy_Scalar, "Scalar", nullptr, "ctrlbuttonsize", kControl, 12),
    CY_ATTR(kAccessibility, Cy_AccessibilityValue, "Accessibility", nullptr, "accessibility", kNormal, 0),
    CY_ATTR(kControlaccessibility, Cy_AccessibilityValue, "Accessibility", nullptr, "ctrlaccessibility", kControl, 13),
    CY_ATTR(kEditcaretcolor, Cy_Color, "Color", nullptr, "editcaretcolor", kControl, 14),
    CY_ATTR(kControlcolor, Cy_Color, "Color", nullptr, "ctrlcolor", kControl, 15),
    CY_ATTR(kControlfont, Cy_Font, "Font", nullptr, "ctrlfont", kControl, 16),
    CY_ATTR(kControlalign, Cy_Align, "Align", nullptr, "ctrlalign", kControl, 17),
    CY_ATTR(kCursor, Cy_Enum, "Enum", &g_Enum_GridCursorType, "cursor", kNone, 0),
    CY_ATTR(kTreelinesize, Cy_Scalar, "Scalar", nullptr, "treelinesize", kNone, 0),
};
#undef CY_ATTR

const StyleAttr* AttrOf(int prop)
{
    for (const StyleAttr& attr : kStyleAttrs)
        if (attr.prop == prop)
            return &attr;
    return nullptr;
}

Cy_BindExprProperty* NormalSource(Cy_GridStyleInfo& record, int prop)
{
    switch (prop) {
    case kBackground: return &record.background.source;
    case kBackground2: return &record.background2.source;
    case kGradation: return &record.gradation.source;
    case kGradation2: return &record.gradation2.source;
    case kColor: return &record.color.source;
    case kColor2: return &record.color2.source;
    case kLine: return &record.line.source;
    case kLinetype: return &record.linetype.source;
    case kAlign: return &record.align.source;
    case kPadding: return &record.padding.source;
    case kFont: return &record.font.source;
    case kBackgroundimage: return &record.spare3.source;
    case kLinespace: return &record.linespace.source;
    case kAccessibility: return &record.accessibilitySource;
    default: return nullptr;
    }
}

Cy_BindExprProperty* SelectionSource(Cy_CellSelStyleInfo& record, int slot)
{
    switch (slot) {
    case 1: return &record.background.source;
    case 2: return &record.gradation.source;
    case 3: return &record.color.source;
    case 4: return &record.font.source;
    case 5: return &record.line.source;
    case 6: return &record.linetype.source;
    default: return nullptr;
    }
}

Cy_BindExprProperty* SourceOf(Cy_CellStyleRecords& records, const StyleAttr& attr)
{
    switch (attr.place) {
    case Place::kNormal: return NormalSource(records.normal, attr.prop);
    case Place::kSelection: return SelectionSource(records.selection, attr.slot);
    case Place::kControl:
        return attr.slot >= 1 && attr.slot <= Cy_CellCtrlStyleInfo::kCount ? &records.control.sources[attr.slot - 1]
                                                                           : nullptr;
    case Place::kNone: break;
    }
    return nullptr;
}

template <class Visit>
void ForEachResolvedSource(Cy_CellStyleRecords& records, Visit&& visit)
{
    for (const StyleAttr& attr : kStyleAttrs)
        if (Cy_BindExprProperty* source = SourceOf(records, attr))
            visit(*source);
}

bool IsStyleProp(int prop)
{
    return prop >= kFirstStyleProp && prop < kCellPropCount;
}

}  // namespace

// --- effective values ------------------------------------------------------------------------------

Cy_Object* Cy_RawCell::GetEffectiveValue(int prop) const
{
    return IsStyleProp(prop) && m_effective ? m_effective[prop - kFirstStyleProp].Get() : nullptr;
}

int Cy_RawCell::IsEffectiveSet(int prop) const
{
    return CyIsStyleValueSet(GetEffectiveValue(prop)) ? 1 : 0;
}

void Cy_RawCell::SetEffectiveValue(int prop, Cy_Object* value)
{
    if (!IsStyleProp(prop))
        return;
    if (!m_effective) {
        if (!value)
            return;
        m_effective.reset(new (std::nothrow) Cy_ObjectPtr[kCellStyleCount]);
        if (!m_effective)
            return;
    }
    m_effective[prop - kFirstStyleProp] = Cy_ObjectPtr(value);
}

// --- accessors -------------------------------------------------------------------------------------

Cy_Object* Cy_Cell::HeldStyleValue(int prop)
{
    Cy_BindExprProperty& holder = m_props[prop];
    if (holder.IsNotNull())
        return holder.GetObject();
    const StyleAttr* attr = AttrOf(prop);
    Cy_PropertyValue_Interface* made = attr ? attr->make(this, attr->table) : nullptr;
    return made ? holder.InitNewObject(this, made) : nullptr;
}

int32_t Cy_Cell::SetStyleAttr(int prop, const Cy_Variant& value)
{
    if (!IsStyleProp(prop))
        return 0;
    Cy_BindExprProperty& holder = m_props[prop];
    if (value.IsNull()) {
        holder.SetNull();
    } else {
        (void)HeldStyleValue(prop);
        (void)holder.SetValue(value);
    }
    NoteStyleSource(prop);
    (void)OnChangeStyleValue(Cy_XString(g_CellProps[prop].name), value, 0);
    if (HasStatus(Created)) {
        holder.InitBindExpr(m_owner);
        Redraw(4);
    }
    return 0;
}

void Cy_Cell::NoteStyleSource(int prop)
{
    const uint64_t bit = uint64_t(1) << (prop - kFirstStyleProp);
    m_styleFromInline = m_applyingInline ? m_styleFromInline | bit : m_styleFromInline & ~bit;
}

void Cy_Cell::ClearStyleProperty()
{
    const uint64_t fromText = m_styleFromInline;
    Cy_Variant null;
    (void)null.SetNULL();
    for (int prop = kFirstStyleProp; prop < kCellPropCount; ++prop)
        if (fromText >> (prop - kFirstStyleProp) & 1)
            (void)(prop == kTreelinesize ? set_treelinesize(null) : SetStyleAttr(prop, null));
    m_styleFromInline &= ~fromText;
}

int32_t Cy_Cell::GetStyleAttr(int prop, Cy_Variant& out)
{
    if (!IsStyleProp(prop))
        return 0;
    // A probe makes nothing: it only asks whether a value is there.
    const bool probe = out.GetTag() == kProbeTag;
    Cy_BindExprProperty& holder = probe ? m_props.Use(prop) : m_props[prop];
    if (holder.isSetted() && (holder.isBindPrefix() > 0 || holder.isExprPrefix() > 0)) {
        out = Cy_Variant(holder.GetSetValue());
        return 0;
    }
    if (!probe)
        (void)HeldStyleValue(prop);
    if (holder.IsNull()) {
        out = Cy_Variant();
        return 0;
    }
    out.SetObject(holder.GetObject(), 0);
    return 0;
}

int32_t Cy_Cell::get_treelinesize(Cy_Variant& out)
{
    const bool probe = out.GetTag() == kProbeTag;
    if (!probe)
        (void)HeldStyleValue(kTreelinesize);
    Cy_BindExprProperty& holder = probe ? m_props.Use(kTreelinesize) : m_props[kTreelinesize];
    if (holder.IsNull())
        out = Cy_Variant();
    else
        out.SetObject(holder.GetObject(), 0);
    return 0;
}

int32_t Cy_Cell::set_treelinesize(const Cy_Variant& value)
{
    Cy_BindExprProperty& holder = m_props[kTreelinesize];
    if (value.IsNull()) {
        holder.SetNull();
    } else {
        (void)HeldStyleValue(kTreelinesize);
        // The plain holder's load: the text is not kept, so it never binds.
        (void)holder.Cy_StyleProperty::SetValue(value);
    }
    NoteStyleSource(kTreelinesize);
    if (m_owner)
        m_owner->Redraw(4);
    return 0;
}

#define CY_CELL_STYLE_OVERRIDE(name, prop)                                                 \
    int32_t Cy_Cell::get_##name(Cy_Variant& out) { return GetStyleAttr(prop, out); }       \
    int32_t Cy_Cell::set_##name(const Cy_Variant& value) { return SetStyleAttr(prop, value); }
CY_CELL_STYLE_OVERRIDE(align, kAlign)
CY_CELL_STYLE_OVERRIDE(padding, kPadding)
CY_CELL_STYLE_OVERRIDE(background, kBackground)
CY_CELL_STYLE_OVERRIDE(gradation, kGradation)
CY_CELL_STYLE_OVERRIDE(color, kColor)
CY_CELL_STYLE_OVERRIDE(font, kFont)
CY_CELL_STYLE_OVERRIDE(cursor, kCursor)
CY_CELL_STYLE_OVERRIDE(accessibility, kAccessibility)
#undef CY_CELL_STYLE_OVERRIDE

// --- change notes ----------------------------------------------------------------------------------

int32_t Cy_Cell::OnChangeStyleValue(const Cy_XString& name, const Cy_Variant&, int)
{
    SetStyleState(static_cast<uint16_t>(m_styleState & ~kStyleResolved));
    if (Cy_GridFormatOwner* grid = GridOwner())
        grid->OnCellStyleChanged(*this, name);
    return 0;
}

int32_t Cy_Cell::OnChangeStyleValue(unsigned&, const Cy_XString& name, const Cy_Variant& value, int flag)
{
    return OnChangeStyleValue(name, value, flag);
}

int32_t Cy_Cell::OnApplyCSSObject()
{
    m_hasPseudoStyle = HasNormalOnly() == 0 ? 1 : 0;
    if (!HasStatus(Created))
        return 0;
    SetStyleState(static_cast<uint16_t>(m_styleState & ~kStyleResolved));
    for (int i = 0; i < SubCount(); ++i)
        if (Cy_Cell* sub = SubGet(i))
            (void)sub->ApplyCSSObject(nullptr);
    return 0;
}

int32_t Cy_Cell::ReservedMethod(int code, void* data, int size, void* out)
{
    if (code != kReservedStyleKeyType || !data || !out)
        return Cy_RawCell::ReservedMethod(code, data, size, out);
    // The lookup asks under the resolved-as names; the member rows type
    // the ones that are also member names before this is asked.
    const char* name = static_cast<const char*>(data);
    for (const StyleAttr& attr : kStyleAttrs) {
        if (attr.place != Place::kNone && std::strcmp(attr.resolvedAs, name) == 0) {
            *static_cast<StyleKeyType*>(out) = {attr.typeName, attr.table};
            return 1;
        }
    }
    return 0;
}

void Cy_Cell::Redraw(int code)
{
    if (m_owner)
        m_owner->Redraw(code);
}

// --- resolution ------------------------------------------------------------------------------------

int Cy_Cell::GetCellStyle()
{
    if (m_styleState & kStyleResolved)
        return 0;
    if (!m_styleRecords) {
        m_styleRecords.reset(new (std::nothrow) Cy_CellStyleRecords);
        if (!m_styleRecords)
            return 0;  // stays unresolved; the next request tries again
    }
    for (const StyleAttr& attr : kStyleAttrs) {
        Cy_BindExprProperty* source = SourceOf(*m_styleRecords, attr);
        if (!source)
            continue;
        Cy_Variant found;
        (void)GetStyleValue(m_props.Use(attr.prop), Cy_XString(attr.resolvedAs), found, nullptr);
        Cy_Object* object = found.ToObject();
        if (object && !object->IsInstanceOf(attr.typeCode()) &&
            !object->IsInstanceOf(Cy_BindExprPropTemp::_TypeCode()))
            object = nullptr;
        // A keyword placeholder takes its table from a keyword value of
        // the attribute's own table.
        Cy_ObjectPtrT<Cy_Enum> keyword(attr.table ? new Cy_Enum(nullptr, attr.table) : nullptr);
        Cy_Object* context = attr.table ? static_cast<Cy_Object*>(keyword.Get()) : m_owner;
        (void)source->SetBindExprObj(object, Cy_XString(attr.typeName), context);
    }
    ResetBindPropInfo(1);
    ResetExprPropInfo(1);
    SetStyleState(static_cast<uint16_t>(m_styleState | kStyleResolved));
    return 0;
}

void Cy_Cell::RenewResolvedSources(bool expressions)
{
    if (!m_styleRecords)
        return;
    ForEachResolvedSource(*m_styleRecords, [&](Cy_BindExprProperty& source) {
        if (expressions)
            (void)source.InitExprValue(m_owner);
        else
            (void)source.InitBindValue(m_owner);
    });
}

bool CyIsCellLookRowFree(Cy_Cell& cell)
{
    if (cell.HasPseudoStyle() || !(cell.GetStyleState() & Cy_Cell::kStyleResolved))
        return false;
    for (int prop : {kDisplaytype, kEdittype, kExpandshow, kExpandsize, kExpandchar, kExpandimage})
        if (cell.GetHolder(prop)->isSetBindExpr())
            return false;
    for (int prop = kFirstStyleProp; prop < kCellPropCount; ++prop)
        if (cell.GetHolder(prop)->isSetBindExpr())
            return false;
    bool free = true;
    if (Cy_CellStyleRecords* records = cell.GetStyleRecords())
        ForEachResolvedSource(*records, [&](Cy_BindExprProperty& source) { free = free && !source.isSetBindExpr(); });
    return free;
}

// --- what the cell controls are answered -----------------------------------------------------------

namespace {

struct Lent {
    const char* asked;
    int prop;
};

const Lent kButtonLent[] = {
    {"background", kControlbackground}, {"backgroundimagemode", kControlbackgroundimagemode},
    {"gradation", kControlgradation},   {"border", kControlborder},
    {"bordertype", kControlbordertype}, {"image", kControlimage},
    {"imagealign", kButtonimagealign},
};
const Lent kCheckBoxLent[] = {
    {"buttonbackground", kControlbackground}, {"buttonbackgroundimagemode", kControlbackgroundimagemode},
    {"buttongradation", kControlgradation},   {"buttonborder", kControlborder},
    {"buttonbordertype", kControlbordertype}, {"buttonimage", kControlimage},
    {"buttonsize", kCheckboxsize},
};
const Lent kProgressBarLent[] = {
    {"background", kControlbackground}, {"gradation", kControlgradation}, {"border", kControlborder},
    {"bordertype", kControlbordertype}, {"progressimage", kControlimage}, {"direction", kBardirection},
    {"barcolor", kBarcolor},            {"bargradation", kBargradation},
};
const Lent kEditorLent[] = {
    {"background", kControlbackground}, {"gradation", kControlgradation},   {"border", kControlborder},
    {"bordertype", kControlbordertype}, {"editcaretcolor", kEditcaretcolor}, {"caretcolor", kEditcaretcolor},
};
const Lent kAnyLent[] = {
    {"accessibility", kControlaccessibility},
    {"color", kControlcolor},
    {"font", kControlfont},
};

template <size_t N>
int Lookup(const Lent (&table)[N], const Cy_XString& name)
{
    for (const Lent& entry : table)
        if (name == entry.asked)
            return entry.prop;
    return -1;
}

bool IsEditor(int kind)
{
    return kind == Cy_GridFormatOwner::kCtrlEdit || kind == Cy_GridFormatOwner::kCtrlMaskEdit || kind == Cy_GridFormatOwner::kCtrlTextArea ||
           kind == Cy_GridFormatOwner::kCtrlCombo || kind == Cy_GridFormatOwner::kCtrlCalendar;
}

// The attribute that answers name for a control of kind; -1 for none.
int LentProp(int kind, const Cy_XString& name)
{
    int prop = -1;
    switch (kind) {
    case Cy_GridFormatOwner::kCtrlButton:
    case Cy_GridFormatOwner::kCtrlExpand: prop = Lookup(kButtonLent, name); break;
    case Cy_GridFormatOwner::kCtrlCheckBox: prop = Lookup(kCheckBoxLent, name); break;
    case Cy_GridFormatOwner::kCtrlProgressBar: prop = Lookup(kProgressBarLent, name); break;
    default:
        if (!IsEditor(kind))
            break;
        prop = Lookup(kEditorLent, name);
        if (prop < 0 && name == "buttonsize" && (kind == Cy_GridFormatOwner::kCtrlCombo || kind == Cy_GridFormatOwner::kCtrlCalendar))
            prop = kControlbuttonsize;
        if (prop < 0 && name == "linespace" && kind == Cy_GridFormatOwner::kCtrlTextArea)
            prop = kLinespace;
        break;
    }
    return prop >= 0 ? prop : Lookup(kAnyLent, name);
}

bool IsSetValue(const Cy_Variant& value)
{
    const Cy_Object* object = value.Deref().ToObject();
    return object && CyIsStyleValueSet(object);
}

bool IsSetAlign(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Align::_TypeCode()) && CyIsStyleValueSet(object);
}

}  // namespace

int32_t Cy_Cell::AnswerFrom(int prop, Cy_Variant& out, int pseudo)
{
    // A control asking for a state of its own (a check box under the mouse
    // or pressed) takes that state's rule where the cell has one: the
    // effective values hold the cell's control keys in its plain state.
    if (HasPseudoStyle() && pseudo > 1) {
        Cy_Variant styled;
        (void)GetStyleValue(m_props.Use(prop), Cy_XString(g_CellProps[prop].name), styled, pseudo, nullptr);
        if (Cy_Object* value = styled.Deref().ToObject(); value && CyIsStyleValueSet(value)) {
            out = styled;
            return 0;
        }
    }
    if (IsEffectiveSet(prop)) {
        out.SetObject(GetEffectiveValue(prop), 0);
        return 0;
    }
    return GetStyleValue(m_props.Use(prop), Cy_XString(g_CellProps[prop].name), out, pseudo, nullptr);
}

int32_t Cy_Cell::AnswerAlign(int kind, Cy_Variant& out, int pseudo)
{
    if (IsEffectiveSet(kControlalign)) {
        out.SetObject(GetEffectiveValue(kControlalign), 0);
        return 0;
    }
    // Looked up apart from the result, so that what the caller left in it
    // is not taken for a found alignment.
    const Cy_Variant styled =
        GetStyleValue(m_props.Use(kControlalign), Cy_XString("controlalign"), pseudo, nullptr);
    if (IsSetAlign(styled.ToObject())) {
        out.SetObject(styled.ToObject(), 0);
        return 0;
    }
    // Editors and the check box fall back on the cell's own alignment;
    // buttons and bars centre on the grid's.
    if (IsEditor(kind) || kind == Cy_GridFormatOwner::kCtrlCheckBox) {
        Cy_ObjectPtr own(GetEffectiveValue(kAlign));
        if (!IsSetAlign(own.Get()))
            own = Cy_ObjectPtr(GetStyleValue(m_props.Use(kAlign), Cy_XString("align"), pseudo, nullptr).ToObject());
        if (IsSetAlign(own.Get())) {
            out.SetObject(own.Get(), 0);
            return 0;
        }
    }
    const int32_t code = GridOwner()->DefaultControlAlign(*this);
    if (!dynamic_cast<Cy_Align*>(m_controlAlign.Get()))
        m_controlAlign = Cy_ObjectPtr(new Cy_Align(this));
    if (auto* align = dynamic_cast<Cy_Align*>(m_controlAlign.Get())) {
        align->Init(code & 0xC, code & 0x3);
        out.SetObject(align, 0);
    }
    return 0;
}

// An editor types over the text the cell showed, so where the cell's
// control keys leave its font or colour open it takes the cell's own, and
// then its band's, as the cell's text is painted; a control font or colour
// still wins. Buttons and bars keep their own looks.
int32_t Cy_Cell::AnswerTextLook(int controlProp, int prop, Cy_Variant& out, int pseudo)
{
    Cy_Variant found;
    const int32_t code = AnswerFrom(controlProp, found, pseudo);
    if (IsSetValue(found)) {
        out = found;
        return code;
    }
    if (IsEffectiveSet(prop)) {
        out.SetObject(GetEffectiveValue(prop), 0);
        return 0;
    }
    found = GetStyleValue(m_props.Use(prop), Cy_XString(g_CellProps[prop].name), pseudo, nullptr);
    if (IsSetValue(found)) {
        out = found;
        return 0;
    }
    const Cy_GridStyleInfo* record = GridOwner()->BandRecordOf(GetParentObject());
    Cy_Object* value = nullptr;
    if (prop == kFont && !record->font.IsUnset())
        value = record->font.value.Get();
    else if (prop == kColor && !record->color.IsUnset())
        value = record->color.value.Get();
    if (value && CyIsStyleValueSet(value))
        out.SetObject(value, 0);
    return 0;
}

int32_t Cy_Cell::OnRequestRefStyleValue(const Cy_Object* requester, const Cy_XString& name, Cy_Variant& out,
                                        int pseudo)
{
    const Cy_GridFormatOwner* grid = GridOwner();
    if (!grid)
        return -1;
    const int kind = grid->FindCellControl(requester);
    const int prop = LentProp(kind, name);
    if (IsEditor(kind) && (prop == kControlfont || prop == kControlcolor))
        return AnswerTextLook(prop, prop == kControlfont ? kFont : kColor, out, pseudo);
    if (prop >= 0)
        return AnswerFrom(prop, out, pseudo);
    if (name == "align")
        return AnswerAlign(kind, out, pseudo);
    return 0;
}

int32_t Cy_Cell::OnRequestRefStyleValue(const Cy_Object* requester, const Cy_XString& name, Cy_Variant& out,
                                        int pseudo, int, int)
{
    return OnRequestRefStyleValue(requester, name, out, pseudo);
}

int32_t Cy_Cell::OnRequestRefStyleValue(const Cy_Object* requester, unsigned&, const Cy_XString& name,
                                        Cy_Variant& out, int pseudo)
{
    return OnRequestRefStyleValue(requester, name, out, pseudo);
}

int32_t Cy_Cell::OnRequestRefStyleValue(const Cy_Object* requester, unsigned&, const Cy_XString& name,
                                        Cy_Variant& out, int pseudo, int, int)
{
    return OnRequestRefStyleValue(requester, name, out, pseudo);
}

// --- the per-row resolution -------------------------------------------------------------------------

int Cy_Cell::GetSavedPseudo() const
{
    return m_styleRecords ? m_styleRecords->normal.pseudo : 1;
}

void Cy_Cell::SetSavedPseudo(int pseudo)
{
    if (!m_styleRecords)
        m_styleRecords.reset(new (std::nothrow) Cy_CellStyleRecords);
    if (!m_styleRecords)
        return;
    m_styleRecords->normal.pseudo = pseudo;
    m_styleRecords->selection.pseudo = pseudo;
    m_styleRecords->control.pseudo = pseudo;
}

void Cy_Cell::ResolveStyleForRow(Cy_Component* grid, int prop, int row, int pivot, bool propertyFirst)
{
    const StyleAttr* attr = AttrOf(prop);
    if (!attr)
        return;
    Cy_BindExprProperty* member = m_styleRecords ? SourceOf(*m_styleRecords, *attr) : nullptr;
    auto evaluate = [&](Cy_BindExprProperty* holder) -> Cy_Object* {
        if (!holder)
            return nullptr;
        Cy_Object* value = holder->GetRealValue(grid, row, pivot).ToObject();
        return value && value->IsInstanceOf(attr->typeCode()) ? value : nullptr;
    };
    const bool stateFirst = !propertyFirst && m_hasPseudoStyle && GetCurPseudo() > 1;
    if (!stateFirst) {
        SetEffectiveValue(prop, evaluate(&m_props.Use(prop)));
        if (!IsEffectiveSet(prop))
            SetEffectiveValue(prop, evaluate(member));
        return;
    }
    SetEffectiveValue(prop, evaluate(member));
    if (!IsEffectiveSet(prop))
        SetEffectiveValue(prop, evaluate(&m_props.Use(prop)));
    if (!IsEffectiveSet(prop)) {
        const Cy_Variant normal = GetStyleValue(m_props.Use(prop), Cy_XString(attr->resolvedAs), 1, nullptr);
        Cy_Object* value = normal.ToObject();
        SetEffectiveValue(prop, value && value->IsInstanceOf(attr->typeCode()) ? value : nullptr);
    }
}
