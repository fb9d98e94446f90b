// CQdGridCtse: the grid contents editor's design form, on the surface the
// sheet design library gives it. The dialog makes one as its design view,
// which carries the design grid; the entries of its format list are forms
// of the same class that carry only a format id and never get a window or
// a grid.
#pragma once

#include "lumsheetdesign/grid/Cy_DesignGrid.h"
#include "lumsheetdesign/surface/Cy_CtseFormBase.h"

#include "lumbase/text/Cy_XString.h"

class Cy_PlatformEventHandler;
class Cy_PlatformGlobal;

namespace lumide::contents {

class CQdGridCtse : public Cy_CtseFormBase {
public:
    CQdGridCtse() = default;
    ~CQdGridCtse() override;

    // Answers as the surface does: its own type name and code are the
    // surface's, its maps those of the form base.
    const char* GetTypeName() const override { return Cy_CtseFormBase::_TypeName(); }
    int IsInstanceOf(uintptr_t code) const override;
    int IsInstanceOf(const char* name) const override;
    const Cy_ObjectMapPtr& GetObjPropertyMap() const override { return Cy_FormBase::GetPropertyMapList(); }
    const Cy_ObjectMapPtr& GetObjMethodMap() const override { return Cy_FormBase::GetMethodMapList(); }

    // The form on the engine, named "GirdCtse" (the name the IDE has always
    // given it), as a child of parent at the rectangle, then its design
    // grid "DesignGrid0" placed over the whole form and connected to the
    // form's window. 0 when a step fails.
    using Cy_CtseFormBase::Initialize;
    int Initialize(Cy_PlatformGlobal* engine, HWND parent, int x, int y, int width, int height,
                   const Cy_XString& formPath, Cy_PlatformEventHandler* handler);
    // The grid detached from the window and destroyed, its reference
    // dropped.
    void ReleaseDesignGrid();
    // The form and its grid take the size at 0,0 (the window holding them
    // was moved by the dialog); the form is painted again when asked.
    void Resize(int width, int height, bool invalidate);
    // The grid drawn afresh and the form painted again.
    void InvalidateGrid();

    Cy_DesignGrid* DesignGrid() const { return m_pDesignGrid.Get(); }
    const Cy_XString& FormatId() const { return m_strFormatId; }
    void SetFormatId(const Cy_XString& id) { m_strFormatId = id; }

    // Hands the grid a second holder (the tests; the dialog never shares
    // it).
    const Cy_ObjectPtrT<Cy_DesignGrid>& DesignGridRef() const { return m_pDesignGrid; }

private:
    Cy_XString m_strFormatId;
    Cy_ObjectPtrT<Cy_DesignGrid> m_pDesignGrid;
};

}  // namespace lumide::contents
