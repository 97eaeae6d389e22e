// The software renderer's PNG files through stb_image, in the browser; see soft/PngFiles.h.
#include "platform/soft/PngFiles.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_NO_SIMD
#include <stb_image.h>

#include "platform/soft/OptionalError.h"

namespace quadrille {

// Returns null with the error set when decoding fails or a side is outside 1 to maxSide; a side of
// exactly maxSide is accepted.
std::unique_ptr<SoftwareTexture> PngFiles::Read(const std::string& path, int maxSide,
                                                std::string* error) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 makes stb_image expand any PNG to four bytes a pixel, so a row of 100 pixels takes
  // 400 bytes; channels receives the file's own count and isn't used.
  stbi_uc* rgba = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (rgba == nullptr) {
    SetError(error, "could not read image " + path + ": " + stbi_failure_reason());
    return nullptr;
  }
  std::unique_ptr<SoftwareTexture> texture;
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
    SetError(error, "image " + path + " is empty or too large to draw");
  } else {
    texture = std::make_unique<SoftwareTexture>(width, height, rgba, width * 4);
  }
  // Reached by refused images too, so the decoded pixels are released on both branches.
  stbi_image_free(rgba);
  return texture;
}

bool PngFiles::Write(const std::string& path, const uint8_t* rgba, int width, int height,
                     std::string* error) {
  (void)rgba;
  (void)width;
  (void)height;
  SetError(error, "cannot write " + path + ": the browser build writes no PNG files");
  return false;
}

// Read leaves no decoder state open between calls, so a finishing thread has nothing to release
// here.
void PngFiles::ThreadEnd() {}

}  // namespace quadrille
