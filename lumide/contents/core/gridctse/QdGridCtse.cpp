// The design form's identity and its set-up: the form on the default
// design-time engine and its one design grid, as the dialog shows it.
#include "lumide/contents/core/gridctse/QdGridCtse.h"

#include "lumsheetdesign/surface/Cy_CtseFormBaseWnd.h"

#include "lumbase/core/Cy_CString.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"

namespace lumide::contents {

CQdGridCtse::~CQdGridCtse() { m_pDesignGrid = nullptr; }

int CQdGridCtse::IsInstanceOf(uintptr_t code) const
{
    for (const uintptr_t own : {Cy_CtseFormBase::_TypeCode(), Cy_FormBase::_TypeCode(), Cy_Component::_TypeCode(),
                                Cy_VisualObject::_TypeCode()})
        if (code == own)
            return 1;
    return Cy_Object::IsInstanceOf(code);
}

int CQdGridCtse::IsInstanceOf(const char* name) const
{
    for (const char* own : {Cy_CtseFormBase::_TypeName(), Cy_FormBase::_TypeName(), Cy_Component::_TypeName(),
                            Cy_VisualObject::_TypeName()})
        if (name && cy_strcmp(name, own) == 0)
            return 1;
    return Cy_Object::IsInstanceOf(name);
}

int CQdGridCtse::Initialize(Cy_PlatformGlobal* engine, HWND parent, int x, int y, int width, int height,
                            const Cy_XString& formPath, Cy_PlatformEventHandler* handler)
{
    if (!engine || !parent)
        return 0;
    SetPlatformGlobal(engine);
    SetUrl(formPath);
    SetName("GirdCtse");
    if (!Init(parent, CY_PIDLAYOUT_FORM, x, y, width, height, 0, 0, 0, 0))
        return 0;
    if (handler)
        SetPlatformEventHandler(handler);
    if (!GetComponentCanvas())
        return 0;

    Cy_ObjectPtrT<Cy_DesignGrid> grid(new Cy_DesignGrid);
    if (!grid)
        return 0;
    grid->SetPlatformGlobal(engine);
    grid->SetName("DesignGrid0");
    (void)grid->SetProperty(Cy_XString("areaselecttype"), Cy_Variant(Cy_XString("overband")));
    grid->MovePosition(Cy_Rect(0, 0, width, height));
    grid->SetParentObject(this);
    if (AddChild("DesignGrid0", grid.Get()) < 0)
        return 0;
    if (!grid->CreateComponentCanvas(grid.Get(), GetComponentCanvas(), this))
        return 0;
    grid->statusFlags |= CY_COMPONENT_CREATED;
    (void)grid->OnCreated();
    if (Cy_CtseFormBaseWnd* window = GetCtseFormBaseWnd()) {
        Cy_ObjectPtr object(grid.Get());
        window->AttachCtseEvents(object);
    }
    (void)grid->ApplyCSSObject(nullptr);
    grid->Redraw(4);
    m_pDesignGrid = grid;
    return 1;
}

void CQdGridCtse::ReleaseDesignGrid()
{
    if (!m_pDesignGrid)
        return;
    if (Cy_CtseFormBaseWnd* window = GetCtseFormBaseWnd()) {
        Cy_ObjectPtr object(m_pDesignGrid.Get());
        window->DetachCtseEvents(object);
    }
    m_pDesignGrid->Destroy();
    m_pDesignGrid = nullptr;
}

void CQdGridCtse::Resize(int width, int height, bool invalidate)
{
    ResizeFormBaseWindow(Cy_Size(width, height), 0);
    Cy_PIDFormBase::MovePosition(this, Cy_Rect(0, 0, width, height));
    if (m_pDesignGrid)
        (void)m_pDesignGrid->MovePosition(Cy_Rect(0, 0, width, height));
    if (invalidate)
        InvalidateForm();
}

void CQdGridCtse::InvalidateGrid()
{
    if (m_pDesignGrid)
        m_pDesignGrid->Redraw(4);
    InvalidateForm();
}

}  // namespace lumide::contents
