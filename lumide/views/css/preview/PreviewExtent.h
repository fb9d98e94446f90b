// PreviewExtent: how a size from the preview template ("45%", "120")
// becomes a span centred in the preview form. The CSS view's preview sizes
// every shown component this way; the text comes from a template the user
// may edit, so anything it does not understand leaves the default span.
#pragma once

#include "lumstrings/strings/CString.h"

namespace lumide::css {

// Centres a size read from `value` in `total`: start = total/2 - size/2,
// end = start + size (integer halves, toward zero). A value of fewer than
// two characters, or a negative one, is ignored and leaves start and end
// as they were; false then.
bool ApplyPreviewExtent(const CString& value, int total, int& start, int& end);

}  // namespace lumide::css
