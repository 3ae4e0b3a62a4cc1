#pragma once
// Leaves allocations made while it lives out of the leak report of a sanitizer build: for calls
// into libraries that leak on their own failure paths (Qt's PNG writer after a write error).

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ISLE_TEST_LSAN 1
#endif
#endif
#if !defined(ISLE_TEST_LSAN) && defined(__SANITIZE_ADDRESS__)
#define ISLE_TEST_LSAN 1
#endif

#ifdef ISLE_TEST_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace isle::test {

class LsanPause {
public:
#ifdef ISLE_TEST_LSAN
    LsanPause() { __lsan_disable(); }
    ~LsanPause() { __lsan_enable(); }
#else
    LsanPause() {}  // user-provided, so a pause nobody reads is not an unused variable
    ~LsanPause() {}
#endif
    LsanPause(const LsanPause&) = delete;
    LsanPause& operator=(const LsanPause&) = delete;
};

}  // namespace isle::test
