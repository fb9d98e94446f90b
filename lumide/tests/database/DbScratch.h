// What the database tools' tests share: a scratch database made and read
// back by the sqlite3 shell, connections of both families over it, and an
// output that keeps the lines and raised errors as texts.
#pragma once

#include "lumide/database/model/CQDDbReport.h"
#include "lumsqlite/tests/SqliteTestDir.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBConnection.h"
#include "lumsqlite/Cy_SQLConnection.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace database_test {

// Lines as the output pane shows them ("[Error:] " before an error line);
// raised errors as "code module step arg,arg".
class RecordingOutput : public lumide::database::DbOutput {
public:
    void AddLine(int kind, const std::string& text) override
    {
        lines.push_back((kind == lumide::database::kLineError ? "[Error:] " : "") + text);
    }
    void RaiseSystemError(int32_t code, const Cy_Object*, const char* module, int step,
                          const std::vector<std::string>& args) override
    {
        std::string line = std::to_string(code) + " " + module + " " + std::to_string(step);
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? "," : " ") + args[i];
        raised.push_back(line);
    }
    std::vector<std::string> lines;
    std::vector<std::string> raised;
};

class DbScratch : public SqliteTestDir {
protected:
    // The scratch folder is the documents folder, where the device
    // connection may open a script's file.
    void SetUp() override
    {
        SqliteTestDir::SetUp();
        ::setenv("XDG_DOCUMENTS_DIR", m_dir.c_str(), 1);
    }
    void TearDown() override
    {
        CySetDesignMode(0);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        SqliteTestDir::TearDown();
    }
    // The scratch database made by the shell from sql.
    void Make(const std::string& sql)
    {
        m_path = PathOf("db.sqlite");
        Shell(m_path, sql);
    }
    std::string Read(const std::string& sql) const { return Shell(m_path, sql); }

    // A closed connection of the family over the scratch database.
    Cy_ObjectPtr Connection(bool device)
    {
        if (!device) {
            Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
            connection->SetDataSource(Cy_XString(m_path.c_str()));
            return Cy_ObjectPtr(connection.Get());
        }
        // The device connection runs its calls at once in design mode.
        CySetDesignMode(1);
        auto* classObject = Cy_AsyncLiteDBConnection::GetClassObject();
        Cy_ObjectPtr object(classObject->CreateInstanceObject());
        EXPECT_NE(dynamic_cast<Cy_AsyncLiteDBConnection*>(object.Get()), nullptr);
        if (object)
            object->SetProperty(Cy_XString("datasource"), Cy_Variant(Cy_XString(m_path.c_str())));
        return object;
    }

    std::string m_path;
    RecordingOutput m_output;
};

}  // namespace database_test
