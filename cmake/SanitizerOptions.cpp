// The address sanitizer's options, as every sanitized program of ours starts with them. They are
// set, and explained, in Settings.cmake, which also links this file into each such program.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return PARTYDAY_ASAN_OPTIONS;
}
