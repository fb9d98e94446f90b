// A device command's result on its way to the script: the delivery at the
// end of every Execute (code 0x702 to the application's platform window,
// sent when the command ran synchronously, posted otherwise) and the
// window side, which hands the record to the dispatcher of its object
// kind on the UI and script thread.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/device/Cy_DeviceAPIEventInfo.h"

#include <functional>

namespace lumrt {

class Cy_Window;
class Cy_WndMsgParam;

// Delivers record (which may be null: a message that carries no result)
// for target to window; sync non-zero sends, else posts. The record is
// released here in every case; 0, or -1 when the window refused it (the
// callback then never runs).
int CyDeliverDeviceResult(Cy_Window* window, Cy_DeviceObject* target, Cy_DeveiceAPIEventInfo* record, int sync);

// The platform window's part for code 0x702: calls the dispatcher of the
// record's object kind when both the target and the record are there.
int CyDispatchDeviceResult(const Cy_WndMsgParam& p1, const Cy_WndMsgParam& p2);

// Runs work on window's thread: at once when that is the calling thread,
// else through a message the caller waits on. 0, or -1 when the window
// could not take it (work did not run).
LUMRT_API int CyRunOnWindowThread(Cy_Window* window, const std::function<void()>& work);

// The dispatchers, each the script call of one object kind's record; the
// callback's answer as an integer (0 when nothing was called).
int CyFireLiteDBCallback(Cy_DeveiceAPIEventInfo* info);
int CyFireVirtualFileCallback(Cy_DeveiceAPIEventInfo* info);
int CyFireFileDialogCallback(Cy_DeveiceAPIEventInfo* info);

}  // namespace lumrt
