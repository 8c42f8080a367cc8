// Fontconfig keeps its configuration and the font patterns it scanned until the process ends
// and frees none of it at exit; the leak checker of sanitizer builds is told to pass over
// those blocks in this test program, whose font tests load fonts through it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
