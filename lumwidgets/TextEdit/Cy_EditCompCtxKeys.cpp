// The edit component context's keys: the key table, the caret moves, the
// deletes, focus entry and the IME operations.
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

int Cy_EditCompCtx::OnKeyDown(CY_WINMSG_KEY_ARG*) { return 1; }
int Cy_EditCompCtx::OnKeyUp(CY_WINMSG_KEY_ARG*) { return 1; }
int Cy_EditCompCtx::OnDeleteChar(int) { return 0; }
int Cy_EditCompCtx::OnDelete() { return 0; }
int Cy_EditCompCtx::PasteTab() { return 0; }
int Cy_EditCompCtx::OnSetFocus(CY_WINMSG_FOCUS_ARG*) { return 1; }
void Cy_EditCompCtx::AcceptImeEvent(int accept) { m_imeEventsRefused = accept ? 0 : 1; }
void Cy_EditCompCtx::BackupImeCharInfo() {}
void Cy_EditCompCtx::RestoreImeCharInfo() {}
void Cy_EditCompCtx::CancelImeCharInfo() {}
void Cy_EditCompCtx::CompositeCancel() {}
void Cy_EditCompCtx::CompositeCompleteFire() {}
void Cy_EditCompCtx::CompositeCompleteNoFire() {}
void Cy_EditCompCtx::ChangeInsertMode() {}
void Cy_EditCompCtx::MoveCaretLeft(int, int) {}
void Cy_EditCompCtx::MoveCaretRight(int, int) {}
void Cy_EditCompCtx::MoveCaretHome(int, int) {}
void Cy_EditCompCtx::MoveCaretEnd(int, int) {}
void Cy_EditCompCtx::MoveCaretUp(int) {}
void Cy_EditCompCtx::MoveCaretDown(int) {}
void Cy_EditCompCtx::MoveCaretTo(int, int) {}
void Cy_EditCompCtx::FireCharEnd() {}
void Cy_EditCompCtx::FireTextChanged(Cy_EditCharObject&, const Cy_XString&) {}
Cy_XString Cy_EditCompCtx::ChangedPreText() const { return Cy_XString(); }
int Cy_EditCompCtx::ReplaceSelectionByTyping(const Cy_XString&, int&) { return 0; }
