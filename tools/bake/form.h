#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sb::bake {

// What the text of an attribute or key has to look like, and how to say so in an error.
struct Form {
  std::string description;
  std::function<bool(std::string_view)> accepts;
};

using Forms = std::map<std::string, Form, std::less<>>;

namespace form {

Form anyText();
Form whole();
Form wholeFrom(int least);
Form number();
Form numberWithin(double least, double most);
Form pair();
Form oneOrTwoNumbers();
Form numberList();
Form color();
Form colorList();
Form boolean();
// `choices` are parted by spaces.
Form oneOf(std::string_view choices);
Form pathEndingIn(std::string_view ending);

}  // namespace form
}  // namespace sb::bake
