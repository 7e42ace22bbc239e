// Points the leak checker of sanitizer builds at the suppressions of system-library leaks (the file
// beside this one). Without a sanitizer nothing calls it.
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() {
  return "suppressions=" CHESS_SOURCE_DIR "/tests/support/lsan-system.supp";
}
