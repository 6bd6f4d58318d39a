/*
 * Keeps the one table of hooks, built on first use.
 */
#include "shell/hooks.h"

namespace sb {

Hooks& hooks() {
  static Hooks table;
  return table;
}

}  // namespace sb
