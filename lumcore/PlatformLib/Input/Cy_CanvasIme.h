// What a component asks of the IME through the input controller of one of
// its canvases: the IME state its text input wants, the state kept across
// focus changes, whether the canvas takes IME input at all, and the end of
// a composition. The controller itself (its input contexts and the
// composition protocol with the IME) stays inside the library; these
// functions are all a component library needs of it.
//
// Each answers 1 when the canvas's controller was told, 0 for a null
// canvas or one without a controller.
#pragma once

#include <cstdint>

class Cy_Canvas;

// The use-IME mode ("global" 0, "local" 1, "local,keep" 2, "none" 3) and
// the IME mode (0 to 9) of the canvas; while the canvas has the focus the
// new state is applied at once, else at the next focus in.
int CyImeChangeContext(Cy_Canvas* canvas, uint32_t useIme, uint32_t imeMode);
// Focus in: the IME takes the state the canvas's modes call for.
int CyImeLoadContext(Cy_Canvas* canvas);
// Focus out: what the use-IME mode keeps is saved.
int CyImeSaveContext(Cy_Canvas* canvas);
// 0: the canvas takes no IME input, and focus holds the IME off (a read-only
// text input). Takes effect at the next IME state applied.
int CyImeSetInputEnabled(Cy_Canvas* canvas, int enabled);
// The composition of the canvas's window is committed (it arrives as typed
// text) or dropped.
int CyImeEndComposite(Cy_Canvas* canvas);
int CyImeClearComposite(Cy_Canvas* canvas);
// The composition state and the IME's strings are kept aside, and put
// back into the IME.
int CyImeBackupCharInfo(Cy_Canvas* canvas);
int CyImeRestoreCharInfo(Cy_Canvas* canvas);
