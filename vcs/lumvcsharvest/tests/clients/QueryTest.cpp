// The queries' texts, their refusal of outside text that is not an id,
// the records hsql gives back and the reading of their values.
#include "HarvestFixture.h"

#include "clients/HarvestQueries.h"

namespace lumvcsharvest::test {
namespace {

class QueryTest : public HarvestFixture {};

const std::string kChildrenQuery =
    "SELECT HARITEMS.ITEMOBJID AS ITEMOBJID \r\n"
    ", HARITEMNAME.ITEMNAME AS ITEMNAME \r\n"
    ",\tDECODE (HARITEMS.ITEMTYPE, 0, 'Folder', 1, 'File', 'File') AS ITEMTYPE \r\n"
    ", HARVERSIONS.MAPPEDVERSION AS VERSION \r\n"
    ", HARVERSIONS.VERSIONSTATUS AS VER_STATUS \r\n"
    "FROM HARITEMNAME, HARITEMS, HARVERSIONS \r\n"
    "WHERE HARITEMS.ITEMOBJID = HARVERSIONS.ITEMOBJID \r\n"
    "AND PARENTOBJID = 2 \r\n"
    "AND HARVERSIONS.MAPPEDVERSION = (SELECT MAX(TO_NUMBER(MAPPEDVERSION)) FROM HARVERSIONS \r\n"
    "\t\t\t\t\t\t\t\t\t\tWHERE HARITEMS.ITEMOBJID = HARVERSIONS.ITEMOBJID \r\n"
    "\t\t\t\t\t\t\t\t\t\tAND HARVERSIONS.MAPPEDVERSION IS NOT NULL) \r\n"
    "AND HARITEMNAME.NAMEOBJID = HARVERSIONS.ITEMNAMEID \r\n"
    "; ";

TEST_F(QueryTest, TextsByteForByte)
{
    EXPECT_EQ(FolderChildrenQuery("2").value(), kChildrenQuery);

    std::string files = kChildrenQuery;
    files.insert(files.find("AND HARITEMNAME.NAMEOBJID"), "AND HARITEMS.ITEMTYPE = 1 \r\n");
    EXPECT_EQ(FolderFilesQuery("2", nullptr).value(), files);
    const std::string name = "O'Brien.txt";
    std::string one = files;
    one.insert(one.find("AND HARVERSIONS.MAPPEDVERSION ="), "AND HARITEMNAME.ITEMNAME = 'O''Brien.txt' \r\n");
    EXPECT_EQ(FolderFilesQuery("2", &name).value(), one);

    EXPECT_EQ(FolderIdQuery("1", "it's").value(),
              "SELECT MAX(TO_NUMBER(ITEMOBJID)) \r\nFROM HARITEMS \r\nWHERE PARENTOBJID = 1 \r\n"
              "AND ITEMNAME = 'it''s' \r\nAND ITEMTYPE = 0 \r\n; ");
    EXPECT_EQ(RepositoryRootQuery(" 5 , 7 ").value(),
              "SELECT ITEMOBJID \r\n, ITEMNAME \r\nFROM HARITEMS \r\n"
              "WHERE REPOSITOBJID IN (SELECT HARREPINVIEW.REPOSITOBJID \r\n"
              "\t\tFROM HARREPINVIEW, HARREPOSITORY \r\n"
              "\t\tWHERE HARREPINVIEW.REPOSITOBJID = HARREPOSITORY.REPOSITOBJID \r\n"
              "\t\tAND HARREPINVIEW.VIEWOBJID  IN ( 5 , 7 ) ) \r\nAND ITEMTYPE = 0 \r\nAND PARENTOBJID = 0 \r\n");
}

TEST_F(QueryTest, OnlyDecimalIdsEnterTheSql)
{
    for (const char* id : {"", "1 OR 1=1", "-1", "2; DROP TABLE HARITEMS", "0x10"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(FolderChildrenQuery(id));
        EXPECT_FALSE(FolderFilesQuery(id, nullptr));
        EXPECT_FALSE(FolderIdQuery(id, "app"));
    }
    for (const char* view : {"", "7) OR (1=1", "7,", "7,,8", "7 8"}) {
        SCOPED_TRACE(view);
        EXPECT_FALSE(RepositoryRootQuery(view));
    }
    // A view id from the registry that is not a list of ids runs nothing.
    m_proc->Settings().viewId = "7) OR (1=1";
    m_proc->Settings().repository = "kept";
    m_proc->FindRepositoryRoot();
    EXPECT_EQ(m_proc->Settings().repository, "kept");
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(QueryTest, ThePeerAnswersEachQuery)
{
    Store("INSERT INTO HARITEMS VALUES (6, 2, '\xED\x95\x9C\xEA\xB8\x80.txt', 1, 10);"
          "INSERT INTO HARITEMNAME VALUES (36, 6, '\xED\x95\x9C\xEA\xB8\x80.txt');"
          "INSERT INTO HARVERSIONS (VERSIONOBJID, ITEMOBJID, ITEMNAMEID, MAPPEDVERSION, VERSIONSTATUS, CONTENT) VALUES (105, 6, 36, 2, 'N', 'k');");
    std::vector<std::string> records;
    ASSERT_EQ(m_proc->RunQuery(FolderChildrenQuery("2").value(), records), 1);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], "ITEMOBJID=3\nITEMNAME=main.txt\nITEMTYPE=File\nVERSION=1\nVER_STATUS=N\n");
    EXPECT_EQ(GetRecordValue(records[1], "ITEMTYPE"), "Folder");
    // Written in the Korean code page, read back as the same name.
    EXPECT_EQ(GetRecordValue(records[2], "ITEMNAME"), "\xED\x95\x9C\xEA\xB8\x80.txt");

    const std::string name = "O'Brien.txt";
    records.clear();
    ASSERT_EQ(m_proc->RunQuery(FolderFilesQuery("4", &name).value(), records), 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(GetRecordValue(records[0], "VER_STATUS"), "R");

    EXPECT_EQ(m_proc->GetItemId(2, "sub"), 4);
    m_proc->Settings().repository.clear();
    m_proc->Settings().repId.clear();
    m_proc->FindRepositoryRoot();
    EXPECT_EQ(m_proc->Settings().repository, "Repo");
    EXPECT_EQ(m_proc->Settings().repId, "1");

    // The SQL file is what hsql ran, byte for byte, and no file of the
    // results folder ever holds the password.
    const std::vector<std::string> log = TakeLog();
    ASSERT_FALSE(log.empty());
    const std::string sql = RepositoryRootQuery("7").value();
    EXPECT_EQ(log.back(), LogLine("hsql",
                                  {"-b", "B", "-f", m_results + "/Project.sql", "-eh", m_results + "/Login.qd", "-o",
                                   m_results + "/Result_SQL.qd"},
                                  m_results, &sql));
}

TEST_F(QueryTest, ThePasswordStaysOutOfTheResultFiles)
{
    m_proc->Settings().password = "s3cret-Pw";
    PeerConfig("{\"password\": \"s3cret-Pw\"}");
    std::vector<std::string> records;
    ASSERT_EQ(m_proc->RunQuery(FolderChildrenQuery("2").value(), records), 1);
    EXPECT_EQ(records.size(), 2u);
    for (const char* name : {"Project.sql", "Result.qd", "Result_SQL.qd"})
        EXPECT_EQ(ReadText(m_results + "/" + name).find("s3cret"), std::string::npos) << name;
    EXPECT_EQ(ReadText(m_home + "/peer.log").find("s3cret"), std::string::npos);
}

TEST(RecordTest, ValuesOfARecord)
{
    struct Case {
        const char* record;
        const char* column;
        const char* value;
    } cases[] = {
        {"MAX(TO_NUMBER(ITEMOBJID))=12\n", "ITEMOBJID", "12"},
        {"  VERSION = 12  \n", "VERSION", "12"},
        {"ITEMNAME=a\n", "VERSION", ""},
        {"NOTE=a=b = c\n", "NOTE", "a=b = c"},
        {"VERSION=4", "VERSION", ""},
        {"PLAIN\n", "PLAIN", "PLAIN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRecordValue(c.record, c.column), c.value) << c.record;
}

TEST(RecordTest, RecordsEndAtEmptyLines)
{
    std::vector<std::string> records;
    ReadRecords("A=1\nB=2\n\nA=3\r\n\r\n\n  \nA=4\nB=5\n", records);
    EXPECT_EQ(records, (std::vector<std::string>{"A=1\nB=2\n", "A=3\n"}));
    records.clear();
    ReadRecords("A=1\n\nA=2", records);
    EXPECT_EQ(records, (std::vector<std::string>{"A=1\n"}));
}

}  // namespace
}  // namespace lumvcsharvest::test
