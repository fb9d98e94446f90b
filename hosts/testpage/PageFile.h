// The page file lumpage plays: the document (address, cookie, size), the
// elements that hold a plug-in or a control, the page functions the
// elements may call (recorders with a scripted answer) and the steps the
// browser takes. A JSON document:
//
//   { "url": "http://127.0.0.1:8000/app/index.html", "cookie": "a=1",
//     "width": 800, "height": 600,
//     "elements": [ { "id": "p1", "kind": "npapi", "x": 0, "y": 0,
//                     "width": 640, "height": 480,
//                     "mime": "application/lumetra14-plugin",
//                     "library": "nplumhost",
//                     "attributes": [["key", "demo"], ["bjson", "boot/start.json"]] },
//                   { "id": "a1", "kind": "activex", "clsid": "{...}",
//                     "library": "lumhostctl", "params": [["key", "demo"]] } ],
//     "functions": { "onLoad": {}, "onBeforeExit": { "returns": false } },
//     "steps": [ { "create": "p1" }, { "attach": "p1" },
//                { "call": "run", "element": "p1", "args": [] },
//                { "get": "key" }, { "set": "key", "value": "x" },
//                { "until": "onLoad", "timeout": 20000, "count": 1 }, { "wait": 500 },
//                { "click": [100, 100] }, { "resize": "p1", "width": 320, "height": 200 },
//                { "png": "loaded" }, { "destroy": "p1" } ] }
//
// Without "steps" the browser's own order runs: every element created,
// then attached, the page shown for the run's seconds, every element
// destroyed. A step without "element" addresses the first element. The
// parameter lists keep the page's order and its letter case.
#pragma once

#include "PageValue.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lumrt::lumpage {

struct ElementSpec {
    std::string id;
    std::string kind;  // "npapi" or "activex"
    int x = 0, y = 0, width = 320, height = 240;
    std::string library;  // a module name, or a path inside the trusted folder
    std::string mime;     // npapi
    std::string clsid;    // activex
    std::vector<std::pair<std::string, std::string>> params;
};

struct FunctionSpec {
    PageValue returns;  // void unless the page says otherwise
};

struct StepSpec {
    std::string verb;  // create attach call get set until wait click resize png destroy
    std::string element;
    std::string name;  // method, property, function or picture name
    std::vector<PageValue> args;
    PageValue value;
    int a = 0, b = 0;  // click point, resize size, wait or until milliseconds, until count
};

struct PageSpec {
    std::string url;
    std::string cookie;
    int width = 800, height = 600;
    std::vector<ElementSpec> elements;
    std::map<std::string, FunctionSpec> functions;
    std::vector<StepSpec> steps;
};

// Reads the page file; false with a one-line reason in *error.
bool ReadPageFile(const std::string& path, PageSpec* out, std::string* error);
// The same from the document's text.
bool ParsePageText(const std::string& text, PageSpec* out, std::string* error);

}  // namespace lumrt::lumpage
