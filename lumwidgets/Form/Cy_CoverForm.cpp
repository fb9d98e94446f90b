// The cover form's class, its one method row over the form base's, its
// creation over the covered frame and what it does with the focus.
#include "lumwidgets/Form/Cy_CoverForm.h"

#include "lumwidgets/Form/Cy_BarWindow.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "platform/window/WinUser.h"

#include <span>

CY_IMPLEMENT_WIDGET_CLASS(Cy_CoverForm, Cy_FormBase, 0, 1)

namespace {

Cy_FrameBase* FrameOf(const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    return object && object->IsInstanceOf(Cy_FrameBase::_TypeCode()) ? static_cast<Cy_FrameBase*>(object) : nullptr;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_CoverForm> {
    static const _MAP_OBJMETHOD_INFO methods[1];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[6];
};

// The design tools show no signature for it.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_CoverForm>::methods[1] = {
    CyMethodRow<&Cy_CoverForm::method_activateDialog>("activateDialog", "", 0, 0, 1, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_CoverForm>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_CoverForm>::pseudo[6] = {
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kPushed,
    cy_pseudo_rows::kSelected,
    cy_pseudo_rows::kDisabled,
    {{CY_MAP_PSEUDO, "nested"}, 0, 18, 1, "nested"},
    cy_pseudo_rows::kEnd,
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_CoverForm, Cy_FormBase, std::span<const _MAP_OBJPROP_INFO>(),
                         Cy_ScriptTable<Cy_CoverForm>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_CoverForm, Cy_ScriptTable<Cy_CoverForm>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_CoverForm, Cy_ScriptTable<Cy_CoverForm>::pseudo)

// --- made by the frames --------------------------------------------------------------------------

Cy_Object* Cy_CoverForm::CreateFor(Cy_FrameBase& frame)
{
    WidgetClassObject* classObject = GetClassObject();
    if (!classObject)
        return nullptr;
    classObject->SetBaseObject(&frame);
    Cy_Object* instance = classObject->CreateInstanceObject();
    if (instance)
        (void)classObject->CreateComponentInstance(instance, &frame, instance, frame.GetBaseForm());
    return instance;
}

void Cy_CoverForm::NameClassObject()
{
    if (WidgetClassObject* classObject = GetClassObject())
        classObject->SetClassName("CoverForm");
}

// --- lifecycle ----------------------------------------------------------------------------------

Cy_CoverForm::Cy_CoverForm() = default;

Cy_CoverForm::~Cy_CoverForm()
{
    DestroyComponentCanvas(this);
    OnDestroy();
}

int32_t Cy_CoverForm::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    Cy_FrameBase* covered = args && argc > 3 ? FrameOf(args[0]) : nullptr;
    if (!covered)
        return -1;
    SetOwnerFrame(covered);
    const int32_t width = args[1].ToInt32(), height = args[2].ToInt32();
    m_dialogFrame = FrameOf(args[3]);
    SetPlatformGlobal(covered->GetPlatformGlobal());
    if (position)
        position->Init(Cy_Rect(0, 0, width, height));
    return Cy_FormBase::OnCreate(parent, node, nullptr, 0);
}

// The edges are rebuilt from the new pixels too: the form's completion
// places a form by them.
int32_t Cy_CoverForm::OnCreated()
{
    if (Cy_FrameBase* covered = GetOwnerFrameField()) {
        Cy_Rect client;
        (void)covered->GetClientRect(client, CY_COORD_CLIENT);
        const Cy_Rect whole(0, 0, client.Width(), client.Height());
        if (position)
            position->Init(whole);
        (void)ResetPosition2ByPosition();
        if (canvas)
            (void)Cy_Component::MovePosition(whole);
    }
    return Cy_FormBase::OnCreated();
}

void Cy_CoverForm::OnDestroy()
{
    if (GetFormWindow()) {
        cy_bar_window::Destroy(*this);
        SetFormWindow(nullptr);
    }
    m_dialogFrame = nullptr;
    Cy_FormBase::OnDestroy();
}

Cy_Canvas* Cy_CoverForm::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    if (CreateCanvas(owner, parentCanvas, form, GetRect(), CY_CANVASPOS_TOPMOST, CY_CANVAS_FOCUSACCEPT) != 0)
        return nullptr;
    return canvas.Get();
}

Cy_Window* Cy_CoverForm::CreateFormWindow(uint32_t, int, int, int, int, Cy_Window* parent)
{
    return cy_bar_window::Create(*this, parent);
}

// The component core's alone: the form's would build child canvases.
int32_t Cy_CoverForm::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    return Cy_Component::OnCreateCanvas(created, creator);
}

int32_t Cy_CoverForm::OnDestroyCanvas(Cy_Object* destroyed)
{
    return Cy_Component::OnDestroyCanvas(destroyed);
}

// --- painting ------------------------------------------------------------------------------------

bool Cy_CoverForm::IsCreatedCover() const
{
    return (statusFlags & CY_COMPONENT_CREATED) != 0;
}

int32_t Cy_CoverForm::OnRecalcLayout()
{
    return IsCreatedCover() ? 0 : -1;
}

int32_t Cy_CoverForm::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!IsCreatedCover() || !painter)
        return -1;
    Cy_FrameBase* covered = GetOwnerFrameField();
    if (covered && covered->GetFrameWindow()) {
        const Cy_Rect rect = GetRect();
        painter->FillRectangle(Cy_Brush(Cy_Colorref(0, 0, 0, 0)), Cy_Rect(0, 0, rect.Width(), rect.Height()));
    }
    return 0;
}

int32_t Cy_CoverForm::OnDrawNC(Cy_Object* painter)
{
    if (!IsCreatedCover())
        return -1;
    (void)Cy_Component::OnDrawNC(painter);
    return 0;
}

// --- the dialog ----------------------------------------------------------------------------------

Cy_FrameBase* Cy_CoverForm::GetDialogFrame() const
{
    return static_cast<Cy_FrameBase*>(m_dialogFrame.Get());
}

void Cy_CoverForm::OnSetFocus(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    const Cy_ObjectPtrT<Cy_FrameBase> dialog(GetDialogFrame());
    if (dialog && dialog->GetFrameWindow())
        (void)dialog->SetFocus();
}

int32_t Cy_CoverForm::method_activateDialog(const Cy_Variant*, int, Cy_Variant&)
{
    const Cy_ObjectPtrT<Cy_FrameBase> dialog(GetDialogFrame());
    Cy_Window* window = dialog ? dialog->GetFrameWindow() : nullptr;
    if (!window)
        return 0;
    (void)dialog->SetFocus();
    (void)SetActiveWindow(window->GetWindowHandle());
    return 0;
}
