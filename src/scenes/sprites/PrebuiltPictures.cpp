#include "scenes/sprites/PrebuiltPictures.h"

#include <array>
#include <map>
#include <sstream>

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "scenes/sprites/SpriteMakers.h"

namespace scenes::sprites::prebuilt {
namespace {

using platform::render::Sprite;
using Borders = std::array<float, 4>;  // left, bottom, right, top

std::string fileOf(const std::string& name) {
  return std::string(kFolder).append("/").append(name).append(".png");
}

std::string indexName() {
  return std::string(kFolder).append("/index");
}

// Name -> borders, read once; an unreadable line leaves its picture to be drawn.
const std::map<std::string, Borders>& index() {
  static const std::map<std::string, Borders> listed = [] {
    std::map<std::string, Borders> entries;
    const std::optional<std::string> text = platform::Resources::loadText(indexName());
    if (!text) return entries;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
      const size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      std::istringstream numbers(line.substr(tab + 1));
      Borders borders{};
      if (numbers >> borders[0] >> borders[1] >> borders[2] >> borders[3])
        entries[line.substr(0, tab)] = borders;
    }
    return entries;
  }();
  return listed;
}

}  // namespace

bool writeAll(const std::filesystem::path& folder, std::string& why) {
  std::ostringstream listing;
  listing.precision(9);  // borders as exact as floats hold them
  for (const std::string& name : fixedPictureNames()) {
    const std::shared_ptr<Sprite> sprite = drawPicture(name);
    if (!sprite) continue;
    const std::filesystem::path file = folder / (name + ".png");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !sprite->bitmap->savePng(file.string())) {
      why = "cannot write " + file.string();
      return false;
    }
    listing << name << '\t' << sprite->borderLeft << ' ' << sprite->borderBottom << ' ' << sprite->borderRight
            << ' ' << sprite->borderTop << '\n';
  }
  // Written last: an interrupted run leaves no index that lists a missing file (and the build runs
  // it again, as it did not finish).
  if (!platform::writeWholeFile(folder / "index", listing.str())) {
    why = "cannot write " + (folder / "index").string();
    return false;
  }
  return true;
}

std::shared_ptr<Sprite> load(const std::string& name) {
  const auto& listed = index();
  const auto entry = listed.find(name);
  if (entry == listed.end()) return nullptr;
  const std::optional<std::vector<uint8_t>> bytes = platform::Resources::loadBytes(fileOf(name));
  std::string why = "missing";
  std::shared_ptr<platform::render::Bitmap> bitmap =
      bytes ? platform::render::Bitmap::fromPng(*bytes, &why) : nullptr;
  if (!bitmap) {
    // The store asks once per name: the warning comes once, and the picture is drawn.
    platform::logWarning("The built picture " + name + " cannot be read (" + why + "); it is drawn instead");
    return nullptr;
  }
  std::shared_ptr<Sprite> sprite = Sprite::of(name, std::move(bitmap));
  const Borders& borders = entry->second;
  sprite->borderLeft = borders[0];
  sprite->borderBottom = borders[1];
  sprite->borderRight = borders[2];
  sprite->borderTop = borders[3];
  return sprite;
}

}  // namespace scenes::sprites::prebuilt
