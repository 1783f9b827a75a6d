// Widths come from wcwidth(), which knows letters only in a UTF-8 LC_CTYPE; the front-end sets
// one before it draws, and so do the tests, before any of them runs.

#include <clocale>

namespace {
[[maybe_unused]] const bool kUtf8 = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
}
