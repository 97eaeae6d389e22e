// Where each piece of a text goes in its picture, for every text backend alike: the runs laid end
// to end, lines broken at '\n' and wrapped at spaces within the wrap width, each line placed left,
// centred or right within the widest, lines a line skip times the spacing apart, and the size of
// the picture. The backend measures through TextFontMetrics and draws the pieces.
//
// Implements: coloured runs (a word may change colour halfway), wrapping at spaces with a word
// longer than a line broken between letters (never inside a UTF-8 sequence or before a combining
// accent, at least one letter a line), '\r' dropped and tabs read as spaces, line spacing (0 or
// less reads as 1), the horizontal part of the alignment.
// Does not: hyphenate, break at anything but spaces and letters, shape or reorder text, or place
// the picture vertically (that is the engine's).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ITextRasterizer.h"
#include "platform/soft/TextFontMetrics.h"

namespace quadrille {

class TextLayout {
 public:
  // Keeps a stray size from asking a backend for a gigantic font.
  static constexpr int kMaxPixelSize = 1024;
  // A text picture taller or wider than this is refused; no texture of the game comes near it,
  // and it keeps the picture's size and memory within reach of any backend.
  static constexpr int kMaxSide = 1 << 15;

  // The font size a request is drawn at, within [1, kMaxPixelSize].
  static int PixelSize(const TextRasterRequest& request);

  // A stretch of one line in one run's colour, drawn with its left edge at x and the top of its
  // line at y.
  struct Piece {
    size_t run = 0;  // index into the request's runs
    size_t begin = 0;
    size_t end = 0;  // the bytes [begin, end) of text()
    int x = 0;
    int y = 0;
  };

  // Lays out the request's runs with metrics of the font at PixelSize(request).
  TextLayout(const TextRasterRequest& request, TextFontMetrics& metrics);

  // The picture's size; 0 × 0 when there is nothing to draw (no text, only line breaks, or
  // nothing of any width).
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0; }
  // A word wider than the wrap width had to be broken between letters.
  bool brokeWord() const { return brokeWord_; }

  // In line order, left to right; empty when the layout is.
  const std::vector<Piece>& pieces() const { return pieces_; }
  std::string_view Text(const Piece& piece) const {
    return std::string_view(text_).substr(piece.begin, piece.end - piece.begin);
  }

 private:
  struct Span {
    size_t begin = 0;
    size_t end = 0;
  };

  // Calls f(run, begin, end) for each stretch of span in one run.
  template <typename F>
  void ForEachRun(Span span, F&& f) const;
  // The width as drawn: each run's stretch measured on its own.
  int Measure(Span span) const;
  std::vector<Span> Lines(int wrapWidth) const;
  void Wrap(Span paragraph, int wrapWidth, std::vector<Span>& lines) const;
  size_t LongestFit(size_t start, size_t end, int wrapWidth) const;
  bool IsLetterBoundary(size_t i) const;

  TextFontMetrics& metrics_;
  std::string text_;            // the runs end to end
  std::vector<size_t> runEnd_;  // where each run ends in text_
  int width_ = 0;
  int height_ = 0;
  mutable bool brokeWord_ = false;
  std::vector<Piece> pieces_;
};

}  // namespace quadrille
