/*
 * Prints log text by its length, because a string view need not end in a null character.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace sb {

void writeLogLine(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace sb
