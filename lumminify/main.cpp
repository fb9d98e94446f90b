// lumminify: compresses script files by running its embedded script
// program on V8 (see Cy_MinifyScript.h).
#include "Cy_MinifyScript.h"

int main(int argc, char** argv) { return lumrt::MinifyRun(argc, argv); }
