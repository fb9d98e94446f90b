// CQDDatabaseTree: the database view's schema tree, a project-kit tree
// whose items carry the schema item types (database 20, tables 76 ...).
// Fill puts the runner's tree into the window: the root and its groups
// expanded, tables and views collapsed.
#pragma once

#include "lumide/database/model/CQDDbRunner.h"

#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

class CQDDatabaseTree : public CTiTreeCtrl {
public:
    void Fill(const lumide::database::DbTreeItem& root);

private:
    void AddChildren(HTREEITEM parent, const lumide::database::DbTreeItem& item);
};
