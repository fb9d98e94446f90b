// Joins the frame's auto-recovery timer (4097) to the project model's
// recovery copies: the model's timer runs on the frame's window, and each
// tick writes the copy of every open view that is a recovery view. The
// program calls InstallAutoRecovery once before the application starts.
#pragma once

namespace lumide {

void InstallAutoRecovery();
// Takes the port away again (the tests' undo).
void RemoveAutoRecovery();

}  // namespace lumide
