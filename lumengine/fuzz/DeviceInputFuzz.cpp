// Hunts for crashes, over-reads, hangs and silent failures in what scripts
// hand the device objects: parameter types and values bound into a
// statement, file names resolved and checked, list patterns and options,
// and line reads over any bytes with any delimiter. Every failure must
// leave its error code set; nothing may succeed with a result it did not
// produce.
#include "lumengine/device/file/Cy_VirtualFile.h"
#include "lumengine/device/litedb/Cy_SQLStatement.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace lumrt;

class AllowUnder : public Cy_DeviceAccessHost {
public:
    explicit AllowUnder(std::string root) : m_root(std::move(root)) {}
    int ConvertRealPath(const Cy_XString& path, Cy_XString& out) override
    {
        out = path;
        return 0;
    }
    int CheckFileAccess(const Cy_XString& path) override
    {
        const std::string text = path.ToUtf8String();
        return text.rfind(m_root, 0) == 0 ? 0 : -1;
    }

private:
    std::string m_root;
};

struct World {
    std::string root = "/tmp/lumfuzz_device_" + std::to_string(getpid());
    AllowUnder host{root};
    Cy_ObjectPtrT<Cy_SQLConnection> connection{new Cy_SQLConnection};
    Cy_ObjectPtrT<Cy_SQLStatement> statement{new Cy_SQLStatement};
    World()
    {
        std::system(("mkdir -p '" + root + "/list/sub'").c_str());
        std::ofstream(root + "/list/a.txt") << "x";
        connection->SetAccessHost(&host);
        int ok = 0;
        Cy_XString path;
        path.SetUtf8((root + "/f.db").c_str());
        connection->method_open(path, 1, ok);
        if (!ok)
            std::abort();
        statement->set_sqlconnection(connection.Get());
        statement->set_query(u"CREATE TABLE IF NOT EXISTS t (v)");
        int64_t changes = 0;
        statement->method_executeUpdate(changes, ok);
    }
};

std::vector<std::string> Split(const uint8_t* data, size_t size)
{
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back().push_back(static_cast<char>(data[i]));
    }
    while (parts.size() < 5)
        parts.emplace_back();
    return parts;
}

Cy_XString Text(const std::string& bytes)
{
    Cy_XString text;
    text.SetUtf8(bytes.data(), static_cast<int32_t>(bytes.size()));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static World world;
    const std::vector<std::string> parts = Split(data, size);

    // Parameters: any type and value bound, then a query that reads them.
    Cy_SQLStatement& statement = *world.statement;
    statement.InitSQLParameters();
    const int set = statement.AddSQLParameters();
    statement.set_parameter(Text(parts[2]), Text(parts[0]), Text(parts[1]), set);
    statement.set_parameter(u"v", Text(parts[0]), Text(parts[1]), set);
    statement.set_query(u"SELECT :v AS v, typeof(:v) AS k");
    int ok = 0;
    const Cy_Buffer text = statement.method_executeQuery(ok);
    if (ok ? text.IsEmpty() || text.GetData()[0] != '{' : statement.get_errorcode() != Cy_SQLStatement::kErrQuery)
        std::abort();
    // The SQL text itself from the input: it either runs or reports.
    statement.set_query(Text(parts[1]));
    int64_t changes = 0;
    statement.method_executeUpdate(changes, ok);
    if (!ok && statement.get_errorcode() != Cy_SQLStatement::kErrUpdate)
        std::abort();
    int begun = 0;
    world.connection->method_rollback(begun);

    // Names: resolved and checked; a list of the fuzz folder by pattern.
    Cy_ObjectPtrT<Cy_VirtualFile> file(new Cy_VirtualFile);
    file->SetAccessHost(&world.host);
    int exists = 0;
    if (file->IsExist(Text(world.root + "/" + parts[2]), exists) != 0) {
        int code = 0;
        Cy_XString message;
        file->GetError(code, message);
        if (code != Cy_VirtualFile::kErrPermission)
            std::abort();
    }
    Cy_XString list;
    const int options = parts[4].empty() ? 0 : static_cast<unsigned char>(parts[4][0]);
    file->GetFileList(Text(world.root + "/list"), Text(parts[3]), options, list);

    // Line reads over the input's bytes with the input's delimiter.
    const std::string lines = world.root + "/lines.txt";
    std::ofstream(lines, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (file->Open(Text(lines), 1, ok) == 0 && ok) {
        Cy_XString line;
        for (int i = 0; i <= static_cast<int>(size) + 1; ++i)
            if (file->ReadLine(Text(parts[3]), u"", line) != 0)
                std::abort();
        file->Close(ok);
    }
    return 0;
}
