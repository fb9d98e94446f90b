// The grid contents editor's surface: its type identity and its set-up.
// Init builds what the form designer's surface builds, less the overlays:
// the empty layout stack, the window and its canvas, the "Form" instance
// and the registration with the platform global.
#include "lumsheetdesign/surface/Cy_CtseFormBase.h"

#include "lumsheetdesign/surface/Cy_CtseFormBaseWnd.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"

namespace ctse_form {

// A visible child of the host's window.
constexpr DWORD kWindowStyle = 0x50000000;  // WS_CHILD | WS_VISIBLE
// The root canvas's creation flags, as the form designer's surface makes it.
constexpr int kRootCanvasFlags = 4;

}  // namespace ctse_form

const char* Cy_CtseFormBase::_TypeName()
{
    static const char name[] = "CtseFormBase";
    return name;
}

uintptr_t Cy_CtseFormBase::_TypeCode() { return reinterpret_cast<uintptr_t>(_TypeName()); }

int Cy_CtseFormBase::IsInstanceOf(uintptr_t code) const
{
    for (const uintptr_t own :
         {_TypeCode(), Cy_FormBase::_TypeCode(), Cy_Component::_TypeCode(), Cy_VisualObject::_TypeCode()})
        if (code == own)
            return 1;
    return Cy_Object::IsInstanceOf(code);
}

int Cy_CtseFormBase::IsInstanceOf(const char* name) const
{
    for (const char* own : {_TypeName(), Cy_FormBase::_TypeName(), Cy_Component::_TypeName(),
                            Cy_VisualObject::_TypeName()})
        if (cy_strcmp(name, own) == 0)
            return 1;
    return Cy_Object::IsInstanceOf(name);
}

Cy_CtseFormBase::Cy_CtseFormBase() = default;

Cy_CtseFormBase::~Cy_CtseFormBase() = default;

Cy_CtseFormBaseWnd* Cy_CtseFormBase::GetCtseFormBaseWnd() const
{
    return static_cast<Cy_CtseFormBaseWnd*>(m_pFormWnd);
}

int Cy_CtseFormBase::Init(HWND parent, _CYPIDLAYOUTKIND kind, int x, int y, int width, int height, int a, int b,
                          int, int)
{
    if (m_bInitialized)
        return 1;
    if (!parent || x < 0 || y < 0 || a < 0 || b < 0)
        return 0;
    m_rcBase = Cy_Rect(x, y, x + width, y + height);
    MakeRightWayRect(m_rcBase);
    m_nLayoutKind = kind;

    // A stack with no layouts: nothing is drawn over the grid and no
    // overlay takes the mouse.
    m_pLayoutControl = Cy_ObjectPtrT<Cy_LayoutControl>::Fresh(new Cy_LayoutControl());
    if (m_pLayoutControl)
        m_pLayoutControl->SetPIDFormBase(this);
    m_pGridLayout = nullptr;
    m_pRulerLayout = nullptr;
    m_pInvCompLayout = nullptr;
    SetFocusFormLayout();

    const auto window = Cy_ObjectPtrT<Cy_CtseFormBaseWnd>::Fresh(new Cy_CtseFormBaseWnd());
    if (!window)
        return 0;
    m_pFormWnd = window.Get();
    SetFormWindow(window.Get());
    const Cy_Rect area(0, 0, width, height);
    if (Cy_Position* position = GetPositionValue())
        (void)position->SetValueRect(area);
    (void)Cy_Component::CreateCanvas(nullptr, nullptr, nullptr, area, 0, ctse_form::kRootCanvasFlags);
    Cy_ContainerCanvas* root = GetRootCanvas();
    window->SetPIDFormBase(this);
    (void)window->Create(ctse_form::kWindowStyle, x, y, width, height, parent);

    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!window->GetWindowHandle() || !global) {
        ReleaseRootCanvas();
        return 0;
    }
    if (!CreateFormInstance(global))
        return 0;
    (void)global->AddBaseForm(this, nullptr, parent, window->GetWindowHandle());
    // As the form designer's surface: the instance shares the
    // application's style sheets once the application is loaded.
    if (global->GetApplication())
        if (auto* instance = CyObjectAs<Cy_FormBase>(m_pFormInstance.Get()))
            instance->TakeApplicationStyleSheets(global);
    (void)window->AttachCanvas(root, 1);
    // The form's creation run that the attach starts reads the form's own
    // (empty) position: the surface takes its rectangle again, or the grid
    // on it would find its canvas inside an empty one.
    (void)Cy_Component::MovePosition(area);
    m_bInitialized = 1;
    return 1;
}
