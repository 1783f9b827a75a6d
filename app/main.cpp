#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("yarisma %s\n", YARISMA_VERSION);
      return 0;
    }
  }
  std::printf("usage: yarisma [--help] [--version]\n");
  return 0;
}
