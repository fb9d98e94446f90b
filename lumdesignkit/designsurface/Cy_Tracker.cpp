// The selection marks' identity and rectangles.
#include "lumdesignkit/designsurface/Cy_Tracker.h"

#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

CY_IMPLEMENT_TYPE(Cy_Tracker, Cy_Object, "Tracker")
CY_IMPLEMENT_TYPE(Cy_TransformTracker, Cy_Tracker, "TransformTracker")
CY_IMPLEMENT_TYPE(Cy_GraphicPathTracker, Cy_Tracker, "GraphicpathTracker")

void Cy_Tracker::InitTracker(Cy_PIDFormBase* surface, int type, Cy_PIDLayout* layout, Cy_Object* component)
{
    m_pSurface = surface;
    m_nType = type;
    m_pLayout = layout;
    m_pComponent = type == kForm ? nullptr : component;
    UpdatePosition();
}

void Cy_Tracker::UpdatePosition()
{
    if (!m_pSurface)
        return;
    const Cy_Object* subject = m_nType == kForm ? static_cast<const Cy_Object*>(m_pSurface) : m_pComponent;
    m_rcTracker = m_pSurface->GetRectRoot(subject, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
}
