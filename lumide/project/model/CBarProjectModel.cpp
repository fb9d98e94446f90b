// CBarProjectModel's making: over a tree of its own or the pane's, with
// its parts over the same tree.
#include "lumide/project/model/CBarProjectModel.h"

namespace lumide::project {

CBarProjectModel::CBarProjectModel() : m_ownTree(std::make_unique<CQDFilterTreeModel>()), m_tree(*m_ownTree) {}

CBarProjectModel::CBarProjectModel(CQDFilterTreeModel& tree) : m_tree(tree) {}

} // namespace lumide::project
