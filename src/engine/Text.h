// A UTF-8 text in its rectangle: wrapped at the rectangle's width, aligned in it, with rich
// colour tags (<color=#RRGGBB>…</color>, or #RRGGBBAA) the game builds for highlighted words.
// A text too big for its rectangle is fitted: first its font shrinks, down to a floor, keeping
// its lines as they are; then it wraps at the floor or above; only a text that fits no other
// way goes below the floor. So a word in another language never spills out of its box.
// The text is rasterized to a texture at its on-screen pixel size and kept until something
// that changes the picture changes; without a rasterizer or a renderer nothing is made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Graphic.h"
#include "engine/ITextRasterizer.h"

namespace quadrille {

class IRenderBackend;

class Text : public Graphic {
 public:
  Text() = default;
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  float lineSpacing = 1.0f;
  bool richText = true;  // read colour tags; off, they are shown as written
  bool bestFit = true;   // shrink, then wrap, to stay inside the rectangle
  // The smallest share of fontSize fitting shrinks to before it wraps.
  float minFontScale = 0.75f;

  // Splits a text at its colour tags. Untagged stretches get base; a tag that is not a whole
  // well-formed colour tag is kept as text.
  static std::vector<TextRun> ParseRichText(std::string_view text, Color base);

  void Draw(DrawListWriter& writer, const GraphicDrawContext& context) override;

  // The last rasterized picture: its texture and its size in pixels (none before it is drawn).
  // drawnPixelSize is the font size it was drawn at after fitting, and brokeWord tells that
  // even so a word had to be broken between letters.
  int drawnPixelSize() const { return drawnPixelSize_; }
  bool drawnBrokeWord() const { return drawnBrokeWord_; }
  // Where the picture was last drawn, in the rectangle's local space (empty before).
  const Rect& drawnRect() const { return drawnRect_; }
  TextureId texture() const { return texture_; }
  int imageWidth() const { return imageWidth_; }
  int imageHeight() const { return imageHeight_; }

 protected:
  void OnDestroy() override;

 private:
  // Everything the picture depends on. The colour's alpha is not part of it: alpha is applied
  // when drawing, so fades do not rasterize again every frame.
  struct RasterKey {
    uint64_t textVersion = 0;
    int pixelSize = 0;
    int wrapWidth = 0;
    int boxHeight = 0;
    bool bestFit = true;
    float minFontScale = 0;
    float r = 0, g = 0, b = 0;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 0;
    bool richText = true;
    bool operator==(const RasterKey&) const = default;
  };

  void Rasterize(const RasterKey& key, ITextRasterizer& rasterizer, IRenderBackend& renderer);
  // The request the key asks for, at the size and wrap width that fit the box.
  TextRasterRequest FittedRequest(const RasterKey& key, ITextRasterizer& rasterizer) const;
  void ReleaseTexture();

  std::string text_;
  uint64_t textVersion_ = 1;
  RasterKey key_;
  bool rasterized_ = false;
  TextureId texture_ = kNoTexture;
  IRenderBackend* textureOwner_ = nullptr;
  int imageWidth_ = 0;
  int imageHeight_ = 0;
  float rasterPixelsPerUnit_ = 1.0f;
  int drawnPixelSize_ = 0;
  bool drawnBrokeWord_ = false;
  Rect drawnRect_{};
};

}  // namespace quadrille
