#pragma once

#include <string>
#include <string_view>

namespace sb {

/// Sets where the maker's web service is, as in "https://example.org".
void setWebServiceAddress(std::string_view address);

/// The full URL of a path of the service, such as "/port/api/appList?type=1".
std::string webServiceUrl(std::string_view path);

}  // namespace sb
