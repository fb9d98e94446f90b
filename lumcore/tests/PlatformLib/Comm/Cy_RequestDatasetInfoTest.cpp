// Transaction requests: the lists a script writes, the named values and the
// exact bytes of the three request envelopes.
#include "lumcore/PlatformLib/Comm/Cy_RequestDatasetInfo.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Bytes(const Cy_Buffer& buffer)
{
    // The length is passed along because binary bodies may hold zero bytes, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

// Google Test builds a new fixture for each test, so variables and cells set in one test do not
// reach the next. The context list reached through CyGetApp is outside the fixture and has to be
// tidied by the test that uses it.
class RequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        global->SetADLUrl(Cy_XString("http://h/app/start.xadl"));
        dataset->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0);
        const int row = dataset->AppendRow(CY_ROWTYPE_NORMAL);
        // The ampersand gives the XML writer something to escape.
        dataset->SetColumn(row, 0, Cy_Variant(Cy_XString("a&b")));
        // Requests here are made without a form, so the "ds" of an input list is found in this
        // global list.
        ASSERT_GE(global->GetGlobalVariableContext()->GetDatasetList().Add("ds", dataset.Get()), 0);
    }
    void TearDown() override { global->Close(); }

    // Builds a synchronous request that is expected to initialise; dataType 0 gives XML, 1 binary
    // and 2 SSV. The check does not stop the test, since a function that returns a value cannot
    // use ASSERT, and the request comes back even after a failure. Tests of refused input
    // therefore call InitTransaction themselves.
    Cy_RequestDatasetInfoPtr Transaction(const char* input, const char* output, const char* arguments,
                                         int dataType = 0, const char* url = "svc/list")
    {
        Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
        Cy_Service* service = nullptr;
        EXPECT_EQ(request->InitTransaction(global.Get(), nullptr, Cy_XString("t1"), Cy_XString(url),
                                           Cy_XString(input), Cy_XString(output), Cy_XString(arguments),
                                           Cy_XString("cb"), service, 0, dataType),
                  0);
        return request;
    }

    // The copy sent under a server id, in the form it is sent.
    std::string DatasetXml(const Cy_RequestDatasetInfo& request, int index)
    {
        Cy_XString text;
        // The input map and the row selectors run in parallel: the selector at an index belongs to
        // the copy at that index.
        static_cast<const Cy_Dataset*>(request.GetInputMap().GetAt(index))
            ->SaveXml(text, request.GetRowSelectors()[size_t(index)], 1);
        return text.GetString();
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal};
    Cy_ObjectPtrT<Cy_NormalDataset> dataset{new Cy_NormalDataset};
};

}  // namespace

TEST_F(RequestTest, XmlEnvelopeOfOneParameterIsExact)
{
    Cy_RequestDatasetInfoPtr request = Transaction("", "", "a=1");
    EXPECT_EQ(request->GetFullUrl(), "http://h/app/svc/list");
    // One parameter is enough to count as a body, with no dataset in the request.
    EXPECT_EQ(request->HasBody(), 1);
    Cy_Buffer body;
    ASSERT_EQ(request->MakeRequestBody(body), 0);
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Root>\r\n\t<Parameters>\r\n"
        "\t\t<Parameter id=\"a\" type=\"STRING\">1</Parameter>\r\n\t</Parameters>\r\n</Root>\r\n";
    // Checks the literal itself, line by line with its line ends: 40 + 8 + 15 + 49 + 16 + 9 = 137.
    EXPECT_EQ(expected.size(), 137u);
    EXPECT_EQ(Bytes(body), expected);

    // Nothing to send still writes the Parameters element; an empty value
    // closes itself and keeps its type; values are escaped.
    Cy_RequestDatasetInfoPtr empty = Transaction("", "", "");
    // HasBody tells whether there is something to send, not whether a body can be written: it is 0
    // here, yet MakeRequestBody succeeds.
    EXPECT_EQ(empty->HasBody(), 0);
    // The buffer still holds the 137 bytes of the first request, so the exact comparison also
    // shows that the old content is replaced and not added to.
    ASSERT_EQ(empty->MakeRequestBody(body), 0);
    EXPECT_EQ(Bytes(body), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Root>\r\n\t<Parameters>\r\n"
                           "\t</Parameters>\r\n</Root>\r\n");
    // The bare blank makes two items: "e", which has no "=" and so gets an empty value, and "x"
    // with the value "<&>".
    Cy_RequestDatasetInfoPtr escaped = Transaction("", "", "e x=<&>");
    ASSERT_EQ(escaped->MakeRequestBody(body), 0);
    EXPECT_NE(Bytes(body).find("\t\t<Parameter id=\"e\" type=\"STRING\"/>\r\n"), std::string::npos);
    EXPECT_NE(Bytes(body).find("<Parameter id=\"x\" type=\"STRING\">&lt;&amp;&gt;</Parameter>"),
              std::string::npos);
}

TEST_F(RequestTest, ArgumentsSplitAtUnescapedBlanksAndFirstValueWins)
{
    // After the compiler has halved the backslashes there are five items. An escaped blank or "="
    // stays in the name, giving "a b" and "f=g"; "d=x=y" keeps only "x", the text up to the second
    // bare "="; the double blank makes no empty item; and the second "a b" is dropped because the
    // name is taken. Four parameters are left.
    Cy_RequestDatasetInfoPtr request = Transaction("", "", "a\\ b=1 c d=x=y  a\\ b=2 f\\=g=3");
    const Cy_VariableArray& parameters = request->GetParameters();
    struct Row {
        const char* name;
        const char* value;
    } const rows[] = {{"a b", "1"}, {"c", ""}, {"d", "x"}, {"f=g", "3"}};
    ASSERT_EQ(parameters.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(parameters.GetAt(i)->name, rows[i].name);
        EXPECT_EQ(parameters.GetAt(i)->value.ToString(), rows[i].value) << rows[i].name;
    }
}

TEST_F(RequestTest, NamesWithLineBreaksAreRefused)
{
    // Besides CR and LF, the bytes 0x1e and 0x1f are refused, as they end records and units in the
    // SSV envelope. One bad name refuses the whole request, even after a good item such as "ok=1".
    // The last literal is in two pieces because "\x1fb" would be read as one longer hex escape.
    for (const char* arguments : {"a\rb=1", "a\nb=1", "ok=1 x\r\n=2", "a\x1e b=1", "a\x1f" "b=1"}) {
        Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
        Cy_Service* service = nullptr;
        EXPECT_EQ(request->InitTransaction(global.Get(), nullptr, Cy_XString("t1"), Cy_XString("svc/list"),
                                           Cy_XString(), Cy_XString(), Cy_XString(arguments), Cy_XString("cb"),
                                           service, 0, 0),
                  -1)
            << arguments;
    }
    // In a value they are plain text.
    EXPECT_EQ(Transaction("", "", "a=x\ny")->GetParameters().GetCount(), 1);
}

TEST_F(RequestTest, SharedGlobalVariablesGoFirstAndWin)
{
    // The last argument, 1, makes the variable a shared one, which requests send without the
    // script naming it.
    ASSERT_GE(global->GetGlobalVariableContext()->SetVariable(Cy_XString("session"), Cy_XString("s1"), 1), 0);
    Cy_RequestDatasetInfoPtr request = Transaction("", "", "session=mine other=2");
    const Cy_VariableArray& parameters = request->GetParameters();
    // Three values compete for two places: the shared "session" is entered first, so the script's
    // "session=mine" finds its name taken, and "other" follows.
    ASSERT_EQ(parameters.GetCount(), 2);
    EXPECT_EQ(parameters.GetAt(0)->name, "session");
    EXPECT_EQ(parameters.GetAt(0)->value.ToString(), "s1");
}

// A shared global is the application's session with its own server: a
// request to any other host, trusted or not, goes without it.
TEST_F(RequestTest, SharedGlobalVariablesGoOnlyToTheApplicationsOwnHost)
{
    ASSERT_GE(global->GetGlobalVariableContext()->SetVariable(Cy_XString("session"), Cy_XString("s1"), 1), 0);
    // The third row differs from the definition only in its port. The last row's host merely
    // begins with "h", so comparing the start of the address would not be enough.
    const struct {
        const char* url;
        int shared;
    } rows[] = {
        {"svc/list", 1},
        {"http://h/other", 1},
        {"http://h:8080/other", 0},
        {"http://evil.com/svc", 0},
        {"http://h.evil.com/svc", 0},
    };
    for (const auto& row : rows) {
        Cy_RequestDatasetInfoPtr request = Transaction("", "", "a=1", 0, row.url);
        const Cy_VariableArray& parameters = request->GetParameters();
        // The script's own "a=1" goes to every host, so the count is 2 with the session and 1
        // without it.
        EXPECT_EQ(parameters.GetCount(), 1 + row.shared) << row.url;
        EXPECT_EQ(parameters.Lookup("session") != nullptr, row.shared == 1) << row.url;
    }
}

// Only the definition's own origin: not the type definition's service on
// another host, nor this machine under its other name, though both count
// as the application's own for loading. The cookie bridge draws the same
// line.
TEST_F(RequestTest, SharedGlobalVariablesGoOnlyToTheDefinitionsOrigin)
{
    static constexpr const char* kTypeDefinition = "http://127.0.0.1:8000/app/td.xml";
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> context(new Cy_TypeDefinitionContext);
    context->SetName(kTypeDefinition);
    // The same string names the context, keys it in the application's list and is given to the
    // global below; that is how the global finds the services.
    ASSERT_GE(CyGetApp()->GetContextList().Add(kTypeDefinition, context.Get()), 0);
    constexpr char kServices[] = "<Services><Service prefixid=\"Data\" type=\"JSP\" "
                                 "url=\"http://data.example.org:8080/svc?f=\"/></Services>";
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    // The size counts the closing zero of the literal, which is not part of the XML.
    ASSERT_TRUE(doc->LoadXML(kServices, int(sizeof kServices - 1)));
    ASSERT_EQ(context->LoadServices(Cy_XmlNode(doc->GetRootNode()), global.Get()), 0);
    global->SetTypeDefinitionName(Cy_XString(kTypeDefinition));
    // Replaces the address from SetUp, and has to come before the requests, which settle their
    // address and parameters while they are initialised.
    global->SetADLUrl(Cy_XString("http://127.0.0.1:8000/app/start.xadl"));
    ASSERT_GE(global->GetGlobalVariableContext()->SetVariable(Cy_XString("session"), Cy_XString("s1"), 1), 0);
    // The two columns part in the middle rows. "Data::list" goes through the service prefix to
    // data.example.org:8080, "localhost" is another name for the same machine, and "https" changes
    // only the scheme; all three pass CheckValidDomain but go without the session. The last row
    // fails both.
    const struct {
        const char* url;
        int own;     // CheckValidDomain
        int shared;  // the session goes along
    } rows[] = {
        {"svc/list", 1, 1},
        {"http://127.0.0.1:8000/other", 1, 1},
        {"Data::list", 1, 0},
        {"http://localhost:8000/svc", 1, 0},
        {"https://127.0.0.1:8000/svc", 1, 0},
        {"http://127.0.0.2:8000/svc", 0, 0},
    };
    for (const auto& row : rows) {
        Cy_RequestDatasetInfoPtr request = Transaction("", "", "a=1", 0, row.url);
        // The check is given the resolved address, since "svc/list" and "Data::list" name no host
        // of their own.
        EXPECT_EQ(global->CheckValidDomain(request->GetFullUrl()), row.own) << row.url;
        EXPECT_EQ(request->GetParameters().Lookup("session") != nullptr, row.shared == 1) << row.url;
    }
    // The application's list outlives this test, so the context is taken out by hand.
    CyGetApp()->GetContextList().Remove(kTypeDefinition);
}

TEST_F(RequestTest, InputItemsSendNamedCopiesWithTheirRowSelectors)
{
    // Of the seven input items four give a copy. "missing" names a dataset that does not exist,
    // and "bad" and "ds" have no "="; these are passed over without failing the request.
    Cy_RequestDatasetInfoPtr request =
        Transaction("in=ds:U all=ds:a cur=ds:x plain=ds missing=nods bad ds", "ds=out", "");
    const Cy_ObjectHashArray& map = request->GetInputMap();
    ASSERT_EQ(map.GetCount(), 4);
    const char* const names[] = {"in", "all", "cur", "plain"};
    for (int i = 0; i < 4; ++i) {
        auto* copy = static_cast<Cy_Dataset*>(map.GetAt(i));
        // The copy bears the server's id, which is the name the envelope writes, and not the
        // client name "ds".
        EXPECT_STREQ(copy->GetName(), names[i]);
        EXPECT_NE(copy, static_cast<Cy_Dataset*>(dataset.Get()));
        EXPECT_EQ(copy->GetRowCount(), 1);
    }
    // An unknown letter such as "x" counts as no selector, so "cur" and "plain" both get the
    // current rows.
    EXPECT_EQ(request->GetRowSelectors(), (std::vector<int32_t>{CY_ROWSELECT_CHANGED, CY_ROWSELECT_ALL,
                                                               CY_ROWSELECT_CURRENT, CY_ROWSELECT_CURRENT}));
    EXPECT_EQ(request->GetOutputItems().GetCount(), 1);
    // Here the datasets alone make the body, as the argument list is empty.
    EXPECT_EQ(request->HasBody(), 1);

    // The XML envelope: the parameters, then each copy one tab in.
    Cy_Buffer body;
    ASSERT_EQ(request->MakeRequestBody(body), 0);
    std::string expected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Root>\r\n\t<Parameters>\r\n"
                           "\t</Parameters>\r\n";
    for (int i = 0; i < 4; ++i)
        expected += DatasetXml(*request, i) + "\r\n";
    expected += "</Root>\r\n";
    EXPECT_EQ(Bytes(body), expected);
    // The expected text came from the dataset's own writer, so this fixed piece makes sure that
    // the writer did put in the server id and the one tab.
    EXPECT_NE(expected.find("\t<Dataset id=\"in\">"), std::string::npos);
}

TEST_F(RequestTest, SsvAndBinaryEnvelopes)
{
    Cy_Buffer body;
    Cy_RequestDatasetInfoPtr bare = Transaction("", "", "", 2);
    EXPECT_EQ(bare->GetKind(), CY_REQUEST_SSV);
    ASSERT_EQ(bare->MakeRequestBody(body), 0);
    // The first 0x1e ends the header, the second ends the parameter record, which is written even
    // when it is empty.
    EXPECT_EQ(Bytes(body), std::string("SSV:utf-8\x1e\x1e"));

    Cy_RequestDatasetInfoPtr withValues = Transaction("in=ds", "", "a=1 b=x", 2);
    ASSERT_EQ(withValues->MakeRequestBody(body), 0);
    Cy_XString datasetSsv;
    static_cast<const Cy_Dataset*>(withValues->GetInputMap().GetAt(0))->SaveSSV(datasetSsv, 0, 65001, 0);
    // Parameters are parted by 0x1f and closed by a single 0x1e, after which the dataset's text
    // follows unchanged. The literals are cut after the hex escapes so that a following "a" or "b"
    // is not taken as another hex digit.
    EXPECT_EQ(Bytes(body), std::string("SSV:utf-8\x1e" "a:STRING=1\x1f" "b:STRING=x\x1e") + datasetSsv.GetString());

    // A cell the SSV form cannot carry fails the body; before, the body
    // went out without its dataset.
    dataset->SetColumn(0, 0, Cy_Variant(Cy_XString("a\x1e" "b")));
    // The cell has to be changed before this line, because the request copies the dataset when it
    // is initialised.
    Cy_RequestDatasetInfoPtr unwritable = Transaction("in=ds", "", "", 2);
    EXPECT_EQ(unwritable->MakeRequestBody(body), -1);
    // The next requests copy the dataset again, so the cell gets its first value back.
    dataset->SetColumn(0, 0, Cy_Variant(Cy_XString("a&b")));

    // Binary without parameters is the first dataset's binary form.
    Cy_RequestDatasetInfoPtr binary = Transaction("in=ds:A", "", "", 1);
    EXPECT_EQ(binary->GetKind(), CY_REQUEST_BIN);
    ASSERT_EQ(binary->MakeRequestBody(body), 0);
    Cy_Buffer datasetBin;
    static_cast<const Cy_Dataset*>(binary->GetInputMap().GetAt(0))->SaveBin(datasetBin, 1, 5000);
    EXPECT_EQ(Bytes(body), Bytes(datasetBin));

    // With parameters their binary list comes first.
    Cy_RequestDatasetInfoPtr both = Transaction("in=ds:A", "", "a=1", 1);
    ASSERT_EQ(both->MakeRequestBody(body), 0);
    Cy_Buffer parameters;
    both->GetParameters().Get()->Save(parameters, 1, 5000);
    // The dataset bytes of the earlier request serve here too: both requests copied the same rows
    // with the same selector.
    EXPECT_EQ(Bytes(body), Bytes(parameters) + Bytes(datasetBin));
}

// Names and values holding the envelopes' own marks are written so that
// they read back as they were sent: XML ids as entities (a tab as a
// reference, a blank as it is), SSV units quoted by the dataset library's
// writer (before, a name starting with a tab lost it, and "=" or ":" in a
// name split it), binary names with their outer blanks (before, the binary
// reader trimmed them).
TEST_F(RequestTest, MarksInNamesAndValuesComeBackAsSent)
{
    // Each pair aims at one reader: "k:INT" could pass for a typed SSV name, "e=q" for a name with
    // its value, the quotes could close an XML attribute or an SSV unit, and the outer blanks and
    // tabs could be trimmed away.
    const std::vector<std::pair<std::string, std::string>> sent = {
        {"q\"<&>'", "v"}, {"\tt", "x"},    {"a b", "1"},         {"k:INT", "7"},
        {"e=q", "w=z"},    {"s", "\"q\" \t"}, {" p\t ", "outer"}};
    std::string arguments;
    for (const auto& [name, value] : sent) {
        std::string escaped;
        for (const std::string* part : {&name, &value}) {
            for (const char c : *part) {
                // Blanks and "=" are escaped in names and values alike, while the "=" between the
                // two stays bare: the pair "e=q", "w=z" becomes e\=q=w\=z. Tabs need no backslash,
                // as they do not part items.
                if (c == ' ' || c == '=')
                    escaped += '\\';
                escaped += c;
            }
            if (part == &name)
                escaped += '=';
        }
        arguments += (arguments.empty() ? "" : " ") + escaped;
    }
    for (const int dataType : {0, 1, 2}) {
        SCOPED_TRACE(dataType);
        Cy_RequestDatasetInfoPtr request = Transaction("", "", arguments.c_str(), dataType);
        Cy_Buffer body;
        ASSERT_EQ(request->MakeRequestBody(body), 0);
        if (dataType == 0) {
            EXPECT_NE(Bytes(body).find("<Parameter id=\"q&quot;&lt;&amp;&gt;&apos;\" type=\"STRING\">v</Parameter>"),
                      std::string::npos);
            EXPECT_NE(Bytes(body).find("<Parameter id=\"&#9;t\""), std::string::npos);
            EXPECT_NE(Bytes(body).find("<Parameter id=\"a b\""), std::string::npos);
        }
        if (dataType == 2) {
            // A name holding a quote or starting with a tab is quoted, with a backslash before an
            // inner quote; "a b" needs no quotes because its blank is inside.
            const std::string start = "SSV:utf-8\x1e\"q\\\"<&>'\":STRING=v\x1f\"\tt\":STRING=x\x1f" "a b:STRING=1\x1f";
            EXPECT_EQ(Bytes(body).substr(0, start.size()), start);
        }

        // The reader is an XML request for all three bodies, so ParseWhole must tell the format
        // from the bytes and not from the request's own data type.
        Cy_RequestDatasetInfoPtr reader = Transaction("", "", "");
        Cy_VariableArray parameters;
        Cy_DatasetArray datasets;
        ASSERT_EQ(reader->ParseWhole(body, parameters, datasets), 0);
        ASSERT_EQ(parameters.GetCount(), int(sent.size()));
        // Comparing by index also holds the order of the parameters, not just their values.
        for (int i = 0; i < parameters.GetCount(); ++i) {
            EXPECT_EQ(std::string(parameters.GetAt(i)->name.GetString()), sent[size_t(i)].first);
            EXPECT_EQ(std::string(parameters.GetAt(i)->value.ToString().GetString()), sent[size_t(i)].second);
        }
    }
}

TEST_F(RequestTest, UninitialisedOrUnresolvedRequestsWriteNothing)
{
    Cy_RequestDatasetInfoPtr fresh(new Cy_RequestDatasetInfo);
    Cy_Buffer body;
    // The single byte is a marker: a writer that fails must leave the caller's buffer as it was.
    ASSERT_TRUE(body.Append(reinterpret_cast<const unsigned char*>("x"), 1));
    EXPECT_EQ(fresh->MakeRequestBody(body), -1);
    EXPECT_EQ(fresh->MakeXmlBody(body), -1);
    EXPECT_EQ(fresh->MakeSsvBody(body), -1);
    EXPECT_EQ(Bytes(body), "x");

    Cy_Service* service = nullptr;
    // Without a global there is nothing to resolve addresses or names against, so initialising
    // fails.
    EXPECT_EQ(fresh->InitTransaction(nullptr, nullptr, Cy_XString("t"), Cy_XString("u"), Cy_XString(), Cy_XString(),
                                     Cy_XString(), Cy_XString(), service, 0, 0),
              -1);
}

TEST_F(RequestTest, DatasetUrlLoadParsesOnlyItsArguments)
{
    Cy_RequestDatasetInfoPtr request(new Cy_RequestDatasetInfo);
    Cy_Service* service = nullptr;
    Cy_ObjectPtrT<Cy_NormalDataset> target(new Cy_NormalDataset);
    ASSERT_EQ(request->InitDatasetUrl(global.Get(), nullptr, target.Get(), Cy_XString("data/list.xml"),
                                      Cy_XString("result"), Cy_XString("k=v"), service, 1, 0),
              0);
    // A dataset load has no transaction id; its address as written, before it is resolved, takes
    // that place.
    EXPECT_EQ(request->GetId(), "data/list.xml");
    EXPECT_EQ(request->GetFullUrl(), "http://h/app/data/list.xml");
    EXPECT_EQ(request->IsTransaction(), 0);
    EXPECT_EQ(request->GetTargetDataset(), target.Get());
    EXPECT_EQ(request->GetParameters().GetCount(), 1);
    EXPECT_EQ(request->GetInputMap().GetCount(), 0);
}

// The two functions are static, so no global or fixture is needed.
TEST(RequestDatasetPairs, SplitAndSelectors)
{
    struct Case {
        const char* item;
        bool splits;
        const char* server;
        const char* client;
        int32_t selector;
    } const cases[] = {
        {"in=ds:U", true, "in", "ds", CY_ROWSELECT_CHANGED}, {"in=ds:u", true, "in", "ds", CY_ROWSELECT_CHANGED},
        {"in=ds:A", true, "in", "ds", CY_ROWSELECT_ALL},     {"in=ds:q", true, "in", "ds", CY_ROWSELECT_CURRENT},
        {"in=ds", true, "in", "ds", CY_ROWSELECT_CURRENT},   {"in=:U", true, "in", ":U", CY_ROWSELECT_CHANGED},
        {"in", false, "", "", CY_ROWSELECT_CURRENT},         {"a=b=c", false, "", "", CY_ROWSELECT_CURRENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Cy_XString server, client;
        EXPECT_EQ(Cy_RequestDatasetInfo::SplitDatasetPair(Cy_XString(c.item), server, client), c.splits);
        if (c.splits) {
            EXPECT_EQ(server, c.server);
            EXPECT_EQ(client, c.client);
        }
        // The selector is read from items that do not split as well; with no suffix they give the
        // current rows.
        EXPECT_EQ(Cy_RequestDatasetInfo::RowSelectorOf(Cy_XString(c.item)), c.selector);
    }
}
