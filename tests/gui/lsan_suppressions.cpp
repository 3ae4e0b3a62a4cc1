// Sanitizer builds: fontconfig keeps its caches until exit, which LeakSanitizer reports as ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
