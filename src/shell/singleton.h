#pragma once

#include <concepts>

#include "engine/core/ref.h"

namespace sb {

/// Gives a class its one instance, made on first use and never destroyed.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T* getInstance() {
    if constexpr (std::derived_from<T, Object>) {
      static const auto* const handle = new Ref<T>(make<T>());
      return handle->get();
    } else {
      static T* const instance = new T;
      return instance;
    }
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

}  // namespace sb
