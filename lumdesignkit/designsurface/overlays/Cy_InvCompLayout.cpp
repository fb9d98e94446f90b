// Cy_InvCompLayout: the drop highlight of a drag over the form, and the
// surface's members that find, create, change and delete the form's
// invisible objects by index or by id path for the host.
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include <string>

// Outlines the component under a drag that can take a dataset, and gives the host access to the
// form's invisible objects. The host passes the pointer to OnMouseMove and then calls
// InvalidateLayout, which repaints the last highlight and the new one; DrawFront works the
// rectangle out again when it paints. Both ask Highlight, so the area repainted matches the
// outline drawn. The surface's members find or create an object, act on it and notify the host.
CY_IMPLEMENT_TYPE(Cy_InvCompLayout, Cy_PIDLayout, "InvCompLayout")

namespace invCompLayout {

Cy_Pen OutlinePen()
{
    // The width ties in with the Inflate(2, 2) in InvalidateLayout: a wider pen needs a larger
    // margin there, or parts of the old outline stay on screen.
    Cy_Pen pen(Cy_Colorref(5, 5, 5));
    (void)pen.SetWidth(2);
    return pen;
}

}  // namespace invCompLayout

Cy_InvCompLayout::Cy_InvCompLayout() : Cy_PIDLayout(CY_PIDLAYOUT_INVCOMP, 1), m_penOutline(invCompLayout::OutlinePen())
{
}

Cy_InvCompLayout::~Cy_InvCompLayout() = default;

const char* Cy_InvCompLayout::GetTypeName() const
{
    return _TypeName();
}

void Cy_InvCompLayout::DrawBack(Cy_Painter&) {}
void Cy_InvCompLayout::DrawLayout(Cy_Painter&) {}

int Cy_InvCompLayout::GetInvObjCount() const
{
    return m_pPIDFormBase ? m_pPIDFormBase->GetInvisibleObjectCount() : 0;
}

Cy_Object* Cy_InvCompLayout::GetInvObject(int index) const
{
    if (!m_pPIDFormBase || index < 0 || index >= GetInvObjCount())
        return nullptr;
    return m_pPIDFormBase->GetInvisibleObject(index);
}

void Cy_InvCompLayout::OnMouseMove(Cy_Point point)
{
    m_ptMouse = point;
}

// Empty unless a drag is running and the component hit is not the form, has a canvas and reports a
// dataset bind type other than 0. Callers test width and height to recognise the empty answer.
Cy_Rect Cy_InvCompLayout::Highlight() const
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface || (!m_pDragObject && !m_bExternalDrag))
        return Cy_Rect();
    // The hit test answers the form itself where no component lies.
    Cy_Object* under = surface->HitTest(m_ptMouse);
    if (!under || under == surface || !Cy_PIDFormBase::GetCanvas(under) || !surface->GetDatasetBindType(under))
        return Cy_Rect();
    Cy_Rect rect = surface->GetRectRoot(under, CYGETRECT_FORM, CYGETSTEPRECT_NONE);
    surface->ConvertToBaseRect(rect, 0, 1);
    return rect;
}

void Cy_InvCompLayout::DrawFront(Cy_Painter& painter)
{
    // m_ptMouse keeps its last value, so the window test stops an outline once that point lies
    // outside the form.
    if (!m_pPIDFormBase || (!m_pDragObject && !m_bExternalDrag) || !m_pPIDFormBase->PtInFormWindow(m_ptMouse))
        return;
    const Cy_Rect at = Highlight();
    if (at.Width() > 0 && at.Height() > 0)
        painter.DrawRectangle(m_penOutline, at);
}

void Cy_InvCompLayout::InvalidateLayout(int back, int layout, int front, int repaint)
{
    // The base gets 0 for repaint, which leaves the repainting to the two small rectangles below.
    Cy_PIDLayout::InvalidateLayout(back, layout, front, 0);
    if (!repaint || !front || !m_pPIDFormBase)
        return;
    Cy_Rect now = Highlight();
    // The margin covers the pen: a highlight from 100 to 180 is repainted from 98 to 182. With no
    // highlight the new rectangle is empty, and only the old outline gets wiped.
    if (now.Width() > 0 && now.Height() > 0)
        now.Inflate(2, 2);
    else
        now = Cy_Rect();
    m_pPIDFormBase->InvalidateFormRect(&m_rcLastHighlight);
    m_pPIDFormBase->InvalidateFormRect(&now);
    m_rcLastHighlight = now;
}

// --- the surface's invisible objects -------------------------------------------------------

Cy_Object* Cy_PIDFormBase::GetInvObjByIDList(const Cy_XString& path)
{
    const std::string text = path.GetString() ? path.GetString() : "";
    const size_t dot = text.rfind('.');
    const std::string id = dot == std::string::npos ? text : text.substr(dot + 1);
    if (id.empty())
        return nullptr;
    return GetInvisibleObject(Cy_XString(id.c_str()), 0);
}

Cy_Object* Cy_PIDFormBase::CreateInvObjByXML(Cy_Object* parent, Cy_XmlNode* node)
{
    if (!parent || !node || !node->GetName())
        return nullptr;
    // The element's name serves as the type and its "id" as the name, with a missing id passed as
    // an empty string. The host is notified only if an object was made.
    Cy_Object* object =
        CreateInvisibleObject(Cy_XString(node->GetName()), Cy_XString(node->GetAttrStr("id") ? node->GetAttrStr("id") : ""), node, 1);
    if (object)
        (void)OnUpdateInvSelection();
    return object;
}

Cy_Object* Cy_PIDFormBase::CreateInvObjByXML(const Cy_XString&, Cy_XmlNode* node)
{
    return CreateInvObjByXML(this, node);
}

void Cy_PIDFormBase::DeleteInvObj(const Cy_XString& path)
{
    Cy_Object* object = GetInvObjByIDList(path);
    if (!object)
        return;
    // Keeps the object alive across the host's handler, because its name is still needed for the
    // deletion after that.
    const Cy_ObjectPtr hold(object);
    (void)OnDeletedInvObject(object);
    (void)DeleteDatasetObject(Cy_XString(object->GetName()));
}

void Cy_PIDFormBase::SetInvProperty(const Cy_XString& path, const Cy_XString& name, const Cy_XString& value)
{
    Cy_Object* object = GetInvObjByIDList(path);
    if (!object)
        return;
    (void)object->SetProperty(name, Cy_Variant(value));
    (void)OnUpdateInvProperty(name);
}

int Cy_PIDFormBase::SetInvSelection(int index)
{
    // Refused before the focus moves, so a bad call leaves the current overlay in place: with 3
    // objects, 2 passes and 3 returns 0.
    if (!m_pInvCompLayout || !m_pLayoutControl || index >= GetInvisibleObjectCount())
        return 0;
    // The focus moves before the notice, so the host's handler already finds this overlay in
    // charge of the selection.
    m_pLayoutControl->SetFocus(m_pInvCompLayout.Get());
    (void)OnUpdateInvSelection();
    return 1;
}

// Makes no check of the count, so it also succeeds on a form without invisible objects.
int Cy_PIDFormBase::SetInvSelectionLast()
{
    if (!m_pInvCompLayout || !m_pLayoutControl)
        return 0;
    m_pLayoutControl->SetFocus(m_pInvCompLayout.Get());
    (void)OnUpdateInvSelection();
    return 1;
}
