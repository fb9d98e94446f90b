// The position migration against a Python model of it (xml.etree) over 200
// generated elements: the five-field first form, the second form's side
// tokens, wrong field counts, blank runs and elements with neither.
#include "lumdesignmodel/util/CTiPositionUtil.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "tests/TiTestObjects.h"
#include "tests/TiXmlLint.h"

#include <gtest/gtest.h>

#include <array>
#include <fcntl.h>
#include <cstdio>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare environ; it is handed to posix_spawn so that the
// interpreter inherits this process's environment.
extern char** environ;

namespace {

std::string Attributes(_xmlNode* element)
{
    std::string out;
    Cy_XmlNode node(element);
    for (int i = 0; i < node.GetAttrCount(); ++i) {
        if (!out.empty())
            out += ' ';
        out += std::string(node.GetAttrID(i)) + "=" + node.GetAttrStr(i);
    }
    return out;
}

std::string RandomElement(std::mt19937& random)
{
    auto pick = [&](int n) { return static_cast<int>(random() % n); };
    // Values run from -50 to 349, so right can fall below left and a computed size can be
    // negative.
    auto number = [&]() { return std::to_string(pick(400) - 50); };
    static const char* const kinds[] = {"absolute", "relative", "fixed"};
    static const char* const units[] = {"", "px", "%"};
    static const char* const letters[] = {"l", "t", "w", "h", "r", "b"};
    std::string blanks = pick(4) == 0 ? "  " : " ";
    std::string out = "<C id=\"c" + std::to_string(pick(1000)) + "\"";
    if (pick(3) == 0)
        out += " anchor=\"left top\"";
    switch (pick(4)) {
    case 0: {
        // The count includes the leading kind word, so 5 means four numbers. One time in five it
        // is drawn from 3 to 6, which can still come out as 5.
        int fields = pick(5) == 0 ? 3 + pick(4) : 5;
        std::string text = kinds[pick(3)];
        for (int i = 1; i < fields; ++i)
            text += blanks + number();
        out += " position=\"" + text + "\"";
        break;
    }
    case 1: {
        int fields = pick(5) == 0 ? 2 + pick(5) : 5;
        std::string text = kinds[pick(3)];
        // Letters are drawn independently, so a side may repeat or be missing.
        for (int i = 1; i < fields; ++i)
            text += blanks + letters[pick(6)] + ":" + number() + units[pick(3)];
        out += " position2=\"" + text + "\"";
        break;
    }
    case 2:
        out += " left=\"" + number() + "\"";
        break;
    default:
        out += " position=\"\" position2=\"\"";
    }
    if (pick(2) == 0)
        out += " positiontype=\"position" + std::to_string(1 + pick(2)) + "\"";
    // This width is on the element before migration, so a converted width can meet an existing
    // attribute. No name is appended twice, which keeps the element well formed.
    if (pick(2) == 0)
        out += " width=\"" + number() + "\"";
    return out + "/>";
}

std::string RunOracle(const std::string& inputPath)
{
    std::string outputPath = inputPath + ".out";
    const char* script = LUM_DESIGNKIT_FIXTURES "/../oracles/position_migration.py";
    const char* argv[] = {"/usr/bin/python3", script, inputPath.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 of the child is opened on the output file, so what the model prints can be read
    // back once it has ended.
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn reports failure by returning a nonzero error number, and then there is no child
    // to wait for.
    if (spawned != 0)
        return "(oracle did not start)";
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(outputPath);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(outputPath.c_str());
    // The texts in parentheses match no result line, so a failed model fails the comparison with
    // its reason in the message.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text.str() : "(oracle failed)";
}

TEST(PositionMigrationOracle, AgreesOnGeneratedElements)
{
    // The fixed seed lets the same build generate the same elements on each run, so a mismatch can
    // be reproduced.
    std::mt19937 random(20270101);
    std::string document = "<Elements>";
    for (int i = 0; i < 200; ++i)
        document += RandomElement(random);
    document += "</Elements>";

    std::string inputPath = "/tmp/timigration-" + std::to_string(::getpid()) + ".xml";
    {
        // The stream closes at the end of this block, so the whole document is written out before
        // the checker and the model open it.
        std::ofstream out(inputPath, std::ios::binary);
        out << document;
    }
    ASSERT_EQ(0, TiXmlLint(inputPath));
    std::string expected = RunOracle(inputPath);
    std::remove(inputPath.c_str());

    TiTestDoc doc(document.c_str());
    std::string actual;
    for (_xmlNode* element = Cy_XmlNode(doc.Root()).GetFirstChild(); element;
         element = Cy_XmlNode(element).GetNext()) {
        // Each element gives one line, the result and the attributes parted by a bar, in document
        // order; the model has to print the same layout.
        int result = CTiPositionUtil::PositionMigration(element);
        actual += std::to_string(result) + "|" + Attributes(element) + "\n";
    }
    EXPECT_EQ(expected, actual);
}

} // namespace
