// Drawing through SDL_Renderer; what it implements and what not: SdlRenderBackend.h.

#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

#include "engine/Log.h"
#include "platform/sdl/SdlWindowOpener.h"
#include "platform/soft/OptionalError.h"

namespace quadrille {
namespace {

// The draw list's vertices go to SDL_RenderGeometry as they are.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
// Draw reinterprets the whole vertex array in place, so each field must lie where SDL expects it;
// equal sizes alone would not reveal two swapped fields.
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position.x));
static_assert(offsetof(DrawVertex, y) == offsetof(SDL_Vertex, position.y));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color.r));
static_assert(offsetof(DrawVertex, a) == offsetof(SDL_Vertex, color.a));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord.x));
static_assert(offsetof(DrawVertex, v) == offsetof(SDL_Vertex, tex_coord.y));

// Call it straight after the failing SDL call, before another one can replace the message.
std::string SdlError(const std::string& what) {
  return what + ": " + SDL_GetError();
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(const std::string& title,
                                                                   int width, int height,
                                                                   std::string* error) {
  SDL_Window* window = SdlWindowOpener::Open(title, width, height, error);
  // ForWindow takes the window over, so there is nothing to close here when it fails.
  return window ? ForWindow(window, error) : nullptr;
}

// Owns the window from the first assignment on, also when it fails. The destructor ends the video
// subsystem along with the window, so the caller must have started it once for this window.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window,
                                                              std::string* error) {
  std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
  backend->window_ = window;
  backend->renderer_ = SDL_CreateRenderer(backend->window_, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!backend->renderer_) {
    Log::Warning(SdlError("no accelerated renderer, drawing in software"));
    // The fallback does not ask for vsync, so presenting may not pace the frames here.
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!backend->renderer_) {
    SetError(error, SdlError("could not create a renderer for the window"));
    return nullptr;  // the destructor closes the window and the subsystem
  }
  // Geometry without a texture blends by the renderer's mode; textured geometry uses the mode that
  // Adopt sets on the texture.
  SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
  return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height,
                                                                    std::string* error) {
  if (width <= 0 || height <= 0) {
    SetError(error, "off-screen image size must be positive");
    return nullptr;
  }
  std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
  // ARGB8888 rather than RGBA32: SDL's software blending has its fast paths for this layout
  // (about a quarter faster on a game frame). Screenshots are read back as RGBA all the same.
  backend->surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!backend->surface_) {
    SetError(error, SdlError("could not allocate the off-screen image"));
    return nullptr;
  }
  // The renderer draws straight into surface_ but does not own it, so the surface must outlive it.
  backend->renderer_ = SDL_CreateSoftwareRenderer(backend->surface_);
  if (!backend->renderer_) {
    SetError(error, SdlError("could not create the software renderer"));
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
  return backend;
}

SdlRenderBackend::~SdlRenderBackend() {
  // Textures belong to the renderer, and destroying it would free them too, so they go first; the
  // renderer in turn goes before the surface or window it draws on.
  for (auto& [id, texture] : textures_)
    SDL_DestroyTexture(texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

// Both ways of making a texture end here, so blending and smoothing are the same for all. Ids
// count up and are not handed out again after DestroyTexture, so an old id finds nothing rather
// than a newer texture.
TextureId SdlRenderBackend::Adopt(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  TextureId id = nextTexture_++;
  textures_[id] = texture;
  return id;
}

TextureId SdlRenderBackend::LoadTexture(const std::string& pngPath) {
  SDL_Surface* image = IMG_Load(pngPath.c_str());
  if (!image) {
    Log::Error("could not read image " + pngPath + ": " + IMG_GetError());
    return kNoTexture;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, image);
  // The texture has its own copy of the pixels by now, and on failure the surface has no further
  // use either.
  SDL_FreeSurface(image);
  if (!texture) {
    Log::Error(SdlError("could not make a texture of " + pngPath));
    return kNoTexture;
  }
  return Adopt(texture);
}

// rgba must hold width * height * 4 bytes in rows without padding: a 100 by 50 texture reads 50
// rows of 400 bytes.
TextureId SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) {
    Log::Error("texture needs a positive size and pixels");
    return kNoTexture;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    Log::Error(SdlError("could not create a texture"));
    return kNoTexture;
  }
  if (SDL_UpdateTexture(texture, nullptr, rgba, width * 4) != 0) {
    Log::Error(SdlError("could not fill a texture"));
    // The texture is not in textures_ yet, so the destructor would not find it.
    SDL_DestroyTexture(texture);
    return kNoTexture;
  }
  return Adopt(texture);
}

void SdlRenderBackend::DestroyTexture(TextureId texture) {
  auto found = textures_.find(texture);
  // An unknown or already destroyed id is ignored.
  if (found == textures_.end()) return;
  SDL_DestroyTexture(found->second);
  textures_.erase(found);
}

int SdlRenderBackend::OutputWidth() const {
  int width = 0;
  // In output pixels, which can outnumber the window's own units on a high-DPI screen; stays 0
  // when SDL cannot tell.
  SDL_GetRendererOutputSize(renderer_, &width, nullptr);
  return width;
}

int SdlRenderBackend::OutputHeight() const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &height);
  return height;
}

// Draws the list without showing it, so that Render and SaveScreenshot can share it.
void SdlRenderBackend::Draw(const DrawList& list) {
  // clipped starts as false below, so the renderer must really have no clip at that point.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(list.clearColor.r),
                         Color::ToByte(list.clearColor.g), Color::ToByte(list.clearColor.b),
                         Color::ToByte(list.clearColor.a));
  SDL_RenderClear(renderer_);

  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
  // Every command gets the whole vertex array, so its indices count from the start of the list,
  // not from the command's first vertex.
  const int vertexCount = static_cast<int>(list.vertices.size());
  bool clipped = false;
  for (const DrawCommand& command : list.commands) {
    if (command.indexCount == 0) continue;
    SDL_Texture* texture = nullptr;
    if (command.texture != kNoTexture) {
      auto found = textures_.find(command.texture);
      if (found != textures_.end()) texture = found->second;
    }
    // Subtracting avoids a sum that could wrap around. With 12 indices, first 6 and count 6 fit,
    // while count 9 fails against the 6 left. The first test guards the subtraction, which would
    // wrap if firstIndex were past the end.
    const bool rangeFits = command.firstIndex <= list.indices.size() &&
                           command.indexCount <= list.indices.size() - command.firstIndex;
    // No texture at all is fine and draws plain vertex colours; only an id that names a missing
    // texture is skipped.
    if (!rangeFits || (command.texture != kNoTexture && !texture)) {
      // One line is enough: the same bad command comes back every frame.
      if (!warnedBadCommand_) {
        Log::Warning(rangeFits ? "draw command names a texture that does not exist; skipped"
                               : "draw command runs past the index list; skipped");
        warnedBadCommand_ = true;
      }
      continue;
    }
    // The clip stays set in the renderer between calls, so a command without one must lift what an
    // earlier command left; clipped spares that call when there is nothing to lift.
    if (command.clip) {
      SDL_Rect clip{command.clipX, command.clipY, command.clipWidth, command.clipHeight};
      SDL_RenderSetClipRect(renderer_, &clip);
      clipped = true;
    } else if (clipped) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipped = false;
    }
    // The draw call must stay first in this condition: behind the flag, drawing would stop after
    // the first warning.
    if (SDL_RenderGeometry(renderer_, texture, vertices, vertexCount,
                           list.indices.data() + command.firstIndex,
                           static_cast<int>(command.indexCount)) != 0 &&
        !warnedBadCommand_) {
      Log::Warning(SdlError("draw command refused"));
      warnedBadCommand_ = true;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderBackend::Render(const DrawList& list) {
  Draw(list);
  rendered_ = true;
  if (window_) {
    // Kept for SaveScreenshot, because presenting leaves the back buffer's contents undefined.
    lastFrame_ = list;  // copy assignment keeps the vectors' capacity: no allocation per frame
    SDL_RenderPresent(renderer_);
  } else {
    // SDL may queue draw calls; the flush makes sure the pixels are in surface_ when Render
    // returns.
    SDL_RenderFlush(renderer_);
  }
}

bool SdlRenderBackend::SaveScreenshot(const std::string& pngPath) {
  if (!rendered_) {
    Log::Error("no frame has been drawn yet, so there is no screenshot to write");
    return false;
  }
  // Off-screen, the surface still holds the last frame and needs no redraw. In a window, the
  // textures of that frame must still exist, since the list holds only their ids.
  if (window_) Draw(lastFrame_);  // into the back buffer again, not shown
  const int width = OutputWidth();
  const int height = OutputHeight();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    Log::Error(SdlError("could not allocate the screenshot"));
    return false;
  }
  bool saved = false;
  // SDL converts from the target's own layout to RGBA32 while reading, so the ARGB off-screen
  // image and a window take the same path.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) !=
      0) {
    Log::Error(SdlError("could not read the frame back"));
  } else if (IMG_SavePNG(shot, pngPath.c_str()) != 0) {
    Log::Error("could not write screenshot " + pngPath + ": " + IMG_GetError());
  } else {
    saved = true;
  }
  // Failed reads and failed writes come through here as well, so the copy is freed on each
  // outcome.
  SDL_FreeSurface(shot);
  return saved;
}

}  // namespace quadrille
