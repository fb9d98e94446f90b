// The document windows' bases as the view manager and the open operations
// name them: the frame, the view and the application-definition view
// (base/), and what an open hands a view (QDViewOpenArgs).
#pragma once

#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/CQDMDIView.h"
#include "lumide/views/base/CQDView.h"
