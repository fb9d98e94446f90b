// The engine object kinds of EngineKinds.h.
#include "lumide/project/pane/EngineKinds.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumsqlite/Cy_SQLConnection.h"
#include "lumsqlite/Cy_SQLStatement.h"

namespace lumide::project {

// Answers what kind of engine object the pane holds by asking whether it derives from a given
// class, so subclasses count too; null gives false, and IsDatabaseObject extends
// IsDatabaseConnection with the statement classes.
bool IsDatabaseConnection(const Cy_Object* engine)
{
    return engine && (engine->IsDerivedFrom(Cy_SQLConnection::_TypeCode()) ||
                      engine->IsDerivedFrom("LiteDBConnection"));
}

bool IsDatabaseObject(const Cy_Object* engine)
{
    return IsDatabaseConnection(engine) ||
           (engine && (engine->IsDerivedFrom(Cy_SQLStatement::_TypeCode()) || engine->IsDerivedFrom("LiteDBStatement")));
}

bool IsFormObject(const Cy_Object* engine)
{
    return engine && engine->IsDerivedFrom(Cy_FormBase::_TypeCode());
}

}  // namespace lumide::project
