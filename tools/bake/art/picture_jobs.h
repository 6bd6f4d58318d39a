#pragma once

#include <filesystem>
#include <vector>

#include "bake/art/sheet.h"
#include "bake/job.h"

namespace sb::bake {

// A job for each picture of the sheet. Its recipe is an SVG document of its own that holds only what the picture
// reaches, so it is quick to draw and changes only when the picture does.
std::vector<Job> pictureJobs(SheetLibrary& library, const std::filesystem::path& file);

}  // namespace sb::bake
