// The scanner's callback sequences, one log line per callback, for the
// deliver, collect and skip modes, the streaming entry and the failures.
#include "lumengine/xml/Cy_SAXIterator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace lumrt {
namespace {

// Tells a missing text from an empty one: a null pointer prints "null", zero bytes print "[]". The
// length is needed because the scanner passes a piece of its input, which does not end in a NUL.
std::string Bytes(const char* text, int length)
{
    return text ? "[" + std::string(text, size_t(length)) + "]" : "null";
}

// Logs every callback; answers the begin mode for the named element and
// sets the stop flag at the named end tag.
class Recorder : public Cy_SAXCtxHandler {
public:
    // One entry per callback in the order received, so one comparison checks kinds, arguments and
    // order.
    std::vector<std::string> log;
    std::string modeFor;
    // What the begin callback returns for modeFor: 0 delivers the content piece by piece, 1
    // collects it into one text, 2 skips it.
    int mode = 0;
    std::string stopAt;
    // Returned for single elements, end tags and begin tags other than modeFor. With -1 the
    // handler refuses, which Parse obeys and Parse2 ignores.
    int answer = 0;

    int OnSingleElement(std::string_view name, const char* attributes, int length) override
    {
        log.push_back("single " + std::string(name) + " " + Bytes(attributes, length));
        return answer;
    }
    int OnBeginElement(std::string_view name, const char* attributes, int length) override
    {
        log.push_back("begin " + std::string(name) + " " + Bytes(attributes, length));
        return name == modeFor ? mode : answer;
    }
    // The flag is only ever set here, not cleared; the scan ends just after this end tag.
    int OnEndElement(std::string_view name, int& stop) override
    {
        log.push_back("end " + std::string(name));
        if (name == stopAt)
            stop = 1;
        return answer;
    }
    int OnSpace(const char* text, int length) override
    {
        log.push_back("space " + Bytes(text, length));
        return 0;
    }
    int OnText(const char* text, int length) override
    {
        log.push_back("text " + Bytes(text, length));
        return 0;
    }
    int OnCData(const char* text, int length) override
    {
        log.push_back("cdata " + Bytes(text, length));
        return 0;
    }
    int OnComment(const char* text, int length) override
    {
        log.push_back("comment " + Bytes(text, length));
        return 0;
    }
};

struct Case {
    const char* name;
    const char* input;
    // The number of bytes Parse reports as consumed, or -1 for an end tag that does not fit.
    int result;
    std::vector<std::string> log;
};

TEST(Cy_SAXIterator, ParseLogs)
{
    // Parse sends a null text before an end tag that directly follows a start tag, a section or a
    // comment. An end tag is accepted when its name begins the open one, so "</a>" closes "ab" but
    // "</b>" does not. An unfinished tag or comment is not consumed: "<r> <a x" gives 4, the
    // offset of "<a".
    const Case cases[] = {
        {"element", "<a x=\"1\">hi</a>", 15, {"begin a [x=\"1\"]", "text [hi]", "end a"}},
        {"spaces", "<a> hi </a>", 11, {"begin a null", "space [ ]", "text [hi]", "space [ ]", "end a"}},
        {"empty element", "<a></a>", 7, {"begin a null", "text null", "end a"}},
        {"self-closed", "<a/>", 4, {"single a null"}},
        {"self-closed then end", "<a/></a>", -1, {"single a null"}},
        {"end tag a closes ab", "<ab></a>", 8, {"begin ab null", "text null", "end ab"}},
        {"end tag of another name", "<ab></b>", -1, {"begin ab null"}},
        {"end tag with nothing open", "</a>", -1, {}},
        {"doctype with subset", "<!DOCTYPE r [<!ENTITY e \"v\">]><r/>", 34, {"single r null"}},
        {"doctype without subset", "<!doctype r SYSTEM \"r.dtd\"><r/>", 31, {"single r null"}},
        {"cdata and comment", "<r><![CDATA[<x>]]><!-- c --></r>", 32,
         {"begin r null", "cdata [<x>]", "comment [ c ]", "text null", "end r"}},
        {"trailing text", "<r/>  tail ", 6, {"single r null", "space [  ]", "text [tail]", "space [ ]"}},
        {"references stay raw", "<a>&lt;</a>", 11, {"begin a null", "text [&lt;]", "end a"}},
        {"processing instruction and declaration passed over", "<?xml version=\"1.0\"?><!ELEMENT r ANY><r/>", 41,
         {"single r null"}},
        {"a < without a name is text", "<a>1 < 2</a>", 12, {"begin a null", "text [1 < 2]", "end a"}},
        {"start tag not ended", "<r> <a x", 4, {"begin r null", "space [ ]"}},
        {"unended comment", "<r><!-- x", 3, {"begin r null"}},
        {"stops at a NUL", "<a/>\0<b/>", 4, {"single a null"}},
    };
    for (const Case& c : cases) {
        Recorder handler;
        Cy_SAXIterator scanner(&handler);
        // strlen would stop at the NUL inside that literal and hide the case. Its real length is
        // passed instead: 4 bytes, the NUL and 4 more make 9.
        const int length = c.result == 4 && std::string(c.name) == "stops at a NUL" ? 9 : int(std::strlen(c.input));
        EXPECT_EQ(scanner.Parse(c.input, length), c.result) << c.name;
        EXPECT_EQ(handler.log, c.log) << c.name;
    }
}

TEST(Cy_SAXIterator, CollectSkipAndStop)
{
    const char* input = "<r> <a>1</a> <!--x--><b/> </r>";
    Recorder collect;
    collect.modeFor = "r";
    collect.mode = 1;
    Cy_SAXIterator collecting(&collect);
    EXPECT_EQ(collecting.Parse(input, int(std::strlen(input))), int(std::strlen(input)));
    // In collect mode the child markup arrives as one raw text, with the spaces between the
    // elements and the comment left out.
    EXPECT_EQ(collect.log, (std::vector<std::string>{"begin r null", "text [<a>1</a><b/>]", "end r"}));

    Recorder skip;
    skip.modeFor = "r";
    skip.mode = 2;
    Cy_SAXIterator skipping(&skip);
    // Skipping applies to the content of "r" only; "n" after it is delivered as usual.
    const char* nested = "<r><a>1</a><![CDATA[x]]></r><n/>";
    EXPECT_EQ(skipping.Parse(nested, int(std::strlen(nested))), int(std::strlen(nested)));
    // The end tag right after the section still gets its empty text.
    EXPECT_EQ(skip.log, (std::vector<std::string>{"begin r null", "text null", "end r", "single n null"}));

    Recorder stop;
    stop.stopAt = "item";
    Cy_SAXIterator stopping(&stop);
    const char* list = "<list><item>1</item><item>2</item></list>";
    // The stop comes right after the first "</item>": 6 bytes for "<list>", 6 for "<item>", 1 for
    // the text and 7 for the end tag make 20. The depth stays at 1 because "list" is still open.
    EXPECT_EQ(stopping.Parse(list, int(std::strlen(list))), 20);
    EXPECT_EQ(stop.log, (std::vector<std::string>{"begin list null", "begin item null", "text [1]", "end item"}));
    EXPECT_EQ(stopping.GetDepth(), 1);
}

TEST(Cy_SAXIterator, HandlerAbortsParseButNotParse2)
{
    const char* input = "<a><b/></a>";
    Recorder refusing;
    refusing.answer = -1;
    Cy_SAXIterator scanner(&refusing);
    // A refusal at the first tag makes Parse return 0, and nothing more is reported.
    EXPECT_EQ(scanner.Parse(input, 11), 0);
    EXPECT_EQ(refusing.log, (std::vector<std::string>{"begin a null"}));

    Recorder streaming;
    streaming.answer = -1;
    Cy_SAXIterator second(&streaming);
    // Starts at a value that is neither 0 nor 1, so the check below proves that Parse2 wrote it.
    int incomplete = 9;
    EXPECT_EQ(second.Parse2(input, 11, incomplete), 11);
    EXPECT_EQ(incomplete, 0);
    EXPECT_EQ(streaming.log, (std::vector<std::string>{"begin a null", "single b null", "end a"}));
}

TEST(Cy_SAXIterator, Parse2StopsInsideATagAndResumes)
{
    Recorder handler;
    Cy_SAXIterator scanner(&handler);
    int incomplete = 0;
    // The return value is the offset of the unfinished "<a". The caller has to send the bytes from
    // there again, followed by the new ones.
    EXPECT_EQ(scanner.Parse2("<r><a", 5, incomplete), 3);
    EXPECT_EQ(incomplete, 1);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"begin r null"}));
    // The caller passes the rest with more bytes: the open element r carries
    // over, and Parse2 sends no empty text before an end tag.
    EXPECT_EQ(scanner.Parse2("<a></a></r>", 11, incomplete), 11);
    EXPECT_EQ(incomplete, 0);
    // The log runs across both calls, and "begin r" appears once because "r" was consumed the
    // first time.
    EXPECT_EQ(handler.log, (std::vector<std::string>{"begin r null", "begin a null", "end a", "end r"}));

    Recorder split;
    Cy_SAXIterator again(&split);
    // The text "x" is neither consumed nor reported while the tag after it is unfinished, so the
    // result is 3. It goes out again with the next bytes and is not delivered in two pieces.
    EXPECT_EQ(again.Parse2("<r>x</r", 7, incomplete), 3);
    EXPECT_EQ(incomplete, 1);
    EXPECT_EQ(split.log, (std::vector<std::string>{"begin r null"}));
}

TEST(Cy_SAXIterator, NoTextNoHandlerAndScanningHelpers)
{
    Recorder handler;
    Cy_SAXIterator scanner(&handler);
    // No text or no length is a plain 0, while a missing handler is an error, -1, in both entries.
    EXPECT_EQ(scanner.Parse(nullptr, 5), 0);
    EXPECT_EQ(scanner.Parse("<a/>", 0), 0);
    Cy_SAXIterator orphan(nullptr);
    EXPECT_EQ(orphan.Parse("<a/>", 4), -1);
    int incomplete = 0;
    EXPECT_EQ(orphan.Parse2("<a/>", 4, incomplete), -1);

    // The argument starts just after the "<", and the result is the length of the name in bytes.
    // Zero means no name, or one that runs to the end of the input and might continue: "abc" gives
    // 0 where "abc d" gives 3.
    EXPECT_EQ(Cy_SAXIterator::GetTagName("abc d", 5), 3);
    EXPECT_EQ(Cy_SAXIterator::GetTagName("1a>", 3), 0);
    EXPECT_EQ(Cy_SAXIterator::GetTagName("abc", 3), 0);
    EXPECT_EQ(Cy_SAXIterator::GetTagName("!-- x", 5), 3);
    EXPECT_EQ(Cy_SAXIterator::GetTagName("![cdata[x", 9), 8);
    EXPECT_EQ(Cy_SAXIterator::GetTagName("?xml ", 5), 4);
    EXPECT_EQ(Cy_SAXIterator::GetTagName("p:a\xc3\xa9/>", 8), 5);
    int kind = Cy_SAXIterator::kStartTag;
    int after = 0;
    // The ">" at 12 lies inside a comment and is passed over. The result 18 is the "/" where the
    // attribute text ends, 20 is the offset after the tag, and the kind changes from start tag to
    // empty tag.
    EXPECT_EQ(Cy_SAXIterator::FindBeginTagPos(" x='1' <!-- > --> />", 20, kind, after), 18);
    EXPECT_EQ(kind, Cy_SAXIterator::kEmptyTag);
    EXPECT_EQ(after, 20);
    kind = Cy_SAXIterator::kDocType;
    // For a document type, each ">" inside the bracketed subset is passed over, including the one
    // in quotes, and the last byte ends it.
    EXPECT_EQ(Cy_SAXIterator::FindBeginTagPos(" r [<!ENTITY e 'a/>'>]>", 23, kind, after), 22);
    EXPECT_EQ(kind, Cy_SAXIterator::kDocType);
    kind = Cy_SAXIterator::kProcessing;
    // A processing instruction ends at the first ">", here at 3, even though "?>" comes later.
    EXPECT_EQ(Cy_SAXIterator::FindBeginTagPos(" a > b ?>", 9, kind, after), 3);
    EXPECT_EQ(Cy_SAXIterator::CheckClosedTag("ab>", 3), 2);
    EXPECT_EQ(Cy_SAXIterator::CheckClosedTag("ab", 2), -1);
}

// Text of many unfinished end tags and stray "<" is still read in one pass
// (a ">" looked for once, not once per tag).
TEST(Cy_SAXIterator, UnfinishedTagsStayLinear)
{
    // 200000 elements are opened, and each "</a" except the last is ended by the "<" after it and
    // closes one. That leaves one element open and the last three bytes unconsumed.
    std::string input;
    for (int k = 0; k < 200000; ++k)
        input += "<a>";
    for (int k = 0; k < 200000; ++k)
        input += "</a";
    Recorder quiet;
    Cy_SAXIterator scanner(&quiet);
    // The last "</a" has a name that runs to the end: it is text.
    EXPECT_EQ(scanner.Parse(input.data(), int(input.size())), int(input.size()) - 3);
    EXPECT_EQ(scanner.GetDepth(), 1);
    // With nothing but "<" there is no complete tag, so Parse2 consumes nothing and marks the
    // input as incomplete.
    std::string strays(400000, '<');
    Cy_SAXIterator second(&quiet);
    int incomplete = 0;
    EXPECT_EQ(second.Parse2(strays.data(), int(strays.size()), incomplete), 0);
    EXPECT_EQ(incomplete, 1);
}

}  // namespace
}  // namespace lumrt
