// Joins the frame's auto-recovery timer (4097) to the project model's
// recovery copies: the model's timer runs on the frame's window, and each
// tick writes the copy of every open view that is a recovery view. The
// program makes its application with this site, which hands it to the
// main frame.
#pragma once

namespace lumide {

class FrameRecoverySite;

// The recovery over the project model, for the process.
FrameRecoverySite& AutoRecoverySite();

}  // namespace lumide
