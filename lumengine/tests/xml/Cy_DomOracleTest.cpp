// The script DOM held against python3-lxml and xml.dom.minidom (the same
// elements in the same order with the same attributes) and against
// xmllint (every serialisation parses back to the tree it came from).
#include "lumengine/xml/dom/Cy_DomDocument.h"
#include "lumengine/xml/dom/Cy_DomElement.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace lumrt {
namespace {

std::string S(const Cy_XString& text)
{
    return text.ToUtf8String();
}

// The byte count is passed explicitly and the conversion result is dropped, so a failed conversion
// shows up only through the comparison that uses the string.
Cy_XString X(const std::string& utf8)
{
    Cy_XString out;
    (void)out.SetUtf8(utf8.c_str(), int32_t(utf8.size()));
    return out;
}

// Collects standard output only, so a command that should report its errors needs 2>&1. The exit
// status is dropped, and a pipe that cannot be opened gives an empty string.
std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// Holds the bytes in a temporary file for as long as the object lives. The destructor removes the
// file, so the object must outlast the command that reads Path().
class TempFile {
public:
    explicit TempFile(const std::string& bytes)
    {
        // A writable array, since mkstemp replaces the X characters in place with the name it
        // chose.
        char name[] = "/tmp/lumdomXXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) {
            (void)!write(fd, bytes.data(), bytes.size());
            close(fd);
        }
        m_path = name;
    }
    ~TempFile() { std::remove(m_path.c_str()); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

std::string Qualified(const Cy_DomNode* node)
{
    const std::string prefix = S(node->GetNamespacePrefix());
    return (prefix.empty() ? "" : prefix + ":") + S(node->GetNodeName());
}

// Counts the element ancestors: the climb stops at the first parent that is not an element (node
// type 1). The root gives 0, its children 1.
int Depth(const Cy_DomNode* node)
{
    int depth = -1;
    for (Cy_ObjectPtrT<Cy_DomNode> up(node->GetParent()); up && up->GetNodeType() == 1; up = up->GetParent())
        ++depth;
    return depth + 1;
}

// The same listing as the oracle script's.
std::string Listing(Cy_DomDocument& doc)
{
    // The order of this list is part of the listing, so an element found out of place fails the
    // comparison as much as a missing one.
    Cy_DomNodeList elements;
    (void)doc.GetElementsByTagName(X("*"), elements);
    std::string out;
    for (const auto& node : elements) {
        // One line per element: <r a='1' b='2'> at the root becomes "0 r a=1 b=2", and a <z/> two
        // levels down becomes "2 z".
        std::string line = std::to_string(Depth(node.Get())) + " " + Qualified(node.Get());
        std::vector<std::pair<Cy_XString, Cy_ObjectPtrT<Cy_DomNode>>> attributes;
        (void)static_cast<Cy_DomElement*>(node.Get())->GetAttributes(attributes);
        for (const auto& [name, attribute] : attributes)
            line += " " + Qualified(attribute.Get()) + "=" + S(attribute->GetNodeValue());
        out += line + "\n";
    }
    return out;
}

// A tree of random names, attributes, texts, comments and CDATA sections.
std::string RandomDocument(unsigned seed)
{
    // The standard fixes this generator's sequence, and plain remainders are used on it, so a seed
    // names the same document everywhere.
    std::mt19937 random(seed);
    const char* names[] = {"a", "b", "item", "p:x", "q:y", "\xc3\xa9l"};
    std::string out = "<root xmlns:p='urn:p' xmlns:q='urn:q' xmlns='urn:d'>";
    std::vector<std::string> open;
    for (int k = 0; k < 300; ++k) {
        const unsigned pick = random() % 10;
        // At twelve open elements, picks 0 to 3 fall through to the next branch and close one
        // instead. With none open, picks 4 and 5 end in the last branch and add blank text.
        if (pick < 4 && open.size() < 12) {
            const std::string name = names[random() % 6];
            out += "<" + name;
            // Names k0 to k2 are distinct within an element, as well-formed XML requires. Only k1
            // has double quotes and spaces around its equals sign.
            for (unsigned n = random() % 4, i = 0; i < n; ++i)
                out += " k" + std::to_string(i) + (i == 1 ? " = \"" : "='") + "v&amp;" + std::to_string(random() % 100) +
                       "\xe2\x82\xac" + (i == 1 ? "\"" : "'");
            if (random() % 3 == 0) {
                out += "/>";
            } else {
                out += ">";
                open.push_back(name);
            }
        } else if (pick < 6 && !open.empty()) {
            out += "</" + open.back() + ">";
            open.pop_back();
        } else if (pick == 6) {
            out += "t&lt;" + std::to_string(random() % 1000);
        } else if (pick == 7) {
            out += "<!--c" + std::to_string(k) + "-->";
        } else if (pick == 8) {
            out += "<![CDATA[<x> & " + std::to_string(k) + "]]>";
        } else {
            out += "\n  ";
        }
    }
    // Closes what is still open, innermost first, so the document is well-formed wherever the loop
    // stopped.
    while (!open.empty()) {
        out += "</" + open.back() + ">";
        open.pop_back();
    }
    return out + "</root>";
}

std::vector<std::string> Corpus()
{
    std::vector<std::string> out = {
        "<r a='1' b='2'><x c='3'/><y><z/></y><x/></r>",
        "<r xmlns='urn:d' xmlns:p='urn:p' p:a='1' a='2'><p:c/><c p:b='x&amp;y'/></r>",
        "<r>text <b>bold</b> tail<!--note--><?pi data?><![CDATA[<raw>]]></r>",
        "<\xc3\xa9t\xc3\xa9 \xc3\xa0='\xe2\x82\xac'><n>\xf0\x9f\x98\x80</n></\xc3\xa9t\xc3\xa9>",
        "<?xml version='1.0'?>\n<!DOCTYPE r>\n<r>\n  <a v='&#x41;&#66;&lt;'/>\n</r>",
    };
    for (unsigned seed = 1; seed <= 4; ++seed)
        out.push_back(RandomDocument(seed));
    return out;
}

// xmllint's own reading, blank text dropped, without the declaration line.
std::string Lint(const std::string& bytes)
{
    const TempFile file(bytes);
    // Errors are merged into the result, so a document that xmllint rejects differs from the
    // reading of a good one.
    std::string out = Shell("xmllint --noblanks --nonet --encode UTF-8 '" + file.Path() + "' 2>&1");
    if (out.rfind("<?xml", 0) == 0)
        out = out.substr(out.find('\n') + 1);
    return out;
}

bool HaveOracles()
{
    // The echo runs only when the import succeeds.
    return Shell("/usr/bin/python3 -c 'import lxml' 2>&1 && echo ok").find("ok") != std::string::npos &&
           !Shell("command -v xmllint").empty();
}

TEST(Cy_DomOracle, ElementsAndAttributesAsLxmlAndMinidomSeeThem)
{
    if (!HaveOracles())
        GTEST_SKIP() << "python3-lxml or xmllint missing";
    for (const std::string& text : Corpus()) {
        Cy_DomDocument doc;
        ASSERT_EQ(doc.LoadXml(X("noname.xml"), X(text)), 0) << text;
        const std::string ours = Listing(doc);
        const TempFile file(text);
        // A failing script's error text lands in the compared string and is shown as the mismatch.
        for (const char* oracle : {"lxml", "minidom"})
            EXPECT_EQ(ours, Shell("/usr/bin/python3 " LUMENGINE_ORACLES "/dom_oracle.py " + std::string(oracle) + " '" +
                                file.Path() + "' 2>&1"))
                << oracle << ": " << text;
    }
}

TEST(Cy_DomOracle, SerialisationsParseBackToTheSameTree)
{
    if (!HaveOracles())
        GTEST_SKIP() << "python3-lxml or xmllint missing";
    for (const std::string& text : Corpus()) {
        Cy_DomDocument doc;
        ASSERT_EQ(doc.LoadXml(X("noname.xml"), X(text)), 0) << text;
        const std::string original = Lint(text);
        // Two empty readings would compare equal and prove nothing, so the original must first
        // yield some markup.
        ASSERT_NE(original.find('<'), std::string::npos) << original;
        Cy_XString whole;
        ASSERT_EQ(doc.SaveXml(whole, X("utf-8")), 1);
        // Both sides go through xmllint, so differences in quoting or blank text between the
        // source and the serialisation do not count.
        EXPECT_EQ(Lint(S(whole)), original) << text;
        // The root element alone, for documents without a prolog.
        if (text[1] != '?') {
            // The document opening with <?xml is left out because its DOCTYPE is in the original
            // reading but not in the root's own markup.
            Cy_ObjectPtrT<Cy_DomNode> root(doc.GetDocumentElement());
            Cy_XString markup;
            ASSERT_EQ(root->SaveXml(markup, X("utf-8")), 1);
            EXPECT_EQ(Lint(S(markup)), original) << text;
        }
    }
}

}  // namespace
}  // namespace lumrt
