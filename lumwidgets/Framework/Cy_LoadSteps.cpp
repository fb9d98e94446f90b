// The runner of a library's load-time list (Cy_LoadSteps.h): forward once
// at load, backward once at unload.
#include "lumwidgets/Framework/Cy_LoadSteps.h"

void CyRunLoadSteps(std::span<const Cy_WidgetLoadStep> steps, bool& loaded)
{
    if (loaded)
        return;
    loaded = true;
    for (const Cy_WidgetLoadStep& step : steps)
        if (step.load)
            step.load();
}

void CyUndoLoadSteps(std::span<const Cy_WidgetLoadStep> steps, bool& loaded)
{
    if (!loaded)
        return;
    loaded = false;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (step->unload)
            step->unload();
}
