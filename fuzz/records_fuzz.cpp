// Arbitrary bytes as a records file. Whatever the file holds, reading it either refuses it with
// a reason (and the game sets it aside) or gives records that write back to the same records.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "records/records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  records::Records r;
  try {
    r = records::from_json(text);
  } catch (const std::runtime_error&) {
    return 0;  // refused: set aside, defaults used
  }
  if (r.best < 0 || r.played < 0 || r.won < 0 || r.won > r.played || r.last_amount < 0) {
    std::fprintf(stderr, "records_fuzz: accepted records out of range\n");
    std::abort();
  }
  if (!(records::from_json(records::to_json(r)) == r)) {
    std::fprintf(stderr, "records_fuzz: accepted records do not survive a save\n");
    std::abort();
  }
  return 0;
}
