#pragma once
// The coroutine library under one name: <coroutine> where the standard library has it, its
// older <experimental/coroutine> where it does not yet (Emscripten's libc++ on Debian 12).
// The language feature is the same in both; only the library's namespace differs.

#if __has_include(<coroutine>)
#include <coroutine>
namespace host::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace host::co
#else
#include <experimental/coroutine>
namespace host::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace host::co
#endif
