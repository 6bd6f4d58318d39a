#pragma once

#include "host/desktop/options.h"

namespace sb {

/// The defaults that suit whoever runs the game: the language of their locale, their XDG data folder and their
/// Pictures folder.
Options optionsOfThisUser();

}  // namespace sb
