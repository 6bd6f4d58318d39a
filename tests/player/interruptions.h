#pragma once

namespace sb {

class Player;

/// Makes one move against the frontmost thing that keeps the player from the screen: the curtain, a video, a dialog,
/// a tool in flight, the folded-out bar, a dialogue insert, a comic page or a lowered panel. False when there is none.
bool dealWithInterruption(Player& player);

/// The same for the frontmost dialog alone.
bool closeDialog(Player& player);

}  // namespace sb
