// Start paths inside a generated project: where the runtime, a quick view
// or a debugger finds the files the generator wrote for the open project.
//
// The base is the generate path, a "/" unless it ends in one, and the
// project file's name without its extension ("/out" and "Demo.jprj" give
// "/out/Demo"; no project gives "/out/"). Kinds, compared without case:
//   empty                          the base
//   "adl", "jadl"                  "file://" base "/" <application file> ".js"
//   "quickview"                    "file://" base "/" <application file> ".quickview.js"
//   "index", "index.html"          base "/index.html"
//   "QuickView.html"               base "/QuickView.html"
//   "start", "start.json"          base "/start.json"
//   "start_android(.json)"         base "/start_android.json"
//   "start_ios(.json)"             base "/start_ios.json"
//   anything else                  base "/"
// The two application kinds give base "/" when no application definition
// is active. "file://" is put in front only when the text does not begin
// with it (any case).
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <string>

namespace lumide {

struct LaunchProject {
    Cy_XString generatePath;
    Cy_XString projectFileName;  // "Demo.jprj"; empty: no project open
    Cy_XString activeAdlPath;    // empty: none active
};

void MakeLaunchStartPath(const LaunchProject& project, Cy_XString& out, const Cy_XString& kind);

// folder "/" name, with no second "/" after a folder that ends in one.
std::string JoinLaunchPath(const std::string& folder, const std::string& name);

}  // namespace lumide
