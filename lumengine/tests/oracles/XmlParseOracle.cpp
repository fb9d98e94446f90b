// The runtime's parse entry beside the native engine's on one corpus of
// hostile documents: both must refuse the same ones, and where both accept
// they must build the same tree. No document reads an outside file, and
// expansion bombs end in libxml2's own limits. A program of its own: it
// links the native engine as the oracle.
#include "lumengine/xml/Cy_XmlParse.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Keeps the expected parse errors off stderr. libxml2 still records them for xmlGetLastError,
// which the tests read.
void Quiet(void*, const char*, ...) {}

// Serialising turns the comparison of two trees into a comparison of two strings; the buffer
// belongs to libxml2 and goes back through xmlFree.
std::string Dump(xmlDoc* doc)
{
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemory(doc, &bytes, &size);
    std::string out(reinterpret_cast<const char*>(bytes), size_t(size > 0 ? size : 0));
    xmlFree(bytes);
    return out;
}

// Attributes(2) gives <r a0='1' a1='1'/>. The names differ, so a refusal can only be about their
// number, not a duplicate.
std::string Attributes(int count)
{
    std::string out = "<r";
    for (int k = 0; k < count; ++k)
        out += " a" + std::to_string(k) + "='1'";
    return out + "/>";
}

// Each of l1 to l9 names the entity before it ten times, so &l9; stands for 10^9 copies of "lol",
// about three billion characters from a tiny document.
std::string Laughs()
{
    std::string out = "<?xml version='1.0'?><!DOCTYPE l [<!ENTITY l0 'lol'>";
    for (int k = 1; k < 10; ++k) {
        out += "<!ENTITY l" + std::to_string(k) + " '";
        for (int n = 0; n < 10; ++n)
            out += "&l" + std::to_string(k - 1) + ";";
        out += "'>";
    }
    return out + "]><l>&l9;</l>";
}

// One flat entity used many times: 50,000 characters by 20,000 references would expand to 10^9,
// though the document itself is only about 110,000 bytes.
std::string Quadratic()
{
    std::string out = "<!DOCTYPE q [<!ENTITY e '" + std::string(50000, 'x') + "'>]><q>";
    for (int k = 0; k < 20000; ++k)
        out += "&e;";
    return out + "</q>";
}

// Little-endian UTF-16 with its byte-order mark: 'a' becomes the bytes 61 00. This widening is
// right only for ASCII input.
std::string Utf16(const std::string& ascii)
{
    std::string out("\xff\xfe", 2);
    for (char c : ascii)
        out += c, out += '\0';
    return out;
}

std::string Deep(int depth)
{
    std::string out;
    for (int k = 0; k < depth; ++k)
        out += "<d>";
    for (int k = 0; k < depth; ++k)
        out += "</d>";
    return out;
}

// The accepted flag is the verdict that both engines must reach.
struct Hostile {
    std::string name;
    std::string text;
    bool accepted;
};

class XmlParseOracle : public ::testing::Test {
protected:
    void SetUp() override
    {
        xmlSetGenericErrorFunc(nullptr, Quiet);
        // A file that a read of an outside entity or subset would reveal.
        char path[] = "/tmp/lumxmlsecretXXXXXX";
        // mkstemp replaces the X's in place, so path holds the real name only after this call.
        const int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, "SECRET", 6), 6);
        close(fd);
        m_secret = path;
    }
    void TearDown() override { std::remove(m_secret.c_str()); }

    std::vector<Hostile> Corpus() const
    {
        // The path starts with a slash, so the URL has three and an empty host.
        const std::string file = "file://" + m_secret;
        // Outside references in content or in the DTD are accepted because they can stay unread,
        // while XML forbids an external entity in an attribute value. The ceiling is pinned from
        // both sides, 1024 and 1025, and again in UTF-16, where counting ASCII bytes would miss
        // it.
        return {
            {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM '" + file + "'>]><a>&e;</a>", true},
            {"external parameter entity", "<!DOCTYPE a [<!ENTITY % p SYSTEM '" + file + "'> %p;]><a/>", true},
            {"external subset", "<!DOCTYPE a SYSTEM '" + file + "'><a/>", true},
            {"entity in an attribute", "<!DOCTYPE a [<!ENTITY e SYSTEM '" + file + "'>]><a x='&e;'/>", false},
            {"billion laughs", Laughs(), false},
            {"quadratic blow-up", Quadratic(), true},
            {"attributes at the ceiling", Attributes(1024), true},
            {"attributes past the ceiling", Attributes(1025), false},
            {"attributes past the ceiling in UTF-16", Utf16(Attributes(1025)), false},
            {"markup the count cannot read", "<?xml version='1.0' encoding='EBCDIC-US'?><a/>", false},
            {"deep nesting", Deep(300), false},
            {"duplicate attribute", "<a x='1' x='2'/>", false},
            {"unclosed", "<a>", false},
            {"blanks", "<a>\n  <b> x </b>\n</a>", true},
        };
    }

    std::string m_secret;
};

TEST_F(XmlParseOracle, BothEnginesAgreeOnHostileDocuments)
{
    for (const Hostile& h : Corpus()) {
        xmlDoc* ours = lumrt::CyXmlReadMemory(h.text.data(), int(h.text.size()), "noname.xml");
        xmlDoc* theirs = ::CyXmlReadMemory(h.text.data(), int(h.text.size()), "noname.xml");
        // Each engine is held to the expected verdict, so two engines that agree on a wrong one
        // still fail.
        EXPECT_EQ(ours != nullptr, h.accepted) << h.name;
        EXPECT_EQ(theirs != nullptr, h.accepted) << h.name;
        if (ours && theirs) {
            const std::string dumped = Dump(ours);
            EXPECT_EQ(dumped, Dump(theirs)) << h.name;
            // Equal dumps are not enough, as both engines could have read the file.
            EXPECT_EQ(dumped.find("SECRET"), std::string::npos) << h.name;
        }
        if (!ours) {
            const xmlError* error = xmlGetLastError();
            ASSERT_NE(error, nullptr) << h.name;
            EXPECT_GE(error->level, XML_ERR_ERROR) << h.name;
        }
        // xmlFreeDoc accepts null, so refused documents need no test here.
        xmlFreeDoc(ours);
        xmlFreeDoc(theirs);
    }
}

// Whatever libxml2's process-wide defaults ask for, the runtime's parse
// substitutes no entity and loads no subset.
TEST_F(XmlParseOracle, ProcessDefaultsAreNotHeeded)
{
    // These settings are process-wide, so the old values are kept for restoring.
    const int substitute = xmlSubstituteEntitiesDefault(1);
    const int load = xmlLoadExtDtdDefaultValue;
    xmlLoadExtDtdDefaultValue = XML_DETECT_IDS | XML_COMPLETE_ATTRS;
    const std::string text = "<!DOCTYPE a [<!ENTITY e SYSTEM 'file://" + m_secret + "'>]><a>&e;</a>";
    xmlDoc* doc = lumrt::CyXmlReadMemory(text.data(), int(text.size()), "noname.xml");
    // Restored before the first assertion, because a failing ASSERT leaves the test at once and
    // would pass the changed defaults on to later tests.
    xmlSubstituteEntitiesDefault(substitute);
    xmlLoadExtDtdDefaultValue = load;
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Dump(doc).find("SECRET"), std::string::npos);
    // The root's first child is still the reference itself, which shows that the entity was not
    // replaced by its content.
    EXPECT_EQ(xmlDocGetRootElement(doc)->children->type, XML_ENTITY_REF_NODE);
    xmlFreeDoc(doc);
}

TEST_F(XmlParseOracle, RefusalsNameTheElementAndLine)
{
    const std::string text = "<r>\n" + Attributes(1100) + "</r>";
    ASSERT_EQ(lumrt::CyXmlReadMemory(text.data(), int(text.size()), "noname.xml"), nullptr);
    const xmlError* error = xmlGetLastError();
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->message, "Element 'r' has more than 1024 attributes\n");
    EXPECT_STREQ(error->file, "noname.xml");
    EXPECT_EQ(error->line, 2);
}

}  // namespace
