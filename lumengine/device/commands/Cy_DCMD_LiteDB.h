// The local database's device commands: one per connection or statement
// operation the script runs as a command. The script API module builds
// them (the constructors are inline here); Execute runs the operation,
// delivers one record to the platform window and deletes the command.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/device/Cy_DeviceAPIManager.h"
#include "lumengine/device/litedb/Cy_SQLConnection.h"
#include "lumengine/device/litedb/Cy_SQLStatement.h"
#include "lumengine/window/Cy_Window.h"

namespace lumrt {

// What every local database command shares: its window and object.
class Cy_DCMD_LiteDB : public Cy_DeviceAPICommand {
public:
    Cy_DCMD_LiteDB(Cy_Window* window, Cy_DeviceObject* target)
    {
        m_targetWindow = window;
        m_targetObject = target;
    }
};

#define LUM_LITEDB_COMMAND(Name)                                                                   \
    class LUMRT_API Cy_DCMD_##Name : public Cy_DCMD_LiteDB {                                                  \
    public:                                                                                        \
        using Cy_DCMD_LiteDB::Cy_DCMD_LiteDB;                                                      \
        int Execute(int sync) override;                                                            \
    };

LUM_LITEDB_COMMAND(LiteDBConnection_Begin)
LUM_LITEDB_COMMAND(LiteDBConnection_Close)
LUM_LITEDB_COMMAND(LiteDBConnection_Commit)
LUM_LITEDB_COMMAND(LiteDBConnection_IsConnected)
LUM_LITEDB_COMMAND(LiteDBConnection_Rollback)
LUM_LITEDB_COMMAND(LiteDBStatement_Close)

#undef LUM_LITEDB_COMMAND

// The statement's text and sets are taken when the command is made, on
// the script thread, so changes the script makes while it waits are not
// what it runs.
#define LUM_LITEDB_EXECUTE(Name)                                                                   \
    class LUMRT_API Cy_DCMD_##Name : public Cy_DCMD_LiteDB {                                        \
    public:                                                                                        \
        Cy_DCMD_##Name(Cy_Window* window, Cy_SQLStatement* statement) : Cy_DCMD_LiteDB(window, statement) \
        {                                                                                          \
            if (statement)                                                                         \
                m_snapshot = statement->TakeSnapshot();                                            \
        }                                                                                          \
        int Execute(int sync) override;                                                            \
        Cy_SQLStatement::Snapshot m_snapshot;                                                      \
    };

LUM_LITEDB_EXECUTE(LiteDBStatement_ExecuteQuery)
LUM_LITEDB_EXECUTE(LiteDBStatement_ExecuteUpdate)

#undef LUM_LITEDB_EXECUTE

class LUMRT_API Cy_DCMD_LiteDBConnection_Open : public Cy_DCMD_LiteDB {
public:
    Cy_DCMD_LiteDBConnection_Open(Cy_Window* window, Cy_DeviceObject* target, const Cy_XString& datasource,
                                  int openflag)
        : Cy_DCMD_LiteDB(window, target), m_datasource(datasource), m_openflag(openflag)
    {
    }
    int Execute(int sync) override;

    Cy_XString m_datasource;
    int m_openflag;
};

}  // namespace lumrt
