#pragma once

#include <string>

namespace sb {

/// What the lock table knows an item by.
struct LockKey {
  std::string name;
  int number = 0;

  bool operator==(const LockKey&) const = default;
};

/// A node that names its own key, as a list icon does. Any other node goes by its name and tag.
class Lockable {
 public:
  virtual LockKey getLockKey() const = 0;

 protected:
  ~Lockable() = default;
};

}  // namespace sb
