// Tests of the host face's wording of the engine's reports: each kind's
// line in English from what the report was about, the catalogue's text kept
// for the record, the host's own notes as they are, reports that are no
// failure, and reports that lack what their line names.
#include "PlatformLib/Host/Cy_HostState_p.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lumhost::ErrorKind;
using lumhost::ReportedError;

constexpr char kDefinition[] = "file:///app/start.jadl";

struct Row {
    ReportedError reported;
    ErrorKind kind;
    const char* text;
    const char* engineText;
};

TEST(HostErrors, EachKindNamesWhatFailed)
{
    const Row rows[] = {
        {{int32_t(0x80010033u), "Component dll... (lumghostwidgets)", {"lumghostwidgets", "Ghost"}, "", 0, false},
         ErrorKind::MissingClass, "Ghost (module lumghostwidgets not found)", "Component dll... (lumghostwidgets)"},
        {{int32_t(0x80010033u), "dll (lumx)", {"lumx"}, "", 0, false}, ErrorKind::MissingClass,
         "a class of module lumx (module not found)", "dll (lumx)"},
        {{int32_t(0x80010013u), "class (Ghost)", {"Ghost"}, "", 0, false}, ErrorKind::MissingClass,
         "Ghost (no module provides the class)", "class (Ghost)"},
        {{int32_t(0x80010008u), "ResponseItem(id=http://h/a.jfdl,hr=ffffffff)", {"http://h/a.jfdl", "-1"}, "", 0,
          false},
         ErrorKind::Refused, "the address http://h/a.jfdl is neither the application's host nor a trusted one",
         "ResponseItem(id=http://h/a.jfdl,hr=ffffffff)"},
        // A load that came back empty names the file and where it was looked for.
        {{int32_t(0x80010008u), "ResponseItem(id=Lib::u.jjs,hr=ffffffff)", {"Lib::u.jjs", "-1", "file:///a/lib/u.jjs"},
          "", 0, false},
         ErrorKind::NotFound, "the file Lib::u.jjs (file:///a/lib/u.jjs) is missing or could not be read",
         "ResponseItem(id=Lib::u.jjs,hr=ffffffff)"},
        // Sent and failed: a load that did not come, with what happened.
        {{int32_t(0x80010008u), "ResponseItem(id=http://h/g.xml,hr=ffffffff)", {"http://h/g.xml", "-1"}, "", 0, false,
          12029},
         ErrorKind::NotFound,
         "the file http://h/g.xml did not load (status 12029: connection refused: the server did not answer)",
         "ResponseItem(id=http://h/g.xml,hr=ffffffff)"},
        {{int32_t(0x80010016u), "URL (../a.jfdl)", {"../a.jfdl"}, "", 0, false}, ErrorKind::Refused,
         "the address ../a.jfdl names no file (a relative address without a service prefix, or a .. above its root)",
         "URL (../a.jfdl)"},
        {{int32_t(0x80010012u), "(FDL) tag", {"FDL", "file:///a.jfdl", "Foo", "3"}, "", 0, false}, ErrorKind::NotFound,
         "the form file:///a.jfdl is not a form definition (its root element is Foo, not FDL, line 3)", "(FDL) tag"},
        {{int32_t(0x80010012u), "(Objects) tag", {"Objects"}, "", 0, false}, ErrorKind::NotFound,
         "the Objects element is missing", "(Objects) tag"},
        {{int32_t(0x80010026u), "doc", {kDefinition, "Premature end [on line 2]"}, "", 0, false}, ErrorKind::NotFound,
         "the application definition file:///app/start.jadl is not well-formed XML (Premature end [on line 2])", "doc"},
        {{int32_t(0x80010026u), "doc", {"file:///a.jfdl", "an attribute value exceeds the reader's limit"},
          "", 0, false},
         ErrorKind::NotFound,
         "the document file:///a.jfdl is more than the XML reader takes (an attribute value exceeds the reader's "
         "limit)",
         "doc"},
        {{int32_t(0x80010037u), "path (x/y)", {"x/y"}, "", 0, false}, ErrorKind::Refused,
         "the address x/y names no protocol", "path (x/y)"},
        {{int32_t(0x80010023u), "node (Application)", {"Application"}, "", 0, false}, ErrorKind::NotFound,
         "the application definition file:///app/start.jadl has no Application element", "node (Application)"},
        // A parser's message may break its lines: both lines stay one.
        {{int32_t(0x80010026u), "doc (file:///a.jfdl) (Premature end\n [on line 5])",
          {"file:///a.jfdl", "Premature end\n [on line 5]\n"}, "", 0, false},
         ErrorKind::NotFound, "the document file:///a.jfdl is not well-formed XML (Premature end [on line 5])",
         "doc (file:///a.jfdl) (Premature end [on line 5])"},
        {{int32_t(0x8500000Au), "[file:///a.jfdl][line:2] ')' expected", {}, "file:///a.jfdl", 2, false},
         ErrorKind::ScriptError, "file:///a.jfdl line 2", "[file:///a.jfdl][line:2] ')' expected"},
        {{0, "boom", {}, "file:///app/start.jadl", 0, false}, ErrorKind::ScriptError, "file:///app/start.jadl",
         "boom"},
        {{0, "boom", {}, "", 0, false}, ErrorKind::ScriptError, "in a script of the application", "boom"},
        {{int32_t(0x80010018u), "(Div) tag", {"Div", "forms nest at most 256 deep"}, "", 0, false}, ErrorKind::Failed,
         "the Div element could not be loaded (forms nest at most 256 deep)", "(Div) tag"},
        // A report without what its line would name: the code, and the
        // catalogue's text after it.
        {{int32_t(0x80010013u), "class ()", {}, "", 0, false}, ErrorKind::MissingClass,
         "the engine reported error 0x80010013", "class ()"},
        {{int32_t(0x80017777u), "other", {"x"}, "", 0, false}, ErrorKind::Failed,
         "the engine reported error 0x80017777", "other"},
        // The host's own note is the line already, with nothing after it.
        {{lumhost::kEssentialLoadFailed, "the form file:///a.jfdl did not load (status 404)", {}, "file:///a.jfdl", 0,
          true},
         ErrorKind::NotFound, "the form file:///a.jfdl did not load (status 404)", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const lumhost::Error error = lumhost::WordError(row.reported, kDefinition);
        EXPECT_EQ(error.kind, row.kind);
        EXPECT_EQ(error.text, row.text);
        EXPECT_EQ(error.engineText, row.engineText);
        EXPECT_EQ(error.engineCode, std::string(row.engineText).empty() ? 0 : row.reported.code);
    }
}

// A transfer without an HTTP answer says what happened beside its code;
// an HTTP status is said as it is.
TEST(HostErrors, TransportStatusesSayWhatHappened)
{
    const struct {
        int status;
        const char* text;
    } rows[] = {
        {404, "status 404"},
        {500, "status 500"},
        {408, "status 408: timed out"},
        {12002, "status 12002: timed out"},
        {12007, "status 12007: the server's name did not resolve"},
        {12029, "status 12029: connection refused: the server did not answer"},
        {12030, "status 12030: the connection was aborted"},
        {12031, "status 12031: the connection was reset"},
        {12042, "status 12042: a redirect from https to http was refused"},
        {12152, "status 12152: the server's answer is not HTTP"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(lumhost::StatusWhy(row.status), row.text);
}

TEST(HostErrors, WarningsAndFailedLoadsAreNoFailure)
{
    // A warning (no failure bit), a load whose own step tells its failure,
    // a stopped load (its step tells it too) and an HTTP status's code.
    for (const uint32_t code : {0x00010005u, 0x8001001Bu, 0x8001002Cu, 0x8001003Cu}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(lumhost::WordError({int32_t(code), "text", {"x"}, "", 0, false}, kDefinition));
    }
}

}  // namespace
