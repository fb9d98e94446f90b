// The database view joined to the shell: template 380 makes CDatabaseView,
// whose site (DatabaseViewSite.h) answers from the main frame: the output
// pane and the design-time engine's error road, the IDE's image list 2,
// the message box, the command-bar pop-up and the project pane's
// connection item. The program calls InstallDatabaseAndPanes once before
// the application starts; it also registers the "Query Editor" (3919)
// and "Query Result" (3920) panes and the two find-result panes (3906,
// 3907).
#pragma once

class CBarImageView;
class CBarQuery;
class CQDView;

namespace lumide {

namespace database {
class DatabaseViewSite;
}
namespace project {
class PropertyEditHost;
}

void InstallDatabaseAndPanes();
// The database views' site over the main frame, which the assembled view
// host answers.
database::DatabaseViewSite& FrameDatabaseViewSite();
// The frame's query pane (3919), null while it has none.
CBarQuery* FrameQueryPane();
// The frame's image pane (3916), made first with make; null without one.
CBarImageView* FrameImagePane(bool make);
// A project closes: the query pane disabled, the result and image panes
// emptied.
void DatabasePanesProjectClosing();
// The query pane follows the view that became active (null: none).
void QueryPaneFollowView(CQDView* view);
// The project pane's property edits as the panes hear them: an edited
// statement is shown again by the query pane when it shows it.
project::PropertyEditHost& FramePropertyEditHost();
// Puts the default back (the tests' undo).
void RemoveDatabaseAndPanes();

}  // namespace lumide
