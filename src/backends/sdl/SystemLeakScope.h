#pragma once

// While one of these lives, the leak checker of a sanitizer build ignores new allocations. It
// wraps the calls into SDL that load and unload the system's display, GL and audio libraries:
// those keep some memory for the process's life and are unloaded before the leak check runs, so
// their leaks can't even be named in a suppressions file. Our own code stays checked.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
namespace backends {
using SystemLeakScope = __lsan::ScopedDisabler;
}
#else
namespace backends {
// A user-provided constructor keeps "unused variable" quiet where the scope does nothing.
struct SystemLeakScope {
  SystemLeakScope() {}
};
}
#endif
