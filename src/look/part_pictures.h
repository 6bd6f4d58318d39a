#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

// What the painters are made of. A null node is passed over.

namespace sb {

/// The dress that stands for the bride's own wedding gown.
inline constexpr int kGownDress = 1;
/// The transparent canvas of the whole gown, on which its pattern is painted.
inline constexpr std::string_view kBlankGownPicture = "l_2nv/ren/huawen/l_hw_0.png";
/// The colour of a bodice or skirt that has not been sprayed.
inline constexpr int kUndyedColour = 8;

std::string bodicePicture(int style, int colour = kUndyedColour);
std::string skirtPicture(int style, int colour = kUndyedColour);

inline constexpr int kTowerLayers = 7;

std::string fruitPicture(int fruit);
/// The macaron as it lies in that place of a layer.
std::string macaronPicture(int place, int flavour);
/// Where the play-through's list of macarons keeps that place of that layer, both counted from 1.
int macaronEntry(int layer, int place);

/// Answers the node.
Node* paintPart(Node* part, std::string_view picture);
/// With the picture named by the prefix, the number and ".png".
Node* paintPart(Node* part, std::string_view prefix, int number);
Node* showPart(Node* part, bool shown = true);
/// Shows the back of the skirt if that style has one.
void showSkirtBack(const Node* view, int skirtStyle);

}  // namespace sb
