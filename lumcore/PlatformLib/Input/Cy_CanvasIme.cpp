// The IME requests of a component, passed to its canvas's input controller
// (see Cy_CanvasIme.h). The controller is held for the call: committing a
// composition delivers typed text, whose handlers may destroy the canvas.
#include "lumcore/PlatformLib/Input/Cy_CanvasIme.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Input/Cy_InputController.h"

namespace {

template <typename Step>
int WithController(Cy_Canvas* canvas, Step step)
{
    if (!canvas)
        return 0;
    const Cy_ObjectPtrT<Cy_Canvas> keepCanvas(canvas);
    const Cy_ObjectPtrT<Cy_InputController> controller(canvas->GetInputController());
    if (!controller)
        return 0;
    step(*controller);
    return 1;
}

}  // namespace

int CyImeChangeContext(Cy_Canvas* canvas, uint32_t useIme, uint32_t imeMode)
{
    return WithController(canvas, [&](Cy_InputController& c) { c.ChangeImeContext(useIme, imeMode); });
}

int CyImeLoadContext(Cy_Canvas* canvas)
{
    return WithController(canvas, [](Cy_InputController& c) { c.LoadImeContext(nullptr); });
}

int CyImeSaveContext(Cy_Canvas* canvas)
{
    return WithController(canvas, [](Cy_InputController& c) { c.SaveImeContext(nullptr); });
}

int CyImeSetInputEnabled(Cy_Canvas* canvas, int enabled)
{
    return WithController(canvas, [&](Cy_InputController& c) { c.SetInputEnabled(enabled ? 1 : 0); });
}

int CyImeEndComposite(Cy_Canvas* canvas)
{
    return WithController(canvas, [&](Cy_InputController&) { Cy_InputController::EndCompositeChar(canvas); });
}

int CyImeClearComposite(Cy_Canvas* canvas)
{
    return WithController(canvas, [&](Cy_InputController&) { Cy_InputController::ClearCompositeChar(canvas); });
}

int CyImeBackupCharInfo(Cy_Canvas* canvas)
{
    return WithController(canvas, [&](Cy_InputController& c) { c.BackupImeCharInfo(canvas); });
}

int CyImeRestoreCharInfo(Cy_Canvas* canvas)
{
    return WithController(canvas, [&](Cy_InputController& c) { c.RestoreImeCharInfo(canvas); });
}
