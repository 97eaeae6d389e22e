/*
 * Paints each sprite through a callback onto its own image, saves that as a PNG and keeps the
 * description and image in memory. The manifest is built later from the kept list, so it has to be
 * written after the last sprite is added. A sprite joins the list only once its PNG is written, so
 * one that failed does not appear in the manifest.
 */
#include "SpriteSheetWriter.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace quadrille::art {

SpriteSheetWriter::SpriteSheetWriter(std::filesystem::path outputFolder)
    : folder(std::move(outputFolder)) {}

bool SpriteSheetWriter::Add(const SpriteSpec& spec, const Painter& paint) {
  if (spec.name.empty() || spec.width <= 0 || spec.height <= 0 || spec.pixelsPerUnit <= 0) {
    std::cerr << "quadrille_art: sprite '" << spec.name << "' has no usable size\n";
    return false;
  }
  // The name becomes the PNG's file name, so a second sprite with the same name would overwrite
  // the first one's picture.
  for (const Sprite& sprite : sprites) {
    if (sprite.spec.name == spec.name) {
      std::cerr << "quadrille_art: sprite '" << spec.name << "' is drawn twice\n";
      return false;
    }
  }
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec.width, spec.height));
  cairo_t* cr = cairo_create(surface.get());
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  paint(cr);
  // Cairo keeps an error on the context, so one check after painting also covers a surface or
  // context that could not be created. It has to be read before the context is destroyed.
  const cairo_status_t drawStatus = cairo_status(cr);
  cairo_destroy(cr);
  if (drawStatus != CAIRO_STATUS_SUCCESS) {
    std::cerr << "quadrille_art: drawing '" << spec.name
              << "' failed: " << cairo_status_to_string(drawStatus) << "\n";
    return false;
  }
  cairo_surface_flush(surface.get());
  const std::filesystem::path file = folder / (spec.name + ".png");
  const cairo_status_t writeStatus = cairo_surface_write_to_png(surface.get(), file.c_str());
  if (writeStatus != CAIRO_STATUS_SUCCESS) {
    std::cerr << "quadrille_art: cannot write " << file << ": "
              << cairo_status_to_string(writeStatus) << "\n";
    return false;
  }
  sprites.push_back({spec, std::move(surface)});
  return true;
}

bool SpriteSheetWriter::WriteManifest() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Sprite& sprite : sprites) {
    const SpriteSpec& spec = sprite.spec;
    list.push_back({{"name", spec.name},
                    {"file", spec.name + ".png"},
                    {"width", spec.width},
                    {"height", spec.height},
                    {"pixelsPerUnit", spec.pixelsPerUnit},
                    {"pivotX", spec.pivotX},
                    {"pivotY", spec.pivotY},
                    {"border", spec.border}});
  }
  const nlohmann::ordered_json manifest = {{"sprites", list}};
  const std::filesystem::path file = folder / "manifest.json";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << manifest.dump(1) << "\n";
  // Buffered text may reach the disk only on closing, so the stream is tested after the close to
  // catch a failed last write.
  out.close();
  if (!out) {
    std::cerr << "quadrille_art: cannot write " << file << "\n";
    return false;
  }
  return true;
}

}  // namespace quadrille::art
