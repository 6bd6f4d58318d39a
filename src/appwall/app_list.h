#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace sb {

/// One promoted app, as the web service describes it.
struct APP_TYPE {
  int app_id = 0;
  std::string app_name;
  /// The page that is opened for the app.
  std::string app_link;
  /// The address of the icon.
  std::string app_image;
  std::string ac_image2;
  std::string ac_image1;
  /// Null until it has been fetched.
  Ref<Texture> icon;
  /// A tap may download the app directly.
  bool is_recommend = false;
  std::string package;
};

/// The apps of an answer of the form {"data": {"apps": [...]}}, without their icons. Any bytes will do: what is not
/// such an answer holds no apps, and an entry that lacks one of its texts is skipped.
std::vector<APP_TYPE> parseAppList(std::string_view body);

/// The value of the key "package" in the link's query; empty when there is none.
std::string packageOfLink(std::string_view link);

/// The longest start of a UTF-8 text that fits in so many bytes and ends between two characters.
std::string_view cutName(std::string_view name, std::size_t mostBytes);

}  // namespace sb
