#pragma once

#include "engine/scene/node.h"
#include "shell/singleton.h"

namespace sb {

/// The side of the window by which a figure comes or goes.
enum class ENTER_DIRECTOR { Left = 0, Right = 1, Top = 2, Bottom = 3 };

/// The small animations that every screen reuses. Each starts actions and returns at once; a null node is passed
/// over. There is no state, so they need no instance: `EffectManager::shakeNode(tool)`.
class EffectManager : public Singleton<EffectManager> {
 public:
  /// How long popping in or out takes.
  static constexpr float kPopSeconds = 0.5f;

  /// Pops in from nothing to the scale.
  static void playBySmallToBig(Node* node, float scaleX = 1, float scaleY = 1);
  /// Pops out from the scale to nothing; the node is neither hidden nor removed.
  static void playByBigToSmall(Node* node, float scaleX = 1, float scaleY = 1);
  /// The squash of a pressed button, ending at the scale. It stops the node's other actions.
  static void playToFlatToInit(Node* node, float scaleX = 1, float scaleY = 1);

  /// The endless swaying of a tool that waits to be used.
  static Action rocking();
  /// A tool flies in from the nearer side, then rocks until its actions are stopped.
  static void addToolEffect(Node* node);
  /// Puts a tick, named "duigou", on a finished task.
  static void addDuiGou(Node* node);
  /// Blinks for ever; the node is the picture of the closed eyes.
  static void addZhaYan(Node* node);
  /// A placed piece swells and spins back.
  static void addPinTu(Node* node);
  /// Refuses a tool that cannot be used yet; its shadow shakes with it.
  static void shakeNode(Node* node);
  /// Shows a hidden node as a pulsing hint; a visible one is left alone.
  static void playShanShuo(Node* node);

  /// Comes in from beyond that side to where it stands.
  static void EnterRole(Node* node, ENTER_DIRECTOR side, float seconds);
  /// Leaves by that side, and is then hidden and put back.
  static void OutRole(Node* node, ENTER_DIRECTOR side, float seconds);

  /// The camera's flash.
  static void addPrintScreen();
  /// The sweep between two steps of a level; it hides the window from 0.5 s to 1.5 s.
  static void addChangeView();
};

}  // namespace sb
