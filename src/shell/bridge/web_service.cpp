/*
 * Joins a stored base address and a path; one trailing slash is dropped since paths bring their
 * own.
 */
#include "shell/bridge/web_service.h"

namespace sb {
namespace {

std::string serviceAddress;

}  // namespace

void setWebServiceAddress(std::string_view address) {
  if (address.ends_with('/')) address.remove_suffix(1);
  serviceAddress = address;
}

std::string webServiceUrl(std::string_view path) {
  return serviceAddress + std::string(path);
}

}  // namespace sb
