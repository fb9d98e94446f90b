# The script engine's sources, compiled into lumbase, and its own test
# program. Included from lumbase/CMakeLists.txt.
set(LUMBASE_SCRIPT_SOURCES
  ScriptLib/Cy_JFunctionObject.cpp
  ScriptLib/Cy_JGlobalObject.cpp
  ScriptLib/Cy_ScriptModule.cpp
)
