// Replays a fuzz target over saved inputs, one file per argument, as the
// fuzzer would: built by the ordinary build, so that every input kept in
// fuzz/corpus/ is checked again on every test run.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "essai.h"

int main(int argc, char* argv[]) {
    // Every input is read first: a target may change the working folder, and
    // must find no file of ours open.
    std::vector<std::string> entrees;
    for (int i = 1; i < argc; ++i) {
        std::ifstream fichier(argv[i], std::ios::binary);
        if (!fichier) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        entrees.emplace_back(std::istreambuf_iterator<char>(fichier),
                             std::istreambuf_iterator<char>());
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(entrees[i].data()),
                               entrees[i].size());
        std::fprintf(stderr, "replayed %s (%zu bytes)\n", argv[i + 1], entrees[i].size());
    }
    return 0;
}
