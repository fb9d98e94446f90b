// A client run: its exit codes, the failure box, and the login check.
#include "HarvestFixture.h"

#include "platform/window/MessageBox.h"

namespace lumvcsharvest::test {
namespace {

class RunTest : public HarvestFixture {};

TEST_F(RunTest, ExitCodesAndTheFailureBox)
{
    const HarvestCommand line("hco %s -b \"%s\" -usr %s -pw %s -vp \"%s\" -cp \"%s\"",
                              {Items({"main.txt"}), Value("B"), UserField("u"), PasswordField("p"),
                               Value("Repo\\app"), Value(m_project)});
    for (int code : {0, 3}) {
        PeerConfig("{\"exit\": {\"hco\": " + std::to_string(code) + "}}");
        std::string out;
        EXPECT_EQ(m_proc->RunTool(line, out), 1);
        EXPECT_TRUE(m_ui.shown.empty()) << code;
    }
    PeerConfig("{\"exit\": {\"hco\": 5}}");
    std::string out;
    EXPECT_EQ(m_proc->RunTool(line, out), 1);
    ASSERT_EQ(m_ui.shown.size(), 1u);
    EXPECT_EQ(m_ui.shown[0].text, "\"hco \"main.txt\"  -b \"B\" -usr u -pw ******** -vp \"Repo\\app\" -cp \"" +
                                      m_project + "\"\":\nreturn [5]");
    EXPECT_EQ(m_ui.shown[0].caption, "");

    m_ui.shown.clear();
    PeerConfig("{\"failed\": [\"hco\"]}");
    out.clear();
    EXPECT_EQ(m_proc->RunTool(line, out), 1);
    ASSERT_EQ(m_ui.shown.size(), 1u);
    EXPECT_EQ(m_ui.shown[0].text, "EProcess Execute failed");
    EXPECT_EQ(m_ui.shown[0].caption, "Failed");
    EXPECT_EQ(m_ui.shown[0].style, unsigned(MB_ICONERROR));
}

// The console's text past its first 4096 bytes is cut from the shown
// text (a failure named there shows no box), while a query's records are
// read whole however long their file.
TEST_F(RunTest, ALongResultFile)
{
    const HarvestCommand line("hco %s -b \"%s\" -usr %s -pw %s -vp \"%s\" -cp \"%s\"",
                              {Items({"main.txt"}), Value("B"), UserField("u"), PasswordField("p"),
                               Value("Repo\\app"), Value(m_project)});
    PeerConfig("{\"print\": {\"hco\": \"" + std::string(4095, 'x') + "yz Process Execute failed\"}}");
    std::string out;
    EXPECT_EQ(m_proc->RunTool(line, out), 1);
    EXPECT_TRUE(m_ui.shown.empty());
    EXPECT_EQ(m_proc->ReadResultFile(), std::string(4095, 'x') + "y");

    std::string rows;
    for (int id = 100; id < 400; ++id)
        rows += std::string(rows.empty() ? "" : ", ") + "(" + std::to_string(id) + ", 4, 'file " +
                std::to_string(id) + ".txt', 1, 10)";
    Store("INSERT INTO HARITEMS VALUES " + rows + ";");
    std::vector<std::string> records;
    ASSERT_EQ(m_proc->RunQuery("SELECT ITEMOBJID, ITEMNAME FROM HARITEMS WHERE PARENTOBJID = 4 "
                               "ORDER BY ITEMOBJID; ",
                               records),
              1);
    ASSERT_EQ(records.size(), 301u);
    EXPECT_EQ(records.back(), "ITEMOBJID=399\nITEMNAME=file 399.txt\n");
}

TEST_F(RunTest, LoginAnswers)
{
    struct Case {
        const char* login;
        int result;
        const char* message;
    } cases[] = {
        {"ok", 1, nullptr},
        {"incorrect", 0, "Incorrect login."},
        {"noresponse", 0, "No response from server"},
        {"both", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        m_ui.shown.clear();
        PeerConfig(std::string("{\"login\": \"") + c.login + "\"}");
        EXPECT_EQ(m_proc->CheckLogin(), c.result);
        if (!c.message) {
            EXPECT_TRUE(m_ui.shown.empty());
            continue;
        }
        ASSERT_EQ(m_ui.shown.size(), 1u);
        EXPECT_EQ(m_ui.shown[0].text, c.message);
        EXPECT_EQ(m_ui.shown[0].caption, "");
        EXPECT_EQ(m_ui.shown[0].style, unsigned(MB_ICONEXCLAMATION));
    }
    // A wrong password is the broker's "Incorrect login.".
    m_ui.shown.clear();
    PeerConfig("{}");
    m_proc->Settings().password = "wrong";
    EXPECT_EQ(m_proc->CheckLogin(), 0);
    ASSERT_EQ(m_ui.shown.size(), 1u);
    EXPECT_EQ(m_ui.shown[0].text, "Incorrect login.");
}

TEST_F(RunTest, AClientThatCannotStart)
{
    m_proc->SetHarvestHome(m_scratch + "/nowhere");
    EXPECT_EQ(m_proc->CheckLogin(), 0);
    std::string out;
    EXPECT_EQ(m_proc->CheckOutItems({"main.txt"}, "Repo\\app", m_project, true, out), 0);
    std::vector<std::string> records;
    EXPECT_EQ(m_proc->RunQuery("SELECT 1; ", records), 0);
    EXPECT_TRUE(m_ui.shown.empty());
}

}  // namespace
}  // namespace lumvcsharvest::test
