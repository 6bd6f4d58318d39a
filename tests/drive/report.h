#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string_view>

#include "engine/scene/node.h"
#include "player/game.h"

// The members of the driver's longer answers.

namespace sb {

using Json = rapidjson::Writer<rapidjson::StringBuffer>;

void writeText(Json& json, const char* key, std::string_view text);
void writeTree(Json& json);
void writeLog(Json& json, Game& game);
void writeStats(Json& json, Game& game);

}  // namespace sb
