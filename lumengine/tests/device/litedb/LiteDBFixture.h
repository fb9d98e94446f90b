// The local database tests' fixture: a temporary folder, an access host
// that allows one folder below it and refuses the rest, synchronous
// helpers over the connection and statement, and python3's sqlite3 and
// json as the oracle that reads what was stored and parses what came back.
#pragma once

#include "lumengine/device/litedb/Cy_SQLConnection.h"
#include "lumengine/device/litedb/Cy_SQLStatement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace lumrt {

class LiteDBTestHost : public Cy_DeviceAccessHost {
public:
    int ConvertRealPath(const Cy_XString& path, Cy_XString& out) override
    {
        out = path;
        return 0;
    }
    int CheckFileAccess(const Cy_XString& resolvedPath) override
    {
        checked = resolvedPath.ToUtf8String();
        const bool folderItself = checked + "/" == allowed;
        return folderItself || checked.rfind(allowed, 0) == 0 ? 0 : -1;
    }
    std::string allowed;
    std::string checked;
};

class LiteDBTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumlitedbXXXXXX";
        root = mkdtemp(pattern);
        allowed = root + "/allowed";
        ASSERT_EQ(std::system(("mkdir -p '" + allowed + "' '" + root + "/denied'").c_str()), 0);
        host.allowed = allowed + "/";
        connection = new Cy_SQLConnection;
        connection->SetAccessHost(&host);
        statement = new Cy_SQLStatement;
        statement->set_sqlconnection(connection.Get());
    }
    void TearDown() override
    {
        statement.Reset();
        connection.Reset();
        (void)std::system(("rm -rf '" + root + "'").c_str());
    }

    static Cy_XString X(const std::string& utf8)
    {
        Cy_XString text;
        text.SetUtf8(utf8.c_str(), static_cast<int32_t>(utf8.size()));
        return text;
    }

    int Open(const std::string& path, int openflag = 1)
    {
        int ok = -1;
        EXPECT_EQ(connection->method_open(X(path), openflag, ok), 0);
        return ok;
    }
    std::string Query(const std::string& sql, int* okOut = nullptr)
    {
        statement->set_query(X(sql));
        int ok = -1;
        Cy_Buffer text = statement->method_executeQuery(ok);
        if (okOut)
            *okOut = ok;
        return std::string(reinterpret_cast<const char*>(text.GetData()), static_cast<size_t>(text.GetLength()));
    }
    int Update(const std::string& sql, int64_t* changesOut = nullptr)
    {
        statement->set_query(X(sql));
        int64_t changes = -1;
        int ok = -1;
        EXPECT_EQ(statement->method_executeUpdate(changes, ok), 0);
        if (changesOut)
            *changesOut = changes;
        return ok;
    }

    // Runs python3 with the script and the arguments; its standard output.
    static std::string Python(const std::string& script, const std::string& args)
    {
        const std::string file = "/tmp/lumlitedb_oracle_" + std::to_string(getpid()) + ".py";
        std::ofstream(file) << script;
        std::string out;
        if (FILE* pipe = popen(("python3 '" + file + "' " + args).c_str(), "r")) {
            char block[4096];
            for (size_t n; (n = fread(block, 1, sizeof block, pipe)) > 0;)
                out.append(block, n);
            pclose(pipe);
        }
        std::remove(file.c_str());
        return out;
    }
    // The rows of sql in db as python prints them, one repr per line.
    static std::string Oracle(const std::string& db, const std::string& sql)
    {
        return Python("import sqlite3,sys\nc=sqlite3.connect(sys.argv[1])\n"
                      "for r in c.execute(sys.argv[2]): print(repr(r))\n",
                      "'" + db + "' \"" + sql + "\"");
    }
    // "ok" when json.loads takes text.
    static std::string JsonCheck(const std::string& text)
    {
        const std::string file = "/tmp/lumlitedb_json_" + std::to_string(getpid()) + ".txt";
        std::ofstream(file, std::ios::binary) << text;
        std::string out = Python("import json,sys\njson.loads(open(sys.argv[1],encoding='utf-8').read())\nprint('ok')\n",
                                 "'" + file + "'");
        std::remove(file.c_str());
        return out;
    }

    std::string root;
    std::string allowed;
    LiteDBTestHost host;
    Cy_ObjectPtrT<Cy_SQLConnection> connection;
    Cy_ObjectPtrT<Cy_SQLStatement> statement;
};

}  // namespace lumrt
