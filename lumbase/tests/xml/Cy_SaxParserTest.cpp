#include "lumbase/xml/Cy_SaxParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Records every call as one line; answers from the fields below.
struct Recorder : Cy_SAXCtxHandler {
    std::vector<std::string> log;
    std::string beginModeFor;   // element whose start tag answers beginMode
    int beginMode = 0;
    std::string stopAtEnd;      // element whose first end tag sets stop
    int singleResult = 0;
    int lastAttrLength = -1;
    const char* lastAttrs = nullptr;

    static std::string Text(const char* t, int n) { return t ? std::string(t, n) : std::string("<null>"); }
    int OnSingleElement(const Cy_XString& name, const char* attrs, int n) override
    {
        lastAttrs = attrs;
        lastAttrLength = n;
        log.push_back("single " + std::string(name.GetString()) + " [" + Text(attrs, n) + "]");
        return singleResult;
    }
    int OnBeginElement(const Cy_XString& name, const char* attrs, int n) override
    {
        lastAttrs = attrs;
        lastAttrLength = n;
        log.push_back("begin " + std::string(name.GetString()) + " [" + Text(attrs, n) + "]");
        return name == beginModeFor.c_str() ? beginMode : 0;
    }
    int OnEndElement(const Cy_XString& name, int& stop) override
    {
        log.push_back("end " + std::string(name.GetString()));
        if (!stopAtEnd.empty() && name == stopAtEnd.c_str()) {
            stop = 1;
            stopAtEnd.clear();
        }
        return 0;
    }
    int OnSpace(const char* t, int n) override { return Add("space", t, n); }
    int OnText(const char* t, int n) override { return Add("text", t, n); }
    int OnCData(const char* t, int n) override { return Add("cdata", t, n); }
    int OnComment(const char* t, int n) override { return Add("comment", t, n); }
    int OnContents(const char*, int) override { return 0; }
    int GetMode() override { return 0; }
    int Add(const char* kind, const char* t, int n)
    {
        log.push_back(std::string(kind) + " [" + Text(t, n) + "]");
        return 0;
    }
};

using Log = std::vector<std::string>;

int ScanAll(Recorder& r, const char* text)
{
    Cy_SAXIterator it(&r);
    return it.Parse(text, static_cast<int>(std::strlen(text)));
}

} // namespace

TEST(CySaxParser, ReportsConstructsInOrder)
{
    struct Case {
        const char* text;
        Log expected;
    };
    const Case cases[] = {
        {"<a></a>", {"begin a [<null>]", "text [<null>]", "end a"}},
        {"<a> x </a>", {"begin a [<null>]", "space [ ]", "text [x]", "space [ ]", "end a"}},
        {"<a>&amp;</a>", {"begin a [<null>]", "text [&amp;]", "end a"}},
        {"<a><!--c--></a>", {"begin a [<null>]", "comment [c]", "text [<null>]", "end a"}},
        {"<a><![CDATA[<x>]]></a>", {"begin a [<null>]", "cdata [<x>]", "text [<null>]", "end a"}},
        {"<?xml version=\"1.0\"?><!DOCTYPE r [<!ELEMENT r ANY>]><r/>", {"single r [<null>]"}},
        {"<Rows></Row>", {"begin Rows [<null>]", "text [<null>]", "end Rows"}},
    };
    for (const Case& c : cases) {
        Recorder r;
        int length = static_cast<int>(std::strlen(c.text));
        EXPECT_EQ(ScanAll(r, c.text), length) << c.text;
        EXPECT_EQ(r.log, c.expected) << c.text;
    }
    // Text after the last construct is reported but left unconsumed.
    for (const char* text : {"a < b", "<1a/>"}) {
        Recorder r;
        EXPECT_EQ(ScanAll(r, text), 0) << text;
        EXPECT_EQ(r.log, (Log{"text [" + std::string(text) + "]"}));
    }
    Recorder tail;
    EXPECT_EQ(ScanAll(tail, "<a/>  x "), 6);
    EXPECT_EQ(tail.log, (Log{"single a [<null>]", "space [  ]", "text [x]", "space [ ]"}));
}

TEST(CySaxParser, EmptyElementAttributeText)
{
    Recorder r;
    const char* text = "<a x=\"1\"/>";
    EXPECT_EQ(ScanAll(r, text), 10);
    ASSERT_EQ(r.log, (Log{"single a [x=\"1\"]"}));
    EXPECT_EQ(r.lastAttrs, text + 3);
    EXPECT_EQ(r.lastAttrLength, 5);

    Recorder r2;
    EXPECT_EQ(ScanAll(r2, "<a x=\"1\" />"), 11);
    EXPECT_EQ(r2.lastAttrLength, 6);
}

TEST(CySaxParser, QuotedValuesDoNotEndTags)
{
    Recorder r;
    const char* text = "<a v=\"x>y\" w='/>'><b q=\"/>\"/></a>";
    EXPECT_EQ(ScanAll(r, text), static_cast<int>(std::strlen(text)));
    EXPECT_EQ(r.log, (Log{"begin a [v=\"x>y\" w='/>']", "single b [q=\"/>\"]", "text [<null>]", "end a"}));

    // An unclosed quote leaves the tag unfinished.
    Recorder r2;
    Cy_SAXIterator it(&r2);
    int incomplete = 0;
    EXPECT_EQ(it.Parse2("<r><a v=\"x>", 11, incomplete), 3);
    EXPECT_EQ(incomplete, 1);
    EXPECT_EQ(r2.log, (Log{"begin r [<null>]"}));
}

TEST(CySaxParser, MismatchAndNullHandler)
{
    Recorder r;
    EXPECT_EQ(ScanAll(r, "<a>t</b>"), -1);
    EXPECT_EQ(r.log, (Log{"begin a [<null>]"}));
    Recorder r2;
    EXPECT_EQ(ScanAll(r2, "</a>"), -1);

    Cy_SAXIterator none(nullptr);
    EXPECT_EQ(none.Parse("<a/>", 4), -1);
    Recorder r3;
    Cy_SAXIterator it(&r3);
    EXPECT_EQ(it.Parse(nullptr, 4), 0);
    EXPECT_EQ(it.Parse("<a/>", 0), 0);
    EXPECT_TRUE(r3.log.empty());
}

TEST(CySaxParser, HandlerMinusOneStopsParseButNotParse2)
{
    Recorder r;
    r.singleResult = -1;
    Cy_SAXIterator it(&r);
    EXPECT_EQ(it.Parse("<a/><b/>", 8), 0);
    EXPECT_EQ(r.log.size(), 1u);

    Recorder r2;
    r2.singleResult = -1;
    Cy_SAXIterator it2(&r2);
    int incomplete = 1;
    EXPECT_EQ(it2.Parse2("<a/><b/>", 8, incomplete), 8);
    EXPECT_EQ(incomplete, 0);
    EXPECT_EQ(r2.log.size(), 2u);
}

TEST(CySaxParser, CaptureAndSkipModes)
{
    Recorder r;
    r.beginModeFor = "b";
    r.beginMode = 1;
    const char* text = "<a><b> <c>t</c> <d/> </b></a>";
    EXPECT_EQ(ScanAll(r, text), static_cast<int>(std::strlen(text)));
    EXPECT_EQ(r.log, (Log{"begin a [<null>]", "begin b [<null>]", "text [<c>t</c><d/>]", "end b", "text [<null>]",
                          "end a"}));

    Recorder s;
    s.beginModeFor = "b";
    s.beginMode = 2;
    const char* skipped = "<a><b><!--c--><c>t</c><![CDATA[x]]></b></a>";
    EXPECT_EQ(ScanAll(s, skipped), static_cast<int>(std::strlen(skipped)));
    EXPECT_EQ(s.log, (Log{"begin a [<null>]", "begin b [<null>]", "text [<null>]", "end b",
                          "text [<null>]", "end a"}));
}

TEST(CySaxParser, StopAndResume)
{
    Recorder r;
    r.stopAtEnd = "d";
    Cy_SAXIterator it(&r);
    const char* text = "<r><d/><d>1</d><d>2</d></r>";
    int length = static_cast<int>(std::strlen(text));
    int first = it.Parse(text, length);
    EXPECT_EQ(first, 15);
    EXPECT_EQ(it.GetDepth(), 1);
    EXPECT_EQ(it.Parse(text + first, length - first), length - first);
    EXPECT_EQ(it.GetDepth(), 0);
    EXPECT_EQ(r.log.back(), "end r");
}

TEST(CySaxParser, UnfinishedInput)
{
    Recorder r;
    Cy_SAXIterator it(&r);
    int incomplete = 0;
    EXPECT_EQ(it.Parse2("<a><b", 5, incomplete), 3);
    EXPECT_EQ(incomplete, 1);
    EXPECT_EQ(it.Parse2("<b/></a", 7, incomplete), 4);
    EXPECT_EQ(incomplete, 1);
    EXPECT_EQ(it.Parse2("</a>", 4, incomplete), 4);
    EXPECT_EQ(incomplete, 0);

    // Text at the end may go on in the next chunk: it waits, unreported, and
    // is reported once, whole.
    Recorder r3;
    Cy_SAXIterator it3(&r3);
    EXPECT_EQ(it3.Parse2("<a> x", 5, incomplete), 3);
    EXPECT_EQ(incomplete, 1);
    EXPECT_EQ(it3.Parse2(" xy</a>", 7, incomplete), 7);
    EXPECT_EQ(incomplete, 0);
    EXPECT_EQ(r3.log, (Log{"begin a [<null>]", "space [ ]", "text [xy]", "end a"}));

    // So does the text before a construct that a later '>' has not yet
    // finished: it is reported once, when the construct is.
    Recorder r4;
    Cy_SAXIterator it4(&r4);
    EXPECT_EQ(it4.Parse2("<a> t <b v=\"x>", 14, incomplete), 3);
    EXPECT_EQ(incomplete, 1);
    EXPECT_EQ(r4.log, (Log{"begin a [<null>]"}));
    EXPECT_EQ(it4.Parse2(" t <b v=\"x>\"/></a>", 18, incomplete), 18);
    EXPECT_EQ(incomplete, 0);
    EXPECT_EQ(r4.log, (Log{"begin a [<null>]", "space [ ]", "text [t]", "space [ ]", "single b [v=\"x>\"]",
                           "text [<null>]", "end a"}));

    // Parse leaves an unterminated construct unconsumed, after the blanks
    // before it.
    Recorder r2;
    EXPECT_EQ(ScanAll(r2, "<a>  <!-- x"), 5);
    EXPECT_EQ(r2.log, (Log{"begin a [<null>]", "space [  ]"}));
}

TEST(CySaxParser, NeverReadsPastLength)
{
    // Lengths that cut the text in the middle of names, openers and quotes;
    // the bytes after the cut must not change the outcome (ASan checks the
    // reads, the heap copy has no terminator).
    const char* text = "<r a=\"1\"><![CDATA[x]]><!--c--><b/></r>";
    int full = static_cast<int>(std::strlen(text));
    for (int cut = 0; cut <= full; ++cut) {
        std::vector<char> copy(text, text + cut);
        Recorder r;
        Cy_SAXIterator it(&r);
        int incomplete = 0;
        int result = it.Parse2(copy.data(), cut, incomplete);
        EXPECT_LE(result, cut);
        Recorder r2;
        Cy_SAXIterator it2(&r2);
        EXPECT_LE(it2.Parse(copy.data(), cut), cut);
    }
}
