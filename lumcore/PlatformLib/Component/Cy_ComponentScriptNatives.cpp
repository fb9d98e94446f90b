// The natives behind the component's property rows: its name, class list,
// switches, text and held values, the gesture set it is bound to, the event
// properties (each makes its event object on first read) and the draw hook
// that script classes override.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Touch/Cy_Gesture.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

// A value object's text, or the empty text without one.
Cy_XString SavedText(const Cy_Object* value)
{
    Cy_XString text;
    if (value)
        value->Save(text);
    return text;
}

// Stores a boolean switch; whether it changed.
bool StoreSwitch(int32_t& field, const Cy_Variant& value)
{
    const int32_t on = value.ToBoolean() ? 1 : 0;
    if (field == on)
        return false;
    field = on;
    return true;
}

// Loads a script value's text into a held value (nothing without one).
int32_t LoadText(Cy_Object* held, const Cy_Variant& value)
{
    if (held)
        held->Load(value.ToString());
    return 0;
}

Cy_GestureSet* AsGestureSet(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_GestureSet::_TypeCode()) ? static_cast<Cy_GestureSet*>(object)
                                                                       : nullptr;
}

// The visual object's own row of a name, when it has one.
_OBJECTPROPINFO* VisualRow(const char* name)
{
    _MAP_OBJPROP_INFO* row = CyObjMapFindProp(Cy_VisualObject::GetPropertyMapList(), name);
    return row ? &row->info : nullptr;
}

}  // namespace

// --- id and name ------------------------------------------------------------------
// id and name are the one name. Setting it renames nothing elsewhere: the
// form's lists and the parent keep the name they filed the component under.

int32_t Cy_Component::get_id(Cy_Variant& out)
{
    out.Set(Cy_XString(GetName()));
    return 0;
}

int32_t Cy_Component::set_id(const Cy_Variant& value)
{
    const Cy_XString text = value.ToString();
    if (text != Cy_XString(GetName()))
        SetName(text.GetString());
    return 0;
}

int32_t Cy_Component::get_name(Cy_Variant& out)
{
    return get_id(out);
}

int32_t Cy_Component::set_name(const Cy_Variant& value)
{
    return set_id(value);
}

// --- class list and style -------------------------------------------------------------

int32_t Cy_Component::get_cssclass(Cy_Variant& out)
{
    if (_OBJECTPROPINFO* row = VisualRow("cssclass"))
        return Cy_VisualObject::InvokeGetProperty(row, out);
    return 0;
}

int32_t Cy_Component::set_cssclass(const Cy_Variant& value)
{
    Cy_Variant before;
    get_cssclass(before);
    if (before.ToString() == value.ToString())
        return 0;
    // The visual object keeps the text and the class names; a created
    // component applies the sheets to itself and its children and lays out
    // again, twice around the canvas styles.
    if (_OBJECTPROPINFO* row = VisualRow("cssclass"))
        Cy_VisualObject::InvokeSetProperty(row, value);
    else
        SetCssClass(value.ToString());
    if (statusFlags & CY_COMPONENT_CREATED) {
        ApplyCSSObjectByChild(this);
        OnChangeStyleValue(Cy_XString("class"), value, 0);
        RecalcLayout(4);
        ApplyCanvasStyleAll();
        RecalcLayout(4);
    }
    return 0;
}

int32_t Cy_Component::get_currentstyle(Cy_Variant& out)
{
    out.SetObject(GetCurrentStyleObject(), 0);
    return 0;
}

int32_t Cy_Component::get_style(Cy_Variant& out)
{
    out.SetObject(GetStyleObject(), 0);
    return 0;
}

// The text is read as declarations and pseudo blocks by the style object,
// as for any visual object; a component's own style must not be dropped.
int32_t Cy_Component::set_style(const Cy_Variant& value)
{
    (void)LoadStyleProperty(value.ToString());
    if (statusFlags & CY_COMPONENT_CREATED)
        OnChangeStyleValue(Cy_XString("style"), value, 0);
    return 0;
}

// --- tree -------------------------------------------------------------------------------

int32_t Cy_Component::get_parent(Cy_Variant& out)
{
    out.SetObject(GetParentComponent(), 0);
    return 0;
}

int32_t Cy_Component::get_canvas(Cy_Variant& out)
{
    out.SetObject(canvas.Get(), 0);
    return 0;
}

// --- switches -----------------------------------------------------------------------------

int32_t Cy_Component::get_enableevent(Cy_Variant& out)
{
    out.SetBoolean(enableEvent);
    return 0;
}

int32_t Cy_Component::set_enableevent(const Cy_Variant& value)
{
    StoreSwitch(enableEvent, value);
    return 0;
}

int32_t Cy_Component::get_editable(Cy_Variant& out)
{
    out.SetBoolean(editable);
    return 0;
}

int32_t Cy_Component::set_editable(const Cy_Variant& value)
{
    if (StoreSwitch(editable, value))
        Redraw(4);
    return 0;
}

// --- text ---------------------------------------------------------------------------------

int32_t Cy_Component::get_text(Cy_Variant& out)
{
    out.Set(text);
    return 0;
}

int32_t Cy_Component::set_text(const Cy_Variant& value)
{
    const Cy_XString given = value.ToString();
    if (given == text)
        return 0;
    text = given;
    Redraw(4);
    return 0;
}

int32_t Cy_Component::get_displaytext(Cy_Variant& out)
{
    out.Set(displayText);
    return 0;
}

int32_t Cy_Component::get_contents(Cy_Variant& out)
{
    out.Set(SavedText(contents.Get()));
    return 0;
}

int32_t Cy_Component::set_contents(const Cy_Variant& value)
{
    return LoadText(contents.Get(), value);
}

int32_t Cy_Component::get_expr(Cy_Variant& out)
{
    out.Set(SavedText(expr.Get()));
    return 0;
}

int32_t Cy_Component::set_expr(const Cy_Variant& value)
{
    if (!expr)
        return 0;
    const Cy_XString given = value.ToString();
    if (given == expr->GetValue())
        return 0;
    expr->Load(given);
    Redraw(4);
    return 0;
}

// --- gesture set -----------------------------------------------------------------------------

int32_t Cy_Component::get_bindgestureset(Cy_Variant& out)
{
    out.SetValue(bindGestureSet);
    return 0;
}

int32_t Cy_Component::set_bindgestureset(const Cy_Variant& value)
{
    bindGestureSet.SetValue(value);
    const Cy_Variant& given = value.Deref();
    if (given.GetTag() == CY_VT_STRING) {
        // A name: the nearest form that knows a gesture set of that name
        // gives it, from the base form outwards through the parent forms.
        const Cy_XString name = given.ToString();
        Cy_GestureSet* found = nullptr;
        Cy_Object* form = GetBaseForm();
        for (int depth = 0; form && !found && depth < 256; ++depth) {
            if (form->IsInstanceOf("FormBase")) {
                Cy_Object* object = Cy_FormLookup::FindInvisible(form, name, 0);
                if (object && object->IsInstanceOf(Cy_GestureSet::_TypeCode()))
                    found = static_cast<Cy_GestureSet*>(object);
            }
            Cy_Component* formComponent =
                form->IsInstanceOf(_TypeCode()) ? static_cast<Cy_Component*>(form) : nullptr;
            Cy_Object* parentForm = formComponent ? formComponent->GetParentForm() : nullptr;
            Cy_Object* next = parentForm && parentForm->IsInstanceOf(_TypeCode())
                                  ? static_cast<Cy_Component*>(parentForm)->GetBaseForm()
                                  : nullptr;
            form = next == form ? nullptr : next;
        }
        if (found) {
            bindGestureSet.SetObject(found, 0);
            found->AddBind();
        }
    } else if (Cy_GestureSet* set = AsGestureSet(given)) {
        bindGestureSet.SetObject(set, 0);
        set->AddBind();
    }
    if (Cy_GestureSet* bound = AsGestureSet(bindGestureSet))
        bound->RegisterAll();
    return 0;
}

// --- draw hook and reserved rows ---------------------------------------------------------

int32_t Cy_Component::get_ondraw(Cy_Variant& out)
{
    out.SetObject(ondraw.Get(), 0);
    return 0;
}

int32_t Cy_Component::set_ondraw(const Cy_Variant&)
{
    return 0;
}

int32_t Cy_Component::get_comp_reserved(Cy_Variant&)
{
    return 0;
}

int32_t Cy_Component::set_comp_reserved(const Cy_Variant&)
{
    return 0;
}

int32_t Cy_Component::method_comp_reserved(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}
