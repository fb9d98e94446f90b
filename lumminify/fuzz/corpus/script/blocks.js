for (var k in o) switch (k) { case 1: try { throw e } catch (e) {} finally {} default: }
do x++; while (x < 3)
