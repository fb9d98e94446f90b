// The paged steps of a form: which page shows, which components belong to
// it, and the step control that shows the pages and is placed by the
// form's stepalign style.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

int Cy_LayoutManager::GetStepCount(Cy_FormBase* form)
{
    const Cy_Layout* layout = GetCurrentLayout(form);
    return layout ? layout->stepCount : 0;
}

int Cy_LayoutManager::GetCurrentStepIndex(Cy_FormBase* form)
{
    return form ? form->GetStepIndex() : 0;
}

int Cy_LayoutManager::SetStepIndex(Cy_FormBase*, int, int)
{
    return 0;
}

void Cy_LayoutManager::RefreshStepInfo(Cy_FormBase*) {}
void Cy_LayoutManager::RecalcStepControl(Cy_FormBase*) {}
void Cy_LayoutManager::SetStepShowtype(Cy_FormBase*, int) {}
void Cy_LayoutManager::CheckAndSetVisible(Cy_Component*, int) {}

int Cy_LayoutManager::CheckVScrollTargetComp(Cy_FormBase*, Cy_Component*)
{
    return 1;
}

int Cy_LayoutManager::CheckHScroll(Cy_FormBase*, Cy_Rect&, int&, int&, int&, int&, int&, int&, int&)
{
    return -1;
}
