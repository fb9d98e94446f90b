// The XML DOM natives from script: parsing and the last error, kinds,
// attributes, fresh wrappers per call, the changes that answer with their
// own arguments, content edits and the neutral results of wrong kinds.
#include "LumetraFixture.h"

#include <libxml/xmlerror.h>

namespace lumrt {
namespace {

class XmlDomNativesTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        Js("var L = lumetra; var d = L.__parseXMLDocument(\"<a x='1'><b/>t</a>\");"
           " var r = L.__xmlGetDocumentElement(d);");
    }
    void TearDown() override
    {
        // The thread's last error is shared with every later parse.
        xmlResetLastError();
        testapi::LumetraTest::TearDown();
    }
};

TEST_F(XmlDomNativesTest, DocumentKindsAndUri)
{
    EXPECT_EQ("9", Js("L.__xmlGetNodeType(d)"));
    EXPECT_EQ("1", Js("L.__xmlGetNodeType(r)"));
    EXPECT_EQ("noname.xml", Js("L.__xmlGetDocumentURI(d)"));
    EXPECT_EQ("null", Js("String(L.__getLastXmlError())"));
    EXPECT_EQ("-1", Js("L.__xmlGetNodeType({})"));
    EXPECT_EQ("-1", Js("L.__xmlGetNodeType()"));
    EXPECT_EQ("null", Js("String(L.__xmlGetDocumentElement(r))"));
    EXPECT_EQ("14", Js("L.__xmlGetNodeType(L.__xmlGetDocType(L.__parseXMLDocument('<!DOCTYPE q><q/>')))"));
    EXPECT_EQ("null", Js("String(L.__xmlGetDocType(d))"));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?>",
              Js("L.__documentToXml(d).split('\\n')[0]"));
    EXPECT_EQ("<b/>", Js("L.__documentToXml(L.__xmlGetFirstNode(r))"));
}

TEST_F(XmlDomNativesTest, ParseErrorsWaitForTheScript)
{
    EXPECT_EQ("null", Js("String(L.__parseXMLDocument('<a>'))"));
    EXPECT_EQ("noname.xml 1 number true", Js("var e = L.__getLastXmlError();"
                                             " [e.file, e.line, typeof e.column, e.message.length > 0].join(' ')"));
    EXPECT_EQ("file,line,column,message", Js("Object.keys(L.__getLastXmlError()).join()"));
    Js("L.__parseXMLDocument('<ok/>')");
    EXPECT_EQ("null", Js("String(L.__getLastXmlError())"));
}

TEST_F(XmlDomNativesTest, AttributesAndChildren)
{
    EXPECT_EQ("1", Js("L.__xmlGetAttribute(r, 'x')"));
    EXPECT_EQ("undefined", Js("String(L.__xmlGetAttribute(r, 'y'))"));
    EXPECT_EQ("false", Js("String(L.__xmlHasAttribute(r, 'y'))"));
    EXPECT_EQ("1 x 2", Js("var a = L.__xmlGetAttributes(r); [a.length, a[0][0], L.__xmlGetNodeType(a[0][1])].join(' ')"));
    EXPECT_EQ("true b b", Js("var f1 = L.__xmlGetFirstNode(r), f2 = L.__xmlGetFirstNode(r);"
                             " [f1 !== f2, L.__xmlGetNodeName(f1), L.__xmlGetNodeName(f2)].join(' ')"));
    EXPECT_EQ("1,3", Js("L.__xmlGetChildNodes(r).map(L.__xmlGetNodeType).join()"));
    Js("L.__xmlSetAttribute(r, 'e', '')");
    EXPECT_EQ("\"\"", Js("JSON.stringify(L.__xmlGetAttribute(r, 'e'))"));
    // An explicit undefined still picks the namespace form.
    EXPECT_EQ("false", Js("String(L.__xmlHasAttribute(r, 'x', undefined))"));
    EXPECT_EQ("a,b", Js("L.__xmlGetElementsByTagName(d, '*').map(L.__xmlGetNodeName).join()"));
    EXPECT_EQ("", Js("L.__xmlGetElementsByTagName(d, '*', 'p').map(L.__xmlGetNodeName).join()"));
}

TEST_F(XmlDomNativesTest, ChangesAnswerWithTheirArguments)
{
    EXPECT_EQ("true", Js("var b = L.__xmlGetFirstNode(r), n = L.__xmlCreateElement(d, 'n');"
                         " L.__xmlInsertBefore(r, n, b) === n"));
    EXPECT_EQ("true", Js("var o = L.__xmlCreateElement(d, 'o'); L.__xmlReplaceChild(r, o, b) === b"));
    EXPECT_EQ("n,o,", Js("L.__xmlGetChildNodes(r).map(L.__xmlGetNodeName).join()").substr(0, 4));
    EXPECT_EQ("true", Js("L.__xmlAppendChild(r, b) === b"));
    EXPECT_EQ("true", Js("L.__xmlRemoveChild(r, b) === b"));
    EXPECT_EQ("null", Js("String(L.__xmlAppendChild(n, r))"));
    EXPECT_EQ("null", Js("String(L.__xmlAppendChild(r, {}))"));
    EXPECT_EQ("<a x=\"1\"><n/><o/>t</a>", Js("L.__documentToXml(L.__xmlCloneNode(r, true)).replace(/\\n */g, '')"));
}

TEST_F(XmlDomNativesTest, ContentEdits)
{
    Js("var t = L.__xmlGetLastChildNode(r);");
    EXPECT_EQ("1", Js("L.__xmlGetContentsLength(t)"));
    Js("L.__xmlInsertContentsData(t, 1, 'z')");
    EXPECT_EQ("t", Js("L.__xmlGetNodeValue(t)"));
    Js("L.__xmlAppendContentsData(t, 'ail')");
    Js("L.__xmlReplaceContentsData(t, 0, 1, 'T')");
    EXPECT_EQ("Tail", Js("L.__xmlGetNodeValue(t)"));
    EXPECT_EQ("il Ta", Js("var s = L.__xmlSplitContentsText(t, 2); [L.__xmlGetNodeValue(s), L.__xmlGetNodeValue(t)].join(' ')"));
    Js("L.__xmlDeleteContentsData(t, 0, 1)");
    EXPECT_EQ("a", Js("L.__xmlGetNodeValue(t)"));
    // A content native given an element changes nothing.
    EXPECT_EQ("0", Js("L.__xmlGetContentsLength(r)"));
    EXPECT_EQ("null", Js("String(L.__xmlSplitContentsText(r, 0))"));
    EXPECT_EQ("&lt;a&gt; &amp;", Js("L.__encodeXml('<a> &')"));
    EXPECT_EQ("<a> &", Js("L.__decodeXml('&lt;a&gt; &amp;')"));
}

// Wrappers kept across a reload of their document and the collector's
// release of the document wrapper never reach freed storage.
TEST_F(XmlDomNativesTest, KeptWrappersOutliveTheirDocument)
{
    Js("var kept = L.__xmlGetFirstNode(r); d = null; r = null;");
    Cy_ScriptUtil::CallGarbageCollector();
    Cy_ScriptUtil::CallGarbageCollector();
    EXPECT_EQ("0", Js("L.__xmlGetNodeType(kept)"));
    EXPECT_EQ("", Js("L.__xmlGetNodeName(kept)"));
    EXPECT_EQ("null", Js("String(L.__xmlGetParentNode(kept))"));
}

}  // namespace
}  // namespace lumrt
