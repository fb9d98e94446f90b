// Cy_InplaceEditorLayout: the edit of a component's caption in place: the
// editor component made over it, the look copied, the text written back
// on completion and the editor taken off the form on every end.
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <string>

// Edits one caption at a time, with m_bEditing as the state that decides whether an end has work
// to do. StartEdit finds the property, empties it, makes an editor over the component and loads
// the old text. With an editor open, both ends put the old text back first; only EndCompleteEdit
// then writes the typed text over it. Both finish in RemoveEditor, which drops the owner, names
// and texts that PrepareEditedProperty saved, so anything that needs them must run before it.
CY_IMPLEMENT_TYPE(Cy_InplaceEditorLayout, Cy_PIDLayout, "InplaceEditorLayout")

namespace inplaceEditorLayout {

// Compared with the property's typeCode in PrepareEditedProperty: a match makes the editor a
// TextArea, any other type an Edit.
constexpr int kMultiLineType = 28;

// Hands back SetProperty's result, which the callers here read as 0 for success.
int Set(Cy_Object* object, const char* name, const Cy_XString& text)
{
    return object->SetProperty(Cy_XString(name), Cy_Variant(text));
}

}  // namespace inplaceEditorLayout

Cy_InplaceEditorLayout::Cy_InplaceEditorLayout() : Cy_PIDLayout(CY_PIDLAYOUT_INPLACE, 1) {}

// The surface's teardown cancels a running edit before it lets the
// overlay go, so the editor never outlives the form it was made on.
Cy_InplaceEditorLayout::~Cy_InplaceEditorLayout() = default;

const char* Cy_InplaceEditorLayout::GetTypeName() const
{
    return _TypeName();
}

void Cy_InplaceEditorLayout::DrawBack(Cy_Painter&) {}
void Cy_InplaceEditorLayout::DrawLayout(Cy_Painter&) {}
void Cy_InplaceEditorLayout::DrawFront(Cy_Painter&) {}
// m_rcLayout holds the editor's rectangle from StartEdit, not the surface's area, so a new surface
// size is not taken over.
void Cy_InplaceEditorLayout::ResizeLayout(Cy_Size) {}

// StartEdit's rectangle includes the scroll position, so that is taken off before the comparison
// with a window point. Left and top count as inside, right and bottom do not: a left of 100 and a
// right of 180 with a scroll of 30 accept x from 70 to 149.
int Cy_InplaceEditorLayout::ValidPosOn(Cy_Point& point)
{
    if (!m_pEdit)
        return 0;
    Cy_Rect at = m_rcLayout;
    at.Offset(-m_nHScrollPos, -m_nVScrollPos);
    return point.x >= at.left && point.x < at.right && point.y >= at.top && point.y < at.bottom;
}

void Cy_InplaceEditorLayout::OnMouseMove(Cy_Point)
{
    if (m_pEdit)
        InvalidateLayout(1, 1, 1, 1);
}

void Cy_InplaceEditorLayout::OnKeyDown(unsigned int&)
{
    if (m_pEdit)
        InvalidateLayout(1, 1, 1, 1);
}

void Cy_InplaceEditorLayout::OnKeyUp(unsigned int&)
{
    if (m_pEdit)
        InvalidateLayout(1, 1, 1, 1);
}

void Cy_InplaceEditorLayout::OnChar(CY_WINMSG_CHARCHANGE_ARG*)
{
    if (m_pEdit)
        InvalidateLayout(1, 1, 1, 1);
}

// Losing the focus completes the edit and does not cancel it, so a click elsewhere keeps what was
// typed.
void Cy_InplaceEditorLayout::SetLayoutFocus(int focused)
{
    Cy_PIDLayout::SetLayoutFocus(focused);
    if (!focused)
        EndCompleteEdit();
}

// Climbs from the object through its super-objects. The first Cy_Component ends the search even if
// it names no property, and the answer is then null. A Cy_UserInstanceCreator without a "text"
// property is passed over and the climb goes on.
Cy_Object* Cy_InplaceEditorLayout::GetInplaceEditorPropID(Cy_Object* object, Cy_XString& name)
{
    name = Cy_XString();
    // The super-object chain is short; the bound keeps a malformed one
    // from looping.
    for (int step = 0; object && step < 64; ++step, object = object->GetSuperObject()) {
        if (auto* component = CyObjectAs<Cy_Component>(object)) {
            component->GetInplaceEditorPropID(name);
            return name.IsEmpty() ? nullptr : component;
        }
        if (CyObjectAs<Cy_UserInstanceCreator>(object) && object->FindObjPropInfo("text")) {
            name = Cy_XString("text");
            return object;
        }
    }
    return nullptr;
}

int Cy_InplaceEditorLayout::PrepareEditedProperty(Cy_Object* edited)
{
    m_savedNames.clear();
    m_savedValues.clear();
    m_pOwner = nullptr;
    Cy_XString name;
    Cy_Object* owner = GetInplaceEditorPropID(edited, name);
    Cy_Variant value;
    // An owner whose property cannot be read is refused here, before anything on the form has
    // changed.
    if (!owner || name.IsEmpty() || owner->GetProperty(name, value) != 0)
        return 0;
    const _MAP_OBJPROP_INFO* info = owner->FindObjPropInfo(name.GetString());
    // The row's edit type (the property grid's choice of editor), not the
    // type its getter answers in.
    m_bMultiLine = info && info->info.typeCode == inplaceEditorLayout::kMultiLineType ? 1 : 0;
    const Cy_XString old = value.Deref().ToString();
    if (inplaceEditorLayout::Set(owner, name.GetString(), Cy_XString("")) != 0)
        return 0;
    // Recorded only after the emptying succeeded, so a refused start leaves no owner to restore.
    // Name and text are pushed as a pair because RestoreSavedProperties reads both lists with one
    // index.
    m_pOwner = owner;
    m_savedNames.push_back(name);
    m_savedValues.push_back(old);
    return 1;
}

// Results are ignored, so a property the editor refuses does not stop the edit. A style is copied
// only if the edited object has that property and GetStyleRealValue yields a value for it;
// otherwise the editor keeps its own. An object that is no Cy_VisualObject passes on no styles.
void Cy_InplaceEditorLayout::CopyLook(Cy_Object* edited, Cy_Object* editor)
{
    (void)editor->SetProperty(Cy_XString("gradation"), Cy_Variant(Cy_XString("")));
    (void)inplaceEditorLayout::Set(editor, "background", Cy_XString("#FFFFFF00"));
    auto* visual = CyObjectAs<Cy_VisualObject>(edited);
    if (!visual)
        return;
    for (const char* name : {"font", "align", "border", "color", "padding", "bordertype", "transformation"}) {
        if (!edited->FindObjPropInfo(name))
            continue;
        Cy_Variant value;
        unsigned cache = 0;
        if (visual->GetStyleRealValue(cache, Cy_XString(name), value) == 0 && !value.IsEmptyOrNull())
            (void)editor->SetProperty(Cy_XString(name), value);
    }
}

void Cy_InplaceEditorLayout::StartEdit(Cy_Object* component, Cy_Rect rect, Cy_Point)
{
    // The text belongs to the super-object where there is one, while the position, the edit target
    // and the later selection use the component itself.
    Cy_Object* edited = component ? component->GetSuperObject() : nullptr;
    if (!edited)
        edited = component;
    m_bMultiLine = 0;
    if (!edited) {
        m_pEdit = nullptr;
        return;
    }
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    // Starting over a running edit would let PrepareEditedProperty clear m_savedValues, the only
    // copy of the old text.
    if (!surface || !surface->GetFormBaseWnd() || m_bEditing)
        return;
    if (!PrepareEditedProperty(edited))
        return;
    // Two rectangles are in play: this one places the editor on the form, while the caller's rect
    // goes to m_rcLayout for ValidPosOn.
    const Cy_Rect at = surface->GetRectRoot(component, CYGETRECT_FORM, CYGETSTEPRECT_OWN);
    m_pEdit = surface->CreateComponent(Cy_XString(m_bMultiLine ? "TextArea" : "Edit"), Cy_XString("InplaceEdit"),
                                       at.left, at.top, at.right, at.bottom, nullptr, 0);
    m_pTarget = component;
    m_rcLayout = rect;
    // Must be set before the canvas test, because EndCancelEdit returns at once while it is 0.
    m_bEditing = 1;
    Cy_Canvas* canvas = m_pEdit ? Cy_PIDFormBase::GetCanvas(m_pEdit.Get()) : nullptr;
    if (!canvas) {
        // Nothing to type into: the old text goes back at once.
        EndCancelEdit();
        return;
    }
    (void)inplaceEditorLayout::Set(m_pEdit.Get(), "selectcolor", Cy_XString("white"));
    // The first saved text that is not empty and that the editor accepts is used; an empty old
    // text leaves the editor's value untouched.
    for (const Cy_XString& text : m_savedValues)
        if (!text.IsEmpty() && inplaceEditorLayout::Set(m_pEdit.Get(), "value", text) == 0)
            break;
    CopyLook(edited, m_pEdit.Get());
    (void)inplaceEditorLayout::Set(m_pEdit.Get(), "usecontextmenu", Cy_XString("false"));
    (void)canvas->SetFocus(1);
    Cy_Variant value;
    // The length is read back from the editor, so the selection fits what it really holds. For
    // "Save" setSelect gets "0" and "4", and the first key typed replaces the whole caption.
    const Cy_XString shown =
        m_pEdit->GetProperty(Cy_XString("value"), value) == 0 ? value.Deref().ToString() : Cy_XString("");
    const Cy_Variant args[2] = {Cy_Variant(Cy_XString("0")),
                                Cy_Variant(Cy_XString(std::to_string(shown.GetLength()).c_str()))};
    Cy_Variant result;
    (void)m_pEdit->CallMethod(Cy_XString("setSelect"), args, 2, result);
}

void Cy_InplaceEditorLayout::RestoreSavedProperties()
{
    if (!m_pOwner)
        return;
    // Runs backwards, so if a name were saved twice its earliest text would be written last and
    // win. The lists stay filled, since EndCompleteEdit still compares with them afterwards.
    for (size_t i = m_savedNames.size(); i-- > 0;)
        (void)inplaceEditorLayout::Set(m_pOwner.Get(), m_savedNames[i].GetString(), m_savedValues[i]);
}

void Cy_InplaceEditorLayout::EndCompleteEdit()
{
    if (!m_bEditing)
        return;
    // Cleared before anything else, so the focus change made by RemoveEditor cannot start a second
    // completion.
    m_bEditing = 0;
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!m_pEdit || !surface) {
        m_pEdit = nullptr;
        return;
    }
    // The old text returns before the typed one is judged, so an unchanged or unreadable text
    // leaves the caption as it was and not empty.
    RestoreSavedProperties();
    Cy_Variant value;
    const int read = m_pEdit->GetProperty(Cy_XString(m_bMultiLine ? "text" : "value"), value);
    Cy_Canvas* canvas = Cy_PIDFormBase::GetCanvas(m_pEdit.Get());
    if (read == 0 && canvas && m_pOwner && !m_savedNames.empty()) {
        const Cy_XString typed = value.Deref().ToString();
        const std::string now = typed.GetString() ? typed.GetString() : "";
        const std::string old = m_savedValues[0].GetString() ? m_savedValues[0].GetString() : "";
        // Null strings were turned into empty ones above, so clearing "Save" is a change and is
        // written, while empty against empty is not. The text "undefined" is never written.
        if (now != old && now != "undefined") {
            // The editor is gone from the picture before the form repaints.
            canvas->InvalidateSelf(0);
            (void)canvas->SetCanvasRect(Cy_Rect());
            canvas->InvalidateSelf(0);
            // The selection, the host's notices and the undo point follow only if the owner took
            // the text, with the undo point last so that it comes after the finished change.
            if (inplaceEditorLayout::Set(m_pOwner.Get(), m_savedNames[0].GetString(), typed) == 0) {
                (void)surface->ClearTracker(nullptr);
                (void)surface->AddTracker(CYTRCK_COMPONENT, nullptr, m_pTarget.Get(), 1);
                (void)surface->OnUpdateSelection();
                (void)surface->OnUpdateProperty(m_savedNames[0], Cy_XString(""));
                (void)surface->OnUndoPoint();
            }
        }
    }
    RemoveEditor();
}

// Unlike completion, this never reads the editor: writing the saved text back is all the undoing
// needed.
void Cy_InplaceEditorLayout::EndCancelEdit()
{
    if (!m_bEditing)
        return;
    m_bEditing = 0;
    if (!m_pEdit) {
        m_pEdit = nullptr;
        return;
    }
    RestoreSavedProperties();
    RemoveEditor();
}

void Cy_InplaceEditorLayout::RemoveEditor()
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    // The local pointer keeps the editor for RemoveOverlayObject, while the cleared members
    // already show no open edit to code called during the removal.
    const Cy_ObjectPtr editor = m_pEdit;
    m_pEdit = nullptr;
    m_pTarget = nullptr;
    m_pOwner = nullptr;
    m_savedNames.clear();
    m_savedValues.clear();
    if (!surface)
        return;
    surface->RemoveOverlayObject(editor.Get());
    surface->Redraw(4);
    // The focus goes back last: losing it runs EndCompleteEdit, which
    // finds no edit running now.
    surface->SetFocusFormLayout();
    InvalidateLayout(1, 1, 1, 1);
}
