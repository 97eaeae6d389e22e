/*
 * Draws a text as a single textured quad. Draw packs what shapes the picture into a RasterKey and,
 * when it differs from the last one, calls Rasterize, which has FittedRequest choose the font size
 * and then uploads the image; otherwise the kept texture is used again. In the key the string is
 * represented by a version number that SetText raises. The texture belongs to this object and is
 * destroyed through the renderer that created it, so that renderer has to outlive it.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/DrawListWriter.h"
#include "engine/Engine.h"
#include "engine/IRenderBackend.h"

namespace quadrille {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA" as a colour.
std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
  if (hex[0] != '#') return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // Seven characters give three pairs and nine give four, so without an alpha pair the alpha stays
  // 1. "#FF8000" becomes 1, 128/255 (about 0.5) and 0.
  for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    const auto hi = HexDigit(hex[1 + i * 2]);
    const auto lo = HexDigit(hex[2 + i * 2]);
    if (!hi || !lo) return std::nullopt;
    channels[i] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  // Neighbouring stretches of equal colour join into one run, so a tag that repeats the current
  // colour does not split the text.
  if (!runs.empty() && runs.back().color == color) {
    runs.back().utf8.append(text);
  } else {
    runs.push_back({std::string(text), color});
  }
}

}  // namespace

Text::~Text() {
  ReleaseTexture();
}

void Text::OnDestroy() {
  ReleaseTexture();
  Graphic::OnDestroy();
}

void Text::SetText(std::string text) {
  // Setting the same text again leaves the version alone and so keeps the picture.
  if (text == text_) return;
  text_ = std::move(text);
  ++textVersion_;
}

// Scans once, with plainStart marking the first character not yet put in a run. Each accepted tag
// flushes the text before it in the colour in force there, then moves plainStart past the tag.
// "a<color=#FF0000>b</color>c" gives a in base, b in red and c in base; nested tags return to the
// enclosing colour when closed.
std::vector<TextRun> Text::ParseRichText(std::string_view text, Color base) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::vector<TextRun> runs;
  std::vector<Color> open;  // colours of the tags not yet closed, innermost last
  size_t plainStart = 0;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] != '<') {
      ++at;
      continue;
    }
    const Color current = open.empty() ? base : open.back();
    if (text.substr(at, kOpen.size()) == kOpen) {
      const size_t end = text.find('>', at);
      if (end != std::string_view::npos) {
        const auto color = ParseHexColor(text.substr(at + kOpen.size(), end - at - kOpen.size()));
        if (color) {
          Append(runs, text.substr(plainStart, at - plainStart), current);
          open.push_back(*color);
          at = plainStart = end + 1;
          continue;
        }
      }
    } else if (text.substr(at, kClose.size()) == kClose && !open.empty()) {
      Append(runs, text.substr(plainStart, at - plainStart), current);
      open.pop_back();
      at = plainStart = at + kClose.size();
      continue;
    }
    // A refused tag ends up here too: only its '<' is stepped over and plainStart stays, so its
    // characters remain in the pending text.
    ++at;
  }
  // A tag left open colours everything to the end.
  Append(runs, text.substr(plainStart), open.empty() ? base : open.back());
  return runs;
}

void Text::ReleaseTexture() {
  if (texture_ != kNoTexture && textureOwner_ != nullptr) textureOwner_->DestroyTexture(texture_);
  // Clearing the handle makes a second call do nothing, which matters because both OnDestroy and
  // the destructor release.
  texture_ = kNoTexture;
  textureOwner_ = nullptr;
  imageWidth_ = 0;
  imageHeight_ = 0;
}

TextRasterRequest Text::FittedRequest(const RasterKey& key, ITextRasterizer& rasterizer) const {
  // The alpha is full here because Draw puts the text's own alpha on the vertices; using it in
  // both places would fade the text twice.
  const Color base{key.r, key.g, key.b, 1.0f};
  TextRasterRequest request;
  if (key.richText) {
    request.runs = ParseRichText(text_, base);
  } else {
    request.runs.push_back({text_, base});
  }
  request.pixelSize = key.pixelSize;
  request.wrapWidth = key.wrapWidth;
  request.bold = key.bold;
  request.alignment = key.alignment;
  request.lineSpacing = key.lineSpacing;
  const int width = key.wrapWidth;
  const int height = key.boxHeight;
  if (!key.bestFit || width <= 0 || height <= 0) return request;

  // Whether the text fits the box at this size, wrapped or kept to its own lines.
  TextRasterRequest probe = request;
  TextExtent extent;
  const auto fits = [&](int size, bool wrap) {
    probe.pixelSize = size;
    probe.wrapWidth = wrap ? width : 0;
    // The extent outlives this call on purpose: largestFit works out its next size from the last
    // measurement.
    extent = rasterizer.Measure(probe);
    return extent.width <= width && extent.height <= height && !extent.brokeWord;
  };
  // The largest size in [low, high] at which it fits, searched from high down. The text's
  // extent grows about in step with the size, so each try jumps close to the answer and only
  // a few sizes are laid out (a backend may keep a font for every size it is asked for).
  const auto largestFit = [&](int low, int high, bool wrap) {
    constexpr int kTries = 10;
    constexpr int kClimb = 4;
    int failed = high + 1;  // the smallest size known not to fit
    int size = high;
    for (int tries = 0; tries < kTries; ++tries) {
      if (fits(size, wrap)) {
        // The jump may have gone further down than needed: climb back toward the failure.
        for (int up = 0; up < kClimb && size + 1 < failed && fits(size + 1, wrap); ++up)
          ++size;
        return size;
      }
      failed = size;
      // A result of 0 means no fitting size was found, and the caller moves on to its next way of
      // fitting.
      if (size <= low) return 0;
      const float byWidth = extent.width > width ? static_cast<float>(width) / extent.width : 1;
      const float byHeight =
          extent.height > height ? static_cast<float>(height) / extent.height : 1;
      // Wrapped, a smaller size also takes fewer lines: the area shrinks with the square.
      const float shrink = wrap ? std::sqrt(byWidth * byHeight) : std::min(byWidth, byHeight);
      // An unwrapped text 300 wide in a box of 200 goes from size 40 to 26; a wrapped one twice
      // too high goes from 40 to 28. The 0.97 cap keeps the size falling when the extent fits but
      // a word was broken, where the ratio alone would be 1.
      const int guess = static_cast<int>(static_cast<float>(size) * std::min(shrink, 0.97f));
      // Stopping at low makes sure the lowest size itself is tried before the search gives up on
      // it.
      size = std::max(low, std::min(size - 1, guess));
    }
    return 0;
  };
  const int nominal = request.pixelSize;
  // A nominal size of 20 with a scale of 0.75 gives 15; the clamp keeps the floor between 1 and
  // the nominal size.
  const int floor =
      std::clamp(static_cast<int>(std::lround(nominal * key.minFontScale)), 1, nominal);
  int size = largestFit(floor, nominal, false);
  if (size == 0) size = largestFit(floor, nominal, true);
  if (size == 0 && floor > 1) size = largestFit(1, floor - 1, true);
  // If nothing fits, the floor size is used and the text may overflow. The request keeps the box's
  // wrap width even when the size was found without wrapping.
  request.pixelSize = size > 0 ? size : floor;
  return request;
}

void Text::Rasterize(const RasterKey& key, ITextRasterizer& rasterizer, IRenderBackend& renderer) {
  ReleaseTexture();
  drawnPixelSize_ = 0;
  drawnBrokeWord_ = false;
  if (text_.empty()) return;
  const TextRasterRequest request = FittedRequest(key, rasterizer);
  drawnPixelSize_ = request.pixelSize;
  drawnBrokeWord_ = rasterizer.Measure(request).brokeWord;
  const TextImage image = rasterizer.Rasterize(request);
  const size_t expected = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
  // The picture needs four bytes per pixel, 8000 for 100 × 20; a shorter buffer would be read past
  // its end during the upload.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < expected) return;
  texture_ = renderer.CreateTexture(image.width, image.height, image.rgba.data());
  if (texture_ == kNoTexture) return;
  textureOwner_ = &renderer;
  imageWidth_ = image.width;
  imageHeight_ = image.height;
}

void Text::Draw(DrawListWriter& writer, const GraphicDrawContext& context) {
  ITextRasterizer* rasterizer = context.engine.services().text;
  IRenderBackend* renderer = context.engine.services().renderer;
  if (rasterizer == nullptr || renderer == nullptr || fontSize <= 0) return;

  const float ppu = context.pixelsPerUnit;
  const Rect& rect = context.rect;
  const Color c = color();
  RasterKey key;
  key.textVersion = textVersion_;
  key.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * ppu)));
  // A box that has some width never rounds down to 0, since 0 stands for no box and turns fitting
  // off.
  key.wrapWidth = rect.width > 0 ? std::max(1, static_cast<int>(std::lround(rect.width * ppu))) : 0;
  key.boxHeight =
      rect.height > 0 ? std::max(1, static_cast<int>(std::lround(rect.height * ppu))) : 0;
  key.bestFit = bestFit;
  key.minFontScale = minFontScale;
  key.r = c.r;
  key.g = c.g;
  key.b = c.b;
  key.bold = bold;
  key.alignment = alignment;
  key.lineSpacing = lineSpacing;
  key.richText = richText;
  if (!rasterized_ || !(key == key_)) {
    Rasterize(key, *rasterizer, *renderer);
    // The key is stored even when no texture came out, so an empty or failed picture is not
    // attempted again until something in the key changes.
    key_ = key;
    rasterized_ = true;
    rasterPixelsPerUnit_ = ppu > 0 ? ppu : 1.0f;
  }
  if (texture_ == kNoTexture) return;

  // The colours are in the picture; the vertices carry the tint and the fading alpha.
  const Color t = tint();
  const float alpha = c.a * t.a * context.alpha;
  // This test comes after rasterizing, so a text fading in from nothing already has its picture.
  if (alpha <= 0.0f) return;
  writer.SetColor({t.r, t.g, t.b, alpha});
  writer.SetTexture(texture_);

  // The scale in use when the picture was made turns its pixels back into canvas units; the
  // current one may differ slightly without changing the rounded key.
  const float w = static_cast<float>(imageWidth_) / rasterPixelsPerUnit_;
  const float h = static_cast<float>(imageHeight_) / rasterPixelsPerUnit_;
  const int anchor = static_cast<int>(alignment);
  const int column = anchor % 3;  // left, centre, right
  const int row = anchor / 3;     // upper, middle, lower
  const float x = rect.x + (rect.width - w) * 0.5f * static_cast<float>(column);
  // y grows upward, so the upper row gets the whole spare height. A picture 40 high in a box of
  // 100 sits at 60, 30 or 0 for upper, middle and lower.
  const float y = rect.y + (rect.height - h) * 0.5f * static_cast<float>(2 - row);
  drawnRect_ = {x, y, w, h};
  writer.Quad(drawnRect_, {0, 0, 1, 1});
}

}  // namespace quadrille
