// The script program's tables (tests/script/ScriptProgramTest.js) in the
// host's own context, and the load of the nine sources: guards, and the
// migration sources touching nothing but their own names.
#include "Cy_MinifyHost.h"
#include "Cy_MinifyScript.h"

#include "lumv8base/io/Cy_File.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace lumrt {
namespace {

std::u16string Utf8(const std::string& text)
{
    Cy_XString out;
    out.SetUtf8(text.c_str(), int32_t(text.size()));
    return std::u16string(out.GetString(), size_t(out.GetLength()));
}

class ScriptEnvironment : public ::testing::Environment {
public:
    void TearDown() override { Cy_ScriptEngine::Shutdown(); }
};
::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new ScriptEnvironment);

class MinifyScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, Cy_ScriptEngine::Initialize());
        isolate = Cy_ScriptEngine::GetIsolate();
        handles.emplace(isolate);
        v8::Local<v8::ObjectTemplate> global = v8::ObjectTemplate::New(isolate);
        global->Set(v8::String::NewFromUtf8Literal(isolate, "lumetra"), MinifyMakeNatives(isolate));
        context.emplace(global);
        ASSERT_TRUE(context->IsReady());
    }
    void TearDown() override
    {
        context.reset();
        handles.reset();
    }
    std::string Run(const std::string& text)
    {
        v8::TryCatch tryCatch(isolate);
        Cy_XString source;
        source.SetUtf8(text.c_str());
        v8::Local<v8::Value> result;
        if (Cy_ScriptUtil::CompileAndRun(Cy_XString(u"test.js"), source, nullptr, result) != 0)
            return "<error> " + Cy_ScriptUtil::PrintCatchException(tryCatch).ToUtf8String();
        Cy_XString out;
        Cy_ScriptUtil::V8ValueToXString(result, out);
        return out.ToUtf8String();
    }
    std::string Load()
    {
        bool failedLoad = false;
        std::u16string failure = MinifyLoadProgram(failedLoad);
        Cy_XString text(failure.c_str(), int32_t(failure.size()));
        return text.ToUtf8String();
    }

    v8::Isolate* isolate = nullptr;
    std::optional<v8::HandleScope> handles;
    std::optional<LocalContext> context;
};

TEST_F(MinifyScriptTest, TablesPassInTheHostContext)
{
    ASSERT_EQ("", Load());
    Cy_XString test;
    ASSERT_GT(Cy_File::ReadFile(Cy_XString(u"" LUMMINIFY_TEST_DIR "/script/ScriptProgramTest.js"), test, 65001), 0);
    ASSERT_EQ("undefined", Run(test.ToUtf8String()));
    EXPECT_EQ("ok", Run("runTests()"));
}

TEST_F(MinifyScriptTest, TablesPassOnNode)
{
    if (std::system("node --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "node is not installed";
    std::string command = "node " LUMMINIFY_TEST_DIR "/script/nodehost.js " LUMMINIFY_SCRIPT_DIR " " LUMMINIFY_TEST_DIR
                          "/script/ScriptProgramTest.js >/dev/null";
    EXPECT_EQ(0, std::system(command.c_str()));
}

TEST_F(MinifyScriptTest, SourcesLoadOnceAndMigrationTouchesOnlyItsOwnNames)
{
    // The first four sources, then a snapshot of lumetra, then the rest.
    for (int id = 102; id <= 105; id++) {
        const MinifyResource* resource = MinifyFindResource(256, id);
        ASSERT_NE(nullptr, resource);
        std::string text(reinterpret_cast<const char*>(resource->bytes), resource->size);
        ASSERT_EQ(std::string::npos, Run(text).find("<error>")) << resource->name;
    }
    Run("var before = {}; for (var k in lumetra) before[k] = lumetra[k]; var printBefore = print;");
    for (int id = 106; id <= 109; id++) {
        const MinifyResource* resource = MinifyFindResource(256, id);
        std::string text(reinterpret_cast<const char*>(resource->bytes), resource->size);
        ASSERT_EQ(std::string::npos, Run(text).find("<error>")) << resource->name;
    }
    EXPECT_EQ("", Run("var changed = []; for (var k in before) if (lumetra[k] !== before[k]) changed.push(k);"
                      "changed.join()"));
    EXPECT_EQ("ContextMap,Init_Objectmap,Init_ScriptContext,Init_ScriptConv,Init_ScriptMigrator,JSMigrator,Map,"
              "_appendParentMapInfo,_childElement,_collectHandlers,_convertDefinition,_loadDefinition,_mapText,"
              "_readMapFile,convertJADL,convertJFDL,convertJJSModule,parseJSModule",
              Run("var added = []; for (var k in lumetra) if (!(k in before)) added.push(k); added.sort().join()"));
    EXPECT_EQ("true", Run("print === printBefore"));
    // A second evaluation of every source changes nothing.
    ASSERT_EQ("", Load());
    Run("var again = {}; for (var k in lumetra) again[k] = lumetra[k];");
    ASSERT_EQ("", Load());
    EXPECT_EQ("", Run("var diff = []; for (var k in lumetra) if (lumetra[k] !== again[k]) diff.push(k); diff.join()"));
}

TEST_F(MinifyScriptTest, DocumentNativesAreTheFiftyInOrder)
{
    EXPECT_EQ("__parseXMLDocument,__documentToXml,__getLastXmlError,__encodeXml,__decodeXml,__xmlGetNodeType,"
              "__xmlGetNodeName,__xmlGetNodeValue,__xmlSetNodeValue,__xmlGetChildNodes,__xmlGetFirstNode,"
              "__xmlGetLastChildNode,__xmlGetNextSiblingNode,__xmlGetPrevSiblingNode,__xmlGetParentNode,"
              "__xmlGetDocType,__xmlGetDocumentElement,__xmlGetDocumentURI,__xmlGetElementsByTagName,"
              "__xmlHasChildNodes,__xmlGetNamespaceURI,__xmlSetNamespaceURI,__xmlGetPrefix,__xmlSetPrefix,"
              "__xmlLookupNamespaceURI,__xmlLookupPrefix,__xmlAppendChild,__xmlCloneNode,__xmlInsertBefore,"
              "__xmlRemoveChild,__xmlReplaceChild,__xmlHasAttributes,__xmlGetAttributes,__xmlGetAttribute,"
              "__xmlHasAttribute,__xmlRemoveAttribute,__xmlRemoveAttributeNode,__xmlSetAttribute,"
              "__xmlSetAttributeNode,__xmlGetContentsLength,__xmlAppendContentsData,__xmlDeleteContentsData,"
              "__xmlInsertContentsData,__xmlReplaceContentsData,__xmlSplitContentsText,__xmlCreateAttribute,"
              "__xmlCreateCDATASection,__xmlCreateComment,__xmlCreateElement,__xmlCreateTextNode",
              Run("var n = []; for (var k in lumetra) if (/^__(parse|document|getLast|encode|decode|xml)/.test(k)) "
                  "n.push(k); n.join()"));
}

// The object model over the natives: a definition read, walked, changed
// and written back; a text that is no XML gives no handle and an error.
TEST_F(MinifyScriptTest, DefinitionsAreReadChangedAndWrittenThroughTheModel)
{
    ASSERT_EQ("", Load());
    Run("var doc = lumetra._parseXMLDocument('<FDL version=\"1.4\"><Form id=\"f\" width=\"10\">"
        "<Button id=\"b\"/><Script><![CDATA[var a = 1;]]></Script></Form></FDL>');"
        "var root = doc.documentElement, form = root.firstChild;");
    EXPECT_EQ("FDL 1 Form f 10 Button,Script", Run("[root.nodeName, root.nodeType, form.tagName, "
                                                  "form.getAttribute('id'), form.getAttribute('width'), "
                                                  "[form.childNodes[0].nodeName, form.lastChild.nodeName].join()].join(' ')"));
    EXPECT_EQ("4 var a = 1;", Run("var cdata = form.lastChild.firstChild; cdata.nodeType + ' ' + cdata.nodeValue"));
    EXPECT_EQ("Script", Run("form.childNodes[0].nextSibling.nodeName"));
    EXPECT_EQ("true", Run("form.childNodes[0].parentNode.nodeName == 'Form' && form.hasChildNodes()"));
    Run("form.setAttribute('version', '1.5'); form.removeAttribute('width'); cdata.nodeValue = 'var b = 2;';"
        "form.removeChild(form.childNodes[0]);");
    EXPECT_EQ("<FDL version=\"1.4\"><Form id=\"f\" version=\"1.5\"><Script><![CDATA[var b = 2;]]></Script>"
              "</Form></FDL>",
              Run("lumetra._documentToXml(doc).replace(/^<\\?xml[^>]*>\\s*/, '').replace(/>\\s+</g, '><').replace(/\\s+$/, '')"));
    EXPECT_EQ("1 Script", Run("form.childNodes.length + ' ' + form.firstChild.nodeName"));
    EXPECT_EQ("null true", Run("var bad = lumetra._parseXMLDocument('<a><b></a>'); "
                               "String(bad._handle) + ' ' + (lumetra.__getLastXmlError() !== null)"));
    EXPECT_EQ("&lt;a&gt; &amp;", Run("lumetra._encodeXml('<a>') + ' ' + lumetra._encodeXml('&')"));
    EXPECT_EQ("<a>", Run("lumetra._decodeXml('&lt;a&gt;')"));
    // A handle of the wrong kind, or none, changes nothing and answers null.
    EXPECT_EQ("null null -1", Run("[lumetra.__xmlCreateElement(root, 'x'), lumetra.__xmlGetDocumentElement({}), "
                                  "lumetra.__xmlGetNodeType(42)].map(String).join(' ')"));
}

// A form definition of the earlier version converted end to end: its
// attributes migrated, its script rewritten in the migrate mode, and the
// map and log written beside it.
TEST_F(MinifyScriptTest, FormDefinitionIsConvertedWithItsScript)
{
    ASSERT_EQ("", Load());
    char pattern[] = "/tmp/lumminify-conv-XXXXXX";
    const std::string dir = ::mkdtemp(pattern);
    for (const char* sub : {"/src", "/out", "/map", "/log"})
        ASSERT_EQ(0, ::mkdir((dir + sub).c_str(), 0700));
    const std::string form =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<FDL version=\"1.4\">\n"
        "  <Form id=\"f\" width=\"300\" height=\"200\">\n"
        "    <Button id=\"btn\" position=\"absolute 10 20 110 40\" class=\"c\" formats=\"x\" onclick=\"btn_onclick\"/>\n"
        "    <Div id=\"d\"><Static id=\"s\" text=\"EXPR:btn.text + text\"/></Div>\n"
        "    <Dataset id=\"ds\"><ColumnInfo><Column id=\"amount\"/></ColumnInfo></Dataset>\n"
        "    <Grid id=\"g\" binddataset=\"ds\"><Band><Cell text=\"expr:amount * 2\"/></Band></Grid>\n"
        "    <Script type=\"vexlang\"><![CDATA[function btn_onclick(obj, e) {\n"
        "    btn.text = \"hi\";\n"
        "    obj.visible = false;\n"
        "}\n"
        "var count = 0;\n"
        "]]></Script>\n"
        "  </Form>\n"
        "</FDL>\n";
    Cy_XString formText;
    formText.SetUtf8(form.c_str());
    ASSERT_GT(Cy_File::WriteFile(Cy_XString(Utf8(dir + "/src/f.xfdl").c_str()), formText, 65001), 0);
    EXPECT_EQ("true", Run("var printed = []; var keep = lumetra.__print; lumetra.__print = function (t) { printed.push(t); };"
                          "var ok = lumetra.convertJFDL({srcPath: '" + dir + "/src/', targetPath: '" + dir +
                          "/out/', mapPath: '" + dir + "/map/', logPath: '" + dir +
                          "/log/', preferSetter: 'setter'}, 'f.xfdl'); lumetra.__print = keep; ok"));
    EXPECT_EQ("start parse JFDL :  " + dir + "/src/f.xfdl|OOOOOOOOOOOOOps!! adl map not found :  " + dir +
                  "/map/jadl.map|===> output: " + dir + "/out/f.xfdl",
              Run("printed.join('|')"));
    EXPECT_EQ("1.5|absolute|10,20,100,20|c|false|false|vexlang5.0",
              Run("var d = lumetra._parseXMLDocument(lumetra._readFile('" + dir + "/out/f.xfdl'));"
                  "var fm = lumetra._childElement(d.documentElement, 'Form'), b = lumetra._childElement(fm, 'Button');"
                  "[d.documentElement.getAttribute('version'), b.getAttribute('position'),"
                  " ['left', 'top', 'width', 'height'].map(function (n) { return b.getAttribute(n); }).join(),"
                  " b.getAttribute('cssclass'), b.hasAttribute('formats'), b.hasAttribute('class'),"
                  " lumetra._childElement(fm, 'Script').getAttribute('type')].join('|')"));
    // The file holds the text's CR LF; reading XML back makes them LF.
    EXPECT_EQ("this.btn_onclick = function(obj, e) {\n\tthis.btn.set_text(\"hi\");\n\tobj.set_visible(false);\n}\n"
              "this.count = 0;\n",
              Run("lumetra._childElement(fm, 'Script').firstChild.nodeValue"));
    EXPECT_EQ("true", Run("lumetra._readFile('" + dir + "/out/f.xfdl').indexOf('set_text(\"hi\");\\r\\n') > 0"));
    // An attribute's expression resolves in the component, then its
    // containers, then the form.
    EXPECT_EQ("expr:this.parent.parent.btn.text + this.text",
              Run("lumetra._childElement(lumetra._childElement(fm, 'Div'), 'Static').getAttribute('text')"));
    // A bound component's cells see the dataset's columns.
    EXPECT_EQ("expr:comp.amount * 2", Run("fm.getElementsByTagName('Cell')[0].getAttribute('text')"));
    EXPECT_EQ("INFO : line(xml)=9, line=2, col=4\tset scope for 'btn' : this",
              Run("lumetra._readFile('" + dir + "/log/f.xfdl.log').split('\\r\\n').filter(function (l) {"
                  " return /line=2/.test(l); })[0]"));
    EXPECT_EQ("Button value|method", Run("var m = JSON.parse(lumetra._readFile('" + dir + "/map/f.xfdl.map'));"
                                          "[m.btn.value_type, m.btn.prop_type].join(' ') + '|' + m.btn_onclick.prop_type"));
    // A file that is no XML stops at the parse.
    Cy_XString bad(u"<FDL><Form>");
    ASSERT_GT(Cy_File::WriteFile(Cy_XString(Utf8(dir + "/src/bad.xfdl").c_str()), bad, 65001), 0);
    EXPECT_EQ("false fail to parse :  " + dir + "/src/bad.xfdl",
              Run("printed = []; lumetra.__print = function (t) { printed.push(t); };"
                  "var r = lumetra.convertJFDL({srcPath: '" + dir + "/src/', targetPath: '" + dir +
                  "/out/', mapPath: '" + dir + "/map/', logPath: '" + dir + "/log/'}, 'bad.xfdl');"
                  "lumetra.__print = keep; r + ' ' + printed.join('|')"));
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST_F(MinifyScriptTest, EveryResourceIsThereUnderItsName)
{
    const char* names[] = {"MigratorBase.js", "JSTokenizer.js", "ScriptInfo.js", "ScriptParser.js", "Objectmap.js",
                           "ScriptContext.js", "ScriptMigrator.js", "ScriptConv.js", "main.js"};
    for (int id = 102; id <= 110; id++) {
        const MinifyResource* resource = MinifyFindResource(256, id);
        ASSERT_NE(nullptr, resource);
        EXPECT_STREQ(names[id - 102], resource->name);
        EXPECT_GT(resource->size, 100u);
        EXPECT_EQ(0, resource->bytes[resource->size]);
    }
    EXPECT_EQ(nullptr, MinifyFindResource(256, 111));
    EXPECT_EQ(nullptr, MinifyFindResource(255, 102));
}

}  // namespace
}  // namespace lumrt
