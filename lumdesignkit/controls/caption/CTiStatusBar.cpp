// CTiStatusBar (CTiStatusBar.h).
#include "lumdesignkit/controls/caption/CTiStatusBar.h"

// Gives CTiStatusBar its run-time class data; its behaviour stays CXTPStatusBar's.
LUM_IMPLEMENT_DYNAMIC(CTiStatusBar, CXTPStatusBar)
