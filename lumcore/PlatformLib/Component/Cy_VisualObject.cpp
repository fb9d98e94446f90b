// The visual object's identity and lifetime, its member tables and script
// properties, its object tree, its status word and pseudo state. The style
// rule lists, the lookups and accessibility live in files of their own.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <mutex>

namespace {
// Marks the rows that count as style members. GetStyleObjectByName finds only rows with this bit,
// and ClearStyleProperty clears only those; of the rows below, accessibility alone has it. The
// final 8 in the other rows is their group, not this flag.
constexpr uint32_t kStyleRowFlag = 0x8;

// The rows are built at compile time. Where a field has no argument in the CyPropRow call, as with
// a type code or type name, a lambda makes the row, patches the field and returns it. currentstyle
// has no setter, so scripts can only read it.
constexpr auto kVisualProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyPropRow<&Cy_VisualObject::get_currentstyle>("currentstyle", -1, 0x60, "", "", 8),
    CyPropRow<&Cy_VisualObject::get_style, &Cy_VisualObject::set_style>("style", -1, 0, "", "", 8),
    [] {
        _MAP_OBJPROP_INFO row = CyPropRow<&Cy_VisualObject::get_cssclass, &Cy_VisualObject::set_cssclass>(
            "cssclass", -1, 0, "StyleClass Property", "", 8);
        row.info.typeCode = 26;
        return row;
    }(),
    [] {
        _MAP_OBJPROP_INFO row =
            CyPropRow<&Cy_VisualObject::GetAccessibilityProperty, &Cy_VisualObject::SetAccessibilityProperty>(
                "accessibility", -1, kStyleRowFlag, "", "", 5);
        row.info.typeName = "Accessibility";
        return row;
    }(),
});

// The visual object adds no script methods, but the member map macro still takes a method table,
// hence an array of no rows.
constexpr std::array<_MAP_OBJMETHOD_INFO, 0> kVisualMethods{};

// Not const, because the rows are sorted in place on first use. GetObjStatusMapCount gives the
// number of rows with the empty one included, so a row added here needs that number raised too.
_MAP_OBJSTATUS_INFO g_statusMap[] = {
    {{CY_MAP_STATUS, "mode"}, 0x157c9, 0, 0, "mode status"},
    {},
};

// Holds just the empty end row, which is the 1 that GetObjPseudoMapCount answers.
_MAP_OBJPSEUDO_INFO g_pseudoMap[] = {
    {},
};
}  // namespace

CY_IMPLEMENT_TYPE(Cy_VisualObject, Cy_Object, "VisualObject")

CY_IMPLEMENT_MEMBER_MAPS(Cy_VisualObject, Cy_Object, kVisualProps, kVisualMethods)

Cy_VisualObject::Cy_VisualObject()
{
    // The four rule lists and the accessibility holder all get the same stamp, so a change in any
    // of these sources shows in this object's one style era.
    for (Cy_StyleItemPtrList* list : {&m_inline, &m_parentList, &m_linked, &m_tree}) {
        list->SetOwner(this);
        list->SetReach(&m_styleStamp);
    }
    m_accessibility.SetReach(&m_styleStamp);
}

Cy_VisualObject::~Cy_VisualObject()
{
    // Both calls name the class outright, as the derived parts are already gone at this point. If
    // OnDestroy ran earlier, the style holders are empty and are passed over, and clearing a
    // parent that is already null notes no style change.
    Cy_VisualObject::OnDestroy();
    Cy_VisualObject::SetParentObject(nullptr);
    m_classObject.Release();
    // An accessible held by a screen reader outlives its object: it must
    // answer nothing rather than reach into freed memory.
    if (m_accessible) {
        m_accessible->DetachVisualObject();
        m_accessible->Release();
        m_accessible = nullptr;
    }
}

const char* Cy_VisualObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_VisualObject::GetClassObjectBase() const
{
    return static_cast<Cy_ClassObjectBase*>(m_classObject.Get());
}

void Cy_VisualObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

namespace {

// A style object may outlive this object in a script's hands: it is told
// to go and no longer reaches back before it is dropped.
template <class STYLE>
void DropStyleObject(Cy_ObjectPtr& holder)
{
    if (!holder)
        return;
    // The local reference keeps the style object alive through the calls below, even if this
    // object held the last one; it is let go when the function returns.
    Cy_ObjectPtr style = std::move(holder);
    style->Destroy();
    style->SetParentObject(nullptr);
    static_cast<STYLE*>(style.Get())->Init(nullptr);
}

// The style object in holder, made for owner on first use unless the
// owner's style objects were dropped.
template <class STYLE>
STYLE* HeldStyleObject(Cy_ObjectPtr& holder, bool dropped, const Cy_VisualObject* owner)
{
    // Once the owner has dropped its style objects, nothing is made again and the answer is null,
    // so callers must test for it.
    if (!holder && !dropped) {
        auto* style = new STYLE;
        // The holder takes the object before Init runs, so it is already referenced when Init gets
        // the owner, and a lookup made from there would find this object instead of making a
        // second.
        holder = style;
        style->Init(const_cast<Cy_VisualObject*>(owner));
    }
    return static_cast<STYLE*>(holder.Get());
}

}  // namespace

int32_t Cy_VisualObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant*, int)
{
    // Created is not set yet, so setters run by LoadObject, such as set_cssclass, only store their
    // values; the sheets are then applied once below. The parent has to be known by then, as
    // ApplyCSSObject climbs the parent chain to find the form. Its -1 for an object outside a form
    // is no creation error and is dropped.
    AddStatusFlags(Creating);
    int32_t result = 0;
    if (node)
        result = LoadObject(parent, *node);
    else
        SetParentObject(parent);
    (void)ApplyCSSObject(nullptr);
    AddStatusFlags(Loaded);
    return result;
}

int32_t Cy_VisualObject::OnCreated()
{
    // From here on, set_cssclass and set_style report their changes and ClearStyleProperty does
    // its work; before this bit they stay quiet.
    AddStatusFlags(Created);
    return 0;
}

void Cy_VisualObject::OnDestroy()
{
    // Set before the drops, so that a style getter called while they run cannot make a new style
    // object for a dying owner.
    m_styleObjectsDropped = true;
    DropStyleObject<Cy_StyleObject>(m_styleObject);
    DropStyleObject<Cy_CurrentStyleObject>(m_currentStyleObject);
    DropStyleObject<Cy_StyleObject>(m_linkStyleObject);
    m_accessibility.Destroy();
    SetParentObject(nullptr);
}

void Cy_VisualObject::SetStatusFlags(uint16_t flags)
{
    // Adding and removing bits both come through here. Adding Loaded to 0x02 gives 0x06 with 0x02
    // kept as previous; adding Loaded once more leaves 0x06 in both, so the previous word tells of
    // the last call, not of the last real difference.
    m_previousStatusFlags = m_statusFlags;
    m_statusFlags = flags;
}

// --- script properties --------------------------------------------------------

int32_t Cy_VisualObject::get_id(Cy_Variant& out) const
{
    out.Set(m_name);
    return 0;
}

int32_t Cy_VisualObject::set_id(const Cy_Variant& value)
{
    m_name = value.ToString();
    return 0;
}

int32_t Cy_VisualObject::get_name(Cy_Variant& out) const
{
    return get_id(out);
}

int32_t Cy_VisualObject::set_name(const Cy_Variant& value)
{
    return set_id(value);
}

int32_t Cy_VisualObject::get_cssclass(Cy_Variant& out) const
{
    out.Set(m_cssClassText);
    return 0;
}

int32_t Cy_VisualObject::set_cssclass(const Cy_Variant& value)
{
    const Cy_XString text = value.ToString();
    // Setting the same text again ends here, which saves matching all the sheets anew.
    if (text == m_cssClassText)
        return 0;
    // Stored before the sheets are applied, because rule matching has to see the new classes. An
    // object still being created stops after this step and gets its rules from OnCreate.
    SetCssClass(text);
    if (HasStatus(Created)) {
        (void)ApplyCSSObject(nullptr);
        (void)OnChangeStyleValue(Cy_XString("class"), value, 0);
    }
    return 0;
}

int32_t Cy_VisualObject::get_style(Cy_Variant& out) const
{
    out.SetObject(GetStyleObject(), 0);
    return 0;
}

int32_t Cy_VisualObject::set_style(const Cy_Variant& value)
{
    (void)LoadStyleProperty(value.ToString());
    // Unlike the class text, an equal style text is not filtered out: it is loaded and reported
    // again.
    if (HasStatus(Created))
        (void)OnChangeStyleValue(Cy_XString("style"), value, 0);
    return 0;
}

int32_t Cy_VisualObject::get_currentstyle(Cy_Variant& out) const
{
    out.SetObject(GetCurrentStyleObject(), 0);
    return 0;
}

int32_t Cy_VisualObject::get_parent(Cy_Variant& out) const
{
    out.SetObject(GetParentObject(), 0);
    return 0;
}

int32_t Cy_VisualObject::GetAccessibilityProperty(Cy_Variant& out) const
{
    return const_cast<Cy_VisualObject*>(this)->get_accessibility(out);
}

int32_t Cy_VisualObject::SetAccessibilityProperty(const Cy_Variant& value)
{
    return set_accessibility(value);
}

int32_t Cy_VisualObject::LoadStyleProperty(const Cy_XString& text)
{
    Cy_StyleObject* style = GetStyleObject();
    // Null only after OnDestroy has dropped the style objects; the text is then ignored and 0
    // answered.
    if (!style)
        return 0;
    return style->SetStyleProperty(text.GetString());
}

Cy_StyleObject* Cy_VisualObject::GetStyleObject() const
{
    return HeldStyleObject<Cy_StyleObject>(m_styleObject, m_styleObjectsDropped, this);
}

Cy_LinkStyleObject* Cy_VisualObject::GetLinkStyleObject() const
{
    return HeldStyleObject<Cy_LinkStyleObject>(m_linkStyleObject, m_styleObjectsDropped, this);
}

Cy_CurrentStyleObject* Cy_VisualObject::GetCurrentStyleObject() const
{
    return HeldStyleObject<Cy_CurrentStyleObject>(m_currentStyleObject, m_styleObjectsDropped, this);
}

// --- object tree ----------------------------------------------------------------

Cy_Object* Cy_VisualObject::GetBaseObject(Cy_Object* obj)
{
    for (Cy_Object* at = obj; at; at = at->GetParentObject())
        if (at->IsValidBase() || at->IsUrlLoaded())
            return at;
    return nullptr;
}

int32_t Cy_VisualObject::ApplyCSSObject(const Cy_XString* classFilter)
{
    // Stays -1 unless a sheet runs. The form's own sheet is applied before the list of further
    // sheets, and when both exist the list's result is the one returned.
    int32_t result = -1;
    Cy_Object* base = GetBaseObject(this);
    // Other bases, such as one that is merely loaded from an address, leave the matched rules as
    // they are, but OnApplyCSSObject is still told.
    if (base && base->IsDerivedFrom("FormBase") && base->IsInstanceOf("FormBase")) {
        (void)ClearStyleTree();
        const Cy_StyleSheetSet sheets = CyStyleSheetsOf(base);
        const char* filter = classFilter ? classFilter->GetString() : nullptr;
        if (sheets.sheet)
            result = sheets.sheet->InitObjects(this, filter);
        if (sheets.list)
            result = sheets.list->InitObjects(this, filter);
    }
    (void)OnApplyCSSObject();
    return result;
}

int Cy_VisualObject::GetObjStatusMapCount() const
{
    // The mode row and the empty end row. Count and table are separate virtuals that
    // FindObjStatusInfo uses together, so a class that overrides one must override the other.
    return 2;
}

_MAP_OBJSTATUS_INFO* Cy_VisualObject::GetObjStatusMap() const
{
    return CySortedStatusRows<g_statusMap>();
}

_MAP_OBJSTATUS_INFO* Cy_VisualObject::FindObjStatusInfo(const char* name) const
{
    return CyFindStatusRow(GetObjStatusMap(), GetObjStatusMapCount(), name);
}

int32_t Cy_VisualObject::onchange_mode(void*)
{
    return 0;
}

int32_t Cy_VisualObject::onchange_pseudo(void*)
{
    return 0;
}

int Cy_VisualObject::GetObjPseudoMapCount() const
{
    return 1;
}

_MAP_OBJPSEUDO_INFO* Cy_VisualObject::GetObjPseudoMap() const
{
    // One flag serves all objects, as the table is shared: the first caller sorts it and other
    // threads wait until that is done. The count is read through the virtual, so a class that
    // overrides it must also supply its own table.
    static std::once_flag sorted;
    std::call_once(sorted, [this] { SortObjPseudoMap(g_pseudoMap, GetObjPseudoMapCount()); });
    return g_pseudoMap;
}

_MAP_OBJPSEUDO_INFO* Cy_VisualObject::FindObjPseudoInfo(const char* name) const
{
    _MAP_OBJPSEUDO_INFO* map = GetObjPseudoMap();
    const int index = FindObjPseudoFuncIdx(map, GetObjPseudoMapCount(), name);
    // The row belongs to the static table, so the caller must not free it.
    return index < 0 ? nullptr : &map[index];
}

// Each name in the header's list gives one pair, so color becomes get_color and set_color. The
// declarations are made from the same list, which keeps the two in step.
#define CY_DEFINE_STYLE_ACCESSORS(name)                                  \
    int32_t Cy_VisualObject::get_##name(Cy_Variant&) { return 0; }       \
    int32_t Cy_VisualObject::set_##name(const Cy_Variant&) { return 0; }
CY_VISUAL_STYLE_PROPERTIES(CY_DEFINE_STYLE_ACCESSORS)
#undef CY_DEFINE_STYLE_ACCESSORS

int Cy_VisualObject::GetStyleObjectByName(const Cy_XString& name, Cy_Variant* out, _InvokeFuncInfo& info,
                                          CY_OBJECT_RELATION relation) const
{
    // Access is checked before any lookup, so a denied name gives -2 whether or not it names a
    // style member. Without a class object nothing is denied here.
    if (const Cy_ClassObjectBase* classObject = GetClassObjectBase())
        if (!classObject->CanAccess(name, relation))
            return -2;
    // Properties come before methods, so a name flagged in both answers 17. A property without the
    // style flag does not end the search; on a plain visual object "accessibility" gives 17 and
    // "cssclass" falls through to -1.
    if (_MAP_OBJPROP_INFO* row = FindObjPropInfo(name.GetString()); row && (row->info.flags & kStyleRowFlag)) {
        info.prop = &row->info;
        if (out)
            out->SetObject(this, 0);
        return 17;
    }
    if (_MAP_OBJMETHOD_INFO* row = FindObjMethodInfo(name.GetString());
        row && (static_cast<uint32_t>(row->info.methodFlag) & kStyleRowFlag)) {
        info.method = &row->info;
        if (out)
            out->SetObject(this, 0);
        return 18;
    }
    return -1;
}

int32_t Cy_VisualObject::OnApplyCSSObject()
{
    return 0;
}

Cy_VisualObject* Cy_VisualObject::GetParentVisualObject() const
{
    Cy_Object* parent = GetParentObject();
    return parent && parent->IsInstanceOf(_TypeCode()) ? static_cast<Cy_VisualObject*>(parent) : nullptr;
}

Cy_Component* Cy_VisualObject::GetComponent()
{
    // Looks at this object, then its parent, then lets the parent continue through its own
    // override. The climb ends at the first parent that is no visual object, so a component above
    // such a parent is not found.
    if (IsInstanceOf(Cy_Component::_TypeCode()))
        return static_cast<Cy_Component*>(this);
    Cy_VisualObject* parent = GetParentVisualObject();
    if (!parent)
        return nullptr;
    if (parent->IsInstanceOf(Cy_Component::_TypeCode()))
        return static_cast<Cy_Component*>(parent);
    return parent->GetComponent();
}

const Cy_CSSObject* Cy_VisualObject::GetInlineCSSObject() const
{
    // Asking makes the style object if there was none. The sheet is part of that object, so the
    // pointer must not be kept beyond OnDestroy.
    const Cy_StyleObject* style = GetStyleObject();
    return style ? &style->GetSheet() : nullptr;
}

void Cy_VisualObject::SetStyleUseType(int type)
{
    m_styleUseType = static_cast<int16_t>(type);
}

int Cy_VisualObject::GetStyleUseType() const
{
    return m_styleUseType;
}

int Cy_VisualObject::CanApplyReadonlyPseudo() const
{
    return 0;
}

void Cy_VisualObject::SetStyleLinkType(int type)
{
    // The link type decides where linked rules stand in a lookup, so a real change moves the style
    // era; setting the same type again leaves it alone.
    if (type != m_styleLinkType)
        CyNoteStyleChangeOf(&m_styleStamp);
    m_styleLinkType = type;
}

int Cy_VisualObject::GetStyleLinkType() const
{
    return m_styleLinkType;
}

int Cy_VisualObject::ApplyPseudoClass(int index)
{
    // The same 0 to 20 range that FindPseudo searches; anything outside leaves both states
    // untouched.
    if (index < 0 || index > 20)
        return -1;
    // Going from 0 to 17 and then to 15 leaves 15 current and 17 previous. Both are stored before
    // onchange_pseudo, so an override can compare them. SetCurPseudo, in contrast, changes the
    // current state without keeping the old one or telling anyone.
    m_previousPseudo = m_curPseudo;
    m_curPseudo = static_cast<int16_t>(index);
    (void)onchange_pseudo(nullptr);
    return 0;
}

void Cy_VisualObject::ClearStyleProperty()
{
    // Values loaded while the object is still being created are not cleared.
    if (!HasStatus(Created))
        return;
    const int count = GetObjPropMapCount();
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = GetObjPropInfo(i);
        if (!row || !(row->info.flags & kStyleRowFlag) || !row->item.name)
            continue;
        const Cy_XString name(row->item.name);
        Cy_Variant value;
        // Properties that cannot be read or hold nothing are skipped, so their setters are not
        // called for no reason.
        if (GetProperty(name, value) != 0 || value.IsEmpty())
            continue;
        // Clearing goes through the ordinary setter with a null variant, so each property resets
        // in its own way; the accessibility setter, for one, drops its value.
        Cy_Variant null;
        null.SetNULL();
        (void)SetProperty(name, null);
    }
}

int Cy_VisualObject::FindPseudo(const Cy_XString& name) const
{
    // An unknown name and the name at index 0 both answer 0, so a caller cannot tell them apart by
    // the result.
    for (int i = 0; i <= 20; ++i)
        if (pseudo_name[i] == name)
            return i;
    return 0;
}

int Cy_VisualObject::GetCurPseudo() const
{
    return m_curPseudo;
}

int Cy_VisualObject::HasNormalOnly() const
{
    // All four lists must agree: a single list that is not normal-only makes the answer 0.
    // HasPseudo works the other way round, where one list with the state is enough.
    return m_inline.IsNormalOnly() && m_tree.IsNormalOnly() && m_linked.IsNormalOnly() &&
                   m_parentList.IsNormalOnly()
               ? 1
               : 0;
}

int Cy_VisualObject::HasPseudo(int pseudo) const
{
    return m_inline.HasPseudo(pseudo) || m_tree.HasPseudo(pseudo) || m_linked.HasPseudo(pseudo) ||
                   m_parentList.HasPseudo(pseudo)
               ? 1
               : 0;
}

void Cy_VisualObject::Redraw(int) {}

int32_t Cy_VisualObject::SubPropertyRedraw(int)
{
    return 0;
}

int32_t Cy_VisualObject::RequestRefStyleChildCtrl()
{
    Cy_VisualObject* base = GetParentVisualBase();
    return base ? base->OnRequestRefStyleChildCtrl(this) : 0;
}

int32_t Cy_VisualObject::OnRequestRefStyleChildCtrl(Cy_VisualObject*)
{
    return 0;
}

int Cy_VisualObject::RequestOperationChildCtrl(Cy_VisualObject* child, int operation)
{
    // The child is passed on unchanged, so the parent judges the control that asked and not this
    // object. With no visual parent to object, the operation is allowed.
    Cy_VisualObject* parent = GetParentVisualObject();
    return parent ? parent->OnRequestOperationChildCtrl(child, operation) : 1;
}

int Cy_VisualObject::OnRequestOperationChildCtrl(Cy_VisualObject*, int operation)
{
    // The default a parent gives: operations 0 and 3 apply, others do not. Operation 1 is thus
    // refused under a plain visual parent but allowed with no parent at all.
    return operation == 0 || operation == 3 ? 1 : 0;
}

int32_t Cy_VisualObject::ReservedMethod(int, void*, int, void*)
{
    // Answering 0 also means that a style key asked about through kReservedStyleKeyType is not
    // known here; a class with keys of its own must override this.
    return 0;
}
