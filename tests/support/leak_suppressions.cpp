// These libraries keep caches and driver state until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libEGL\nleak:_dri.so\nleak:libLLVM\n";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
  return "print_suppressions=0";
}

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded, or what it keeps could no longer be traced to it when leaks are counted.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) {
  return 0;
}
#endif
