// The kinds of engine object the project pane's menus and enable tests
// ask about: database connections and statements (the engine's own, by
// type code, or the local database's script classes, by name) and forms.
#pragma once

class Cy_Object;

namespace lumide::project {

bool IsDatabaseConnection(const Cy_Object* engine);
// A connection or a statement.
bool IsDatabaseObject(const Cy_Object* engine);
bool IsFormObject(const Cy_Object* engine);

}  // namespace lumide::project
