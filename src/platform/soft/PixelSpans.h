// The inner loops of the software renderer: runs of premultiplied RGBA8 pixels (4 bytes each, in
// the order R, G, B, A) blended, tinted, interpolated, resampled and filled, in 16-bit fixed-point
// arithmetic with no branch per pixel (one test per four pixels skips clear ones and copies opaque
// ones).
//
// Each loop is written twice. The portable one is plain C++; the compiler makes SIMD of some of
// them at -O3, but at -O2 GCC vectorises none (its cost model there refuses loops of unknown
// length), and no compiler vectorises the resampling, where every pixel reads its own pair of
// texels. So on x86 the loops are also written in SSE2, the baseline of every 64-bit x86
// processor, four pixels at a time, with the portable loop finishing the last few pixels. Both
// give the same bytes (the tests hold them to it).
//
// Premultiplied pixels keep every colour channel at most their alpha, and every step here keeps
// it so; that is why source over never needs clamping.
//
// Implements: premultiplying, source-over blending (plain, tinted, of a solid colour, of a colour
// blend), fills, blends between two spans, row resampling and bilinear sampling.
// Does not: blend modes other than source over, or pixel layouts other than premultiplied RGBA8.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quadrille::pixelspans {

// round(x / 255) for x in [0, 255 * 255], exactly, without a division.
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// A premultiplied colour from a straight-alpha one.
inline void Premultiply(const uint8_t straight[4], uint8_t out[4]) {
  const uint32_t a = straight[3];
  out[0] = static_cast<uint8_t>(Div255(straight[0] * a));
  out[1] = static_cast<uint8_t>(Div255(straight[1] * a));
  out[2] = static_cast<uint8_t>(Div255(straight[2] * a));
  out[3] = static_cast<uint8_t>(a);
}

// The weights of a resampled column, as ResampleRow reads them: 256 - w for each channel of the
// left texel, then w for each channel of the right one, w in [0, 256).
struct ColumnWeights {
  alignas(16) uint16_t lanes[8];
  void Set(uint32_t weight) {
    for (int c = 0; c < 4; ++c) {
      lanes[c] = static_cast<uint16_t>(256u - weight);
      lanes[c + 4] = static_cast<uint16_t>(weight);
    }
  }
};

// A texture's texels as bilinear sampling reads them. Texel coordinates are 16.16 fixed point
// with texel centres at whole numbers, edges clamped. The rows are stored as TextureLevel stores
// them, with a spare texel at either end.
struct TexelGrid {
  const uint8_t* texels = nullptr;  // the spare texel before the first row's first texel
  int stride = 0;                   // bytes from one row to the next
  int width = 0;
  int height = 0;
};

// Where a sample reads: the left texel of each of its two rows, and its weights.
struct BilinearTap {
  const uint8_t* top;
  const uint8_t* bottom;
  uint32_t wx, wy;
};

inline BilinearTap TapAt(const TexelGrid& grid, int64_t tx, int64_t ty) {
  int64_t ix = tx >> 16;
  ix = ix < -1 ? -1 : ix > grid.width - 1 ? grid.width - 1 : ix;
  int64_t iy = ty >> 16;
  const int64_t last = grid.height - 1;
  const int64_t row0 = iy < 0 ? 0 : iy > last ? last : iy;
  const int64_t row1 = iy + 1 < 0 ? 0 : iy + 1 > last ? last : iy + 1;
  const uint8_t* column = grid.texels + (ix + 1) * 4;
  return {column + row0 * grid.stride, column + row1 * grid.stride,
          static_cast<uint32_t>((tx >> 8) & 255), static_cast<uint32_t>((ty >> 8) & 255)};
}

// The plain loops: the whole of the work off x86, and the last few pixels of a run on it.
namespace portable {

// Source over: dst = src + dst * (1 - src.alpha).
inline void BlendSpan(uint8_t* __restrict dst, const uint8_t* __restrict src, int count) {
  for (int i = 0; i < count; ++i) {
    const uint32_t keep = 255u - src[i * 4 + 3];
    for (int c = 0; c < 4; ++c) {
      dst[i * 4 + c] = static_cast<uint8_t>(src[i * 4 + c] + Div255(dst[i * 4 + c] * keep));
    }
  }
}

// Source over, the source first multiplied channel by channel by a premultiplied tint.
inline void BlendSpanTinted(uint8_t* __restrict dst, const uint8_t* __restrict src,
                            const uint8_t tint[4], int count) {
  for (int i = 0; i < count; ++i) {
    uint32_t s[4];
    for (int c = 0; c < 4; ++c)
      s[c] = Div255(src[i * 4 + c] * tint[c]);
    const uint32_t keep = 255u - s[3];
    for (int c = 0; c < 4; ++c)
      dst[i * 4 + c] = static_cast<uint8_t>(s[c] + Div255(dst[i * 4 + c] * keep));
  }
}

// One premultiplied colour over every pixel of the run.
inline void BlendSolid(uint8_t* __restrict dst, const uint8_t color[4], int count) {
  const uint32_t keep = 255u - color[3];
  for (int i = 0; i < count; ++i) {
    for (int c = 0; c < 4; ++c)
      dst[i * 4 + c] = static_cast<uint8_t>(color[c] + Div255(dst[i * 4 + c] * keep));
  }
}

// out = a + (b - a) * weight / 256, every byte, with weight in [0, 256].
inline void LerpSpan(uint8_t* __restrict out, const uint8_t* __restrict a,
                     const uint8_t* __restrict b, uint32_t weight, int count) {
  const uint32_t keep = 256u - weight;
  for (int i = 0; i < count * 4; ++i)
    out[i] = static_cast<uint8_t>((a[i] * keep + b[i] * weight + 128u) >> 8);
}

// Source over of a + (b - a) * weight / 256, tinted when tint is not null: the vertical step of
// bilinear filtering and the blend in one pass.
inline void BlendLerpSpan(uint8_t* __restrict dst, const uint8_t* __restrict a,
                          const uint8_t* __restrict b, uint32_t weight, const uint8_t* tint,
                          int count) {
  for (int i = 0; i < count; ++i) {
    uint8_t mixed[4];
    LerpSpan(mixed, a + i * 4, b + i * 4, weight, 1);
    if (tint != nullptr) {
      BlendSpanTinted(dst + i * 4, mixed, tint, 1);
    } else {
      BlendSpan(dst + i * 4, mixed, 1);
    }
  }
}

// Texels picked from one row: out[k] = row[index[k]] blended towards row[index[k] + 1] by the
// column's weights. The row must hold index[k] + 1 for every k.
inline void ResampleRow(uint8_t* __restrict out, const uint8_t* __restrict row,
                        const int32_t* __restrict index, const ColumnWeights* __restrict weight,
                        int count) {
  for (int k = 0; k < count; ++k) {
    const uint8_t* p = row + index[k] * 4;
    for (int c = 0; c < 4; ++c) {
      out[k * 4 + c] = static_cast<uint8_t>(
          (p[c] * weight[k].lanes[c] + p[c + 4] * weight[k].lanes[c + 4] + 128u) >> 8);
    }
  }
}

// Bilinear samples along a line through a texture: pixel k reads at (tx + k * dx, ty + k * dy).
inline void SampleBilinearSpan(uint8_t* __restrict out, const TexelGrid& grid, int64_t tx,
                               int64_t ty, int64_t dx, int64_t dy, int count) {
  for (int k = 0; k < count; ++k, tx += dx, ty += dy) {
    const BilinearTap tap = TapAt(grid, tx, ty);
    for (int c = 0; c < 4; ++c) {
      const uint32_t top = (tap.top[c] * (256u - tap.wx) + tap.top[c + 4] * tap.wx + 128u) >> 8;
      const uint32_t bottom =
          (tap.bottom[c] * (256u - tap.wx) + tap.bottom[c + 4] * tap.wx + 128u) >> 8;
      out[k * 4 + c] = static_cast<uint8_t>((top * (256u - tap.wy) + bottom * tap.wy + 128u) >> 8);
    }
  }
}

}  // namespace portable

#if defined(__SSE2__)
namespace sse2 {

inline __m128i Load(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(uint8_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
// round(x / 255) in each 16-bit lane: ((x + 128) * 257) >> 16 is the same as Div255.
inline __m128i Div255(__m128i x) {
#if defined(__wasm_simd128__)
  // WebAssembly has no high-half multiply (emscripten makes it of two widening multiplies and a
  // shuffle): Div255's own adds and shifts are cheaper there.
  const __m128i rounded = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(rounded, _mm_srli_epi16(rounded, 8)), 8);
#else
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
#endif
}
// Each pixel's alpha in all four of its lanes (two pixels of 16-bit lanes).
inline __m128i SpreadAlpha(__m128i pixels) {
#if defined(__wasm_simd128__)
  // One shuffle instead of the two that emscripten makes of the pair below.
  return wasm_i8x16_shuffle(pixels, pixels, 6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
#else
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF);
#endif
}
// dst + src * (255 - src.alpha) / 255 for two pixels in 16-bit lanes.
inline __m128i Over(__m128i src, __m128i dst) {
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), SpreadAlpha(src));
  return _mm_add_epi16(src, Div255(_mm_mullo_epi16(dst, keep)));
}
inline uint32_t AlphaMask(__m128i pixels) {  // a bit per byte, set where the byte is 255
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(pixels, _mm_set1_epi8(-1))));
}
inline bool AllTransparent(__m128i pixels) {  // premultiplied: no alpha means nothing at all
  return _mm_movemask_epi8(_mm_cmpeq_epi8(pixels, _mm_setzero_si128())) == 0xFFFF;
}
inline bool AllOpaque(__m128i pixels) {
  return (AlphaMask(pixels) & 0x8888u) == 0x8888u;
}

// Four premultiplied pixels over dst, skipped when all four are clear and copied when all four
// are opaque.
inline void BlendFour(uint8_t* dst, __m128i s) {
  if (AllTransparent(s)) return;
  if (AllOpaque(s)) {
    Store(dst, s);
    return;
  }
  const __m128i zero = _mm_setzero_si128();
  const __m128i d = Load(dst);
  const __m128i low = Over(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
  const __m128i high = Over(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
  Store(dst, _mm_packus_epi16(low, high));
}

// The same with the pixels first multiplied by a premultiplied tint (in both pixels' lanes).
inline void BlendFourTinted(uint8_t* dst, __m128i s, __m128i tint16) {
  if (AllTransparent(s)) return;
  const __m128i zero = _mm_setzero_si128();
  const __m128i d = Load(dst);
  const __m128i sLow = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint16));
  const __m128i sHigh = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint16));
  const __m128i low = Over(sLow, _mm_unpacklo_epi8(d, zero));
  const __m128i high = Over(sHigh, _mm_unpackhi_epi8(d, zero));
  Store(dst, _mm_packus_epi16(low, high));
}

inline __m128i Tint16(const uint8_t tint[4]) {
  return _mm_set_epi16(tint[3], tint[2], tint[1], tint[0], tint[3], tint[2], tint[1], tint[0]);
}

// (x * (256 - w) + y * w + 128) / 256 for four pixels; wx and wy hold 256 - w and w.
inline __m128i LerpFour(__m128i x, __m128i y, __m128i wx, __m128i wy) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(128);
  auto mix = [&](__m128i p, __m128i q) {
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(p, wx), _mm_mullo_epi16(q, wy)), half), 8);
  };
  return _mm_packus_epi16(mix(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero)),
                          mix(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero)));
}

// [256 - w, 256 - w, 256 - w, 256 - w, w, w, w, w] in 16-bit lanes.
inline __m128i PairWeights(uint32_t w) {
  const __m128i spread = _mm_set1_epi16(static_cast<int16_t>(w));
  const __m128i flipLow = _mm_set_epi16(0, 0, 0, 0, -1, -1, -1, -1);  // ~w + 257 = 256 - w
  const __m128i addLow = _mm_set_epi16(0, 0, 0, 0, 257, 257, 257, 257);
  return _mm_add_epi16(_mm_xor_si128(spread, flipLow), addLow);
}
// (left * (256 - w) + right * w + 128) / 256 for the two texels of a pair, in the low lanes.
inline __m128i MixPair(__m128i pair16, __m128i weights) {
  const __m128i products = _mm_mullo_epi16(pair16, weights);
  return _mm_srli_epi16(
      _mm_add_epi16(_mm_add_epi16(products, _mm_srli_si128(products, 8)), _mm_set1_epi16(128)), 8);
}

}  // namespace sse2
#endif

// Source over: dst = src + dst * (1 - src.alpha). Four fully transparent source pixels are
// skipped, and four opaque ones copied, with one test for the four.
inline void BlendSpan(uint8_t* __restrict dst, const uint8_t* __restrict src, int count) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= count; i += 4)
    sse2::BlendFour(dst + i * 4, sse2::Load(src + i * 4));
#endif
  portable::BlendSpan(dst + i * 4, src + i * 4, count - i);
}

inline void BlendSpanTinted(uint8_t* __restrict dst, const uint8_t* __restrict src,
                            const uint8_t tint[4], int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i tint16 = sse2::Tint16(tint);
  for (; i + 4 <= count; i += 4)
    sse2::BlendFourTinted(dst + i * 4, sse2::Load(src + i * 4), tint16);
#endif
  portable::BlendSpanTinted(dst + i * 4, src + i * 4, tint, count - i);
}

inline void BlendSolid(uint8_t* __restrict dst, const uint8_t color[4], int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i color16 =
      _mm_set_epi16(color[3], color[2], color[1], color[0], color[3], color[2], color[1], color[0]);
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sse2::SpreadAlpha(color16));
  for (; i + 4 <= count; i += 4) {
    const __m128i d = sse2::Load(dst + i * 4);
    const __m128i low =
        _mm_add_epi16(color16, sse2::Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep)));
    const __m128i high =
        _mm_add_epi16(color16, sse2::Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep)));
    sse2::Store(dst + i * 4, _mm_packus_epi16(low, high));
  }
#endif
  portable::BlendSolid(dst + i * 4, color, count - i);
}

// Every pixel of the run set to one colour (an opaque fill, or the clear).
inline void FillSpan(uint8_t* __restrict dst, const uint8_t color[4], int count) {
  uint32_t pixel;
  std::memcpy(&pixel, color, 4);
  int i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
  for (; i + 4 <= count; i += 4)
    sse2::Store(dst + i * 4, four);
#endif
  for (; i < count; ++i)
    std::memcpy(dst + i * 4, &pixel, 4);
}

inline void LerpSpan(uint8_t* __restrict out, const uint8_t* __restrict a,
                     const uint8_t* __restrict b, uint32_t weight, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i wa = _mm_set1_epi16(static_cast<int16_t>(256u - weight));
  const __m128i wb = _mm_set1_epi16(static_cast<int16_t>(weight));
  for (; i + 4 <= count; i += 4)
    sse2::Store(out + i * 4, sse2::LerpFour(sse2::Load(a + i * 4), sse2::Load(b + i * 4), wa, wb));
#endif
  portable::LerpSpan(out + i * 4, a + i * 4, b + i * 4, weight, count - i);
}

inline void BlendLerpSpan(uint8_t* __restrict dst, const uint8_t* __restrict a,
                          const uint8_t* __restrict b, uint32_t weight, const uint8_t* tint,
                          int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i wa = _mm_set1_epi16(static_cast<int16_t>(256u - weight));
  const __m128i wb = _mm_set1_epi16(static_cast<int16_t>(weight));
  if (tint != nullptr) {
    const __m128i tint16 = sse2::Tint16(tint);
    for (; i + 4 <= count; i += 4) {
      sse2::BlendFourTinted(dst + i * 4,
                            sse2::LerpFour(sse2::Load(a + i * 4), sse2::Load(b + i * 4), wa, wb),
                            tint16);
    }
  } else {
    for (; i + 4 <= count; i += 4) {
      sse2::BlendFour(dst + i * 4,
                      sse2::LerpFour(sse2::Load(a + i * 4), sse2::Load(b + i * 4), wa, wb));
    }
  }
#endif
  portable::BlendLerpSpan(dst + i * 4, a + i * 4, b + i * 4, weight, tint, count - i);
}

inline void ResampleRow(uint8_t* __restrict out, const uint8_t* __restrict row,
                        const int32_t* __restrict index, const ColumnWeights* __restrict weight,
                        int count) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(128);
  auto column = [&](int at) {  // left * (256 - w) + right * w, in the low four lanes
    const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + index[at] * 4));
    const __m128i products =
        _mm_mullo_epi16(_mm_unpacklo_epi8(pair, zero),
                        _mm_load_si128(reinterpret_cast<const __m128i*>(weight[at].lanes)));
    return _mm_add_epi16(products, _mm_srli_si128(products, 8));
  };
  for (; k + 4 <= count; k += 4) {
    const __m128i first = _mm_add_epi16(_mm_unpacklo_epi64(column(k), column(k + 1)), half);
    const __m128i second = _mm_add_epi16(_mm_unpacklo_epi64(column(k + 2), column(k + 3)), half);
    sse2::Store(out + k * 4, _mm_packus_epi16(_mm_srli_epi16(first, 8), _mm_srli_epi16(second, 8)));
  }
#endif
  portable::ResampleRow(out + k * 4, row, index + k, weight + k, count - k);
}

inline void SampleBilinearSpan(uint8_t* __restrict out, const TexelGrid& grid, int64_t tx,
                               int64_t ty, int64_t dx, int64_t dy, int count) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (int k = 0; k < count; ++k, tx += dx, ty += dy) {
    const BilinearTap tap = TapAt(grid, tx, ty);
    const __m128i across = sse2::PairWeights(tap.wx);
    const __m128i top = sse2::MixPair(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(tap.top)), zero),
        across);
    const __m128i bottom = sse2::MixPair(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(tap.bottom)), zero),
        across);
    const __m128i mixed = sse2::MixPair(_mm_unpacklo_epi64(top, bottom), sse2::PairWeights(tap.wy));
    const int pixel = _mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero));
    std::memcpy(out + k * 4, &pixel, 4);
  }
#else
  portable::SampleBilinearSpan(out, grid, tx, ty, dx, dy, count);
#endif
}

}  // namespace quadrille::pixelspans
