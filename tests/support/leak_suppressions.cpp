// These libraries keep caches and driver state until the process ends.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libEGL\nleak:_dri.so\nleak:libLLVM\n";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() {
  return "print_suppressions=0";
}

#ifdef __SANITIZE_ADDRESS__
// This toolchain's leak checker misreads the dynamic thread-local blocks of this C library: depending on where the
// stack lands, it takes one for a range that starts near address 0 and crashes while scanning it. The libraries that
// hold such blocks are the graphics and font ones suppressed above; the static thread-local storage is still scanned.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

// The graphics driver stays loaded, or what it keeps could no longer be traced to it when leaks are counted.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) {
  return 0;
}
#endif
