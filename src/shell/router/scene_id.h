#pragma once

namespace sb {

/// The screens that the router knows. Number 5 is reserved and has no screen.
enum class CURRENTSCENE {
  None = 0,
  Logo = 1,
  Home = 2,
  Invitation = 3,
  Map = 4,
  Reserved = 5,
  Courtship = 6,
  Suit = 7,
  Gown = 8,
  Makeup = 9,
  DressUp = 10,
  Bouquet = 11,
  Dessert = 12,
  Wedding = 13,
  FinalShow = 14,
};

}  // namespace sb
