/*
 * Turns the web service's JSON answer into app records, with two helpers for their texts.
 * `parseAppList` walks down to the entries and hands each to `readApp`, which gives a whole record
 * or none, so a bad entry costs only itself.
 */
#include "appwall/app_list.h"

#include <rapidjson/document.h>

#include <optional>
#include <ranges>
#include <utility>

namespace sb {
namespace {

using Json = rapidjson::Value;

constexpr std::pair<const char*, std::string APP_TYPE::*> kRequiredTexts[] = {
    {"app_name", &APP_TYPE::app_name},   {"app_link", &APP_TYPE::app_link},   {"app_image", &APP_TYPE::app_image},
    {"ac_image1", &APP_TYPE::ac_image1}, {"ac_image2", &APP_TYPE::ac_image2},
};

// Accepts null so that lookups can be chained: if "data" is missing, the outer call for "apps"
// gets null and passes it on.
const Json* member(const Json* object, const char* name) {
  if (!object || !object->IsObject()) return nullptr;
  const auto found = object->FindMember(name);
  return found == object->MemberEnd() ? nullptr : &found->value;
}

int numberOrZero(const Json& object, const char* name) {
  const Json* number = member(&object, name);
  // `IsInt` rejects 1.5, a quoted "1" and a number beyond 32 bits, so each of these counts as 0.
  return number && number->IsInt() ? number->GetInt() : 0;
}

std::optional<APP_TYPE> readApp(const Json& entry) {
  APP_TYPE app;
  for (const auto& [name, field] : kRequiredTexts) {
    const Json* text = member(&entry, name);
    if (!text || !text->IsString()) return std::nullopt;
    app.*field = text->GetString();
  }
  app.app_id = numberOrZero(entry, "app_id");
  app.is_recommend = numberOrZero(entry, "is_recommend") != 0;
  app.package = packageOfLink(app.app_link);
  return app;
}

bool continuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::vector<APP_TYPE> parseAppList(std::string_view body) {
  rapidjson::Document document;
  // Iteratively, so that no depth of nesting can overflow the stack.
  if (document.Parse<rapidjson::kParseIterativeFlag>(std::string(body).c_str()).HasParseError()) return {};
  const Json* entries = member(member(&document, "data"), "apps");
  if (!entries || !entries->IsArray()) return {};

  std::vector<APP_TYPE> apps;
  for (const Json& entry : entries->GetArray()) {
    if (std::optional<APP_TYPE> app = readApp(entry)) apps.push_back(std::move(*app));
  }
  return apps;
}

std::string packageOfLink(std::string_view link) {
  constexpr std::string_view kKey = "package=";
  // A link without a question mark is searched from its very start.
  if (const std::size_t mark = link.find('?'); mark != link.npos) link.remove_prefix(mark + 1);
  for (const auto piece : std::views::split(link, '&')) {
    const std::string_view token(piece.begin(), piece.end());
    if (!token.starts_with(kKey)) continue;
    const std::string_view value = token.substr(kKey.size());
    // The value also ends at a further equals sign: "package=a.b=c" gives "a.b". Without one,
    // `find` gives `npos` and the whole rest is taken.
    return std::string(value.substr(0, value.find('=')));
  }
  return {};
}

std::string_view cutName(std::string_view name, std::size_t mostBytes) {
  // Past this return `name[mostBytes]` is a valid index. Cutting "aé", three bytes long, to two
  // finds the second byte of "é" there, steps back once and gives "a".
  if (name.size() <= mostBytes) return name;
  while (mostBytes > 0 && continuesCharacter(name[mostBytes])) --mostBytes;
  return name.substr(0, mostBytes);
}

}  // namespace sb
