// The query pane's tables: dialog 413 (the editor's placeholder 1912 over
// the whole pane), toolbar 421, accelerators 423 and the toolbar's texts.
#pragma once

namespace lumide {

void RegisterQueryPaneResources();

}  // namespace lumide
