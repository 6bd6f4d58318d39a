#pragma once

#include "shell/hooks.h"

namespace sb {

/// Tells the shell about the levels and panels that are built on it.
void wire(Hooks& hooks);

}  // namespace sb
