// Dataset binding joined to the main frame: the property pane's rows
// (their type codes and column lists) and pseudo state, the default
// screen's global datasets and the project explorer's tree, read from the
// frame at each ask. The inner-binding dialog, the bind item editor and
// the animation trigger dialog are left empty until the IDE has them, so
// those asks answer as cancelled.
#pragma once

#include "lumide/formdesigner/bindings/DatasetBinding.h"

namespace lumide {

void FillBindingSite(formbindings::BindingSite& site);
// Every member cleared again.
void ClearBindingSite(formbindings::BindingSite& site);

}  // namespace lumide
