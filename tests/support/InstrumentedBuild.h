#pragma once

// Whether this test program was built with AddressSanitizer. Its instrumented code runs several times slower than
// the normal build and keeps freed blocks in a quarantine, so a time limit or a memory peak measured in it says more
// about the instrumentation than about the code: limits are scaled by the slowdown, and peaks are not checked.

namespace tovanel::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// How many times longer the instrumented build takes for the same work, taken generously from its runs.
inline constexpr int kInstrumentedSlowdown = kAddressSanitizer ? 4 : 1;

} // namespace tovanel::testing
